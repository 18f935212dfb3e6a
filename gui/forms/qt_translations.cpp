/*
 * Loads Qt's German translation and installs it for the application, after taking out the one an
 * earlier call installed.
 */
#include "gui/forms/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace ve::gui {

namespace {

constexpr std::int32_t kEnglish = 1033;

std::unique_ptr<QTranslator>& Installed() {
  static std::unique_ptr<QTranslator> translator;
  return translator;
}

}  // namespace

bool UseQtTranslations(std::int32_t lcid) {
  std::unique_ptr<QTranslator>& installed = Installed();
  if (installed) {
    QCoreApplication::removeTranslator(installed.get());
    installed.reset();
  }
  if (lcid == kEnglish)
    return true;
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(QStringLiteral("qtbase_de"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    // The earlier translation is already removed, so a failed load leaves Qt's texts in English.
    return false;
  }
  // installTranslator takes no ownership; the static pointer keeps the translator alive until the
  // next call.
  QCoreApplication::installTranslator(translator.get());
  installed = std::move(translator);
  return true;
}

}  // namespace ve::gui
