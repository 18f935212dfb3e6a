#pragma once

#include <string>
#include <vector>

#include "platform/forms/control.h"
#include "platform/forms/text_editing.h"

namespace ve::platform {

// The items of a combo or list box: texts with a number each (item data), 0-based.
class ItemList {
 public:
  struct Item {
    std::string text;
    long data = 0;
    bool operator==(const Item&) const = default;
  };

  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Text(int position) const { return items_.at(position).text; }
  long Data(int position) const { return items_.at(position).data; }
  const std::vector<Item>& Items() const { return items_; }
  // Position of the first item equal to text ignoring letter case, searching from the item
  // after start (start -1: from the first) round to the start; -1 when none.
  int FindExact(const std::string& text, int start = -1) const;
  // Position of the next item after start that begins with text ignoring case; -1 when none.
  int FindPrefix(const std::string& text, int start = -1) const;

  // Insertion position: at position (kNoIndex: the end, or the sorted place when sorted).
  int Insert(std::string text, int position, bool sorted);
  void Remove(int position) { items_.erase(items_.begin() + position); }
  void Clear() { items_.clear(); }
  void SetText(int position, std::string text) { items_.at(position).text = std::move(text); }
  void SetData(int position, long data) { items_.at(position).data = data; }
  bool Valid(int position) const { return position >= 0 && position < Count(); }

 private:
  std::vector<Item> items_;
};

// What combo and list boxes share: the items, their sorted order, the chosen item (ListIndex,
// -1 none) and where the last added item went. Setting a different ListIndex from code raises
// OnClick, as the user's choice does. Positions out of range throw std::out_of_range. Sorted
// lists keep their items in case-insensitive order.
class ListControl : public Control {
 public:
  bool Sorted() const { return list_.sorted; }
  void SetSorted(bool sorted);

  int ListCount() const { return list_.items.Count(); }
  const std::string& List(int position) const { return list_.items.Text(position); }
  void SetList(int position, std::string text);
  long ItemData(int position) const { return list_.items.Data(position); }
  void SetItemData(int position, long data);
  // Adds at position (kNoIndex: the end, or the sorted place); NewIndex() is where it went.
  void AddItem(std::string text, int position = kNoIndex);
  void RemoveItem(int position);
  void Clear();
  int NewIndex() const { return list_.new_index; }
  const ItemList& Items() const { return list_.items; }
  int FindExact(const std::string& text, int start = -1) const {
    return list_.items.FindExact(text, start);
  }

  int ListIndex() const { return list_.list_index; }
  void SetListIndex(int position);

  bool IsFocusable() const override { return true; }

 protected:
  ListControl(Form& form, ControlKind kind, std::string name, int index);

  // What each kind keeps beside the items follows the items through these; each is called
  // after the items and ListIndex have changed and before the change is announced.
  virtual void ItemInserted(int /*position*/) {}
  virtual void ItemRemoved(int /*position*/, bool /*was_chosen*/) {}
  virtual void ItemsCleared() {}
  // order[k] is the position item k had before sorting.
  virtual void ItemsReordered(const std::vector<int>& /*order*/) {}
  virtual void ChosenTextChanged() {}
  virtual void ChoiceChanged() {}  // ListIndex changed through SetListIndex

  // Moves the choice without events.
  void SetChosen(int position) { list_.list_index = position; }
  void CheckPosition(int position) const;

  void SaveOwnDesign() override { list_design_ = list_; }
  void RestoreOwnDesign() override { list_ = list_design_; }

