/*
 * Carries out the platform layer's clipboard, font, timer and help services with Qt. Text is
 * Windows-1252 bytes on the platform side and QString on Qt's; pictures cross through ToImage and
 * FromImage, fonts through ToQFont. Running timers are owned by a map keyed by id and tick from
 * the event loop, so nothing ticks while no loop runs.
 */
#include "gui/forms/qt_services.h"

#include <QApplication>
#include <QClipboard>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QImage>
#include <QMessageBox>
#include <QMimeData>
#include <QTimer>

#include "gui/text/cp1252_codec.h"

namespace ve::gui {

QImage ToImage(const platform::Picture& picture) {
  QImage image(picture.width, picture.height, QImage::Format_ARGB32);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      // Pixels lie row by row: at width 3, the pixel x 1, y 2 has index 2 * 3 + 1 = 7. An index
      // past the end of the vector gives 0, a fully transparent pixel, so a short vector still
      // fills the image.
      const size_t i =
          static_cast<size_t>(y) * static_cast<size_t>(picture.width) + static_cast<size_t>(x);
      image.setPixel(x, y, i < picture.pixels.size() ? picture.pixels[i] : 0u);
    }
  }
  return image;
}

platform::Picture FromImage(const QImage& source) {
  const QImage image = source.convertToFormat(QImage::Format_ARGB32);
  platform::Picture picture;
  picture.width = image.width();
  picture.height = image.height();
  picture.pixels.reserve(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height));
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      picture.pixels.push_back(image.pixel(x, y));
  }
  return picture;
}

QFont ToQFont(const platform::Font& font) {
  QFont qfont(QString::fromStdString(font.name));
  // A size of 0 or less keeps Qt's default size, as setPointSizeF accepts positive values only.
  if (font.size > 0)
    qfont.setPointSizeF(font.size);
  qfont.setBold(font.bold);
  qfont.setItalic(font.italic);
  return qfont;
}

// --- Clipboard ---

void QtClipboard::Clear() {
  QApplication::clipboard()->clear();
}

void QtClipboard::SetText(const std::string& text) {
  QApplication::clipboard()->setText(Cp1252::ToQString(text));
}

std::optional<std::string> QtClipboard::GetText() const {
  const QClipboard* clipboard = QApplication::clipboard();
  const QMimeData* data = clipboard->mimeData();
  if (data == nullptr || !data->hasText())
    return std::nullopt;
  return Cp1252::FromQString(clipboard->text());
}

void QtClipboard::SetPicture(const platform::Picture& picture) {
  QApplication::clipboard()->setImage(ToImage(picture));
}

std::optional<platform::Picture> QtClipboard::GetPicture() const {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  if (data == nullptr || !data->hasImage())
    return std::nullopt;
  return FromImage(QApplication::clipboard()->image());
}

// --- Fonts ---

std::vector<std::string> QtFonts::ScreenFonts() const {
  std::vector<std::string> names;
  for (const QString& family : QFontDatabase::families()) {
    names.push_back(Cp1252::FromQString(family));
  }
  return names;
}

int QtFonts::TextWidth(const platform::Font& font, std::string_view text) const {
  return QFontMetrics(ToQFont(font)).horizontalAdvance(Cp1252::ToQString(text));
}

int QtFonts::LineHeight(const platform::Font& font) const {
  return QFontMetrics(ToQFont(font)).height();
}

// --- Timers ---

QtTimers::QtTimers() {
  clock_.start();
}

QtTimers::~QtTimers() = default;

platform::TimerService::Id QtTimers::Start(int interval_ms, std::function<void()> tick) {
  const Id id = next_id_++;
  auto timer = std::make_unique<QTimer>();
  // At least 1 ms: with an interval of 0 Qt would tick whenever the loop has nothing else to do.
  timer->setInterval(std::max(interval_ms, 1));
  QObject::connect(timer.get(), &QTimer::timeout, timer.get(),
                   [tick = std::move(tick)] { tick(); });
  timer->start();
  // The map owns the timer, so destroying the map also ends the timers still running.
  timers_.emplace(id, std::move(timer));
  return id;
}

void QtTimers::Stop(Id id) {
  const auto it = timers_.find(id);
  if (it == timers_.end())
    return;
  // Stopping first means that no tick comes before the deferred deletion; release() keeps erase()
  // from deleting the timer at once.
  it->second->stop();
  // A timer may be stopped from its own tick: delete it once the loop is back.
  it->second.release()->deleteLater();
  timers_.erase(it);
}

// --- Help ---

void QtHelp::ShowTopic(const std::string& file, int topic) {
  // Recorded before the window is considered, so both values hold with the window switched off.
  last_topic_ = topic;
  ++requests_;
  if (!show_window_)
    return;
  auto* box = new QMessageBox(
      QMessageBox::Information, QStringLiteral("Help"),
      QStringLiteral("%1\nTopic %2").arg(Cp1252::ToQString(file)).arg(topic), QMessageBox::Ok);
  // The box is not modal, so show() returns at once and no pointer to it is kept; closing the box
  // deletes it.
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setModal(false);
  box->show();
}

}  // namespace ve::gui
