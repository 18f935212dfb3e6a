#pragma once

#include <string>
#include <string_view>

namespace ve::shell {

// The user's documents folder, where the studio keeps its default projects folder: the
// XDG_DOCUMENTS_DIR of the user's user-dirs.dirs, else $HOME/Documents; the empty text when
// the user has no home folder.
std::string UserDocumentsFolder();

// The documents folder that a user-dirs.dirs file names (its XDG_DOCUMENTS_DIR line, with
// "$HOME" put in front of a relative path); empty when the file names none. Exposed for tests.
std::string DocumentsFolderFromUserDirs(std::string_view file_content, std::string_view home);

}  // namespace ve::shell
