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

// ListControl

ListControl::ListControl(Form& form, ControlKind kind, std::string name, int index)
    : Control(form, kind, std::move(name), index) {}

void ListControl::CheckPosition(int position) const {
  if (position < 0 || position >= ListCount()) {
    throw std::out_of_range(Ref().ToString() + ": no list item " + std::to_string(position));
  }
}

void ListControl::SetSorted(bool sorted) {
  if (sorted == list_.sorted)
    return;
  list_.sorted = sorted;
  if (!sorted)
    return;
  const std::vector<int> order = SortedOrder(list_.items);
  ItemList sorted_items;
  int list_index = -1;
  for (size_t k = 0; k < order.size(); ++k) {
    const int from = order[k];
    sorted_items.Insert(list_.items.Text(from), kNoIndex, false);
    sorted_items.SetData(static_cast<int>(k), list_.items.Data(from));
    if (from == list_.list_index)
      list_index = static_cast<int>(k);
  }
  list_.items = std::move(sorted_items);
  list_.list_index = list_index;
  ItemsReordered(order);
  Changed(Property::kList);
}

void ListControl::SetList(int position, std::string text) {
  CheckPosition(position);
  list_.items.SetText(position, std::move(text));
  if (position == list_.list_index)
    ChosenTextChanged();
  Changed(Property::kList);
}

void ListControl::SetItemData(int position, long data) {
  CheckPosition(position);
  list_.items.SetData(position, data);
}

void ListControl::AddItem(std::string text, int position) {
  list_.new_index = list_.items.Insert(std::move(text), position, list_.sorted);
  if (list_.list_index >= list_.new_index)
    ++list_.list_index;
  ItemInserted(list_.new_index);
  Changed(Property::kList);
}

void ListControl::RemoveItem(int position) {
  CheckPosition(position);
  list_.items.Remove(position);
  const bool was_chosen = position == list_.list_index;
  if (was_chosen) {
    list_.list_index = -1;
  } else if (position < list_.list_index) {
    --list_.list_index;
  }
  ItemRemoved(position, was_chosen);
  Changed(Property::kList);
}

void ListControl::Clear() {
  list_.items.Clear();
  list_.list_index = -1;
  list_.new_index = -1;
  ItemsCleared();
  Changed(Property::kList);
}

void ListControl::SetListIndex(int position) {
  if (position < -1 || position >= ListCount()) {
    throw std::out_of_range(Ref().ToString() + ": invalid ListIndex " + std::to_string(position));
  }
  if (position == list_.list_index)
    return;
  list_.list_index = position;
  ChoiceChanged();
  Changed(Property::kListIndex);
  OnClick.Emit();
}

// ComboBox

ComboBox::ComboBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::kComboBox, std::move(name), index) {}

void ComboBox::SetStyle(ComboStyle style) {
  if (style == state_.style)
    return;
  state_.style = style;
  if (!HasEditField())
    ShowItemText();
  Changed(Property::kOther);
}

void ComboBox::ItemRemoved(int /*position*/, bool was_chosen) {
  if (was_chosen && !HasEditField())
    state_.edit.SetText({});
}

void ComboBox::SaveOwnDesign() {
  ListControl::SaveOwnDesign();
  design_ = state_;
}

void ComboBox::RestoreOwnDesign() {
  ListControl::RestoreOwnDesign();
  state_ = design_;
}

void ComboBox::SetText(std::string text) {
  if (!HasEditField()) {
    SetListIndex(FindExact(text));
    return;
  }
  SetChosen(FindExact(text));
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
  SetChosen(-1);
  RaiseChange();
}

void ComboBox::ChooseFromList(int position) {
  CheckPosition(position);
  SetChosen(position);
  ShowItemText();
  Changed(Property::kListIndex);
  OnClick.Emit();
}

void ComboBox::ShowItemText() {
  if (ListIndex() >= 0) {
    state_.edit.SetText(List(ListIndex()));
    state_.edit.SelectAll();
  } else if (!HasEditField()) {
    state_.edit.SetText({});
  }
}

// ListBox

ListBox::ListBox(Form& form, std::string name, int index)
    : ListControl(form, ControlKind::kListBox, std::move(name), index) {}

void ListBox::SetMultiSelect(MultiSelect mode) {
  if (mode == state_.multi_select)
    return;
  state_.multi_select = mode;
  std::fill(state_.selected.begin(), state_.selected.end(), false);
  if (mode == MultiSelect::kNone && ListIndex() >= 0) {
    state_.selected[static_cast<size_t>(ListIndex())] = true;
  }
  Changed(Property::kList);
}

void ListBox::ItemInserted(int position) {
  state_.selected.insert(state_.selected.begin() + position, false);
}

void ListBox::ItemRemoved(int position, bool /*was_chosen*/) {
  state_.selected.erase(state_.selected.begin() + position);
}

void ListBox::ItemsReordered(const std::vector<int>& order) {
  std::vector<bool> selected;
  selected.reserve(order.size());
  for (const int from : order)
    selected.push_back(state_.selected[static_cast<size_t>(from)]);
  state_.selected = std::move(selected);
}

void ListBox::ChoiceChanged() {
  if (state_.multi_select != MultiSelect::kNone)
    return;
  std::fill(state_.selected.begin(), state_.selected.end(), false);
  if (ListIndex() >= 0)
    state_.selected[static_cast<size_t>(ListIndex())] = true;
}

void ListBox::SaveOwnDesign() {
  ListControl::SaveOwnDesign();
  design_ = state_;
}

void ListBox::RestoreOwnDesign() {
  ListControl::RestoreOwnDesign();
  state_ = design_;
}

bool ListBox::Selected(int position) const {
  CheckPosition(position);
  return state_.selected[static_cast<size_t>(position)];
}

void ListBox::SetSelected(int position, bool selected) {
  CheckPosition(position);
  if (state_.multi_select == MultiSelect::kNone) {
    if (selected) {
      SetListIndex(position);
    } else if (position == ListIndex()) {
      SetListIndex(-1);
    }
    return;
  }
  if (state_.selected[static_cast<size_t>(position)] == selected)
    return;
  state_.selected[static_cast<size_t>(position)] = selected;
  SetChosen(position);
  Changed(Property::kListIndex);
  OnClick.Emit();
}

int ListBox::SelCount() const {
  return static_cast<int>(std::count(state_.selected.begin(), state_.selected.end(), true));
}

std::string ListBox::Text() const {
  return ListIndex() >= 0 ? List(ListIndex()) : std::string();
}

void ListBox::Pick(int position) {
  CheckPosition(position);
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
  SetChosen(position);
  Changed(Property::kListIndex);
  OnClick.Emit();
}

void ListBox::Toggle(int position) {
  if (state_.multi_select == MultiSelect::kNone) {
    Pick(position);
    return;
  }
  CheckPosition(position);
  const auto at = static_cast<size_t>(position);
  state_.selected[at] = !state_.selected[at];
  SetChosen(position);
  Changed(Property::kListIndex);
  OnClick.Emit();
}

}  // namespace ve::platform
