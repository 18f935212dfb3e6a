// Reading the host components' store files when they have grown large: a registry hive and a
// project settings file with many names, some given twice in another letter case.

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"

namespace {

using ve::platform::Variant;

// Number of distinct registry keys and of settings sections; the parse benchmarks compare their
// results with it.
constexpr int kNames = 50000;

// Builds a hive text with 55000 key entries that must read back as 50000 keys: 5000 of them repeat
// an earlier name in capitals.
std::string LargeHive() {
  ve::platform::RegistryHiveData hive;
  for (int i = 0; i < kNames; ++i) {
    ve::platform::RegistryKeyData key{"Software\\Studio\\Key" + std::to_string(i), {}};
    key.values.push_back(
        {"Path", ve::platform::kRegSz, Variant("C:\\Projekte\\" + std::to_string(i))});
    // The value names cycle from "1" to "10": key 23 gets the value "4" holding 23.
    key.values.push_back({std::to_string(i % 10 + 1), ve::platform::kRegDword, Variant(i)});
    hive.keys.push_back(std::move(key));
  }
  std::string text = ve::platform::SerializeRegistryFile(hive);
  // The same keys once more in capitals: the reader merges them into the first ones.
  ve::platform::RegistryHiveData again;
  for (int i = 0; i < kNames; i += 10)
    again.keys.push_back({"SOFTWARE\\STUDIO\\KEY" + std::to_string(i), {}});
  const std::string more = ve::platform::SerializeRegistryFile(again);
  // Joins the two lists as text, since "[a,b]" and "[c]" become "[a,b,c]". This relies on the last
  // closing bracket of each text ending its key list, and on the first opening bracket of the
  // second text starting it.
  const auto list_end = text.rfind(']');
  const auto more_begin = more.find('[');
  const auto more_end = more.rfind(']');
  return text.substr(0, list_end) + "," + more.substr(more_begin + 1, more_end - more_begin - 1) +
         text.substr(list_end);
}

// One section per name with a text and a truth value, true for even numbers.
// BM_ReadLargeSettingsStore expects exactly these ProgID texts.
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
    // A count of 50000 shows that the keys in capitals were merged; without merging it would be
    // 55000.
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
    // No section name is repeated here, so the count must equal the number written.
    if (corrupt || sections != kNames)
      state.SkipWithError("the settings did not read back");
  }
  state.counters["sections"] = static_cast<double>(sections);
  state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
}
BENCHMARK(BM_ParseLargeSettingsFile)->Unit(benchmark::kMillisecond);

// The settings store on a large file, as the add-in uses it: an open, some reads (state.range(0)
// of them, spread over the sections), a close.
void BM_ReadLargeSettingsStore(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "ve-bm-store-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::filesystem::path folder = pattern;
  ve::platform::FileSettingsStore store(folder);
  const std::string text = LargeSettings();
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first Open.
  std::ofstream(store.ProjectFile("Anlage"), std::ios::binary) << text;
  const auto reads = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const std::int32_t handle = store.Open("Anlage");
    for (int i = 0; i < reads; ++i) {
      // 7919 shares no factor with 50000, so up to 50000 reads hit different sections: 0, 7919,
      // 15838 and, for i = 7, 55433 % 50000 = 5433.
      const int section = static_cast<int>((i * 7919LL) % kNames);
      // The names are in lower case while the file has "Device" and "ProgID", so the check below
      // passes only if the lookup ignores case. A missed entry would give the empty default and
      // fail it.
      Variant value = store.Read(handle, "device" + std::to_string(section), "progid", Variant(""));
      if (value.ToText() != "OPC.Server." + std::to_string(section))
        state.SkipWithError("a read gave the wrong value");
    }
    // Closing inside the loop makes each iteration pay for a whole open, read and close cycle.
    store.Close(handle);
  }
  // The total number of reads over all iterations, which kIsRate divides by the elapsed time to
  // give reads per second.
  state.counters["reads"] = benchmark::Counter(static_cast<double>(state.iterations()) * reads,
                                               benchmark::Counter::kIsRate);
  state.counters["MB"] = static_cast<double>(text.size()) / (1 << 20);
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_ReadLargeSettingsStore)->Arg(1)->Arg(10)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
