#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/text/text_control.h"

namespace ve::test {

// Makes a text control for the contract suite. The control must work on the given clipboard,
// start empty, and print without asking anyone: PrintDialog answers true and PrintDocument
// succeeds.
struct TextControlFactory {
  std::string name;  // letters and digits only: it becomes part of the test names
  std::function<std::unique_ptr<platform::TextControl>(platform::Clipboard&)> create;
};

// Every implementation registers its factory once, from a static initialiser of its test
// program:
//   const bool registered = ve::test::RegisterTextControlFactory({"Buffer", make});
// and the whole contract suite then runs on it as TextControlContract/<name>.
bool RegisterTextControlFactory(TextControlFactory factory);
const std::vector<TextControlFactory>& RegisteredTextControlFactories();

inline void PrintTo(const TextControlFactory& factory, std::ostream* out) {
  *out << factory.name;
}

class TextControlContract : public ::testing::TestWithParam<TextControlFactory> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A file in a fresh folder of this test, removed with it.
  std::string PathOf(const std::string& name) const;
  void WriteFile(const std::string& path, const std::string& bytes) const;
  std::string ReadFile(const std::string& path) const;
  // Puts text into the control through a file, as the editor does.
  void Load(const std::string& text);

  void ExpectCaret(int column, int32_t line) const;
  std::string Selected() const;

  platform::MemoryClipboard clipboard_;
  std::unique_ptr<platform::TextControl> control_;
  std::string folder_;
};

}  // namespace ve::test
