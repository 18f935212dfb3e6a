#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ve::definitions::recipe {

// A recipe's control file "<name>.rct" in the project folder: one entry per line, each line
// written with CR LF, single-byte text kept byte for byte.

inline constexpr std::string_view kControlFileExtension = ".rct";
// Longest name in front of the extension (what the recipe dialog's box takes).
inline constexpr std::size_t kControlFileNameLength = 8;
// Width of an entry the recipe editor adds: the variable's name padded with blanks.
inline constexpr std::size_t kEntryWidth = 32;

// True when `fileName` is a plain control file name: one to eight characters followed by
// ".rct" (any letter case), none of them a folder separator, a drive colon, a wildcard or
// another character file names cannot hold, and no "..". Only such a name is opened, so a name
// taken from a definition cannot reach a file outside the project folder.
bool IsControlFileName(std::string_view fileName);

// The file's path in the project folder; empty when the folder is empty or the name is not a
// control file name.
std::string ControlFilePath(std::string_view projectFolder, std::string_view fileName);

// The entries of a control file's bytes: a line ends at a CR, which goes together with an LF
// that directly follows it; a lone LF belongs to the entry. The last line needs no line end;
// an empty line gives an empty entry.
std::vector<std::string> SplitControlFile(std::string_view bytes);
// The bytes of a control file: every entry followed by CR LF; nothing for no entries.
std::string JoinControlFile(const std::vector<std::string>& entries);

struct ControlFileContent {
  enum class State {
    kMissing,     // no such file: a new control file, no entries
    kRead,        // read whole
    kUnreadable,  // exists but could not be read (no right, not a plain file, too large)
  };
  State state = State::kMissing;
  std::vector<std::string> entries;
};

ControlFileContent ReadControlFile(const std::string& path);

// Replaces the file with the entries once the new content is complete. The folder must exist;
// false when the file could not be written (the old file then stays as it was).
bool WriteControlFile(const std::string& path, const std::vector<std::string>& entries);

}  // namespace ve::definitions::recipe
