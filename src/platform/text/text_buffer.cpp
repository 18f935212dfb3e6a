/*
 * Keeps the text and its line index in step through every edit. Replace updates the index first,
 * while positions still refer to the old text, then moves the gap, widens it over the deleted
 * bytes and copies the new ones into it. Assign rebuilds both from scratch. The reading methods
 * leave gap and index where they are and translate positions around them.
 */
#include "platform/text/text_buffer.h"

#include <algorithm>
#include <cstring>

namespace ve::platform {

namespace {
constexpr size_t kMinGap = 4096;
}

void TextBuffer::Assign(std::string_view text) {
  data_.assign(text.begin(), text.end());
  // The spare bytes form a gap behind the text, so all line starts belong in the before half.
  data_.resize(text.size() + kMinGap);
  gap_begin_ = text.size();
  gap_end_ = data_.size();
  starts_before_.clear();
  starts_after_.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n')
      starts_before_.push_back(i + 1);
  }
}

// Shifts only the bytes between the old and new gap position. With the gap at [5, 8) and pos 2,
// bytes 2 to 4 move to 5 to 7. The ranges can overlap, hence memmove. pos must not exceed size().
void TextBuffer::MoveGap(size_t pos) {
  const size_t gap = gap_end_ - gap_begin_;
  if (pos < gap_begin_) {
    std::memmove(data_.data() + pos + gap, data_.data() + pos, gap_begin_ - pos);
  } else if (pos > gap_begin_) {
    std::memmove(data_.data() + gap_begin_, data_.data() + gap_end_, pos - gap_begin_);
  }
  gap_begin_ = pos;
  gap_end_ = pos + gap;
}

void TextBuffer::ReserveGap(size_t needed) {
  const size_t gap = gap_end_ - gap_begin_;
  if (gap >= needed)
    return;
  const size_t used = size();
  // Doubling keeps the copies of a growing text linear overall.
  const size_t capacity = std::max(data_.size() * 2, used + needed + kMinGap);
  std::vector<char> grown(capacity);
  std::copy_n(data_.begin(), gap_begin_, grown.begin());
  const size_t tail = data_.size() - gap_end_;
  // The tail goes to the very end of the new storage, so all added room falls into the gap.
  std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(gap_end_), tail,
              grown.begin() + static_cast<std::ptrdiff_t>(capacity - tail));
  data_.swap(grown);
  gap_end_ = capacity - tail;
}

void TextBuffer::SplitLineIndexAt(size_t pos) {
  const size_t total = size();
  // Both halves work as stacks with the start nearest the split on top, and at most one loop has
  // work. In a text of 100 bytes, a start at 40 is stored as 60 once it lies behind the split.
  while (!starts_before_.empty() && starts_before_.back() > pos) {
    starts_after_.push_back(total - starts_before_.back());
    starts_before_.pop_back();
  }
  while (!starts_after_.empty() && total - starts_after_.back() <= pos) {
    starts_before_.push_back(total - starts_after_.back());
    starts_after_.pop_back();
  }
}

void TextBuffer::Replace(size_t pos, size_t len, std::string_view text) {
  const size_t total = size();
  pos = std::min(pos, total);
  len = std::min(len, total - pos);

  // Starts behind the split are kept relative to the end, which this edit does not move.
  SplitLineIndexAt(pos);
  // A start goes when the LF just before it is deleted. Deleting an LF at 3 drops start 4, while a
  // start at pos itself stays.
  while (!starts_after_.empty() && total - starts_after_.back() <= pos + len) {
    starts_after_.pop_back();
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n')
      starts_before_.push_back(pos + i + 1);
  }

  MoveGap(pos);
  // The deleted bytes lie directly behind the gap now, so widening it removes them, and ReserveGap
  // can count their room.
  gap_end_ += len;
  ReserveGap(text.size());
  // std::copy_n, unlike memcpy, takes the empty text with its null pointer.
  std::copy_n(text.data(), text.size(), data_.begin() + static_cast<std::ptrdiff_t>(gap_begin_));
  gap_begin_ += text.size();
}

std::string TextBuffer::Substr(size_t pos, size_t len) const {
  const size_t total = size();
  pos = std::min(pos, total);
  len = std::min(len, total - pos);
  std::string out;
  out.reserve(len);
  const size_t end = pos + len;
  if (pos < gap_begin_) {
    out.append(data_.data() + pos, std::min(end, gap_begin_) - pos);
  }
  if (end > gap_begin_) {
    const size_t from = std::max(pos, gap_begin_);
    out.append(data_.data() + gap_end_ + (from - gap_begin_), end - from);
  }
  return out;
}

bool TextBuffer::WriteTo(std::FILE* file) const {
  const std::string_view front = Front();
  const std::string_view back = Back();
  return std::fwrite(front.data(), 1, front.size(), file) == front.size() &&
         std::fwrite(back.data(), 1, back.size(), file) == back.size();
}

size_t TextBuffer::LineStart(size_t line) const {
  if (line == 0)
    return 0;
  const size_t k = line - 1;
  if (k < starts_before_.size())
    return starts_before_[k];
  const size_t j = k - starts_before_.size();
  if (j >= starts_after_.size())
    return size();
  // starts_after_ runs from the end of the text towards the split, so it is read backwards.
  return size() - starts_after_[starts_after_.size() - 1 - j];
}

size_t TextBuffer::LineEnd(size_t line) const {
  const size_t start = LineStart(line);
  if (line + 1 >= LineCount())
    return size();
  size_t end = LineStart(line + 1) - 1;  // the LF
  // For an empty line, end - 1 would be the previous line's LF or, at the start of the text, wrap
  // around.
  if (end > start && (*this)[end - 1] == '\r')
    --end;
  return end;
}

size_t TextBuffer::LineOf(size_t pos) const {
  // Largest line whose start is at or before pos.
  size_t lo = 0;
  size_t hi = LineCount() - 1;
  while (lo < hi) {
    // Rounds up, since with lo 0 and hi 1 a mid of 0 would leave lo unchanged forever.
    const size_t mid = lo + (hi - lo + 1) / 2;
    if (LineStart(mid) <= pos) {
      lo = mid;
    } else {
      hi = mid - 1;
    }
  }
  return lo;
}

}  // namespace ve::platform
