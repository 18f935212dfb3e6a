#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "dialog_fixture.h"

namespace ve::definitions::dialogs {

// The object dialogs over a project folder of their own, for the recipe dialog and the recipe
// editor, which keeps the control files there.
class RecipeFixture : public DialogFixture {
 protected:
  void SetUp() override {
    // Parameterised tests' names hold "/", which no folder name may.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
      c = c == '/' ? '_' : c;
    folder = std::filesystem::temp_directory_path() /
             ("ve-recipe-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    environment.projectFolder = [this] { return projectFolder; };
    projectFolder = folder.string();
    DialogFixture::SetUp();
  }
  void TearDown() override {
    DialogFixture::TearDown();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }

  void WriteControlFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder / name, std::ios::binary) << bytes;
  }
  std::string ReadControlFile(const std::string& name) const {
    std::ifstream in(folder / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  bool ControlFileExists(const std::string& name) const {
    return std::filesystem::exists(folder / name);
  }

  std::filesystem::path folder;
  // What the dialogs are told the project folder is.
  std::string projectFolder;
};

// text padded with blanks to a recipe entry's 32 characters.
inline std::string Entry(const std::string& text) {
  return Padded(text, 32);
}

}  // namespace ve::definitions::dialogs
