// Reading the host components' store files when they have grown large: a registry hive and a
// project settings file with many names, some given twice in another letter case.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"

namespace {

using ve::platform::Variant;

constexpr int kNames = 50000;

std::string LargeHive() {
  ve::platform::RegistryHiveData hive;
  for (int i = 0; i < kNames; ++i) {
    ve::platform::RegistryKeyData key{"Software\\Studio\\Key" + std::to_string(i), {}};
    key.values.push_back(
        {"Path", ve::platform::kRegSz, Variant("C:\\Projekte\\" + std::to_string(i))});
    key.values.push_back({std::to_string(i % 10 + 1), ve::platform::kRegDword, Variant(i)});
    hive.keys.push_back(std::move(key));
  }
  std::string text = ve::platform::SerializeRegistryFile(hive);
  // The same keys once more in capitals: the reader merges them into the first ones.
  ve::platform::RegistryHiveData again;
  for (int i = 0; i < kNames; i += 10)
    again.keys.push_back({"SOFTWARE\\STUDIO\\KEY" + std::to_string(i), {}});
  const std::string more = ve::platform::SerializeRegistryFile(again);
  const auto list_end = text.rfind(']');
  const auto more_begin = more.find('[');
  const auto more_end = more.rfind(']');
  return text.substr(0, list_end) + "," + more.substr(more_begin + 1, more_end - more_begin - 1) +
         text.substr(list_end);
}

std::string LargeSettings() {
  ve::platform::SettingsFileData data;
  for (int i = 0; i < kNames; ++i) {
    ve::platform::SettingsSection section{"Device" + std::to_string(i), {}};
    section.entries.push_back({"ProgID", Variant("OPC.Server." + std::to_string(i))});
    section.entries.push_back({"Active", Variant(i % 2 == 0)});
    data.sections.push_back(std::move(section));
  }
  return ve::platform::SerializeSettingsFile(data);
}

void BM_ParseLargeRegistryFile(benchmark::State& state) {
  const std::string text = LargeHive();
  std::size_t keys = 0;
  for (auto _ : state) {
    bool corrupt = false;
    keys = ve::platform::ParseRegistryFile(text, &corrupt).keys.size();
    if (corrupt || keys != kNames)
      state.SkipWithError("the hive did not read back");
  }
  state.counters["keys"] = static_cast<double>(keys);
  state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(BM_ParseLargeRegistryFile)->Unit(benchmark::kMillisecond);

void BM_ParseLargeSettingsFile(benchmark::State& state) {
  const std::string text = LargeSettings();
  std::size_t sections = 0;
  for (auto _ : state) {
    bool corrupt = false;
    sections = ve::platform::ParseSettingsFile(text, &corrupt).sections.size();
    if (corrupt || sections != kNames)
      state.SkipWithError("the settings did not read back");
  }
  state.counters["sections"] = static_cast<double>(sections);
  state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(BM_ParseLargeSettingsFile)->Unit(benchmark::kMillisecond);

}  // namespace
