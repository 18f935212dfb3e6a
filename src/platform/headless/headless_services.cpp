/*
 * Stands in for timers, fonts and text measuring where there is no screen, so that results depend
 * just on the calls made. Timers fire inside Advance, on the caller's stack, and time stands still
 * between calls. Text sizes come from fixed factors of the font size, with no font file read.
 */
#include "platform/headless/headless_services.h"

#include <algorithm>
#include <cmath>

#include "platform/host/text_encoding.h"

namespace ve::platform {

TimerService::Id ManualTimers::Start(int interval_ms, std::function<void()> tick) {
  // An interval of 0 would leave a timer due at the same moment after each tick, and Advance would
  // loop without end.
  const int interval = std::max(1, interval_ms);
  const Id id = next_id_++;
  timers_[id] = Entry{interval, now_ + interval, order_++, std::move(tick)};
  return id;
}

void ManualTimers::Stop(Id id) {
  timers_.erase(id);
}

void ManualTimers::Advance(long long ms) {
  const long long target = now_ + std::max(0LL, ms);
  for (;;) {
    // The search starts afresh after each tick, because a tick may have added or erased entries
    // and left an iterator invalid.
    auto next = timers_.end();
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
      if (it->second.due > target)
        continue;
      if (next == timers_.end() || it->second.due < next->second.due ||
          (it->second.due == next->second.due && it->second.order < next->second.order)) {
        next = it;
      }
    }
    if (next == timers_.end())
      break;
    now_ = next->second.due;
    // Moved on before the tick, so one long step raises repeated ticks: an interval of 10 started
    // at 0 and advanced by 25 ticks at 10 and 20, and stays due at 30.
    next->second.due += next->second.interval;
    // The tick may stop or start timers, this one included.
    std::function<void()> tick = next->second.tick;
    tick();
  }
  now_ = target;
}

HeadlessFonts::HeadlessFonts()
    : fonts_{{"Arial", false},         {"Courier New", true}, {"Lucida Console", true},
             {"MS Sans Serif", false}, {"Tahoma", false},     {"Times New Roman", false},
             {"Verdana", false}} {}

std::vector<std::string> HeadlessFonts::ScreenFonts() const {
  std::vector<std::string> names;
  names.reserve(fonts_.size());
  for (const FontInfo& font : fonts_)
    names.push_back(font.name);
  return names;
}

bool HeadlessFonts::IsFixed(const std::string& name) const {
  for (const FontInfo& font : fonts_) {
    if (EqualsIgnoreCase(font.name, name))
      return font.fixed_pitch;
  }
  return false;
}

namespace {

// Pixels per point on a 96 dpi screen.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

}  // namespace

int HeadlessFonts::TextWidth(const Font& font, std::string_view text) const {
  // Sizes below one point count as one. Nine points give an em of 12 pixels, so "mil" in plain
  // Arial takes 10.2 + 3.6 + 3.6 = 17.4, rounded to 17.
  const double em = std::max(1.0, font.size) * kPixelsPerPoint;
  const double bold = font.bold ? 1.1 : 1.0;
  if (IsFixed(font.name)) {
    return static_cast<int>(std::lround(em * 0.6 * bold * static_cast<double>(text.size())));
  }
  double width = 0;
  for (char c : text) {
    double factor = 0.55;
    if (std::string_view("ilj.,;:!|'I ft").find(c) != std::string_view::npos)
      factor = 0.3;
    if (std::string_view("mwMW").find(c) != std::string_view::npos)
      factor = 0.85;
    width += em * factor * bold;
  }
  return static_cast<int>(std::lround(width));
}

int HeadlessFonts::LineHeight(const Font& font) const {
  // Rounded up so that a line is not cut: nine points give 14.4, so 15 pixels.
  return static_cast<int>(std::ceil(std::max(1.0, font.size) * kPixelsPerPoint * 1.2));
}

}  // namespace ve::platform
