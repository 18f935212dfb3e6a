/*
 * Sets a selection by byte offsets and checks it through the selected text, the caret position and
 * a replacement. The anchor may lie on either side of the caret: the text is the same, but the
 * caret stays at its own end.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/clipboard.h"
#include "platform/text/buffer_text_control.h"

namespace ve::platform {
namespace {

struct SelectionCase {
  size_t anchor;
  size_t caret;
  std::string selected;
  int caret_column;
  int32_t caret_line;
};

class BufferSetSelection : public ::testing::TestWithParam<SelectionCase> {};

// "ab\r\ncd\r\n": offsets 0 a, 1 b, 2-3 CR LF, 4 c, 5 d, 6-7 CR LF, 8 the end.
TEST_P(BufferSetSelection, SelectsTheBytesBetweenAnchorAndCaret) {
  const SelectionCase& c = GetParam();
  MemoryClipboard clipboard;
  BufferTextControl control(clipboard);
  control.SetText("ab\r\ncd\r\n");
  control.SetSelection(c.anchor, c.caret);
  std::string selected;
  control.GetSelectedText(selected);
  EXPECT_EQ(selected, c.selected);
  // Neither start value is a valid position, so a call that sets nothing fails.
  int column = -1;
  int32_t line = -1;
  control.GetCaretPos(column, line);
  EXPECT_EQ(column, c.caret_column);
  EXPECT_EQ(line, c.caret_line);
}

INSTANTIATE_TEST_SUITE_P(Cases, BufferSetSelection,
                         ::testing::Values(SelectionCase{1, 5, "b\r\nc", 1, 1},
                                           SelectionCase{5, 1, "b\r\nc", 1, 0},
                                           SelectionCase{4, 4, "", 0, 1},
                                           SelectionCase{2, 100, "\r\ncd\r\n", 0, 2}));

TEST(BufferSetSelectionEdit, ReplaceSelReplacesTheSetRange) {
  MemoryClipboard clipboard;
  BufferTextControl control(clipboard);
  control.SetText("ab\r\ncd\r\n");
  control.SetSelection(5, 1);
  // The backward selection still covers offsets 1 to 4, leaving a before the X and d after it.
  control.ReplaceSel("X", 0);
  EXPECT_EQ(control.GetText(), "aXd\r\n");
}

}  // namespace
}  // namespace ve::platform
