/*
 * Walks through the desktop program the way a user does, once in German and once in English: start
 * the studio, open the editor from the tree, use its menus and dialogs, save, compile and close.
 * Each test builds its own studio window on the fresh user folder and demo project of the fixture.
 * Steps inside dialogs are armed as callbacks before the action that opens the dialog, and flags
 * captured by reference tell the test body that they ran. The last tests close windows in the
 * middle of a compile and check what is left afterwards.
 */
#ifdef VE_HAVE_APP

#include <gtest/gtest.h>

#include <filesystem>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "layout_checks.h"
#include "platform/host/file_registry.h"
#include "platform/host/file_settings_store.h"
#include "studio_fixture.h"

namespace ve::test {
namespace {

namespace fs = std::filesystem;

// Clicks the middle of a row with the mouse, so that the list reacts as it does to a user. The row
// is checked first because item() gives null past the end; a row scrolled out of view is not
// brought in.
void ClickItem(QWidget* window, const char* list_name, int row) {
  auto* list = window->findChild<QListWidget*>(QString::fromLatin1(list_name));
  ASSERT_NE(list, nullptr) << list_name;
  ASSERT_LT(row, list->count());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                    list->visualItemRect(list->item(row)).center());
}

using StudioRoadTest = StudioFixture;

TEST_P(StudioRoadTest, OpenTheEditorInsertAFormulaThroughTheChooserSaveAndCompile) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  // A fatal assertion inside a helper leaves just the helper. The wrapper ends the test too, so
  // nothing below runs on a studio that did not start.
  ASSERT_NO_FATAL_FAILURE(StartStudio(studio));

