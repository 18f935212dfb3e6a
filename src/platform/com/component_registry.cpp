/*
 * Maps programmatic ids to factories; each operation passes its id through Key first, so
 * registration, lookup and removal agree on one lower-case spelling.
 */
#include "platform/com/component_registry.h"

#include <utility>

namespace ve::platform {

std::string ComponentRegistry::Key(std::string_view progId) {
  std::string key(progId);
  for (char& c : key) {
    // Only A to Z are folded, whatever the locale: "ZTEDbc.ZTDBC" becomes "ztedbc.ztdbc".
    if (c >= 'A' && c <= 'Z')
      c = static_cast<char>(c - 'A' + 'a');
  }
  return key;
}

void ComponentRegistry::Register(std::string_view progId, Factory factory) {
  factories_[Key(progId)] = std::move(factory);
}

void ComponentRegistry::Unregister(std::string_view progId) {
  factories_.erase(Key(progId));
}

bool ComponentRegistry::IsRegistered(std::string_view progId) const {
  return factories_.find(Key(progId)) != factories_.end();
}

std::unique_ptr<Component> ComponentRegistry::CreateObject(std::string_view progId) const {
  auto it = factories_.find(Key(progId));
  // An empty factory can be registered; calling it would throw, so it yields nullptr although
  // IsRegistered returns true.
  if (it == factories_.end() || !it->second)
    return nullptr;
  return it->second();
}

}  // namespace ve::platform
