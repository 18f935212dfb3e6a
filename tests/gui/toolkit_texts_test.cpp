/*
 * Removes a channel through the editor's menu action and reads the message box that asks about it,
 * once per language. The fixture first stores OPC settings for Device1; the test then selects the
 * channel in the studio's tree, prepares an answer and triggers the action.
 */
#ifdef VE_HAVE_APP

// Qt's own texts in the desktop program follow the add-in's language, and the add-in's message
// boxes without a title of their own show its application title.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

#include "platform/host/file_settings_store.h"
#include "platform/host/variant.h"
#include "studio_fixture.h"

namespace ve::test {
namespace {

class ToolkitTextsTest : public StudioFixture {
 protected:
  // The base set-up comes first because the settings are stored under its project's name.
  void SetUp() override {
    StudioFixture::SetUp();
    platform::FileSettingsStore store;
    const std::int32_t handle = store.Open(project_.name);
    store.Write(handle, "Device1", "OPCServer", platform::Variant(true));
    store.Write(handle, "Device1", "ProgID", platform::Variant(std::string("Muster.Server")));
    store.Close(handle);
  }
};

TEST_P(ToolkitTextsTest, TheQuestionToRemoveAChannelHasTheTitleAndButtonsOfTheAddIn) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  StartStudio(studio);
  gui::FormWindow* editor = OpenEditor(studio);
  ASSERT_NE(editor, nullptr);
  QTreeWidgetItem* channel = studio.ItemOf("VARChannel1");
  ASSERT_NE(channel, nullptr);
  QTreeWidget* tree = studio.TreeView();
  // An item under a collapsed parent has no visible rectangle, so the click below would miss it.
  tree->expandAll();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(channel).center());

  QString title;
  QString yes;
  QString no;
  // Must be registered before the action is triggered, since the box waits there for its answer.
  // The texts are copied out for checking after it has closed.
  WhenMessageBoxShown([&](QWidget* shown) {
    auto* box = static_cast<QMessageBox*>(shown);
    title = box->windowTitle();
    ASSERT_NE(box->button(QMessageBox::Yes), nullptr);
    ASSERT_NE(box->button(QMessageBox::No), nullptr);
    yes = box->button(QMessageBox::Yes)->text();
    no = box->button(QMessageBox::No)->text();
    Shot(box, "question");
    box->button(QMessageBox::No)->click();
  });
  TriggerAction(editor, "mnuChaRemove");
  EXPECT_EQ(title, QString("Variableneditor"));
  EXPECT_EQ(yes, English() ? QString("&Yes") : QString("&Ja"));
  EXPECT_EQ(no, English() ? QString("&No") : QString("&Nein"));
  // Answered No: the channel stays.
  EXPECT_NE(studio.ItemOf("VARChannel1"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Languages, ToolkitTextsTest, ::testing::Values(1031, 1033), LanguageName);

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
