#include "definitions/dialogs/structure_dialogs.h"

#include <string>
#include <utility>
#include <vector>

#include "definitions/dialogs/object_dialog_form.h"
#include "platform/forms/containers.h"
#include "platform/forms/label.h"
#include "platform/forms/tabbed_pages.h"

namespace ve::definitions::dialogs {
namespace {

using platform::ControlRef;
using platform::LayoutItem;

// Help topics of the structure fields.
constexpr int kAddressHelp = 3002;
constexpr int kTriggerHelp = 3032;

// Text id of the label beside the multiplex structure's address tabs.
constexpr int kAddressTabsLabel = 1104;
// The address tabs stand in two rows.
constexpr int kAddressTabsPerRow = 8;

const ControlRef kName{"txtDO", 1};
const ControlRef kComment{"txtDO", 2};
const ControlRef kInterface{"cboDO", 3};
const ControlRef kAccess{"cboDO", 6};
const ControlRef kTabsLabel{"lblDO", 0};

FieldRow Address(int index) {
  return Quoted(index, 98).Label(1103).Help(kAddressHelp).Keys("?").MultiLine();
}

FieldRow Count() {
  return Integer(5, 5, 1, "1", 0, 32767).Label(1107).Help(3005).Keys("9");
}

FieldRow Access() {
  return Combo(6, 1, 2, "2", 0, 3).Label(1108).Help(3007).Items(3430, 4);
}

FieldRow ScanCycle() {
  return Integer(7, 3, 1, "1", 0, 999).Label(1102).Help(3001).Keys("9");
}

FieldRow Trigger(int index) {
  return Required(index, 32).Label(1136).Help(kTriggerHelp).Keys("a");
}

// Address k of the multiplex structure: txtDO16(k) alone on page k of the address tabs.
FieldRow TabAddress(int k) {
  return Quoted(k, 98)
      .In({"txtDO16", k})
      .Inside({kAddressTabs, platform::kNoIndex}, k)
      .Help(kAddressHelp)
      .Keys("?")
      .MultiLine();
}

DialogSpec WithAddress(std::vector<FieldRow> rest) {
  DialogSpec spec;
  spec.head = Head::kB;
  spec.rows = {Address(4), LineBreak(), Count()};
  for (FieldRow& row : rest)
    spec.rows.push_back(std::move(row));
  return spec;
}

// The screen order: Name and interface first, the comment last.
std::vector<ControlRef> Screen(std::vector<ControlRef> middle) {
  std::vector<ControlRef> order{kName, kInterface};
  order.insert(order.end(), middle.begin(), middle.end());
  order.push_back(kComment);
  return order;
}

void AddAddressTabs(ObjectDialogForm& form) {
  auto& fields = form.Get<platform::Frame>({"fraDO", 1});
  auto& label = form.Add<platform::Label>(kTabsLabel.name, kTabsLabel.index, &fields);
  label.SetTag(std::to_string(kAddressTabsLabel));
  auto& tabs = form.Add<platform::TabbedPages>(kAddressTabs, platform::kNoIndex, &fields);
  tabs.SetTabs(kMultiplexAddresses);
  tabs.SetTabsPerRow(kAddressTabsPerRow);
  // Fixed captions, not texts of the string table; page 0 is the one shown at every load, as
  // the design state is restored when the form unloads.
  for (int k = 0; k < kMultiplexAddresses; ++k)
    tabs.SetTabCaption(k, std::to_string(k));
  tabs.SetTab(0);
}

// The tabs and their sixteen boxes come last in the tab order, after the status options; the
// label goes just before the tabs, so that its access key leads to them.
void OrderAddressTabsLast(ObjectDialogForm& form) {
  int next = static_cast<int>(form.Controls().size());
  form.Get<platform::Label>(kTabsLabel).SetTabIndex(next++);
  form.Get<platform::TabbedPages>({kAddressTabs, platform::kNoIndex}).SetTabIndex(next++);
  for (int k = 0; k < kMultiplexAddresses; ++k)
    form.Get<platform::TextBox>({"txtDO16", k}).SetTabIndex(next++);
}

std::vector<LayoutItem> MultiplexLayout(const ObjectDialogForm& form) {
  std::vector<LayoutItem> pages;
  for (int k = 0; k < kMultiplexAddresses; ++k)
    pages.push_back(platform::Page(k, {form.FieldItem({"txtDO16", k})}));
  std::vector<LayoutItem> items{form.FieldItem(kName), form.FieldItem(kInterface)};
  items.push_back(platform::Row(
      {platform::Ctl(kTabsLabel),
       platform::Tabs({kAddressTabs, platform::kNoIndex}, std::move(pages)).Stretch(1)}));
  for (const ControlRef& ref : {ControlRef{"txtDO", 4}, ControlRef{"txtDO", 5}, kAccess,
                                ControlRef{"txtDO", 7}, ControlRef{"txtDO", 8}, kComment})
    items.push_back(form.FieldItem(ref));
  return items;
}

}  // namespace

DialogSpec StandardStructureDialog() {
  DialogSpec spec = WithAddress({Access(), ScanCycle()});
  // Only here does choosing an interface or access mode count as a change.
  spec.comboSetsChanged = true;
  spec.screenOrder = Screen({{"txtDO", 4}, {"txtDO", 5}, kAccess, {"txtDO", 7}});
  return spec;
}

DialogSpec ScreenStructureDialog() {
  DialogSpec spec = WithAddress(
      {Access(), ScanCycle(), Required(8, 40).Label(1109).Help(3008).Keys("b").MultiLine()});
  spec.screenOrder = Screen({{"txtDO", 4}, {"txtDO", 5}, kAccess, {"txtDO", 7}, {"txtDO", 8}});
  return spec;
}

DialogSpec ScanStructureDialog() {
  DialogSpec spec = WithAddress({Access(), Trigger(7)});
  spec.screenOrder = Screen({{"txtDO", 4}, {"txtDO", 5}, kAccess, {"txtDO", 7}});
  return spec;
}

DialogSpec RecipeStructureDialog() {
  DialogSpec spec = WithAddress({Quoted(6, 32).Label(1155).Help(3019).Keys("a")});
  spec.screenOrder = Screen({{"txtDO", 4}, {"txtDO", 5}, {"txtDO", 6}});
  return spec;
}

DialogSpec MultiplexStructureDialog() {
  DialogSpec spec;
  spec.head = Head::kB;
  spec.rows.push_back(Required(4, 32).Label(1113).Help(3011).Keys("a"));
  for (int k = 0; k < kMultiplexAddresses; ++k) {
    spec.rows.push_back(LineBreak());
    spec.rows.push_back(TabAddress(k));
  }
  spec.rows.push_back(Count());
  spec.rows.push_back(Access());
  spec.rows.push_back(ScanCycle());
  spec.rows.push_back(Trigger(8));
  spec.screenOrder = Screen({{"txtDO", 4}, {"txtDO", 5}, kAccess, {"txtDO", 7}, {"txtDO", 8}});
  spec.hooks.containers = AddAddressTabs;
  spec.hooks.build = OrderAddressTabsLast;
  spec.hooks.fieldsLayout = MultiplexLayout;
  return spec;
}

}  // namespace ve::definitions::dialogs
