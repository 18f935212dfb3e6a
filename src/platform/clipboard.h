#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ve::platform {

// A bitmap as the tree images and the clipboard carry it: 32-bit ARGB pixels, row by row.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<unsigned int> pixels;
  bool operator==(const Picture&) const = default;
};

// The system clipboard. It holds one thing at a time: text (Windows-1252 bytes) or a picture.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual void Clear() = 0;
  virtual void SetText(const std::string& text) = 0;
  virtual std::optional<std::string> GetText() const = 0;
  virtual void SetPicture(const Picture& picture) = 0;
  virtual std::optional<Picture> GetPicture() const = 0;
};

// Clipboard kept in memory, used headless and in tests.
class MemoryClipboard final : public Clipboard {
 public:
  void Clear() override {
    text_.reset();
    picture_.reset();
  }
  void SetText(const std::string& text) override {
    Clear();
    text_ = text;
  }
  std::optional<std::string> GetText() const override { return text_; }
  void SetPicture(const Picture& picture) override {
    Clear();
    picture_ = picture;
  }
  std::optional<Picture> GetPicture() const override { return picture_; }

 private:
  std::optional<std::string> text_;
  std::optional<Picture> picture_;
};

}  // namespace ve::platform
