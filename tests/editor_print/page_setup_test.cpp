// The page setup dialog: what it shows, how the length boxes keep each other in step, and what
// OK and Cancel leave in the settings and the editor's text control.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "editor/page_setup/page_setup_dialog.h"
#include "platform/forms/buttons.h"
#include "platform/forms/label.h"
#include "platform/forms/layout.h"
#include "platform/forms/text_box.h"
#include "print_fixture.h"

namespace ve::editor::test {
namespace {

namespace ps = page_setup_controls;
using platform::FormDriver;
using platform::Label;
using platform::TextBox;

std::string BoxText(FormDriver& d, const char* box) {
  return d.Get<TextBox>(box).Text();
}

// Replaces the box's text as the user does: focus, select everything, type.
void Enter(FormDriver& d, const char* box, const std::string& text) {
  d.Focus(box);
  // The selection covers the whole current text, so typing replaces it. The box is not left here:
  // its value is taken over only when the focus moves on, which the tests do with a further Focus
  // call.
  d.Select(box, 0, static_cast<int>(BoxText(d, box).size()));
  d.Type(text);
}

class PageSetupDialog : public PrintFixture {
 protected:
  // Opens the dialog from the editor's menu and runs script inside it.
  void Open(std::function<void(FormDriver&)> script) {
    // The script must be in place before the menu opens the dialog, because the menu call returns
    // only after the script has closed it. A script therefore has to end with OK, Cancel or
    // another way of closing.
    host.Runtime().OnModal("FSeiteEinrichten", std::move(script));
    Menu("mnuDatei", 6);
  }
  // GetPrintWidth fills in both width and height, and each helper passes on one of them. The
  // values are thousandths of the control's unit, so 16.500 cm is 16500.
  std::int32_t PrintWidth() {
    std::int32_t width = 0;
    std::int32_t height = 0;
    Doc().GetPrintWidth(width, height);
    return width;
  }
  std::int32_t PrintHeight() {
    std::int32_t width = 0;
    std::int32_t height = 0;
    Doc().GetPrintWidth(width, height);
    return height;
  }
};

// Width and height are derived from the paper and the margins: 21.000 - 2.500 - 2.000 = 16.500 and
// 29.700 - 2.000 - 2.000 = 25.700.
TEST_F(PageSetupDialog, ShowsTheStoredSetupAndThePaperOfTheEditorsControl) {
  StoreHeaderFooter("&P &S", 3, "&N", 2);
  Open([](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Seite einrichten");
    EXPECT_TRUE(platform::LayoutProblems(d.form()).empty());
    EXPECT_EQ(d.Get<Label>(ps::kUnit).Caption(), "cm");
    EXPECT_EQ(d.Get<Label>(ps::kPaperWidth).Caption(), "21.000");
    EXPECT_EQ(d.Get<Label>(ps::kPaperHeight).Caption(), "29.700");
    EXPECT_EQ(BoxText(d, ps::kLeft), "2.500");
    EXPECT_EQ(BoxText(d, ps::kTop), "2.000");
    EXPECT_EQ(BoxText(d, ps::kRight), "2.000");
    EXPECT_EQ(BoxText(d, ps::kBottom), "2.000");
    EXPECT_EQ(BoxText(d, ps::kWidth), "16.500");
    EXPECT_EQ(BoxText(d, ps::kHeight), "25.700");
    EXPECT_EQ(BoxText(d, ps::kHeadline), "&P &S");
    EXPECT_EQ(BoxText(d, ps::kHeadCount), "3");
    EXPECT_EQ(BoxText(d, ps::kFootline), "&N");
    EXPECT_EQ(BoxText(d, ps::kFootCount), "2");
    // The ampersands are doubled because a single one in a caption marks the access key, as in
    // "&Minimum"; the user sees &N, &P and so on.
    EXPECT_EQ(d.Get<Label>({ps::kLabel, 16}).Caption(),
              "Steuerzeichen: &&N, &&P, &&S, &&G, &&D, &&T, &&L, &&Z, &&R");
    EXPECT_EQ(d.Get<Label>({ps::kLabel, 17}).Caption(),
              "Ma\xDF"
              "einheit:");
    EXPECT_EQ(d.Get<platform::CommandButton>(ps::kMinimum).Caption(), "&Minimum");
    d.Click(ps::kCancel);
  });
}

TEST_F(PageSetupDialog, EnglishCaptions) {
  host.Context().gLCID = 1033;
  Open([](FormDriver& d) {
    EXPECT_EQ(d.form().Caption(), "Page Setup");
    EXPECT_EQ(d.Get<Label>({ps::kLabel, 2}).Caption(), "&Top");
    EXPECT_EQ(d.Get<Label>({ps::kLabel, 10}).Caption(), "Hea&d");
    EXPECT_EQ(d.Get<platform::CommandButton>(ps::kCancel).Caption(), "Cancel");
    d.Esc();
  });
}

// A new margin changes the width or height, while a new width or height changes the right or
// bottom margin. Width 15 gives a right margin of 21 - 2.5 - 15 = 3.5. Entries are capped at
// 32.767, the largest 16-bit value in thousandths, so left 40 gives a width of 21 - 32.767 - 2 =
// -13.767; negative results are shown as they are. Input is rounded to three decimals, and text
// that is no number, or none at all, brings back the old 2.500.
TEST_F(PageSetupDialog, LeavingALengthBoxRecomputesItsLinkedBox) {
  const struct {
    const char* box;
    const char* typed;
    const char* shown;
    const char* linked;
    const char* linked_shown;
  } cases[] = {
      {ps::kWidth, "15", "15.000", ps::kRight, "3.500"},
      {ps::kLeft, "40", "32.767", ps::kWidth, "-13.767"},
      {ps::kRight, "40", "32.767", ps::kWidth, "-14.267"},
      {ps::kLeft, "3.25", "3.250", ps::kWidth, "15.750"},
      {ps::kHeight, "20", "20.000", ps::kBottom, "7.700"},
      {ps::kTop, "3", "3.000", ps::kHeight, "24.700"},
      {ps::kBottom, "1.5", "1.500", ps::kHeight, "26.200"},
      {ps::kTop, "-1", "-1.000", ps::kHeight, "28.700"},
      {ps::kLeft, "2.0004", "2.000", ps::kWidth, "17.000"},
      {ps::kLeft, "zwei", "2.500", ps::kWidth, "16.500"},
      {ps::kLeft, "", "2.500", ps::kWidth, "16.500"},
  };
  for (const auto& c : cases) {
    Open([&](FormDriver& d) {
      Enter(d, c.box, c.typed);
      // Moving the focus away triggers the recalculation; without it both boxes would still show
      // their state from before.
      d.Focus(ps::kHeadline);
      EXPECT_EQ(BoxText(d, c.box), c.shown) << c.box << " " << c.typed;
      EXPECT_EQ(BoxText(d, c.linked), c.linked_shown) << c.box << " " << c.typed;
      // Cancel discards the entry, so the next case starts again from the default margins.
      d.Click(ps::kCancel);
    });
  }
}

TEST_F(PageSetupDialog, OkStoresTheSetupAndHandsTheAreaToTheEditorsControl) {
  Open([](FormDriver& d) {
    Enter(d, ps::kLeft, "3");
    d.Focus(ps::kRight);
    Enter(d, ps::kTop, "1.5");
    d.Focus(ps::kBottom);
    Enter(d, ps::kHeadline, "Seite &S");
    // The line counts take the number at the start of the text: "2 Zeilen" is stored as 2 and
    // "keine", which has none, as 0.
    Enter(d, ps::kHeadCount, "2 Zeilen");
    Enter(d, ps::kFootline, "&N");
    Enter(d, ps::kFootCount, "keine");
    d.Click(ps::kOk);
  });
  const shell::CPageSetup stored = Ctx().gVarEditor->PageSetup();
  EXPECT_EQ(stored.LeftMargin, 3000);
  EXPECT_EQ(stored.TopMargin, 1500);
  EXPECT_EQ(stored.RightMargin, 2000);
  EXPECT_EQ(stored.BottomMargin, 2000);
  EXPECT_EQ(stored.Headline, "Seite &S");
  EXPECT_EQ(stored.HeadLineCount, 2);
  EXPECT_EQ(stored.Footline, "&N");
  EXPECT_EQ(stored.FootlineCount, 0);
  // The area follows from the new margins: 21000 - 3000 - 2000 = 16000 wide and 29700 - 1500 -
  // 2000 = 26200 high.
  EXPECT_EQ(PrintWidth(), 16000);
  EXPECT_EQ(PrintHeight(), 26200);
  EXPECT_EQ(host.Runtime().FindLoaded("FSeiteEinrichten"), nullptr);
}

// Each way out is tried with a changed margin and a changed headline, one that has been
// recalculated and one still in the focused box. Neither the settings nor the control's print area
// may change.
TEST_F(PageSetupDialog, CancelEscapeAndCloseBoxChangeNothing) {
  const shell::CPageSetup before = Ctx().gVarEditor->PageSetup();
  const std::int32_t width = PrintWidth();
  const std::function<void(FormDriver&)> closers[] = {
      [](FormDriver& d) { d.Click(ps::kCancel); },
      [](FormDriver& d) { d.Esc(); },
      [](FormDriver& d) { d.CloseBox(); },
  };
  for (const auto& close : closers) {
    Open([&](FormDriver& d) {
      Enter(d, ps::kLeft, "5");
      d.Focus(ps::kRight);
      Enter(d, ps::kHeadline, "neu");
      close(d);
    });
    EXPECT_EQ(Ctx().gVarEditor->PageSetup(), before);
    EXPECT_EQ(PrintWidth(), width);
  }
}

TEST_F(PageSetupDialog, ASetupThatCannotBeStoredKeepsTheDialogOpenAndTheControlUnchanged) {
  const shell::CPageSetup before = Ctx().gVarEditor->PageSetup();
  const std::int32_t width = PrintWidth();
  const std::filesystem::path hive = host.Registry().folder() / "HKEY_CURRENT_USER.json";
  host.Runtime().AnswerMessageBox(platform::MsgResult::kOk);
  Open([&](FormDriver& d) {
    // The user's hive cannot be written: a folder stands where its file belongs.
    std::filesystem::remove(hive);
    // The inner folder keeps the outer one from being empty, so neither a plain remove nor
    // renaming a file onto it can clear the way.
    std::filesystem::create_directories(hive / "blocked");
    Enter(d, ps::kLeft, "5");
    d.Focus(ps::kRight);
    d.Click(ps::kOk);
    EXPECT_TRUE(d.form().Visible());
    EXPECT_EQ(host.Runtime().MessageBoxes().size(), 1u);
    // The control is checked while the dialog is still open: storing has to succeed before the new
    // area is handed over, otherwise settings and control would differ.
    EXPECT_EQ(PrintWidth(), width);
    // The blocking folder goes away before the dialog closes, so the hive's path is free again for
    // the rest of the test.
    std::filesystem::remove_all(hive);
    d.Click(ps::kCancel);
  });
  EXPECT_EQ(host.Runtime().MessageBoxes().at(0).request.icon, platform::MsgIcon::kCritical);
  EXPECT_EQ(Ctx().gVarEditor->PageSetup(), before);
  EXPECT_EQ(PrintWidth(), width);
}

// The printer's border of 0.420 on each side leaves 21.000 - 0.840 = 20.160 by 29.700 - 0.840 =
// 28.860. The button fills only the boxes, so after Cancel the stored left margin is still 2500.
TEST_F(PageSetupDialog, MinimumTakesThePrintersBorders) {
  Open([](FormDriver& d) {
    d.Click(ps::kMinimum);
    EXPECT_EQ(BoxText(d, ps::kLeft), "0.420");
    EXPECT_EQ(BoxText(d, ps::kTop), "0.420");
    EXPECT_EQ(BoxText(d, ps::kRight), "0.420");
    EXPECT_EQ(BoxText(d, ps::kBottom), "0.420");
    EXPECT_EQ(BoxText(d, ps::kWidth), "20.160");
    EXPECT_EQ(BoxText(d, ps::kHeight), "28.860");
    d.Click(ps::kCancel);
  });
  EXPECT_EQ(Ctx().gVarEditor->PageSetup().LeftMargin, 2500);
}

TEST_F(PageSetupDialog, GermanNumberFormatShowsAndReadsCommas) {
  // Overrides the fixture's point format and must exist before the dialog opens, since the boxes
  // are filled with the separator in force at that time.
  ScopedSystemFormats german{{GermanFormat(), {}}};
  Open([](FormDriver& d) {
    EXPECT_EQ(BoxText(d, ps::kLeft), "2,500");
    EXPECT_EQ(d.Get<Label>(ps::kPaperWidth).Caption(), "21,000");
    Enter(d, ps::kLeft, "2,75");
    d.Focus(ps::kRight);
    EXPECT_EQ(BoxText(d, ps::kWidth), "16,250");
    d.Click(ps::kOk);
  });
  EXPECT_EQ(Ctx().gVarEditor->PageSetup().LeftMargin, 2750);
}

TEST_F(PageSetupDialog, OkWithoutLeavingTheBoxStillKeepsTheLimit) {
  Open([](FormDriver& d) {
    Enter(d, ps::kWidth, "99");
    // This is the driver's Enter key and not the helper above. It triggers OK while the focus is
    // still in the width box, so the entry has to be checked without the box being left.
    d.Enter();
  });
  EXPECT_EQ(Ctx().gVarEditor->PageSetup().LeftMargin, 2500);
  // The typed 99 is far wider than the paper. The area starts at the left margin and ends at the
  // printer's right border, which gives 18080.
  EXPECT_EQ(PrintWidth(), 21000 - 2500 - 420);  // the area clipped to the printable part
}

TEST_F(PageSetupDialog, HelpButtonSendsF1) {
  host.Runtime().HelpRecord().SetHelpFile("/h/variablen.hlp");
  Open([](FormDriver& d) {
    d.Click(ps::kHelp);
    d.Click(ps::kCancel);
  });
  EXPECT_EQ(host.Runtime().HelpRecord().Requests().size(), 1u);
}

TEST_F(PageSetupDialog, InchUnitOfTheControl) {
  // The control is declared before the dialog that refers to it, so it is destroyed after it.
  platform::BufferTextControl letter(host.Runtime().Clipboard(),
                                     platform::PrinterGeometry::LetterInches());
  FSeiteEinrichten dialog(Ctx(), letter);
  host.Runtime().OnModal("FSeiteEinrichten", [](FormDriver& d) {
    EXPECT_EQ(d.Get<Label>(ps::kUnit).Caption(), "inch");
    EXPECT_EQ(d.Get<Label>(ps::kPaperWidth).Caption(), "8.500");
    EXPECT_EQ(d.Get<Label>(ps::kPaperHeight).Caption(), "11.000");
    d.Click(ps::kMinimum);
    EXPECT_EQ(BoxText(d, ps::kRight), "0.250");
    d.Click(ps::kOk);
  });
  dialog.Show(platform::ShowMode::kModal);
  std::int32_t width = 0;
  std::int32_t height = 0;
  letter.GetPrintWidth(width, height);
  // The quarter-inch borders leave 8500 - 500 = 8000 by 11000 - 500 = 10500. The margin of 250
  // still goes to the shared settings, although this control is not the editor's.
  EXPECT_EQ(width, 8000);
  EXPECT_EQ(height, 10500);
  EXPECT_EQ(Ctx().gVarEditor->PageSetup().LeftMargin, 250);
}

// Leading spaces and a sign are accepted, and reading stops at the first character that does not
// fit, so "1e3" gives 1. Halves go to the even neighbour (2.5 to 2, 3.5 to 4), and values outside
// the 16-bit range are capped at its ends.
TEST(LineCounts, TakeTheLeadingNumber) {
  const struct {
    const char* text;
    std::int16_t count;
  } cases[] = {
      {"3", 3},           {"3abc", 3}, {"abc", 0}, {"", 0},   {"  7 Zeilen", 7},
      {"-2", -2},         {"2.5", 2},  {"3.5", 4}, {"+4", 4}, {"99999", 32767},
      {"-99999", -32768}, {".", 0},    {"1e3", 1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LeadingLineCount(c.text), c.count) << c.text;
}

}  // namespace
}  // namespace ve::editor::test
