#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/forms/services.h"

namespace ve::platform {

// Timers on a clock that only moves when a test advances it.
class ManualTimers final : public TimerService {
 public:
  Id Start(int interval_ms, std::function<void()> tick) override;
  void Stop(Id id) override;
  long long NowMs() const override { return now_; }
  // Moves the clock forward, raising every tick that falls due on the way, in time order
  // (timers due at the same moment in the order they were started).
  void Advance(long long ms);
  int RunningCount() const { return static_cast<int>(timers_.size()); }

 private:
  struct Entry {
    int interval;
    long long due;
    long long order;
    std::function<void()> tick;
  };
  std::map<Id, Entry> timers_;
  long long now_ = 0;
  long long order_ = 0;
  Id next_id_ = 1;
};

// A screen with a fixed list of fonts. Fixed-pitch fonts give every character the same width;
// the others give narrow letters ("i", "l") less room than wide ones ("m", "W").
class HeadlessFonts final : public FontService {
 public:
  struct FontInfo {
    std::string name;
    bool fixed_pitch = false;
  };
  HeadlessFonts();
  void SetFonts(std::vector<FontInfo> fonts) { fonts_ = std::move(fonts); }
  std::vector<std::string> ScreenFonts() const override;
  int TextWidth(const Font& font, std::string_view text) const override;
  int LineHeight(const Font& font) const override;

 private:
  bool IsFixed(const std::string& name) const;
  std::vector<FontInfo> fonts_;
};

// Help that records what F1 opened.
class RecordingHelp final : public HelpService {
 public:
  struct Request {
    std::string file;
    int topic = 0;
    bool operator==(const Request&) const = default;
  };
  const std::vector<Request>& Requests() const { return requests_; }
  void ClearRequests() { requests_.clear(); }

 protected:
  void ShowTopic(const std::string& file, int topic) override {
    requests_.push_back({file, topic});
  }

 private:
  std::vector<Request> requests_;
};

}  // namespace ve::platform
