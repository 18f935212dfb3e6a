#pragma once

#include <string>
#include <vector>

#include "platform/forms/control.h"

namespace ve::platform {

// Tabbed pages: a row (or rows) of tabs, one page shown at a time. Controls on page k have
// this control as container and k as page. A page can be made unavailable (TabEnabled false):
// neither the user nor Ctrl+Tab can select it, and SetTab to it is refused.
//
// Setting Tab to another page raises OnTabClick with the previous page (the user's choice
// does the same). Ctrl+Tab while the focus is on this control moves to the next available page.
//
// Rendering contract: draw the tabs (TabsPerRow per row) with their captions, unavailable ones
// greyed, hidden ones left out, the current page with the controls of that page as the layout's
// page element places them; forward a tab choice to Form::UserSelectTab.
class TabbedPages : public Control {
 public:
  TabbedPages(Form& form, std::string name, int index);

  int Tabs() const { return static_cast<int>(state_.pages.size()); }
  void SetTabs(int count);
  int TabsPerRow() const { return state_.tabs_per_row; }
  void SetTabsPerRow(int count);
  const std::string& TabCaption(int page) const { return state_.pages.at(page).caption; }
  void SetTabCaption(int page, std::string caption);
  bool TabEnabled(int page) const { return state_.pages.at(page).enabled; }
  void SetTabEnabled(int page, bool enabled);
  bool TabVisible(int page) const { return state_.pages.at(page).visible; }
  void SetTabVisible(int page, bool visible);

  int Tab() const { return state_.current; }
  // Returns false when the page does not exist or is unavailable.
  bool SetTab(int page);
  // The next available page after the current one, round; the current one when none.
  int NextAvailableTab(int step = 1) const;

  bool IsFocusable() const override { return true; }

  Event<int> OnTabClick;  // previous page

 protected:
  void SaveOwnDesign() override { design_ = state_; }
  void RestoreOwnDesign() override { state_ = design_; }

 private:
  struct PageState {
    std::string caption;
    bool enabled = true;
    bool visible = true;
  };
  struct State {
    std::vector<PageState> pages;
    int tabs_per_row = 3;
    int current = 0;
  };
  State state_;
  State design_;
};

}  // namespace ve::platform
