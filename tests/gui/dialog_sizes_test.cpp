#ifdef VE_HAVE_APP

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cstdint>
#include <string>
#include <vector>

#include "definitions/dialogs/dialog_registration.h"
#include "definitions/type_table.h"
#include "gui/forms/form_window.h"
#include "gui/forms/qt_runtime.h"
#include "layout_checks.h"
#include "platform/text/buffer_text_control.h"

namespace ve::test {
namespace {

using definitions::DefinitionExchange;
using definitions::ObjectDialog;

QWidget* ShownTopLevel(const QString& name) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->isVisible() && top->objectName() == name)
      return top;
  }
  return nullptr;
}

// Every object dialog of the type table, opened for a new object on the Qt front end, comes up
// at least as large as its contents ask for, with the labels and boxes of each column of fields
// starting at one x position and frame captions on their frames; each writes a screenshot into
// the build folder.
class DialogSizesTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    runtime_.QtHelpService().SetShowWindow(false);
    environment_.runtime = &runtime_;
    const std::int32_t language = GetParam();
    environment_.language = [language] { return language; };
    definitions::DialogRegistry registry;
    definitions::dialogs::RegisterObjectDialogs(registry, environment_);
    definitions::InitTypTabelle(table_, registry);
    definitions::dialogs::InstallNewObjectChooser(table_, environment_);
  }

  // Opens the dialog for a new object of type_code, checks its size, takes its picture and
  // closes it with Esc (message boxes on the way are answered with their escape button).
  void OpenAndMeasure(ObjectDialog& dialog, const std::string& type_code) {
    const QString name = QString::fromStdString(std::string(dialog.FormName()));
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        QTest::keyClick(box, Qt::Key_Escape);
        return;
      }
      QWidget* window = ShownTopLevel(name);
      if (window == nullptr || !QTest::qWaitForWindowExposed(window, 100))
        return;
      if (!seen) {
        seen = true;
        QCoreApplication::processEvents();
        const QSize wanted = window->sizeHint().expandedTo(window->minimumSizeHint());
        EXPECT_GE(window->width(), wanted.width()) << name.toStdString();
        EXPECT_GE(window->height(), wanted.height()) << name.toStdString();
        auto* form_window = dynamic_cast<gui::FormWindow*>(window);
        if (form_window != nullptr) {
          const int columns = ExpectColumnsAligned(*form_window);
          if (FieldCount(form_window->form().Layout()) >= 2) {
            EXPECT_GE(columns, 1) << name.toStdString();
          }
          ExpectCaptionsOnFrames(*form_window);
        } else {
          ADD_FAILURE() << name.toStdString() << " is no form window";
        }
        QDir().mkpath(VE_SCREENSHOT_DIR);
        const QString file = QStringLiteral("%1/dialog-%2-%3.png")
                                 .arg(VE_SCREENSHOT_DIR, name, GetParam() == 1033 ? "en" : "de");
        EXPECT_TRUE(window->grab().save(file)) << file.toStdString();
      }
      QWidget* focus = QApplication::focusWidget();
      QTest::keyClick(focus != nullptr && focus->window() == window ? focus : window,
                      Qt::Key_Escape);
      if (window->isVisible())
        window->close();
    });
    poll.start();
    DefinitionExchange exchange;
    exchange.gsDefinition = "$" + type_code + " ";
    exchange.giPosition = 4;
    exchange.goDokument = &document_;
    dialog.ShowModal(exchange);
    poll.stop();
    EXPECT_TRUE(seen) << name.toStdString();
  }

  gui::QtRuntime runtime_;
  platform::MemoryClipboard clipboard_;
  platform::BufferTextControl document_{clipboard_};
  definitions::dialogs::DialogEnvironment environment_;
  definitions::TypeTable table_;
};

TEST_P(DialogSizesTest, EveryObjectDialogComesUpAsLargeAsItsContents) {
  ASSERT_FALSE(table_.dialogs.empty());
  for (auto& [name, dialog] : table_.dialogs) {
    const std::vector<std::string_view> codes = dialog->TypeCodes();
    SCOPED_TRACE(name);
    OpenAndMeasure(*dialog, codes.empty() ? std::string() : std::string(codes.front()));
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, DialogSizesTest, ::testing::Values(1031, 1033),
                         [](const ::testing::TestParamInfo<int>& param_info) {
                           return param_info.param == 1033 ? std::string("English")
                                                           : std::string("German");
                         });

}  // namespace
}  // namespace ve::test

#endif  // VE_HAVE_APP
