/*
 * Holds the state of frames, picture boxes and shapes, and reports each change through Changed
 * with the property that tells the renderer what is affected. Setters other than SetPicture return
 * early on an equal value, so repeating a setting causes no redraw.
 */
#include "platform/forms/containers.h"

#include <algorithm>

namespace ve::platform {

Frame::Frame(Form& form, std::string name, int index)
    : Control(form, ControlKind::kFrame, std::move(name), index) {}

PictureBox::PictureBox(Form& form, std::string name, int index)
    : Control(form, ControlKind::kPictureBox, std::move(name), index) {}

void PictureBox::SetPicture(std::optional<Picture> picture) {
  // Not compared with the old picture, so setting the same one notifies again; an empty optional
  // removes it.
  state_.picture = std::move(picture);
  Changed(Property::kPicture);
}

void PictureBox::SetAlign(DockAlign align) {
  if (align == state_.align)
    return;
  state_.align = align;
  // Docking affects where the box is drawn, but the stored position and size stay as they were.
  Changed(Property::kGeometry);
}

void PictureBox::SetBorder(bool border) {
  if (border == state_.border)
    return;
  state_.border = border;
  Changed(Property::kOther);
}

int PictureBox::ScaleWidth() const {
  // With a border, a width of 100 gives 98, and a width of 1 gives 0 rather than -1.
  return std::max(0, Width() - (state_.border ? 2 : 0));
}

int PictureBox::ScaleHeight() const {
  return std::max(0, Height() - (state_.border ? 2 : 0));
}

void PictureBox::Refresh() {
  Changed(Property::kRepaint);
}

Shape::Shape(Form& form, std::string name, int index)
    : Control(form, ControlKind::kShape, std::move(name), index) {}

void Shape::SetShapeKind(ShapeKind kind) {
  if (kind == state_.kind)
    return;
  state_.kind = kind;
  Changed(Property::kOther);
}

void Shape::SetFilled(bool filled) {
  if (filled == state_.filled)
    return;
  state_.filled = filled;
  Changed(Property::kColor);
}

void Shape::SetFillColor(Color color) {
  if (color == state_.fill_color)
    return;
  state_.fill_color = color;
  Changed(Property::kColor);
}

void Shape::SetBorderColor(Color color) {
  if (color == state_.border_color)
    return;
  state_.border_color = color;
  Changed(Property::kColor);
}

void Shape::Refresh() {
  Changed(Property::kRepaint);
}

}  // namespace ve::platform
