/*
 * Checks the link between the stored editor font and the font section of the settings dialog, in
 * both studio languages. One test writes font values to the registry before the studio starts and
 * reads what the dialog selects; the other picks a font in the dialog, confirms it and opens the
 * dialog again. The work on the dialog runs in callbacks that are armed before the menu action is
 * triggered, and the test body then waits until the callback has run and the dialog is gone.
 * Everything here depends on VE_HAVE_APP being defined.
 */
#ifdef VE_HAVE_APP

// The editor settings dialog of the desktop program: opening its font section preselects the
// stored editor font in the font lists and the size list.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <string>

#include "platform/host/registry.h"
#include "platform/host/variant.h"
#include "shell/var_editor.h"
#include "studio_fixture.h"

namespace ve::test {
namespace {

// The first of the screen's font families that is (or is not) of fixed pitch.
QString ScreenFamily(bool fixed_pitch) {
  // Takes a family from the machine's own fonts, so no font name is fixed in the tests. The result
  // is empty when there is no match, which the callers assert against.
  for (const QString& family : QFontDatabase::families()) {
    if (QFontDatabase::isFixedPitch(family) == fixed_pitch)
      return family;
  }
  return {};
}

// One stored font and the selection it must lead to.
struct StoredFont {
  const char* what;
  int fixed_list;  // the list that holds it: 0 fixed pitch, 1 proportional
  double size;
  const char* size_entry;  // "" when the size is not in the list
  bool bold;
};

class SettingsFontTest : public StudioFixture {};

TEST_P(SettingsFontTest, TheStoredFontIsSelectedInItsListWhenTheFontSectionOpens) {
  // 12 has an entry in the size list and must be selected; 13 has none, so no size may be
  // selected. The second case overwrites all three values of the first.
  const StoredFont cases[] = {{"fixed", 0, 12.0, "12", true}, {"proportional", 1, 13.0, "", false}};
  for (const StoredFont& stored : cases) {
    SCOPED_TRACE(stored.what);
    const QString family = ScreenFamily(stored.fixed_list == 0);
    ASSERT_FALSE(family.isEmpty());
    {
      // The values have to be in the registry before the studio is built and started below.
      platform::FileRegistry registry;
      const auto write = [&](const char* name, const platform::Variant& value, std::int32_t type) {
        registry.WriteValue(platform::kHkeyCurrentUser, shell::kAddInKey, platform::Variant(name),
                            value, type);
      };
      write("FontName", platform::Variant(family.toStdString()), platform::kRegSz);
      write("FontSize", platform::Variant(stored.size), platform::kRegSz);
      write("FontBold", platform::Variant(stored.bold), platform::kRegDword);
    }
    app::StudioWindow studio(runtime_, GetParam(), project_.name);
    StartStudio(studio);
    gui::FormWindow* editor = OpenEditor(studio);
    ASSERT_NE(editor, nullptr);

    QString lists[2];
    // -2 is neither a row nor Qt's -1 for "nothing selected", so an index that was not read cannot
    // pass for either.
    int indexes[2] = {-2, -2};
    QString size;
    // Starts as the opposite of the expected value, so the check fails unless the box was really
    // read.
    bool bold = !stored.bold;
    bool seen = false;
    WhenFormShown("FEinstellungen", [&](QWidget* dialog) {
      ClickButton(dialog, "cmdSchriftart");
      // Lets the events that follow the click run before the lists are read.
      QCoreApplication::processEvents();
      for (int list = 0; list < 2; ++list) {
        auto* combo = dialog->findChild<QComboBox*>(QStringLiteral("cboFont(%1)").arg(list));
        // A failed assertion leaves just this callback. seen then stays false, and the wait
        // outside fails as well.
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->isVisible());
        EXPECT_GT(combo->count(), 0);
        lists[list] = combo->currentText();
        indexes[list] = combo->currentIndex();
      }
      // The widget carries the control's name as the model spells it (Windows-1252).
      auto* sizes =
          dialog->findChild<QComboBox*>(QString::fromStdString("cboGr\xF6\xDF"
                                                               "e"));
      ASSERT_NE(sizes, nullptr);
      size = sizes->currentIndex() >= 0 ? sizes->itemText(sizes->currentIndex()) : QString();
      auto* check = dialog->findChild<QCheckBox*>("chkFett");
      ASSERT_NE(check, nullptr);
      bold = check->isChecked();
      seen = true;
      Shot(dialog, stored.fixed_list == 0 ? "FEinstellungen-font" : "FEinstellungen-font2");
      ClickButton(dialog, "cmdAbbrechen");
    });
    // The callback above must be armed before this, as it is what presses the button that closes
    // the dialog.
    TriggerAction(editor, "mnuExtras(4)");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return seen && ShownTopLevel("FEinstellungen") == nullptr; }));
    // Turns 0 into 1 and 1 into 0: the list that does not hold the font must have nothing
    // selected.
    const int other = 1 - stored.fixed_list;
    EXPECT_EQ(lists[stored.fixed_list], family);
    EXPECT_GE(indexes[stored.fixed_list], 0);
    EXPECT_EQ(indexes[other], -1);
    EXPECT_EQ(size, QString::fromLatin1(stored.size_entry));
    EXPECT_EQ(bold, stored.bold);
    studio.close();
  }
}

