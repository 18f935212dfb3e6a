#pragma once

// The text service: every user-visible text of the add-in comes from the string table in the
// user's language, with its placeholders "@1@", "@2@", ... filled from the call's arguments
// and the escapes "\\", "\@", "\n" and "\t" resolved. It never fails: a missing text shows as
// "@" and its id.

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace ve::shell {

// Language ids that have texts of their own; every other id gets the German texts.
inline constexpr std::int32_t kLcidGerman = 1031;
inline constexpr std::int32_t kLcidEnglish = 1033;
inline constexpr std::int32_t kLcidSpanish = 1034;

// Results are cut to this many characters (positions in a text are 16-bit).
inline constexpr std::size_t kMaxTextLength = 32767;

// One further argument of GetText: a text (Windows-1252 bytes) or a number, shown in decimal.
class TextArg {
 public:
  TextArg(std::string_view text) : kind_(Kind::kText), text_(text) {}
  TextArg(const char* text) : kind_(Kind::kText), text_(text == nullptr ? "" : text) {}
  TextArg(const std::string& text) : kind_(Kind::kText), text_(text) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, char8_t> &&
           !std::same_as<T, char16_t> && !std::same_as<T, char32_t> && !std::same_as<T, wchar_t>)
      TextArg(T number) {
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::kSigned;
      signed_ = number;
    } else {
      kind_ = Kind::kUnsigned;
      unsigned_ = number;
    }
  }
  TextArg(double number) : kind_(Kind::kReal), real_(number) {}
  TextArg(float number) : TextArg(static_cast<double>(number)) {}
  // Neither is a text or a number of the table's messages; refused rather than shown as digits.
  TextArg(bool) = delete;
  TextArg(char) = delete;

  // The argument as text; empty when it has no text form (a number that is not finite).
  std::optional<std::string> ToText() const;

 private:
  enum class Kind { kText, kSigned, kUnsigned, kReal };
  Kind kind_ = Kind::kText;
  std::string text_;
  long long signed_ = 0;
  unsigned long long unsigned_ = 0;
  double real_ = 0.0;
};

// Offset of a language's texts in the table: 10000 for 1033, 20000 for 1034, else 0.
std::int32_t LanguageOffset(std::int32_t lcid);

// The table text to expand for an id: the language's own text, else the German one, else the
// fallback "\@" and the id (which expands to "@" and the id).
std::string BaseText(std::int32_t lcid, std::int32_t id);

// Fills the placeholders and resolves the escapes of a text; inserted texts are not scanned
// again.
std::string ExpandText(std::string_view text, std::span<const TextArg> args);

// GetText with the further arguments given as a list.
std::string GetTextFromList(std::int32_t lcid, std::int32_t id, std::span<const TextArg> args);

// The text of id in the language lcid with its placeholders filled from args.
template <typename... Args>
requires(std::constructible_from<TextArg, Args>&&...) std::string
    GetText(std::int32_t lcid, std::int32_t id, Args&&... args) {
  const std::vector<TextArg> list{TextArg(std::forward<Args>(args))...};
  return GetTextFromList(lcid, id, list);
}

}  // namespace ve::shell
