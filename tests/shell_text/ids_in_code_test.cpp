// Every text id that the add-in's code names as a literal must be in the string table, or the
// user would see "@" and the number.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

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
  // The ids come in source order; the FuelleCombo call contributes four of them, 3430 to 3433, and
  // the blanks inside " 903 " are trimmed.
  EXPECT_EQ(Ids(FindTextIds(source)),
            (std::vector<int>{2537, 100, 2602, 3430, 3431, 3432, 3433, 1125, 903, 301}));
}

TEST(TextIdScan, PassesOverWhatIsNoLiteralId) {
  // The src delimiter is needed here: the sample holds )" inside its own string, which would end a
  // raw string without a delimiter.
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
  // The lines miss for different reasons: the 90 is a third argument, first is a variable and
  // leaves the range without a start, stage is no tag name, and the declaration's second argument
  // is a type with a parameter name.
  EXPECT_TRUE(FindTextIds(source).empty());
}

TEST(TextIdScan, ReportsTheLine) {
  const std::vector<TextIdUse> uses = FindTextIds("a;\n\nGetText(x, 12);\n");
  ASSERT_EQ(uses.size(), 1u);
  // Two newlines stand before the call, so the line is 1 + 2 = 3.
  EXPECT_EQ(uses[0].line, 3);
  EXPECT_EQ(uses[0].id, 12);
}

TEST(TextIdScan, FindsNamedIdsAndTheirDefinitions) {
  const char* source = R"src(
    inline constexpr int kRootNodeText = 100;
    constexpr std::int32_t kTitle = 90;  // GetText(lcid, kInComment)
    static constexpr long kPopupDelayMs=100 ;
    constexpr int kSum = 3500 + 10;
    auto a = GetText(ctx.gLCID, kRootNodeText);
    auto b = shell::GetText(lcid, texts::kSearchTextNotFound, name);
    auto c = GetTextFromList(lcid, kTitle, args);
    auto d = GetText(lcid, id);
    auto e = GetText(lcid, kBase + 1);
    const char* s = "GetText(lcid, kQuoted)";
  )src";
  std::vector<std::string> names;
  for (const NamedIdUse& use : FindNamedTextIds(source)) {
    names.push_back(use.name);
  }
  // kInComment and kQuoted are hidden by the comment and the literal; id and kBase + 1 do not have
  // the form of a constant's name.
  EXPECT_EQ(names, (std::vector<std::string>{"kRootNodeText", "kSearchTextNotFound", "kTitle"}));
  std::vector<std::pair<std::string, int>> constants;
  for (const IntegerConstant& constant : FindIntegerConstants(source)) {
    constants.emplace_back(constant.name, constant.value);
  }
  // These come in order of definition. kSum is left out because its value is an expression, while
  // kPopupDelayMs matches although no blanks surround its equals sign.
  EXPECT_EQ(constants, (std::vector<std::pair<std::string, int>>{
                           {"kRootNodeText", 100}, {"kTitle", 90}, {"kPopupDelayMs", 100}}));
}

fs::path SourceRoot() {
  // VE_SOURCE_ROOT has to be defined by the build as a path string.
  return fs::path(VE_SOURCE_ROOT);
}

struct SourceFile {
  std::string path;  // relative to the source root
  std::string text;
};

// Every C++ source of the program's folders.
std::vector<SourceFile> ProgramSources() {
  const fs::path root = SourceRoot();
  std::vector<SourceFile> files;
  for (const char* folder : {"src", "gui", "app", "components"}) {
    // A folder that does not exist is passed over; iterating over it would throw.
    if (!fs::is_directory(root / folder)) {
      continue;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      const std::string ext = path.extension().string();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h" && ext != ".hpp")) {
        continue;
      }
      // Binary mode keeps the bytes as stored, so no line ending is translated on Windows before
      // the scanner counts lines.
      std::ifstream in(path, std::ios::binary);
      files.push_back(
          {fs::relative(path, root).string(),
           std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>())});
    }
  }
  return files;
}

TEST(TextIdsInCode, EveryLiteralIdOfTheCodeIsInTheTable) {
  // A wrong root would otherwise show up only as an empty file list, so the test stops here and
  // prints the path it tried.
  ASSERT_TRUE(fs::is_directory(SourceRoot() / "src"))
      << "source tree not found at " << SourceRoot();
  const std::vector<SourceFile> files = ProgramSources();
  int checked = 0;
  for (const SourceFile& file : files) {
    for (const TextIdUse& use : FindTextIds(file.text)) {
      ++checked;
      // EXPECT rather than ASSERT, so one run lists every id the table lacks, with file and line.
      EXPECT_TRUE(resources::LookupResourceText(use.id).has_value())
          << file.path << ":" << use.line << ": " << use.what << " asks for text " << use.id
          << ", which the table lacks";
    }
  }
  EXPECT_GT(files.size(), 0u);
  RecordProperty("checked_ids", checked);
}

TEST(TextIdsInCode, EveryNamedIdOfTheCodeIsInTheTable) {
  const std::vector<SourceFile> files = ProgramSources();
  // A name may be defined in several namespaces; a use is satisfied by any of its values.
  std::multimap<std::string, int> constants;
  // All definitions are gathered before any use is looked at, since a constant may be defined in a
  // file that comes later in the list.
  for (const SourceFile& file : files) {
    for (const IntegerConstant& constant : FindIntegerConstants(file.text)) {
      constants.emplace(constant.name, constant.value);
    }
  }
  // Counts the uses that could be checked; the lower bound on it at the end guards against a scan
  // that silently finds nothing.
  int resolved = 0;
  for (const SourceFile& file : files) {
    for (const NamedIdUse& use : FindNamedTextIds(file.text)) {
      const auto [first, last] = constants.equal_range(use.name);
      if (first == last) {
        continue;  // not a constant of the program's own (a parameter, a computed id)
      }
      ++resolved;
      bool found = false;
      for (auto it = first; it != last; ++it) {
        // One value found in the table is enough. The failure message prints the first value even
        // when several were tried.
        found = found || resources::LookupResourceText(it->second).has_value();
      }
      EXPECT_TRUE(found) << file.path << ":" << use.line << ": " << use.what << " asks for text "
                         << use.name << " (" << first->second << "), which the table lacks";
    }
  }
  // The start-up messages, the root node and the popup's message are asked for by name.
  EXPECT_GE(resolved, 10);
  RecordProperty("resolved_names", resolved);
}

}  // namespace
}  // namespace ve::test