  // The tree holds the add-in's root node with its image.
  QTreeWidgetItem* root = studio.ItemOf("VAREditor");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->text(0),
            GetParam() == 1033 ? QString("Process Variables") : QString("Prozessvariablen"));
  EXPECT_FALSE(root->icon(0).isNull());
  Shot(&studio, "studio");

  // A double-click on the root node opens the editor inside the studio window.
  QTreeWidget* tree = studio.TreeView();
  const QPoint at = tree->visualItemRect(root).center();
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
  // The window can be found while it is still hidden, so finding it proves little; the wait for
  // isVisible is the real check.
  auto* editor = studio.EditorArea()->findChild<gui::FormWindow*>("FDOEditor");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return editor->isVisible(); }));
  auto* document = editor->findChild<QPlainTextEdit*>();
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->toPlainText().contains(QString::fromUtf8("Summe der Drücke")));
  auto* menus = editor->findChild<QMenuBar*>();
  ASSERT_NE(menus, nullptr);
  ASSERT_FALSE(menus->actions().isEmpty());
  EXPECT_EQ(menus->actions().front()->text(),
            GetParam() == 1033 ? QString("&File") : QString("&Datei"));
  Shot(&studio, "editor");
  // Each menu of the editor, opened.
  int menu_number = 0;
  for (QAction* top : menus->actions()) {
    QMenu* menu = top->menu();
    if (menu == nullptr)
      continue;
    // popup() returns at once, unlike exec(), so the menu can be checked, photographed and hidden
    // from here.
    menu->popup(menus->mapToGlobal(menus->actionGeometry(top).bottomLeft()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    EXPECT_FALSE(menu->actions().isEmpty()) << top->text().toStdString();
    // The counter is raised before use, so the first picture is "editor-menu1". The temporary
    // string lives until the call to Shot has ended, which keeps the pointer valid.
    Shot(menu, QStringLiteral("editor-menu%1").arg(++menu_number).toLatin1().constData());
    menu->hide();
  }
  // The dialogs of the editor's menus come up as large as their contents.
  const std::pair<const char*, const char*> menu_dialogs[] = {
      {"mnuDatei(6)", "FSeiteEinrichten"},
      {"mnuExtras(2)", "FRuntimeConfiguration"},
      {"mnuExtras(4)", "FEinstellungen"},
      {"mnuHilfe(3)", "FZentaroInfo"}};
  for (const auto& menu_dialog : menu_dialogs) {
    const char* const entry = menu_dialog.first;
    const char* const form = menu_dialog.second;
    bool seen = false;
    WhenFormShown(form, [&, form = form](QWidget* dialog) {
      seen = true;
      // Takes the larger of the two hints in each direction: 300x200 and 320x180 give 320x200.
      const QSize wanted = dialog->sizeHint().expandedTo(dialog->minimumSizeHint());
      EXPECT_GE(dialog->width(), wanted.width()) << form;
      EXPECT_GE(dialog->height(), wanted.height()) << form;
      // The fields of a column line up, frame captions sit on their frames.
      auto* form_window = dynamic_cast<gui::FormWindow*>(dialog);
      ASSERT_NE(form_window, nullptr) << form;
      ExpectColumnsAligned(*form_window);
      ExpectCaptionsOnFrames(*dialog);
      // Compared as a string, since comparing two char pointers would compare addresses.
      if (std::string(form) == "FZentaroInfo") {
        // The maker's notice has room for its line.
        auto* notice = dialog->findChild<QLabel*>("lblZentaro(1)");
        ASSERT_NE(notice, nullptr);
        // Less than two line spacings means a single line: with a spacing of 15 the label must
        // stay below 30 pixels.
        EXPECT_LT(notice->height(), 2 * notice->fontMetrics().lineSpacing());
      }
      Shot(dialog, form);
      dialog->close();
    });
    TriggerAction(editor, entry);
    // Both conditions are needed. Before the dialog comes up there is no such window either, and
    // seen rules that moment out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return seen && ShownTopLevel(form) == nullptr; })) << form;
  }

  // The channel dialog of a new OPC channel, both pages: the fields of each page line up.
  bool channel_seen = false;
  WhenFormShown("FDevice", [&](QWidget* dialog) {
    channel_seen = true;
    auto* form_window = dynamic_cast<gui::FormWindow*>(dialog);
    ASSERT_NE(form_window, nullptr);
    EXPECT_GE(ExpectColumnsAligned(*form_window), 1);
    ExpectCaptionsOnFrames(*dialog);
    Shot(dialog, "FDevice");
    auto* pages = dialog->findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    // The second page is switched to and its events are handled before its fields are measured.
    pages->setCurrentIndex(1);
    QCoreApplication::processEvents();
    EXPECT_GE(ExpectColumnsAligned(*form_window), 1);
    Shot(dialog, "FDevice-opc");
    ClickButton(dialog, "cmdCancel");
  });
  TriggerAction(editor, "mnuChaNewOPC");
  EXPECT_TRUE(QTest::qWaitFor([&] { return channel_seen && ShownTopLevel("FDevice") == nullptr; }));

  // F8 in the document: the chooser, the formula dialog, its message for the missing name,
  // then the name and OK.
  document->setFocus();
  QTextCursor cursor = document->textCursor();
  cursor.movePosition(QTextCursor::End);
  // textCursor() returns a copy, so the moved cursor has to be set back for the document to use
  // it.
  document->setTextCursor(cursor);
  bool chooser_seen = false;
  bool dialog_seen = false;
  bool message_seen = false;
  // Each step arms the next one before the click that opens the next window, because that click
  // may not return until the window is closed. The steps therefore nest, and the code runs from
  // the outside in: chooser, formula dialog, message, formula dialog again.
  WhenFormShown("FDOneu", [&](QWidget* chooser) {
    chooser_seen = true;
    // The group comes first; the type list used next carries the same number 3 as the chosen row.
    ClickItem(chooser, "lstDOGruppe", 3);
    ClickItem(chooser, "lstDOTyp(3)", 0);
    Shot(chooser, "chooser");
    WhenFormShown("FDOForAllgemein", [&](QWidget* dialog) {
      dialog_seen = true;
      Shot(dialog, "formula");
      WhenMessageBoxShown([&](QWidget* box) {
        message_seen = true;
        Shot(box, "message");
        QTest::keyClick(box, Qt::Key_Return);
        // The same dialog is still wanted, but it is asked for through a new poll. That lets this
        // step return and the message box close before the name is typed.
        WhenFormShown("FDOForAllgemein", [&](QWidget* again) {
          auto* name = again->findChild<QLineEdit*>("txtDO(1)");
          ASSERT_NE(name, nullptr);
          name->setFocus();
          QTest::keyClicks(name, "Summe2");
          ClickButton(again, "cmdOk");
        });
      });
      ClickButton(dialog, "cmdOk");  // the name is still empty
    });
    ClickButton(chooser, "cmdOk");
  });
  QTest::keyClick(document, Qt::Key_F8);
  // No wait is needed: the key click above is expected to return after the whole chain of dialogs
  // has finished.
  EXPECT_TRUE(chooser_seen);
  EXPECT_TRUE(dialog_seen);
  EXPECT_TRUE(message_seen);
  EXPECT_TRUE(document->toPlainText().contains("$F0 Summe2"));

  // Save from the menu; the document on disk holds the new formula as single bytes.
  TriggerAction(editor, "mnuDatei(1)");
  // Read straight after the action, so saving has to be finished when the trigger returns.
  const std::string saved = ReadFile(project_.Document());
  EXPECT_NE(saved.find("$F0 Summe2"), std::string::npos);
  // The umlaut must be the single byte 0xFC on disk. The literal is split because "c" would be
  // taken as a further hex digit.
  EXPECT_NE(saved.find("Summe der Dr\xFC"
                       "cke"),
            std::string::npos);

  // Compile from the tool bar: the compile window comes up.
  TriggerAction(editor, "cmdCompile");
  QWidget* compiler = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    compiler = ShownTopLevel("FCompiler");
    return compiler != nullptr;
  }));
  Shot(compiler, "compile");

  studio.close();
  EXPECT_FALSE(studio.Host().Started());
}

