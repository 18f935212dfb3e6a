#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ve::platform {

// Base of every outside component the add-in creates by programmatic id.
class Component {
 public:
  virtual ~Component() = default;
};

// Programmatic ids and the factories that create their components: the add-in asks for a
// component by id and gets a fresh instance or nothing. Ids compare without regard to letter
// case. The program (and each test) registers the components it offers before the add-in runs.
class ComponentRegistry {
 public:
  using Factory = std::function<std::unique_ptr<Component>()>;

  // Registers or replaces the factory of an id.
  void Register(std::string_view progId, Factory factory);
  void Unregister(std::string_view progId);
  bool IsRegistered(std::string_view progId) const;

  // A new instance; nullptr when the id is unknown or its factory gives none.
  std::unique_ptr<Component> CreateObject(std::string_view progId) const;

  // A new instance that offers the interface I; nullptr when there is none or it does not.
  template <typename I>
  std::unique_ptr<I> CreateAs(std::string_view progId) const {
    std::unique_ptr<Component> object = CreateObject(progId);
    if (auto* typed = dynamic_cast<I*>(object.get())) {
      object.release();
      return std::unique_ptr<I>(typed);
    }
    return nullptr;
  }

 private:
  static std::string Key(std::string_view progId);
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace ve::platform
