/*
 * Checks a project tree kept in memory: nodes with unique keys, pictures taken from the clipboard,
 * one selection, and observers that are told of changes. Each test starts from the same four nodes
 * and one image, changes the tree through its public calls and reads the state back. The error
 * tests also check that a refused call leaves nodes, images or selection as they were.
 */
#include "platform/host/memory_project_tree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/error.h"

namespace ve::platform {
namespace {

// Writes down what the tree tells its observers.
class EventLog final : public ProjectTreeObserver {
 public:
  void NodeAdded(const TreeNode& node) override { events.push_back("add " + node.key); }
  void NodeRemoved(const TreeNode& node) override { events.push_back("remove " + node.key); }
  void ImageAdded(const std::string& image_key, const Picture&) override {
    events.push_back("image " + image_key);
  }
  void SelectionChanged(const std::string& key) override { events.push_back("select " + key); }
  // Entries stand in the order of the calls, so comparing the whole list checks the sequence of
  // notifications as well as their content.
  std::vector<std::string> events;
};

class MemoryProjectTreeTest : public testing::Test {
 protected:
  // The order matters: the picture must be on the clipboard before it is taken as an image, an
  // image must exist before a node names it, and a parent before its children. The result is
  // VARRoot with VARDevice1 and VARDevice2 below it, and VARBelow under VARDevice2.
  void SetUp() override {
    clipboard_.SetPicture(Picture{1, 1, {0xFF00FF00u}});
    tree_.AddClipboardImage("VARROOT");
    tree_.AddNode("", "Prozessvariablen", "VARRoot", "root tag", "VARROOT", 1, 2, 3, 4);
    tree_.AddNode("VARRoot", "Kanal 1", "VARDevice1", "1", "VARROOT", 0, 0, 0, 0);
    tree_.AddNode("VARRoot", "Kanal 2", "VARDevice2", "2", "", 0, 0, 0, 0);
    tree_.AddNode("VARDevice2", "below", "VARBelow", "", "", 0, 0, 0, 0);
  }

  std::int32_t ChildCount(const std::string& key) {
    // The count comes back through a reference parameter, and the start value of -1 cannot pass
    // for a real count if nothing is written.
    std::int32_t count = -1;
    tree_.GetChildCount(key, count);
    return count;
  }