TEST_P(StudioRoadTest, RightButtonShowsTheNodesPopupAndAltF6OpensTheEditor) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  ASSERT_NO_FATAL_FAILURE(StartStudio(studio));
  QTreeWidgetItem* root = studio.ItemOf("VAREditor");
  ASSERT_NE(root, nullptr);
  QTreeWidget* tree = studio.TreeView();

  // The right button's release starts the add-in's timer; its tick shows the popup.
  QStringList entries;
  // Polls for the popup by name and type. Closing it in the step, after its texts are copied, ends
  // its stay on the screen.
  WhenShown(
      &steps_,
      [] { return qobject_cast<QMenu*>(ShownTopLevel(QStringLiteral("popVariableEditor"))); },
      [&](QWidget* popup) {
        Shot(popup, "popup");
        for (QAction* action : popup->actions()) {
          if (!action->isSeparator())
            entries << action->text();
        }
        popup->close();
      });
  QTest::mouseClick(tree->viewport(), Qt::RightButton, {}, tree->visualItemRect(root).center());
  EXPECT_TRUE(QTest::qWaitFor([&] { return !entries.isEmpty(); }));
  // The right click must also make the node the current one, as the left click does.
  EXPECT_EQ(tree->currentItem(), root);

  auto* editor = studio.EditorArea()->findChild<gui::FormWindow*>("FDOEditor");
  ASSERT_NE(editor, nullptr);
  // The editor window exists from the start but stays hidden, so its visibility after Alt+F6 is
  // due to the key.
  EXPECT_FALSE(editor->isVisible());
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_F6, Qt::AltModifier);
  EXPECT_TRUE(editor->isVisible());
}

TEST_P(StudioRoadTest, ChannelNodeFollowsTheChannelDialogAtOnce) {
  {
    // The channel is stored before the studio starts, so that the tree comes up with it: section
    // "Device2" and the name "SIMU" give the node "U2: SIMU".
    platform::FileSettingsStore store;
    const std::int32_t handle = store.Open(project_.name);
    store.Write(handle, "Device2", "ProgID", platform::Variant("SIMU"));
    store.Write(handle, "Device2", "OPCServer", platform::Variant(false));
    store.Close(handle);
  }
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  ASSERT_NO_FATAL_FAILURE(StartStudio(studio));
  QTreeWidgetItem* channel = studio.ItemOf("VARChannel2");
  ASSERT_NE(channel, nullptr);
  EXPECT_EQ(channel->text(0), QString("U2: SIMU"));

  // The editor's channel menu on the selected channel node: another name and slot, then OK.
  QTreeWidget* tree = studio.TreeView();
  // The selection matters: the channel menu further down works on the node that is selected here.
  QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(channel).center());
  ASSERT_EQ(tree->currentItem(), channel);
  tree->setFocus();
  QTest::keyClick(tree, Qt::Key_F6, Qt::AltModifier);
  auto* editor = studio.EditorArea()->findChild<gui::FormWindow*>("FDOEditor");
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  bool seen = false;
  WhenFormShown("FDevice", [&](QWidget* dialog) {
    seen = true;
    auto* name = dialog->findChild<QLineEdit*>("txtName");
    auto* slot = dialog->findChild<QComboBox*>("cboUniversal");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(slot, nullptr);
    name->setFocus();
    // With the old name selected, typing replaces it instead of adding to it.
    name->selectAll();
    QTest::keyClicks(name, "TRIVAN");
    slot->setFocus();
    // Two steps down move the channel from slot 2 to slot 4.
    QTest::keyClick(slot, Qt::Key_Down);
    QTest::keyClick(slot, Qt::Key_Down);
    EXPECT_EQ(slot->currentText(), QString("Universal  4"));
    ClickButton(dialog, "cmdOk");
  });
  TriggerAction(editor, "mnuChaProperties");
  EXPECT_TRUE(QTest::qWaitFor([&] { return seen && ShownTopLevel("FDevice") == nullptr; }));
  // A node's key contains the slot number, so after the move the old key must find nothing and the
  // channel is looked up under the new one.
  EXPECT_EQ(studio.ItemOf("VARChannel2"), nullptr);
  QTreeWidgetItem* moved = studio.ItemOf("VARChannel4");
  ASSERT_NE(moved, nullptr);
  EXPECT_EQ(moved->text(0), QString("U4: TRIVAN"));
  studio.close();
}

