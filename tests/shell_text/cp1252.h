#pragma once

#include <string>
#include <string_view>

namespace ve::test {

// Windows-1252 bytes of a UTF-8 text, so that expectations can be written readably.
std::string Cp1252(std::string_view utf8);

// UTF-8 of Windows-1252 bytes; throws when a byte has no character in the code page.
std::string Utf8(std::string_view cp1252);

}  // namespace ve::test
