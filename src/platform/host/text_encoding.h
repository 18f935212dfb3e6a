#pragma once

#include <string>
#include <string_view>

namespace ve::platform {

// The system's texts are single-byte Windows-1252; files of other programs and the file system
// speak UTF-8. The five bytes that Windows-1252 leaves undefined travel as the C1 control
// characters of the same number, so every byte sequence survives a round trip.
std::string Windows1252ToUtf8(std::string_view bytes);
// Characters that Windows-1252 cannot hold, and bytes that are not UTF-8, become "?".
std::string Utf8ToWindows1252(std::string_view utf8);

// Letter case folded to lower case for the letters of Windows-1252 (A-Z and the accented ones).
char FoldCase(char c);
std::string FoldCase(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace ve::platform
