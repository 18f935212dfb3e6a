#pragma once

#include <memory>
#include <string>

namespace ve::platform {
class TextControl;
}
namespace ve::shell {
class CPageSetup;
}

namespace ve::editor {

// A window that the save and print procedures serve: its text control, the page setup of the
// print run in progress and the path of its file. The editor and the compile window are such
// windows.
class PrintableWindow {
 public:
  virtual ~PrintableWindow() = default;

  virtual platform::TextControl& txtDokument() = 0;

  // Set and read by the print run; empty until the first print.
  std::shared_ptr<shell::CPageSetup> PageSetup;
  // Full path of the window's file.
  std::string msDateiName;
  // The file exists but could not be read: it must not be written over, so saving refuses.
  bool mbLoadRefused = false;
};

}  // namespace ve::editor