  // Must stay above the tree, which is constructed with it; members are initialized in the order
  // of declaration.
  MemoryClipboard clipboard_;
  MemoryProjectTree tree_{clipboard_, 4711};
};

TEST_F(MemoryProjectTreeTest, AddNodeRecordsEverythingItWasGiven) {
  const TreeNode* root = tree_.FindNode("VARRoot");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(*root,
            (TreeNode{"", "Prozessvariablen", "VARRoot", "root tag", "VARROOT", {1, 2, 3, 4}}));
  // Nodes are listed in the order they were added, so index 1 is the first device and index 3 the
  // node below the second.
  ASSERT_EQ(tree_.Nodes().size(), 4u);
  EXPECT_EQ(tree_.Nodes()[1].relative_key, "VARRoot");
  EXPECT_EQ(tree_.Nodes()[3].relative_key, "VARDevice2");
  ASSERT_NE(tree_.FindImage("VARROOT"), nullptr);
  EXPECT_EQ(tree_.FindImage("VARROOT")->pixels, std::vector<unsigned int>{0xFF00FF00u});
  EXPECT_EQ(tree_.GetWindowHandle(), 4711);
  tree_.SetWindowHandle(99);
  EXPECT_EQ(tree_.GetWindowHandle(), 99);
}

// Grandchildren do not count: VARRoot has 2, not 3, although VARBelow lies under it. The empty key
// stands for the top level, which holds only VARRoot, and an unknown key raises instead of giving
// 0.
TEST_F(MemoryProjectTreeTest, GetChildCountCountsDirectChildren) {
  EXPECT_EQ(ChildCount("VARRoot"), 2);
  EXPECT_EQ(ChildCount("VARDevice2"), 1);
  EXPECT_EQ(ChildCount("VARDevice1"), 0);
  EXPECT_EQ(ChildCount(""), 1);
  EXPECT_THROW(ChildCount("VARNone"), PlatformError);
}

TEST_F(MemoryProjectTreeTest, SelectionIsWhatGetSelectedNodeReports) {
  // With nothing selected the call must still overwrite all three texts, or a caller would go on
  // with values from an earlier query.
  std::string text = "stale";
  std::string key = "stale";
  std::string tag = "stale";
  tree_.GetSelectedNode(text, key, tag);
  EXPECT_EQ(text + key + tag, "");
  tree_.Select("VARDevice2");
  tree_.GetSelectedNode(text, key, tag);
  EXPECT_EQ(text, "Kanal 2");
  EXPECT_EQ(key, "VARDevice2");
  EXPECT_EQ(tag, "2");
  // An unknown key raises and leaves the former selection in place.
  EXPECT_THROW(tree_.Select("VARNone"), PlatformError);
  EXPECT_EQ(tree_.SelectedKey(), "VARDevice2");
  tree_.ClearSelection();
  tree_.GetSelectedNode(text, key, tag);
  EXPECT_EQ(key, "");
}

// Removal runs from the bottom up, so observers hear of VARBelow before VARDevice2. The selection
// was on the lower node and is cleared last, reported as a selection of the empty key.
TEST_F(MemoryProjectTreeTest, RemoveNodeTakesTheNodesBelowAndTheSelection) {
  EventLog log;
  tree_.AddObserver(&log);
  tree_.Select("VARBelow");
  tree_.RemoveNode("VARDevice2");
  EXPECT_EQ(tree_.FindNode("VARDevice2"), nullptr);
  EXPECT_EQ(tree_.FindNode("VARBelow"), nullptr);
  EXPECT_EQ(ChildCount("VARRoot"), 1);
  EXPECT_EQ(tree_.SelectedKey(), "");
  EXPECT_EQ(log.events, (std::vector<std::string>{"select VARBelow", "remove VARBelow",
                                                  "remove VARDevice2", "select "}));
  EXPECT_THROW(tree_.RemoveNode("VARDevice2"), PlatformError);
  tree_.RemoveObserver(&log);
  // The removed key is free for use again. The log stays at four entries because the observer was
  // taken off before this call.
  tree_.AddNode("VARRoot", "Kanal 2", "VARDevice2", "2", "", 0, 0, 0, 0);
  EXPECT_EQ(log.events.size(), 4u);
}

struct BadNodeCase {
  const char* name;
  const char* relative_key;
  const char* key;
  const char* image_key;
  std::int32_t error;
};

class BadNodeTest : public MemoryProjectTreeTest,
                    public testing::WithParamInterface<BadNodeCase> {};

TEST_P(BadNodeTest, RaisesAndAddsNothing) {
  const BadNodeCase& c = GetParam();
  try {
    tree_.AddNode(c.relative_key, "text", c.key, "", c.image_key, 0, 0, 0, 0);
    FAIL() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), c.error);
  }
  // Only the four nodes of the fixture remain, so the key, parent and image are checked before
  // anything is stored.
  EXPECT_EQ(tree_.Nodes().size(), 4u);
}

// Each row breaks one rule and keeps the others, so its error number has a single cause. An
// unknown parent and an unknown image share the same number.
INSTANTIATE_TEST_SUITE_P(
    Table, BadNodeTest,
    testing::Values(BadNodeCase{"KeyTwice", "VARRoot", "VARDevice1", "", errors::kKeyNotUnique},
                    BadNodeCase{"UnknownParent", "VARNone", "VARNew", "", errors::kElementNotFound},
                    BadNodeCase{"UnknownImage", "VARRoot", "VARNew", "NOIMAGE",
                                errors::kElementNotFound}),
    [](const testing::TestParamInfo<BadNodeCase>& param_info) { return param_info.param.name; });

TEST_F(MemoryProjectTreeTest, AddClipboardImageNeedsAPictureAndANewKey) {
  // The clipboard still holds the picture from the setup here, so the key alone is the reason for
  // these two errors.
  EXPECT_THROW(tree_.AddClipboardImage("VARROOT"), PlatformError);  // key taken
  EXPECT_THROW(tree_.AddClipboardImage(""), PlatformError);
  // Putting text on the clipboard leaves no picture to take, so even an unused key now fails, with
  // its own error number.
  clipboard_.SetText("no picture");
  try {
    tree_.AddClipboardImage("VARCHANNEL");
    FAIL() << "no error";
  } catch (const PlatformError& error) {
    EXPECT_EQ(error.number(), errors::kInvalidPicture);
  }
  clipboard_.SetPicture(Picture{2, 1, {1u, 2u}});
  tree_.AddClipboardImage("VARCHANNEL");
  // One image from the setup and one from the last call: the failed attempts stored nothing.
  ASSERT_EQ(tree_.Images().size(), 2u);
  EXPECT_EQ(tree_.Images()[1].first, "VARCHANNEL");
  EXPECT_EQ(tree_.Images()[1].second.width, 2);
}

}  // namespace
}  // namespace ve::platform
