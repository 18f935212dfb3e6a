#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace ve::platform {

// The screen's fonts and text measurement.
class FontService {
 public:
  virtual ~FontService() = default;
  // Names of the screen fonts, in the order the system lists them.
  virtual std::vector<std::string> ScreenFonts() const = 0;
  // Width in pixels of text drawn in font on the screen.
  virtual int TextWidth(const Font& font, std::string_view text) const = 0;
  // Height in pixels of one line in font.
  virtual int LineHeight(const Font& font) const = 0;
};

// Timers on the runtime's clock. Ticks arrive on the user-interface thread between other
// events, never inside the program's own calls.
class TimerService {
 public:
  using Id = int;
  virtual ~TimerService() = default;
  // Calls tick every interval milliseconds until stopped; returns an id above 0.
  virtual Id Start(int interval_ms, std::function<void()> tick) = 0;
  virtual void Stop(Id id) = 0;
  // Milliseconds since the runtime started.
  virtual long long NowMs() const = 0;
};

// The help system: the add-in's help file and the topics F1 opens in it.
class HelpService {
 public:
  virtual ~HelpService() = default;
  void SetHelpFile(std::string path) { help_file_ = std::move(path); }
  const std::string& HelpFile() const { return help_file_; }
  // Opens topic (0: the contents) of the help file. No help file set: nothing happens.
  void OpenTopic(int topic) {
    if (!help_file_.empty())
      ShowTopic(help_file_, topic);
  }

 protected:
  virtual void ShowTopic(const std::string& file, int topic) = 0;

 private:
  std::string help_file_;
};

}  // namespace ve::platform
