#pragma once

#include <QElapsedTimer>
#include <QFont>
#include <QImage>
#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "platform/clipboard.h"
#include "platform/forms/services.h"

class QTimer;
class QWidget;

namespace ve::gui {

// The system clipboard: text as Unicode (converted from and to Windows-1252, CR LF kept),
// pictures as images.
class QtClipboard final : public platform::Clipboard {
 public:
  void Clear() override;
  void SetText(const std::string& text) override;
  std::optional<std::string> GetText() const override;
  void SetPicture(const platform::Picture& picture) override;
  std::optional<platform::Picture> GetPicture() const override;
};

// The screen's fonts and Qt's text measurement.
class QtFonts final : public platform::FontService {
 public:
  std::vector<std::string> ScreenFonts() const override;
  int TextWidth(const platform::Font& font, std::string_view text) const override;
  int LineHeight(const platform::Font& font) const override;
};

// Timers on Qt's event loop; the ticks arrive between other events of the loop.
class QtTimers final : public platform::TimerService {
 public:
  QtTimers();
  ~QtTimers() override;
  Id Start(int interval_ms, std::function<void()> tick) override;
  void Stop(Id id) override;
  long long NowMs() const override { return clock_.elapsed(); }

 private:
  std::map<Id, std::unique_ptr<QTimer>> timers_;
  Id next_id_ = 1;
  QElapsedTimer clock_;
};

// Help on this platform: no help viewer for the add-in's help file exists, so F1 says which
// topic of which file it would open, in a small window of its own.
class QtHelp final : public platform::HelpService {
 public:
  int LastTopic() const { return last_topic_; }
  int Requests() const { return requests_; }
  // Set false in tests: the request is only counted.
  void SetShowWindow(bool show) { show_window_ = show; }

 protected:
  void ShowTopic(const std::string& file, int topic) override;

 private:
  int last_topic_ = 0;
  int requests_ = 0;
  bool show_window_ = true;
};

// Converts a picture of the platform layer to a Qt image and back.
QImage ToImage(const platform::Picture& picture);
platform::Picture FromImage(const QImage& image);

// A font of the platform layer as a Qt font.
QFont ToQFont(const platform::Font& font);

}  // namespace ve::gui
