#include "platform/forms/tabbed_pages.h"

#include "platform/forms/form.h"

namespace ve::platform {

TabbedPages::TabbedPages(Form& form, std::string name, int index)
    : Control(form, ControlKind::kTabbedPages, std::move(name), index) {}

void TabbedPages::SetTabs(int count) {
  if (count < 1)
    count = 1;
  const int old = Tabs();
  state_.pages.resize(static_cast<size_t>(count));
  for (int page = old; page < count; ++page) {
    state_.pages[static_cast<size_t>(page)].caption = "Tab " + std::to_string(page);
  }
  if (state_.current >= count)
    state_.current = count - 1;
  Changed(Property::kTab);
  Parent().CheckFocus();
}

void TabbedPages::SetTabsPerRow(int count) {
  if (count < 1)
    count = 1;
  if (count == state_.tabs_per_row)
    return;
  state_.tabs_per_row = count;
  Changed(Property::kTab);
}

void TabbedPages::SetTabCaption(int page, std::string caption) {
  state_.pages.at(static_cast<size_t>(page)).caption = std::move(caption);
  Changed(Property::kTab);
}

void TabbedPages::SetTabEnabled(int page, bool enabled) {
  auto& state = state_.pages.at(static_cast<size_t>(page));
  if (state.enabled == enabled)
    return;
  state.enabled = enabled;
  Changed(Property::kTab);
  Parent().CheckFocus();
}

void TabbedPages::SetTabVisible(int page, bool visible) {
  auto& state = state_.pages.at(static_cast<size_t>(page));
  if (state.visible == visible)
    return;
  state.visible = visible;
  Changed(Property::kTab);
  Parent().CheckFocus();
}

bool TabbedPages::SetTab(int page) {
  if (page < 0 || page >= Tabs() || !TabEnabled(page) || !TabVisible(page))
    return false;
  if (page == state_.current)
    return true;
  const int previous = state_.current;
  state_.current = page;
  Changed(Property::kTab);
  Parent().CheckFocus();
  OnTabClick.Emit(previous);
  return true;
}

int TabbedPages::NextAvailableTab(int step) const {
  const int count = Tabs();
  if (count == 0 || step == 0)
    return state_.current;
  for (int k = 1; k < count; ++k) {
    int page = ((state_.current + step * k) % count + count) % count;
    if (TabEnabled(page) && TabVisible(page))
      return page;
  }
  return state_.current;
}

}  // namespace ve::platform
