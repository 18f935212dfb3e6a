/*
 * Finds a byte pattern in a TextBuffer by comparing at one position and skipping ahead by a table,
 * as in the Horspool algorithm. The constructor prepares the mapped pattern and a skip table for
 * each direction. FindForward and FindBackward split the range into the bytes before the gap, a
 * copied window across it and the bytes behind it, and visit these in search order, so the first
 * hit is the nearest. The run searches work on offsets within a run and add base to return buffer
 * positions.
 */
#include "platform/text/text_search.h"

#include <algorithm>

namespace ve::platform {

unsigned char FoldCase1252(unsigned char c) {
  if (c >= 'A' && c <= 'Z')
    return static_cast<unsigned char>(c + 32);
  // Accented capitals lie 32 below their small letters; 0xD7 is the multiplication sign and has no
  // case.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A:  // S with caron
    case 0x8C:  // OE
    case 0x8E:  // Z with caron
      return static_cast<unsigned char>(c + 0x10);
    case 0x9F:  // Y with diaeresis
      return 0xFF;
    default:
      return c;
  }
}

bool IsWordChar1252(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_') {
    return true;
  }
  switch (c) {
    case 0x83:
    case 0x8A:
    case 0x8C:
    case 0x8E:
    case 0x9A:
    case 0x9C:
    case 0x9E:
    case 0x9F:
    case 0xAA:
    case 0xB5:
    case 0xBA:
      return true;
    default:
      // From 0xC0 upwards all are letters except the multiplication and division signs.
      return c >= 0xC0 && c != 0xD7 && c != 0xF7;
  }
}

SearchPattern::SearchPattern(std::string_view text, bool ignore_case, bool whole_word)
    : whole_word_(whole_word) {
  for (size_t c = 0; c < fold_.size(); ++c) {
    const auto byte = static_cast<unsigned char>(c);
    // Without ignore_case the table maps each byte to itself, so the search loops need no case
    // distinction.
    fold_[c] = ignore_case ? FoldCase1252(byte) : byte;
  }
  pattern_.reserve(text.size());
  for (char c : text)
    pattern_.push_back(static_cast<char>(Map(c)));

  const size_t m = pattern_.size();
  skip_forward_.fill(m);
  skip_backward_.fill(m);
  if (m == 0)
    return;
  // Leaves out the last byte, so a shift is never 0, and later occurrences overwrite earlier ones
  // with the smaller distance. For "abcab" this gives a 1, c 2 and b 3; other bytes shift by the
  // full 5.
  for (size_t i = 0; i + 1 < m; ++i) {
    skip_forward_[static_cast<unsigned char>(pattern_[i])] = m - 1 - i;
  }
  // The mirror image leaves out the first byte and lets the occurrence nearest the front win:
  // "abcab" gives b 1, c 2 and a 3. An empty pattern must not get here, as m - 1 would wrap.
  for (size_t i = m - 1; i >= 1; --i) {
    skip_backward_[static_cast<unsigned char>(pattern_[i])] = i;
  }
}

bool SearchPattern::IsWholeWord(const TextBuffer& buffer, size_t start) const {
  if (!whole_word_)
    return true;
  // Neighbours are read from the whole buffer, not the run, so a word that continues across the
  // gap or past the searched range is still noticed. The ends of the text count as word
  // boundaries.
  if (start > 0 && IsWordChar1252(static_cast<unsigned char>(buffer[start - 1])))
    return false;
  const size_t end = start + pattern_.size();
  return end >= buffer.size() || !IsWordChar1252(static_cast<unsigned char>(buffer[end]));
}

std::optional<size_t> SearchPattern::ForwardInRun(const TextBuffer& buffer, std::string_view run,
                                                  size_t base) const {
  const size_t m = pattern_.size();
  const size_t n = run.size();
  size_t i = 0;
  while (i + m <= n) {
    size_t j = m;
    while (j > 0 && Map(run[i + j - 1]) == static_cast<unsigned char>(pattern_[j - 1]))
      --j;
    if (j == 0) {
      if (IsWholeWord(buffer, base + i))
        return base + i;
      // A match refused by the whole-word test moves on by one byte, so overlapping candidates are
      // still tried.
      ++i;
      continue;
    }
    // The shift depends on the text byte under the pattern's last position, wherever the
    // comparison failed.
    i += skip_forward_[Map(run[i + m - 1])];
  }
  return std::nullopt;
}

