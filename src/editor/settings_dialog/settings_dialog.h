#pragma once

// The editor settings dialog: the backup switch, the layout of written definitions and the
// editor font of the add-in's settings object. The font section opens on demand, when the
// screen's fonts have been sorted into fixed-pitch and proportional ones.

#include <memory>

#include "platform/font.h"
#include "platform/forms/form.h"

namespace ve::platform {
class TextControl;
}  // namespace ve::platform

namespace ve::shell {
struct AddInContext;
}  // namespace ve::shell

namespace ve::editor {

// Text ids of the dialog.
namespace settings_texts {
inline constexpr int kSampleText = 1416;
}  // namespace settings_texts

// Font sizes offered, in this order.
inline constexpr const char* kFontSizes[] = {"8", "9", "10", "11", "12", "14", "16"};
// The window's outer height once the font section is open (5130 twips).
inline constexpr int kHeightWithFontSection = 342;

// The dialog. It is made anew for each showing, so it always opens with the font section
// closed. OK stores the settings (the font only when the font section is open) and makes the
// editor and compile windows apply the stored font; Cancel stores nothing.
class FEinstellungen final : public platform::Form {
 public:
  explicit FEinstellungen(shell::AddInContext& ctx);
  ~FEinstellungen() override;

  platform::TextControl& txtBeispiel() { return *sample_; }
  bool FontSectionOpen() const;

 private:
  void BuildControls();
  void BuildLayout();
  void Loaded();
  void OpenFontSection();
  // Sorts one screen font into the fixed-pitch or the proportional list.
  void Classify(const std::string& name);
  void FontChosen(int list);
  void SizeChosen();
  void BoldClicked();
  void SetSampleFont(const platform::Font& font);
  void Ok();

  shell::AddInContext& ctx_;
  std::unique_ptr<platform::TextControl> sample_;
};

// Shows the dialog modally and returns once it is unloaded. Without the add-in's settings
// object nothing opens.
void ZeigeEinstellungen(shell::AddInContext& ctx);

}  // namespace ve::editor
