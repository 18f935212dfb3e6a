#pragma once

#include <any>
#include <string>
#include <vector>

#include "platform/clipboard.h"
#include "platform/forms/control.h"

namespace ve::platform {

// Image list: pictures under keys, in list order.
//
// Rendering contract: not drawn.
class ImageList : public Control {
 public:
  struct Image {
    std::string key;
    Picture picture;
  };
  ImageList(Form& form, std::string name, int index);

  void Add(std::string key, Picture picture) {
    images_.push_back({std::move(key), std::move(picture)});
  }
  int Count() const { return static_cast<int>(images_.size()); }
  const Image& At(int position) const { return images_.at(position); }
  const Picture* Find(const std::string& key) const;
  const std::vector<Image>& Images() const { return images_; }

 private:
  std::vector<Image> images_;
};

// A control that the platform layer does not model itself, such as the rich text control: a
// type name that tells the renderer what to draw and the object it draws. The model only
// places it, tracks its focus, Enabled and Visible; the object handles its own input.
//
// Rendering contract: find the widget for TypeName() (say "TextControl"), bind it to Object()
// and place it as the layout says; report focus changes to Form::UserFocus.
class CustomControl : public Control {
 public:
  CustomControl(Form& form, std::string name, int index);

  const std::string& TypeName() const { return type_name_; }
  void SetTypeName(std::string type_name) { type_name_ = std::move(type_name); }
  const std::any& Object() const { return object_; }
  void SetObject(std::any object);
  bool IsFocusable() const override { return true; }

 private:
  std::string type_name_;
  std::any object_;
};

}  // namespace ve::platform