TEST_P(SettingsFontTest, AFontChosenAndConfirmedIsSelectedWhenTheDialogOpensAgain) {
  const QString family = ScreenFamily(false);
  ASSERT_FALSE(family.isEmpty());
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  StartStudio(studio);
  gui::FormWindow* editor = OpenEditor(studio);
  ASSERT_NE(editor, nullptr);
  // Opens the dialog at its font section, hands both lists to the step and waits until the dialog
  // is closed. The step has to close it with a button, or the wait runs out. It is captured by
  // reference, which holds because this call waits for it.
  const auto open_fonts = [&](const std::function<void(QWidget*, QComboBox**)>& step) {
    bool seen = false;
    WhenFormShown("FEinstellungen", [&](QWidget* dialog) {
      ClickButton(dialog, "cmdSchriftart");
      QCoreApplication::processEvents();
      QComboBox* lists[2] = {dialog->findChild<QComboBox*>("cboFont(0)"),
                             dialog->findChild<QComboBox*>("cboFont(1)")};
      ASSERT_NE(lists[0], nullptr);
      ASSERT_NE(lists[1], nullptr);
      seen = true;
      step(dialog, lists);
    });
    TriggerAction(editor, "mnuExtras(4)");
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return seen && ShownTopLevel("FEinstellungen") == nullptr; }));
  };
  open_fonts([&](QWidget* dialog, QComboBox** lists) {
    const int index = lists[1]->findText(family);
    ASSERT_GE(index, 0);
    // The user's choice with the mouse in the list's popup.
    lists[1]->showPopup();
    QAbstractItemView* view = lists[1]->view();
    // The list's popup is a window of its own and must be on the screen before it can take a
    // click.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, 0);
    // Brings the row into view; otherwise its rectangle could lie outside the viewport and the
    // click would miss it.
    view->scrollTo(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(item).center());
    EXPECT_EQ(lists[1]->currentText(), family);
    ClickButton(dialog, "cmdOk");
  });
  open_fonts([&](QWidget* dialog, QComboBox** lists) {
    EXPECT_EQ(lists[1]->currentText(), family);
    // Choosing a proportional font must leave the fixed pitch list without a selection.
    EXPECT_EQ(lists[0]->currentIndex(), -1);
    ClickButton(dialog, "cmdAbbrechen");
  });
}

INSTANTIATE_TEST_SUITE_P(Languages, SettingsFontTest, ::testing::Values(1031, 1033), LanguageName);

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