 private:
  struct ListState {
    bool sorted = false;
    ItemList items;
    int list_index = -1;
    int new_index = -1;
  };
  ListState list_;
  ListState list_design_;
};

enum class ComboStyle {
  kDropDownCombo = 0,  // edit field and drop-down list
  kSimpleCombo = 1,    // edit field and a list that is always shown
  kDropDownList = 2,   // only listed items can be chosen
};

// Combo box.
//
// ListIndex is the chosen item (-1 none). Setting a different ListIndex from code raises
// OnClick, as the user's choice does, and puts the item's text into Text (no OnChange).
// Setting Text from code raises OnChange when it differs and makes ListIndex the item of that
// text, ignoring case, or -1, without OnClick (drop-down list: chooses the item of that text or
// none, and raises OnClick when the choice changes). Clear empties the list and the text without
// events. Positions out of range throw std::out_of_range. The user's typing into the
// edit field goes through the key events like a text box's and raises OnChange; the list
// position then becomes -1. Sorted lists keep their items in case-insensitive order.
//
// Rendering contract: draw the edit field (Text with its selection) or, for a drop-down list,
// the chosen item's text, and the list when dropped (or always for the simple style); forward
// a choice from the list to Form::UserPick, typed characters to Form::UserChar, editing keys
// to Form::UserKey and mouse selection in the edit field to Form::UserSelect.
class ComboBox : public ListControl {
 public:
  ComboBox(Form& form, std::string name, int index);

  ComboStyle Style() const { return state_.style; }
  void SetStyle(ComboStyle style);

  const std::string& Text() const { return state_.edit.Text(); }
  void SetText(std::string text);
  int SelStart() const { return state_.edit.SelStart(); }
  void SetSelStart(int start);
  int SelLength() const { return state_.edit.SelLength(); }
  void SetSelLength(int length);
  std::string SelText() const { return state_.edit.SelText(); }
  bool HasEditField() const { return state_.style != ComboStyle::kDropDownList; }

  Event<> OnChange;

  // For the form's input handling.
  EditText& Edit() { return state_.edit; }
  void RaiseChange();
  // The user edited the text in the edit field: no list item is chosen any more.
  void UserEdited();
  void ChooseFromList(int position);  // the user's choice: always raises OnClick

 protected:
  void ItemRemoved(int position, bool was_chosen) override;
  void ItemsCleared() override { state_.edit.SetText({}); }
  void ChosenTextChanged() override { ShowItemText(); }
  void ChoiceChanged() override { ShowItemText(); }
  void SaveOwnDesign() override;
  void RestoreOwnDesign() override;

 private:
  struct State {
    ComboStyle style = ComboStyle::kDropDownCombo;
    EditText edit;
  };
  void ShowItemText();
  State state_;
  State design_;
};

enum class MultiSelect { kNone = 0, kSimple = 1, kExtended = 2 };

// List box.
//
// Without multiple selection ListIndex is the selected item (-1 none); setting a different one
// from code raises OnClick as the user's click does. With multiple selection Selected(i) tells
// each item's state and ListIndex is the item with the focus; SetSelected raises OnClick when
// it changes something. Text is the text of the ListIndex item (empty for none).
//
// Rendering contract: draw the items (with their selection) and the focus item; forward a
// click on an item to Form::UserPick (Ctrl held: Form::UserToggle) and a double-click to
// Form::UserDblClick after the pick.
class ListBox : public ListControl {
 public:
  ListBox(Form& form, std::string name, int index);

  MultiSelect GetMultiSelect() const { return state_.multi_select; }
  void SetMultiSelect(MultiSelect mode);

  bool Selected(int position) const;
  void SetSelected(int position, bool selected);
  int SelCount() const;
  std::string Text() const;

  // For the form's input handling: the user's click on an item, with or without Ctrl.
  void Pick(int position);
  void Toggle(int position);

 protected:
  void ItemInserted(int position) override;
  void ItemRemoved(int position, bool was_chosen) override;
  void ItemsCleared() override { state_.selected.clear(); }
  void ItemsReordered(const std::vector<int>& order) override;
  void ChoiceChanged() override;
  void SaveOwnDesign() override;
  void RestoreOwnDesign() override;

 private:
  struct State {
    MultiSelect multi_select = MultiSelect::kNone;
    std::vector<bool> selected;
  };
  State state_;
  State design_;
};

}  // namespace ve::platform
