#include "platform/forms/list_controls.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "platform/host/text_encoding.h"

namespace ve::platform {

namespace {

bool LessIgnoringCase(const std::string& a, const std::string& b) {
  return FoldCase(a) < FoldCase(b);
}

bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix) {
  return text.size() >= prefix.size() &&
         EqualsIgnoreCase(std::string_view(text).substr(0, prefix.size()), prefix);
}

// Positions from the one after start round to start (start -1 or out of range: from the first).
template <typename Match>
int SearchRound(int count, int start, Match match) {
  if (start < -1 || start >= count)
    start = -1;
  for (int k = 0; k < count; ++k) {
    const int position = (start + 1 + k) % count;
    if (match(position))
      return position;
  }
  return -1;
}

void CheckPosition(const std::string& owner, int position, int count) {
  if (position < 0 || position >= count) {
    throw std::out_of_range(owner + ": no list item " + std::to_string(position));
  }
}

// The order that sorting puts the items in: case-insensitive, equal texts keep their order.
std::vector<int> SortedOrder(const ItemList& items) {
  std::vector<int> order(static_cast<size_t>(items.Count()));
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return LessIgnoringCase(items.Text(a), items.Text(b)); });
  return order;
}

}  // namespace

int ItemList::FindExact(const std::string& text, int start) const {
  return SearchRound(Count(), start,
                     [&](int position) { return EqualsIgnoreCase(Text(position), text); });
}

int ItemList::FindPrefix(const std::string& text, int start) const {
  return SearchRound(Count(), start,
                     [&](int position) { return StartsWithIgnoringCase(Text(position), text); });
}

int ItemList::Insert(std::string text, int position, bool sorted) {
  if (position == kNoIndex) {
    if (sorted) {
      auto it = std::upper_bound(items_.begin(), items_.end(), text,
                                 [](const std::string& value, const Item& item) {
                                   return LessIgnoringCase(value, item.text);
                                 });
      position = static_cast<int>(it - items_.begin());
    } else {
      position = Count();
    }
  } else if (position < 0 || position > Count()) {
    throw std::out_of_range("list item position " + std::to_string(position) + " out of range");
  }
  items_.insert(items_.begin() + position, Item{std::move(text), 0});
  return position;
}

// ComboBox

ComboBox::ComboBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::kComboBox, std::move(name), index) {}

void ComboBox::SetStyle(ComboStyle style) {
  if (style == state_.style)
    return;
  state_.style = style;
  if (!HasEditField())
    ShowItemText();
  Changed(Property::kOther);
}

void ComboBox::SetSorted(bool sorted) {
  if (sorted == state_.sorted)
    return;
  state_.sorted = sorted;
  if (!sorted)
    return;
  const std::vector<int> order = SortedOrder(state_.items);
  ItemList sorted_items;
  int list_index = -1;
  for (size_t k = 0; k < order.size(); ++k) {
    const int from = order[k];
    sorted_items.Insert(state_.items.Text(from), kNoIndex, false);
    sorted_items.SetData(static_cast<int>(k), state_.items.Data(from));
    if (from == state_.list_index)
      list_index = static_cast<int>(k);
  }
  state_.items = std::move(sorted_items);
  state_.list_index = list_index;
  Changed(Property::kList);
}

void ComboBox::SetList(int position, std::string text) {
  CheckPosition(Ref().ToString(), position, ListCount());
  state_.items.SetText(position, std::move(text));
  if (position == state_.list_index)
    ShowItemText();
  Changed(Property::kList);
}

void ComboBox::SetItemData(int position, long data) {
  CheckPosition(Ref().ToString(), position, ListCount());
  state_.items.SetData(position, data);
}

void ComboBox::AddItem(std::string text, int position) {
  state_.new_index = state_.items.Insert(std::move(text), position, state_.sorted);
  if (state_.list_index >= state_.new_index)
    ++state_.list_index;
  Changed(Property::kList);
}

void ComboBox::RemoveItem(int position) {
  CheckPosition(Ref().ToString(), position, ListCount());
  state_.items.Remove(position);
  if (position == state_.list_index) {
    state_.list_index = -1;
    if (!HasEditField())
      state_.edit.SetText({});
  } else if (position < state_.list_index) {
    --state_.list_index;
  }
  Changed(Property::kList);
}

void ComboBox::Clear() {
  state_.items.Clear();
  state_.list_index = -1;
  state_.new_index = -1;
  state_.edit.SetText({});
  Changed(Property::kList);
}

void ComboBox::SetListIndex(int position) {
  if (position < -1 || position >= ListCount()) {
    throw std::out_of_range(Ref().ToString() + ": invalid ListIndex " + std::to_string(position));
  }
  if (position == state_.list_index)
    return;
  state_.list_index = position;
  ShowItemText();
  Changed(Property::kListIndex);
  OnClick.Emit();
}

void ComboBox::SetText(std::string text) {
  if (!HasEditField()) {
    SetListIndex(FindExact(text));
    return;
  }
  state_.list_index = FindExact(text);
  if (state_.edit.SetText(std::move(text))) {
    RaiseChange();
  } else {
    Changed(Property::kSelection);
  }
}

void ComboBox::SetSelStart(int start) {
  state_.edit.SetSelStart(start);
  Changed(Property::kSelection);
}

void ComboBox::SetSelLength(int length) {
  state_.edit.SetSelLength(length);
  Changed(Property::kSelection);
}

void ComboBox::RaiseChange() {
  Changed(Property::kText);
  OnChange.Emit();
}

void ComboBox::UserEdited() {
  state_.list_index = -1;
  RaiseChange();
}

