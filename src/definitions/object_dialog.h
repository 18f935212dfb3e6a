#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "definitions/definition_exchange.h"

namespace ve::definitions {

// What the type table knows about one dialog form: its name, caption text id (the form's
// tag), help topic and the type codes it serves (two for the word and long-word dialogs).
struct DialogForm {
  std::string_view name;
  int captionId = 0;
  int helpId = 0;
  std::vector<std::string_view> typeCodes;
};

// A modal dialog that reads one definition from the exchange state and writes it into the
// document: the object dialogs of the type table and the new-object chooser.
class ObjectDialog {
 public:
  virtual ~ObjectDialog() = default;
  virtual std::string_view FormName() const = 0;
  // The type codes this dialog edits (empty for the chooser).
  virtual std::vector<std::string_view> TypeCodes() const = 0;
  // Loads the dialog from exchange.gsDefinition (read from exchange.giPosition on), lets the
  // user work and returns when the dialog is closed.
  virtual void ShowModal(DefinitionExchange& exchange) = 0;
};

using DialogFactory = std::function<std::unique_ptr<ObjectDialog>(const DialogForm& form)>;

// Where the dialog implementations make themselves known, by form name, before the type table
// is built. A form without a factory has no dialog.
class DialogRegistry {
 public:
  void Register(std::string formName, DialogFactory factory) {
    factories_[std::move(formName)] = std::move(factory);
  }
  const DialogFactory* Find(std::string_view formName) const {
    auto it = factories_.find(formName);
    return it == factories_.end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, DialogFactory, std::less<>> factories_;
};

}  // namespace ve::definitions
