/*
 * Keeps used texts in a list without duplicates, the latest in front. ApplyHistoryRule drives the
 * collection by finding, removing, trimming and inserting; Find and Add both rest on
 * EqualIgnoringCase, which folds byte by byte.
 */
#include "editor/history.h"

#include <stdexcept>

namespace ve::editor {

namespace {

// Letter case folding of Windows-1252: ASCII letters and the accented letters of 0xC0-0xDE
// (0xD7, the multiplication sign, excepted), and Š, Œ, Ž, Ÿ.
unsigned char FoldCase(unsigned char c) {
  if (c >= 'A' && c <= 'Z')
    return static_cast<unsigned char>(c + 32);
  // For example 0xC4 becomes 0xE4; 0xDF lies outside the range and stays as it is.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
    return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A:
      return 0x9A;
    case 0x8C:
      return 0x9C;
    case 0x8E:
      return 0x9E;
    case 0x9F:
      return 0xFF;
    default:
      return c;
  }
}

}  // namespace

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  // Folding maps one byte to one byte, so texts of different length cannot match.
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(static_cast<unsigned char>(a[i])) != FoldCase(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return true;
}

const std::string& HistoryCollection::Item(int position) const {
  if (position < 1 || position > Count())
    throw std::out_of_range("history position");
  return items_[static_cast<size_t>(position - 1)];
}

void HistoryCollection::Remove(int position) {
  if (position < 1 || position > Count())
    throw std::out_of_range("history position");
  items_.erase(items_.begin() + (position - 1));
}

bool HistoryCollection::Add(std::string text, bool as_first) {
  if (Find(text) != 0)
    return false;
  if (as_first) {
    items_.insert(items_.begin(), std::move(text));
  } else {
    items_.push_back(std::move(text));
  }
  return true;
}

int HistoryCollection::Find(std::string_view text) const {
  for (size_t i = 0; i < items_.size(); ++i) {
    if (EqualIgnoringCase(items_[i], text))
      return static_cast<int>(i + 1);
  }
  return 0;
}

bool ApplyHistoryRule(HistoryCollection& history, std::string_view text) {
  if (text.empty())
    return false;
  // The old entry must go first, since Add refuses a duplicate and the text would keep its old
  // place and spelling.
  if (const int found = history.Find(text); found != 0)
    history.Remove(found);
  // With ten entries and a match, nine remain and none is trimmed; twelve without a match drop to
  // eleven and end at twelve again.
  if (history.Count() >= kHistoryLimit)
    history.Remove(kHistoryLimit);
  history.Add(std::string(text), true);
  return true;
}

}  // namespace ve::editor
