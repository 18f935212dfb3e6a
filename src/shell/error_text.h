#pragma once

#include <exception>
#include <string>

namespace ve::shell {

// What the add-in's error boxes show of an error: its description, or its number, ": " and the
// description. Errors that carry no number of their own count as internal errors (51).
std::string ErrorDescription(const std::exception& error);
std::string ErrorNumberAndDescription(const std::exception& error);

}  // namespace ve::shell