TEST_P(StudioRoadTest, TheEditorClosedWithBeendenOpensAgainWithItsDocumentTwice) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  ASSERT_NO_FATAL_FAILURE(StartStudio(studio));
  // Rounds 1 and 2 close the editor, so rounds 2 and 3 are the two reopenings. Round 3 leaves it
  // open, and the studio is then closed with the editor still on the screen.
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    // OpenEditor accepts the editor inside the studio as well as in a window of its own, so the
    // same call serves the first opening and the later ones.
    QWidget* editor = OpenEditor(studio);
    ASSERT_NE(editor, nullptr);
    auto* document = editor->findChild<QPlainTextEdit*>();
    ASSERT_NE(document, nullptr);
    EXPECT_TRUE(document->isVisible());
    EXPECT_TRUE(document->toPlainText().contains(QString::fromUtf8("Summe der Drücke")));
    auto* menus = editor->findChild<QMenuBar*>();
    ASSERT_NE(menus, nullptr);
    EXPECT_FALSE(menus->actions().isEmpty());
    if (round == 3)
      break;
    TriggerAction(editor, "mnuDBeenden(1)");
    // Gives the event loop a moment to finish the closing before the editor is looked for.
    QTest::qWait(20);
    EXPECT_EQ(ShownEditor(studio), nullptr);
  }
  studio.close();
  EXPECT_FALSE(studio.Host().Started());
  // The run's settings reached the registry.
  EXPECT_TRUE(fs::is_regular_file(platform::FileRegistry().HiveFile(platform::kHkeyCurrentUser)));
}

TEST_P(StudioRoadTest, TheCompileWindowClosedDuringACompileOpensAgainWithTheNextRun) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  ASSERT_NO_FATAL_FAILURE(StartStudio(studio));
  QWidget* editor = OpenEditor(studio);
  ASSERT_NE(editor, nullptr);

  // "Beenden" of the compile window while the run lets the window events through.
  bool closed_during_run = false;
  // Queued before the compile is triggered, so it fires when the run first handles events and the
  // compile window is already up.
  QTimer::singleShot(0, &steps_, [&] {
    QWidget* compiler = ShownTopLevel("FCompiler");
    ASSERT_NE(compiler, nullptr);
    TriggerAction(compiler, "mnuFile(5)");
    closed_during_run = true;
  });
  TriggerAction(editor, "cmdCompile");
  // Checked without a wait, which proves that the window was closed within the run and not after
  // it.
  EXPECT_TRUE(closed_during_run);
  QTest::qWait(20);
  // The end of the run must not bring the closed window back.
  EXPECT_EQ(ShownTopLevel("FCompiler"), nullptr);

  // The first pass reopens the window after it was closed during a run, the second after a normal
  // close. Each time the log has to be visible and filled again.
  for (int run = 0; run < 2; ++run) {
    TriggerAction(editor, "cmdCompile");
    QWidget* compiler = nullptr;
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return (compiler = ShownTopLevel("FCompiler")) != nullptr; }));
    auto* log = compiler->findChild<QPlainTextEdit*>();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_TRUE(log->toPlainText().contains(".dbf"));
    TriggerAction(compiler, "mnuFile(5)");
    QTest::qWait(20);
  }
  studio.close();
  EXPECT_FALSE(studio.Host().Started());
}

TEST_P(StudioRoadTest, TheStudioClosedDuringACompileClosesAfterTheRun) {
  app::StudioWindow studio(runtime_, GetParam(), project_.name);
  ASSERT_NO_FATAL_FAILURE(StartStudio(studio));
  QWidget* editor = OpenEditor(studio);
  ASSERT_NE(editor, nullptr);

  bool open_after_close = false;
  // Closing the studio during a run must be put off: right after close() it is still visible and
  // the add-in is still started. Both are recorded here, inside the run, because they no longer
  // hold later.
  QTimer::singleShot(0, &steps_, [&] {
    studio.close();
    open_after_close = studio.isVisible() && studio.Host().Started();
  });
  TriggerAction(editor, "cmdCompile");
  EXPECT_TRUE(open_after_close);
  // The run goes on to its end despite the close request, so its window and log are there when the
  // trigger returns.
  QWidget* compiler = ShownTopLevel("FCompiler");
  ASSERT_NE(compiler, nullptr);
  auto* log = compiler->findChild<QPlainTextEdit*>();
  ASSERT_NE(log, nullptr);
  EXPECT_TRUE(log->toPlainText().contains(".dbf"));
  // The close comes once the run has returned.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !studio.isVisible(); }));
  EXPECT_FALSE(studio.Host().Started());
}

// 1031 runs each test in German and 1033 in English, and LanguageName puts the language into the
// test's name.
INSTANTIATE_TEST_SUITE_P(Languages, StudioRoadTest, ::testing::Values(1031, 1033), LanguageName);

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
