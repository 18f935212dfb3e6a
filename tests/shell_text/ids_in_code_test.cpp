// Every text id that the add-in's code names as a literal must be in the string table, or the
// user would see "@" and the number.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "id_scan.h"
#include "resources/string_table.h"

namespace ve::test {
namespace {

namespace fs = std::filesystem;

std::vector<int> Ids(const std::vector<TextIdUse>& uses) {
  std::vector<int> ids;
  for (const TextIdUse& use : uses) {
    ids.push_back(use.id);
  }
  return ids;
}

TEST(TextIdScan, FindsIdsOfCallsRangesAndTags) {
  const char* source = R"src(
    std::string a = GetText(ctx.gLCID, 2537, OhneKuerzel(label.Caption()));
    auto b = shell::GetText(context().paths.lcid(), 100);
    auto c = GetTextFromList(lcid, 2602, args);
    FuelleCombo(*cboDO(6), 3430, 4);
    form.Control("lblDO", 1).SetTag("1125");
    Label{.name = "lbl", .tag = " 903 "};
    tool.tag = 301;
  )src";
  EXPECT_EQ(Ids(FindTextIds(source)),
            (std::vector<int>{2537, 100, 2602, 3430, 3431, 3432, 3433, 1125, 903, 301}));
}

TEST(TextIdScan, PassesOverWhatIsNoLiteralId) {
  const char* source = R"src(
    // GetText(lcid, 93) in a comment
    /* tag = "94" */
    auto t = GetText(lcid, 3500 + 10 * g);
    auto u = GetText(lcid, kTitle, 90);
    const char* s = "GetText(lcid, 95)";
    txt.SetTag("9");
    txt.SetTag("999");
    txt.SetTag("a9");
    box.tag = "C701";
    if (tag == "96") {}
    stage = 97;
    FuelleCombo(list, first, 4);
    std::string GetText(std::int32_t lcid, std::int32_t id, Args&&... args);
  )src";
  EXPECT_TRUE(FindTextIds(source).empty());
}

TEST(TextIdScan, ReportsTheLine) {
  const std::vector<TextIdUse> uses = FindTextIds("a;\n\nGetText(x, 12);\n");
  ASSERT_EQ(uses.size(), 1u);
  EXPECT_EQ(uses[0].line, 3);
  EXPECT_EQ(uses[0].id, 12);
}

fs::path SourceRoot() {
  // This file lies in <root>/tests/shell_text/.
  return fs::path(__FILE__).parent_path().parent_path().parent_path();
}

TEST(TextIdsInCode, EveryLiteralIdOfTheCodeIsInTheTable) {
  const fs::path root = SourceRoot();
  ASSERT_TRUE(fs::is_directory(root / "src")) << "source tree not found at " << root;
  int files = 0;
  int checked = 0;
  for (const char* folder : {"src", "gui", "app", "components"}) {
    if (!fs::is_directory(root / folder)) {
      continue;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      const std::string ext = path.extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp")) {
        continue;
      }
      std::ifstream in(path, std::ios::binary);
      const std::string source((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
      ++files;
      for (const TextIdUse& use : FindTextIds(source)) {
        ++checked;
        EXPECT_TRUE(resources::LookupResourceText(use.id).has_value())
            << fs::relative(path, root).string() << ":" << use.line << ": " << use.what
            << " asks for text " << use.id << ", which the table lacks";
      }
    }
  }
  EXPECT_GT(files, 0);
  RecordProperty("checked_ids", checked);
}

}  // namespace
}  // namespace ve::test