void ComboBox::ChooseFromList(int position) {
  CheckPosition(Ref().ToString(), position, ListCount());
  state_.list_index = position;
  ShowItemText();
  Changed(Property::kListIndex);
  OnClick.Emit();
}

void ComboBox::ShowItemText() {
  if (state_.list_index >= 0) {
    state_.edit.SetText(state_.items.Text(state_.list_index));
    state_.edit.SelectAll();
  } else if (!HasEditField()) {
    state_.edit.SetText({});
  }
}

// ListBox

ListBox::ListBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::kListBox, std::move(name), index) {}

void ListBox::SetMultiSelect(MultiSelect mode) {
  if (mode == state_.multi_select)
    return;
  state_.multi_select = mode;
  std::fill(state_.selected.begin(), state_.selected.end(), false);
  if (mode == MultiSelect::kNone && state_.list_index >= 0) {
    state_.selected[static_cast<size_t>(state_.list_index)] = true;
  }
  Changed(Property::kList);
}

void ListBox::SetSorted(bool sorted) {
  if (sorted == state_.sorted)
    return;
  state_.sorted = sorted;
  if (!sorted)
    return;
  const std::vector<int> order = SortedOrder(state_.items);
  ItemList sorted_items;
  std::vector<bool> selected;
  int list_index = -1;
  for (size_t k = 0; k < order.size(); ++k) {
    const int from = order[k];
    sorted_items.Insert(state_.items.Text(from), kNoIndex, false);
    sorted_items.SetData(static_cast<int>(k), state_.items.Data(from));
    selected.push_back(state_.selected[static_cast<size_t>(from)]);
    if (from == state_.list_index)
      list_index = static_cast<int>(k);
  }
  state_.items = std::move(sorted_items);
  state_.selected = std::move(selected);
  state_.list_index = list_index;
  Changed(Property::kList);
}

void ListBox::SetList(int position, std::string text) {
  CheckPosition(Ref().ToString(), position, ListCount());
  state_.items.SetText(position, std::move(text));
  Changed(Property::kList);
}

void ListBox::SetItemData(int position, long data) {
  CheckPosition(Ref().ToString(), position, ListCount());
  state_.items.SetData(position, data);
}

void ListBox::AddItem(std::string text, int position) {
  state_.new_index = state_.items.Insert(std::move(text), position, state_.sorted);
  state_.selected.insert(state_.selected.begin() + state_.new_index, false);
  if (state_.list_index >= state_.new_index)
    ++state_.list_index;
  Changed(Property::kList);
}

void ListBox::RemoveItem(int position) {
  CheckPosition(Ref().ToString(), position, ListCount());
  state_.items.Remove(position);
  state_.selected.erase(state_.selected.begin() + position);
  if (position == state_.list_index) {
    state_.list_index = -1;
  } else if (position < state_.list_index) {
    --state_.list_index;
  }
  Changed(Property::kList);
}

void ListBox::Clear() {
  state_.items.Clear();
  state_.selected.clear();
  state_.list_index = -1;
  state_.new_index = -1;
  Changed(Property::kList);
}

void ListBox::SetListIndex(int position) {
  if (position < -1 || position >= ListCount()) {
    throw std::out_of_range(Ref().ToString() + ": invalid ListIndex " + std::to_string(position));
  }
  if (position == state_.list_index)
    return;
  state_.list_index = position;
  if (state_.multi_select == MultiSelect::kNone) {
    std::fill(state_.selected.begin(), state_.selected.end(), false);
    if (position >= 0)
      state_.selected[static_cast<size_t>(position)] = true;
  }
  Changed(Property::kListIndex);
  OnClick.Emit();
}

bool ListBox::Selected(int position) const {
  CheckPosition(Ref().ToString(), position, ListCount());
  return state_.selected[static_cast<size_t>(position)];
}

void ListBox::SetSelected(int position, bool selected) {
  CheckPosition(Ref().ToString(), position, ListCount());
  if (state_.multi_select == MultiSelect::kNone) {
    if (selected) {
      SetListIndex(position);
    } else if (position == state_.list_index) {
      SetListIndex(-1);
    }
    return;
  }
  if (state_.selected[static_cast<size_t>(position)] == selected)
    return;
  state_.selected[static_cast<size_t>(position)] = selected;
  state_.list_index = position;
  Changed(Property::kListIndex);
  OnClick.Emit();
}

int ListBox::SelCount() const {
  return static_cast<int>(std::count(state_.selected.begin(), state_.selected.end(), true));
}

std::string ListBox::Text() const {
  return state_.list_index >= 0 ? state_.items.Text(state_.list_index) : std::string();
}

void ListBox::Pick(int position) {
  CheckPosition(Ref().ToString(), position, ListCount());
  const auto at = static_cast<size_t>(position);
  switch (state_.multi_select) {
    case MultiSelect::kNone:
    case MultiSelect::kExtended:
      std::fill(state_.selected.begin(), state_.selected.end(), false);
      state_.selected[at] = true;
      break;
    case MultiSelect::kSimple:
      state_.selected[at] = !state_.selected[at];
      break;
  }
  state_.list_index = position;
  Changed(Property::kListIndex);
  OnClick.Emit();
}

void ListBox::Toggle(int position) {
  if (state_.multi_select == MultiSelect::kNone) {
    Pick(position);
    return;
  }
  CheckPosition(Ref().ToString(), position, ListCount());
  const auto at = static_cast<size_t>(position);
  state_.selected[at] = !state_.selected[at];
  state_.list_index = position;
  Changed(Property::kListIndex);
  OnClick.Emit();
}

}  // namespace ve::platform
