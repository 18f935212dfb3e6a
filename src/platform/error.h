#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

namespace ve::platform {

// Error numbers the platform components raise. They follow the run-time error numbers that the
// host's components use, so "number: description" boxes read as users of the studio expect.
namespace errors {
inline constexpr std::int32_t kInvalidArgument = 5;
inline constexpr std::int32_t kOverflow = 6;
inline constexpr std::int32_t kTypeMismatch = 13;
inline constexpr std::int32_t kBadFileNameOrNumber = 52;
inline constexpr std::int32_t kFileNotFound = 53;
inline constexpr std::int32_t kFileAlreadyExists = 58;
inline constexpr std::int32_t kPermissionDenied = 70;
inline constexpr std::int32_t kPathFileAccess = 75;
inline constexpr std::int32_t kPathNotFound = 76;
inline constexpr std::int32_t kObjectDoesntSupport = 438;
inline constexpr std::int32_t kInvalidPicture = 481;
inline constexpr std::int32_t kElementNotFound = 35601;
inline constexpr std::int32_t kKeyNotUnique = 35602;
inline constexpr std::int32_t kInvalidKey = 35603;
}  // namespace errors

// The standard description of an error number; a general text for numbers not listed above.
inline std::string StandardErrorDescription(std::int32_t number) {
  switch (number) {
    case errors::kInvalidArgument:
      return "Invalid procedure call or argument";
    case errors::kOverflow:
      return "Overflow";
    case errors::kTypeMismatch:
      return "Type mismatch";
    case errors::kBadFileNameOrNumber:
      return "Bad file name or number";
    case errors::kFileNotFound:
      return "File not found";
    case errors::kFileAlreadyExists:
      return "File already exists";
    case errors::kPermissionDenied:
      return "Permission denied";
    case errors::kPathFileAccess:
      return "Path/File access error";
    case errors::kPathNotFound:
      return "Path not found";
    case errors::kObjectDoesntSupport:
      return "Object doesn't support this property or method";
    case errors::kInvalidPicture:
      return "Invalid picture";
    case errors::kElementNotFound:
      return "Element not found";
    case errors::kKeyNotUnique:
      return "Key is not unique in collection";
    case errors::kInvalidKey:
      return "Invalid key";
    default:
      return "Application-defined or object-defined error";
  }
}

// An error raised by a platform operation: a number and a description, as error boxes show them.
class PlatformError : public std::runtime_error {
 public:
  PlatformError(std::int32_t number, std::string description)
      : std::runtime_error(description), number_(number), description_(std::move(description)) {}
  explicit PlatformError(std::int32_t number)
      : PlatformError(number, StandardErrorDescription(number)) {}

  std::int32_t number() const noexcept { return number_; }
  const std::string& description() const noexcept { return description_; }
  // "number: description", the text of the error boxes.
  std::string NumberAndDescription() const { return std::to_string(number_) + ": " + description_; }

 private:
  std::int32_t number_;
  std::string description_;
};

}  // namespace ve::platform