std::optional<size_t> SearchPattern::BackwardInRun(const TextBuffer& buffer, std::string_view run,
                                                   size_t base) const {
  const size_t m = pattern_.size();
  const size_t n = run.size();
  if (n < m)
    return std::nullopt;
  size_t i = n - m;
  while (true) {
    size_t j = 0;
    while (j < m && Map(run[i + j]) == static_cast<unsigned char>(pattern_[j]))
      ++j;
    size_t shift = skip_backward_[Map(run[i])];
    if (j == m) {
      if (IsWholeWord(buffer, base + i))
        return base + i;
      shift = 1;
    }
    // Stops before the unsigned i would wrap below 0.
    if (shift > i)
      return std::nullopt;
    i -= shift;
  }
}

std::optional<size_t> SearchPattern::FindForward(const TextBuffer& buffer, size_t from,
                                                 size_t to) const {
  const size_t m = pattern_.size();
  to = std::min(to, buffer.size());
  // The order matters: to - from is only computed once from < to is known. A match has to lie
  // wholly within [from, to).
  if (m == 0 || from >= to || to - from < m)
    return std::nullopt;
  const std::string_view front = buffer.Front();
  const size_t gap = front.size();
  if (from < gap) {
    const size_t end = std::min(to, gap);
    if (auto hit = ForwardInRun(buffer, front.substr(from, end - from), from))
      return hit;
  }
  if (m > 1 && from < gap && gap < to) {
    // Matches that straddle the gap start in [gap - m + 1, gap).
    const size_t lo = std::max(from, gap - std::min(gap, m - 1));
    // With the gap at 100 and a pattern of 5 bytes the window is [96, 104), which has room only
    // for matches starting at 96 to 99, all of them crossing the gap. Near the ends of the range
    // it can be shorter than the pattern, and then the run search finds nothing.
    const size_t hi = std::min(to, gap + m - 1);
    const std::string window = buffer.Substr(lo, hi - lo);
    if (auto hit = ForwardInRun(buffer, window, lo))
      return hit;
  }
  if (to > gap) {
    const size_t start = std::max(from, gap);
    const std::string_view back = buffer.Back().substr(start - gap, to - start);
    if (auto hit = ForwardInRun(buffer, back, start))
      return hit;
  }
  return std::nullopt;
}

std::optional<size_t> SearchPattern::FindBackward(const TextBuffer& buffer, size_t from,
                                                  size_t to) const {
  const size_t m = pattern_.size();
  to = std::min(to, buffer.size());
  if (m == 0 || from >= to || to - from < m)
    return std::nullopt;
  const std::string_view front = buffer.Front();
  const size_t gap = front.size();
  // The part behind the gap comes first here, because the match nearest to the end is wanted.
  if (to > gap) {
    const size_t start = std::max(from, gap);
    const std::string_view back = buffer.Back().substr(start - gap, to - start);
    if (auto hit = BackwardInRun(buffer, back, start))
      return hit;
  }
  if (m > 1 && from < gap && gap < to) {
    const size_t lo = std::max(from, gap - std::min(gap, m - 1));
    const size_t hi = std::min(to, gap + m - 1);
    // The copy makes the bytes on both sides of the gap contiguous, as the run search needs; it
    // holds at most 2m - 2 bytes.
    const std::string window = buffer.Substr(lo, hi - lo);
    if (auto hit = BackwardInRun(buffer, window, lo))
      return hit;
  }
  if (from < gap) {
    const size_t end = std::min(to, gap);
    if (auto hit = BackwardInRun(buffer, front.substr(from, end - from), from))
      return hit;
  }
  return std::nullopt;
}

}  // namespace ve::platform
