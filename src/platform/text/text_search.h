#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/text_buffer.h"

namespace ve::platform {

// Windows-1252 letter case and word characters.
unsigned char FoldCase1252(unsigned char c);
bool IsWordChar1252(unsigned char c);

// A compiled search pattern: the bytes to find, how to compare them and the shift tables of a
// Horspool search in both directions.
class SearchPattern {
 public:
  SearchPattern(std::string_view text, bool ignore_case, bool whole_word);

  size_t length() const { return pattern_.size(); }
  bool empty() const { return pattern_.empty(); }

  // First match whose start is at or behind from and whose end is at or before to.
  std::optional<size_t> FindForward(const TextBuffer& buffer, size_t from, size_t to) const;
  // Last match whose start is at or behind from and whose end is at or before to.
  std::optional<size_t> FindBackward(const TextBuffer& buffer, size_t from, size_t to) const;

 private:
  // Searches one contiguous run holding the buffer's bytes [base, base + run.size()).
  std::optional<size_t> ForwardInRun(const TextBuffer& buffer, std::string_view run,
                                     size_t base) const;
  std::optional<size_t> BackwardInRun(const TextBuffer& buffer, std::string_view run,
                                      size_t base) const;
  bool IsWholeWord(const TextBuffer& buffer, size_t start) const;
  unsigned char Map(char c) const { return fold_[static_cast<unsigned char>(c)]; }

  std::string pattern_;  // already mapped through fold_
  bool whole_word_;
  std::array<unsigned char, 256> fold_{};
  std::array<size_t, 256> skip_forward_{};
  std::array<size_t, 256> skip_backward_{};
};

}  // namespace ve::platform
