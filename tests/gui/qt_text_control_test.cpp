/*
 * Checks that the byte text in the control and the characters in its Qt widget stay the same
 * document, whichever side is edited. The first tests share a fixture and mix key and mouse events
 * with calls through the interface, comparing text, caret, selection, clipboard and files. The
 * table at the end runs short widget edits on new controls and compares the resulting bytes. Text
 * is Windows-1252 with CR LF breaks in the model, and Unicode with single line feeds in the
 * widget.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include "gui/text/cp1252_codec.h"
#include "gui/text/qt_text_control.h"

namespace ve::test {
namespace {

using gui::QtTextControl;

// Types text the way a keyboard does, one key event per character (QTest::keyClicks takes
// only ASCII).
void TypeText(QWidget* widget, const QString& text) {
  for (const QChar ch : text) {
    // Key code 0 names no key; the widget inserts the text the event carries, which is how
    // characters outside ASCII get in.
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(widget, &release);
  }
}

class QtTextControlTest : public ::testing::Test {
 protected:
  // The widget is shown at a fixed size and given the focus, because caret movement by lines and
  // mouse positions depend on a laid-out text.
  void SetUp() override {
    control_.Widget()->resize(400, 300);
    control_.Widget()->show();
    control_.Widget()->setFocus();
  }
  // Compared with Expected after edits: this is what the widget holds, the other is what the
  // model's bytes call for.
  QString Shown() const { return control_.Widget()->toPlainText(); }
  // What the widget must show for the model's bytes.
  QString Expected() const { return gui::BytesToDisplay(control_.GetText()); }
  std::string TempFile(const std::string& name) const {
    return (std::filesystem::temp_directory_path() / name).string();
  }

  // Declared before the control, which is constructed with it, and so destroyed after it. Being in
  // memory, it keeps the tests off the desktop's clipboard.
  platform::MemoryClipboard clipboard_;
  QtTextControl control_{clipboard_};
};

TEST_F(QtTextControlTest, TypedUmlautsAreKeptAsSingleBytesWithCrLfLineBreaks) {
  TypeText(control_.Widget(), QString::fromUtf8("Maß"));
  QTest::keyClick(control_.Widget(), Qt::Key_Return);
  TypeText(control_.Widget(), QString::fromUtf8("Öl €"));
  // One byte per character: ß is DF, Ö is D6 and € is 80 in Windows-1252. The Return key became
  // the two bytes CR LF.
  EXPECT_EQ(control_.GetText(), "Ma\xDF\r\n\xD6l \x80");
  int column = -1;
  int32_t line = -1;
  control_.GetCaretPos(column, line);
  EXPECT_EQ(column, 4);
  EXPECT_EQ(line, 1);

  const std::string path = TempFile("ve-qt-typed.dxt");
  ASSERT_TRUE(control_.SaveDoc(path, platform::kFormatPlainText));
  // Read in binary mode, so the line breaks are compared as they lie in the file.
  std::ifstream in(path, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "Ma\xDF\r\n\xD6l \x80");
  std::filesystem::remove(path);
}

TEST_F(QtTextControlTest, LoadedWindows1252DocumentShowsItsCharacters) {
  const std::string path = TempFile("ve-qt-load.dxt");
  {
    // The block closes the file, and so writes it out, before the control loads it.
    std::ofstream out(path, std::ios::binary);
    // The literal is split after \xDF because the following "e" is a hexadecimal digit and would
    // be read as part of the escape.
    out << "$VD Gr\xF6\xDF"
           "e\r\nlone\rcr\r\n\x81";
  }
  ASSERT_EQ(control_.LoadDoc(path, platform::kFormatPlainText), platform::LoadResult::kLoaded);
  // A lone CR starts no new line but shows as the visible sign U+240D, and byte 81, which has no
  // Windows-1252 character, shows as U+0081. That makes three lines.
  EXPECT_EQ(Shown(), QString::fromUtf8("$VD Größe\nlone\u240Dcr\n\u0081"));
  EXPECT_EQ(control_.Widget()->document()->blockCount(), control_.GetLineCount());
  std::filesystem::remove(path);
}

TEST_F(QtTextControlTest, BackspaceAndDeleteRemoveWholeLineBreaks) {
  control_.SetText("ab\r\ncd\r\nef");
  // The column comes first, then the line, both from 0: this is the start of "cd". Backspace there
  // must remove CR and LF together.
  control_.SetCaretPos(0, 1);
  QTest::keyClick(control_.Widget(), Qt::Key_Backspace);
  EXPECT_EQ(control_.GetText(), "abcd\r\nef");
  control_.SetCaretPos(4, 0);
  QTest::keyClick(control_.Widget(), Qt::Key_Delete);
  EXPECT_EQ(control_.GetText(), "abcdef");
  EXPECT_EQ(Shown(), Expected());
}

TEST_F(QtTextControlTest, UserSelectionIsWhatTheInterfaceReportsAndEdits) {
  control_.SetText("first line\r\nsecond line\r\nthird");
  control_.SetCaretPos(6, 0);
  // Shift+Down then Shift+End: from column 6 of line 0 to the end of line 1.
  QTest::keyClick(control_.Widget(), Qt::Key_Down, Qt::ShiftModifier);
  QTest::keyClick(control_.Widget(), Qt::Key_End, Qt::ShiftModifier);
  std::string selected;
  ASSERT_TRUE(control_.GetSelectedText(selected));
  EXPECT_EQ(selected, "line\r\nsecond line");
  int column = -1;
  int32_t line = -1;
  ASSERT_TRUE(control_.GetSelStart(column, line));
  EXPECT_EQ(column, 6);
  EXPECT_EQ(line, 0);

  control_.Cut();
  EXPECT_EQ(clipboard_.GetText(), "line\r\nsecond line");
  // The break behind "second line" was not selected, so it stays and now follows "first ".
  EXPECT_EQ(control_.GetText(), "first \r\nthird");
  EXPECT_EQ(Shown(), Expected());
  control_.Paste();
  // The caret stays where the cut happened, so pasting restores the original text exactly.
  EXPECT_EQ(control_.GetText(), "first line\r\nsecond line\r\nthird");
  EXPECT_EQ(Shown(), Expected());
}

TEST_F(QtTextControlTest, SearchStartsFromTheUsersCaret) {
  control_.SetText("x1 x2 x3");
  control_.SetCaretPos(0, 0);
  // Two steps right put the caret behind "x1", at column 2. The search must pass over the x at
  // column 0 and find the one at column 3.
  QTest::keyClick(control_.Widget(), Qt::Key_Right);
  QTest::keyClick(control_.Widget(), Qt::Key_Right);
  ASSERT_EQ(control_.Search(platform::kSearchBase, "x", false), 1);
  std::string selected;
  ASSERT_TRUE(control_.GetSelectedText(selected));
  int column = -1;
  int32_t line = -1;
  control_.GetSelAnchor(column, line);
  EXPECT_EQ(column, 3);
  // The match has to be selected in the widget as well, not just reported by the interface.
  EXPECT_EQ(control_.Widget()->textCursor().selectedText(), QString("x"));
  EXPECT_EQ(control_.Widget()->textCursor().selectionStart(), 3);
}

// Every edit through the interface keeps the widget showing exactly the model's text.
TEST_F(QtTextControlTest, WidgetFollowsEveryInterfaceEdit) {
  control_.SetText("a\r\nb\r\nc\r\nd");
  control_.SetCaretPos(0, 1);
  control_.SelectLines(0, 2);
  control_.ReplaceSel("X\r\nY\r\nZ\r\n", 0);
  EXPECT_EQ(Shown(), Expected());
  control_.SelectAll();
  control_.Copy();
  control_.SetCaretPos(1, 3);
  control_.Paste();
  EXPECT_EQ(Shown(), Expected());
  ASSERT_EQ(control_.Search(platform::kSearchBase, "\nY", true), 1);
  control_.DeleteSel();
  EXPECT_EQ(Shown(), Expected());
  // Text entered in the header part must not reach the widget's body text; after switching back
  // both sides are compared again.
  control_.SetEditPart(platform::kEditPartHeader);
  control_.ReplaceSel("header", 0);
  control_.SetEditPart(platform::kEditPartBody);
  EXPECT_EQ(Shown(), Expected());
  EXPECT_EQ(control_.Widget()->document()->blockCount(), control_.GetLineCount());
}

TEST_F(QtTextControlTest, DoubleClickSelectsTheWordAndRaisesDblClick) {
  control_.SetText("$FO Name1 x");
  int clicks = 0;
  control_.events.DblClick = [&] { ++clicks; };
  const QRect rect = control_.Widget()->cursorRect([&] {
    QTextCursor c(control_.Widget()->document());
    // In "$FO Name1 x" the N is at position 4, so position 6 lies inside "Name1". The double click
    // must select the word without the blanks around it.
    c.setPosition(6);
    return c;
  }());
  // cursorRect gives viewport coordinates, so the click is sent to the viewport.
  QTest::mouseDClick(control_.Widget()->viewport(), Qt::LeftButton, {}, rect.center());
  EXPECT_EQ(clicks, 1);
  std::string selected;
  ASSERT_TRUE(control_.GetSelectedText(selected));
  EXPECT_EQ(selected, "Name1");
}

}  // namespace
}  // namespace ve::test

namespace ve::test {
namespace {

// What the user does in the widget, and the bytes the model then holds.
struct WidgetEditCase {
  // Also becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // The starting text, set through the interface; like the expected text it holds model bytes with
  // CR LF.
  const char* text;
  std::function<void(QPlainTextEdit*)> edit;
  const char* expected;
};

class WidgetEditTest : public ::testing::TestWithParam<WidgetEditCase> {};

void Key(QPlainTextEdit* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QTest::keyClick(w, key, mods);
}

// Two checks are needed: the first compares the model with the expected bytes, the second shows
// that the widget did not drift from the model.
TEST_P(WidgetEditTest, ModelHoldsWhatTheWidgetShows) {
  platform::MemoryClipboard clipboard;
  gui::QtTextControl control(clipboard);
  control.Widget()->show();
  control.SetText(GetParam().text);
  GetParam().edit(control.Widget());
  EXPECT_EQ(control.GetText(), GetParam().expected);
  EXPECT_EQ(control.Widget()->toPlainText(), gui::BytesToDisplay(control.GetText()));
}

INSTANTIATE_TEST_SUITE_P(
    Edits, WidgetEditTest,
    ::testing::Values(WidgetEditCase{"BackspaceAtTheEnd", "ab",
                                     [](QPlainTextEdit* w) {
                                       // Control+End puts the caret behind the last character, so
                                       // the test does not rely on where SetText leaves it.
                                       Key(w, Qt::Key_End, Qt::ControlModifier);
                                       Key(w, Qt::Key_Backspace);
                                     },
                                     "a"},
                      WidgetEditCase{"SelectAllAndType", "a\r\nb\r\n",
                                     [](QPlainTextEdit* w) {
                                       w->selectAll();
                                       // Typing over the selection replaces both lines and also
                                       // the empty last one behind the final break, leaving one
                                       // character.
                                       QTest::keyClicks(w, "x");
                                     },
                                     "x"},
                      WidgetEditCase{"SelectAllAndDelete", "a\r\nb",
                                     [](QPlainTextEdit* w) {
                                       w->selectAll();
                                       Key(w, Qt::Key_Delete);
                                     },
                                     ""},
                      WidgetEditCase{"EnterSplitsALineWithCrLf", "ab",
                                     [](QPlainTextEdit* w) {
                                       Key(w, Qt::Key_Home, Qt::ControlModifier);
                                       // One step right from the start puts the caret between "a"
                                       // and "b", where Return splits the line.
                                       Key(w, Qt::Key_Right);
                                       Key(w, Qt::Key_Return);
                                     },
                                     "a\r\nb"},
                      WidgetEditCase{"LoneCrStaysWhenTheLineIsEdited", "a\rb\r\nc",
                                     [](QPlainTextEdit* w) {
                                       Key(w, Qt::Key_Home, Qt::ControlModifier);
                                       // Editing a line that shows the sign for a lone CR must
                                       // write back the single CR byte, neither the sign nor a CR
                                       // LF.
                                       QTest::keyClicks(w, "x");
                                     },
                                     "xa\rb\r\nc"},
                      WidgetEditCase{"UndoPutsTheTextBack", "abc",
                                     [](QPlainTextEdit* w) {
                                       Key(w, Qt::Key_End, Qt::ControlModifier);
                                       QTest::keyClicks(w, "de");
                                       // Characters typed in a row form one undo step, so a single
                                       // Control+Z takes "abcde" back to "abc".
                                       Key(w, Qt::Key_Z, Qt::ControlModifier);
                                     },
                                     "abc"}),
    [](const ::testing::TestParamInfo<WidgetEditCase>& edit) {
      return std::string(edit.param.name);
    });

}  // namespace
}  // namespace ve::test
