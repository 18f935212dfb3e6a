#pragma once

#include <optional>
#include <string>

#include "platform/clipboard.h"
#include "platform/forms/control.h"

namespace ve::platform {

// Frame: a caption and a border around the controls it contains. A hidden or disabled frame
// hides or disables its contents.
//
// Rendering contract: draw the border and the caption (none when empty) around the layout
// element that names it (see layout.h).
class Frame : public Control {
 public:
  Frame(Form& form, std::string name, int index);
  bool HasCaption() const override { return true; }
};

// Where a picture box docks inside its form.
enum class DockAlign { kNone = 0, kTop = 1, kBottom = 2, kLeft = 3, kRight = 4 };

// Picture box: a picture and a container whose contents are placed by their own Left, Top,
// Width and Height (a status strip with a label and a progress bar, say).
//
// Rendering contract: draw Picture (when set) scaled to the box, then the contained controls at
// their geometry relative to the inner area, docked per Align when the layout does not place it;
// redraw on Property::kRepaint (Refresh) at once, before returning to the program.
class PictureBox : public Control {
 public:
  PictureBox(Form& form, std::string name, int index);

  const std::optional<Picture>& GetPicture() const { return state_.picture; }
  void SetPicture(std::optional<Picture> picture);
  DockAlign Align() const { return state_.align; }
  void SetAlign(DockAlign align);
  bool HasBorder() const { return state_.border; }
  void SetBorder(bool border);
  // Inner size: the box without its border (1 pixel on each side when it has one).
  int ScaleWidth() const;
  int ScaleHeight() const;
  // Asks the renderer to repaint the box now (the program is busy and will not yield).
  void Refresh();

 protected:
  void SaveOwnDesign() override { design_ = state_; }
  void RestoreOwnDesign() override { state_ = design_; }

 private:
  struct State {
    std::optional<Picture> picture;
    DockAlign align = DockAlign::kNone;
    bool border = true;
  };
  State state_;
  State design_;
};

enum class ShapeKind { kRectangle = 0, kSquare = 1, kOval = 2, kCircle = 3, kRoundedRectangle = 4 };

// Shape: a rectangle (or oval) drawn at its geometry, used as a progress bar.
//
// Rendering contract: draw the outline in BorderColor and, when Filled, the inside in
// FillColor, at Left/Top/Width/Height in its container.
class Shape : public Control {
 public:
  Shape(Form& form, std::string name, int index);

  ShapeKind Type() const { return state_.kind; }
  void SetShapeKind(ShapeKind kind);
  bool Filled() const { return state_.filled; }
  void SetFilled(bool filled);
  Color FillColor() const { return state_.fill_color; }
  void SetFillColor(Color color);
  Color BorderColor() const { return state_.border_color; }
  void SetBorderColor(Color color);
  void Refresh();

 protected:
  void SaveOwnDesign() override { design_ = state_; }
  void RestoreOwnDesign() override { state_ = design_; }

 private:
  struct State {
    ShapeKind kind = ShapeKind::kRectangle;
    bool filled = true;
    Color fill_color = kColorHighlight;
    Color border_color = kColorWindowText;
  };
  State state_;
  State design_;
};

}  // namespace ve::platform
