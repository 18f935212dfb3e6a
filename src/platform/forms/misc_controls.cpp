#include "platform/forms/misc_controls.h"

namespace ve::platform {

ImageList::ImageList(Form& form, std::string name, int index)
    : Control(form, ControlKind::kImageList, std::move(name), index) {}

const Picture* ImageList::Find(const std::string& key) const {
  for (const Image& image : images_) {
    if (image.key == key)
      return &image.picture;
  }
  return nullptr;
}

CustomControl::CustomControl(Form& form, std::string name, int index)
    : Control(form, ControlKind::kCustom, std::move(name), index) {}

void CustomControl::SetObject(std::any object) {
  object_ = std::move(object);
  Changed(Property::kOther);
}

}  // namespace ve::platform
