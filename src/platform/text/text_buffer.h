#pragma once

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace ve::platform {

// Bytes of a document in a gap buffer, with an index of line starts kept beside it.
//
// Edits move the gap to the edit position, so a run of edits that walks through the text (a
// replace-all, typing) costs time in proportion to the distance walked, never to the size of
// the text. The line index is split at the same place: starts before the split are stored as
// offsets from the beginning, starts behind it as offsets from the end, so an edit changes
// neither half; only the starts inside the edited range are touched.
//
// A line ends at LF; a CR directly before that LF is part of the line break.
class TextBuffer {
 public:
  TextBuffer() = default;
  explicit TextBuffer(std::string_view text) { Assign(text); }

  size_t size() const { return data_.size() - (gap_end_ - gap_begin_); }
  bool empty() const { return size() == 0; }
  char operator[](size_t pos) const {
    return pos < gap_begin_ ? data_[pos] : data_[pos + (gap_end_ - gap_begin_)];
  }

  void Assign(std::string_view text);
  void Clear() { Assign({}); }
  // Replaces len bytes at pos by text; pos and len are clamped to the buffer.
  void Replace(size_t pos, size_t len, std::string_view text);
  // Bytes [pos, pos + len), clamped to the buffer.
  std::string Substr(size_t pos, size_t len) const;
  std::string ToString() const { return Substr(0, size()); }
  // Writes every byte; false on a write error.
  bool WriteTo(std::FILE* file) const;

  // The two contiguous runs of bytes: [0, gap) and [gap, size()).
  std::string_view Front() const { return {data_.data(), gap_begin_}; }
  std::string_view Back() const { return {data_.data() + gap_end_, data_.size() - gap_end_}; }

  // Lines: at least one; the line behind the last LF is a line of its own.
  size_t LineCount() const { return 1 + starts_before_.size() + starts_after_.size(); }
  size_t LineStart(size_t line) const;
  // End of the line's text, before its line break.
  size_t LineEnd(size_t line) const;
  size_t LineLength(size_t line) const { return LineEnd(line) - LineStart(line); }
  size_t LineOf(size_t pos) const;

 private:
  void MoveGap(size_t pos);
  void ReserveGap(size_t needed);
  void SplitLineIndexAt(size_t pos);

  std::vector<char> data_;
  size_t gap_begin_ = 0;
  size_t gap_end_ = 0;
  // Starts of lines 1.. that lie at or before the split, ascending.
  std::vector<size_t> starts_before_;
  // size() minus the starts behind the split; the nearest start is the last element.
  std::vector<size_t> starts_after_;
};

}  // namespace ve::platform
