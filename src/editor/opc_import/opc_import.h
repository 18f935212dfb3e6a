#pragma once

// The import of OPC variables: the studio's OPC item browser program is started for the
// project's OPC channels, and the definitions it leaves on the clipboard are pasted into the
// definition document at the insertion point of new objects.

#include <string>
#include <string_view>
#include <vector>

namespace ve::platform {
class ProgramStarter;
class TextControl;
}  // namespace ve::platform

namespace ve::shell {
struct AddInContext;
}  // namespace ve::shell

namespace ve::editor {

// The browser program's file name in the studio's installation folder.
inline constexpr std::string_view kOpcBrowserProgram = "ZTOPCBrowser.exe";

// The environment variable that names the browser a file standing for the clipboard. A program
// of its own cannot reach the add-in's clipboard on every desktop, so whatever text the browser
// leaves in that file is put on the clipboard once it has ended; a browser that puts its text
// on the clipboard itself leaves the file empty.
inline constexpr std::string_view kOpcBrowserClipboardVariable = "VE_OPC_BROWSER_CLIPBOARD";

// Message ids of the import.
namespace opc_texts {
// No channel is an OPC server (German in every language).
inline constexpr int kNoOpcServer = 2501;
// The browser program could not be started (@1@: its path in the file system).
inline constexpr int kBrowserNotStarted = 2587;
}  // namespace opc_texts

// One OPC channel as the browser is told of it: the channel number and its ProgID.
struct OpcChannelArgument {
  int channel = 0;
  std::string progId;
  bool operator==(const OpcChannelArgument&) const = default;
};

// The OPC channels of the project's settings store, in ascending order: each section
// Device<n> (n = 1 to 5) whose OPCServer is true, with its ProgID (empty for a switched-off
// channel). No store: none.
std::vector<OpcChannelArgument> OpcChannelsOf(shell::AddInContext& ctx);

// The argument list as the browser's command line carries it: " /u<n>=<ProgID>" per channel.
std::string OpcArgumentList(const std::vector<OpcChannelArgument>& channels);

// The path of the browser program: the installation folder, "\" and the program's name.
std::string OpcBrowserPath(std::string_view install_path);

// The browser's command line: the program's path in double quotes, then the argument list.
std::string OpcBrowserCommandLine(std::string_view install_path,
                                  const std::vector<OpcChannelArgument>& channels);

// The argument vector the browser is started with: its path in the file system's form, then
// "/u<n>=<ProgID>" per channel, each one argument whatever characters the ProgID holds.
std::vector<std::string> OpcBrowserArguments(std::string_view install_path,
                                             const std::vector<OpcChannelArgument>& channels);

// Starts the browser for the project's OPC channels and waits until it has ended, letting
// window messages through; then pastes the clipboard into txtDokument at the insertion point
// of new objects (with the text of the browser's clipboard file, when it left one). Without an
// OPC channel only message 2501 is shown. When the program cannot be
// started, message 2587 names it and nothing is pasted. The programs are started by the
// editor's program starter (the system's processes when none is set).
void InsertOPCVariables(shell::AddInContext& ctx, platform::TextControl& txtDokument);

// InsertOPCVariables with the browser started by `starter`.
void InsertOPCVariablesWith(shell::AddInContext& ctx, platform::TextControl& txtDokument,
                            platform::ProgramStarter& starter);

}  // namespace ve::editor
