#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace ve::platform {

// A list of handlers raised in the order they were connected. Forms and controls raise their
// events through it; a handler may take arguments by reference (a key code, a cancel flag) and
// change them for the code that raised the event.
template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;
  using Connection = std::size_t;

  Connection Connect(Handler handler) {
    handlers_.push_back({next_id_, std::move(handler)});
    return next_id_++;
  }
  Event& operator+=(Handler handler) {
    Connect(std::move(handler));
    return *this;
  }
  void Disconnect(Connection id) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
      if (it->id == id) {
        handlers_.erase(it);
        return;
      }
    }
  }
  void DisconnectAll() { handlers_.clear(); }
  bool Empty() const { return handlers_.empty(); }

  // Handlers connected or removed while the event is raised take effect from the next raise.
  template <typename... CallArgs>
  void Emit(CallArgs&&... args) const {
    if (handlers_.empty())
      return;
    const auto snapshot = handlers_;
    for (const auto& entry : snapshot)
      entry.handler(args...);
  }

 private:
  struct Entry {
    Connection id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Connection next_id_ = 1;
};

}  // namespace ve::platform
