#include "platform/host/text_encoding.h"

#include <iconv.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace ve::platform {

namespace {

bool IsUndefined1252(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Every byte's character, taken once from iconv: opening a converter costs far more than a
// conversion, and the registry and settings readers convert many short texts.
class Windows1252Table {
 public:
  Windows1252Table() {
    iconv_t handle = iconv_open("UTF-32LE", "WINDOWS-1252");
    if (handle == reinterpret_cast<iconv_t>(-1))
      throw std::runtime_error("text conversion not available");
    for (unsigned code = 0; code < 256; ++code) {
      const auto byte = static_cast<unsigned char>(code);
      char in_byte = static_cast<char>(byte);
      char* in_ptr = &in_byte;
      std::size_t in_left = 1;
      unsigned char out[4] = {};
      char* out_ptr = reinterpret_cast<char*>(out);
      std::size_t out_left = sizeof out;
      char32_t character = byte;  // the undefined bytes travel as the C1 control characters
      if (!IsUndefined1252(byte) &&
          iconv(handle, &in_ptr, &in_left, &out_ptr, &out_left) != static_cast<std::size_t>(-1) &&
          out_left == 0) {
        character = static_cast<char32_t>(out[0]) | static_cast<char32_t>(out[1]) << 8 |
                    static_cast<char32_t>(out[2]) << 16 | static_cast<char32_t>(out[3]) << 24;
      }
      iconv(handle, nullptr, nullptr, nullptr, nullptr);
      AppendUtf8(character, utf8_[byte]);
      if (character >= 0x80)
        to_byte_.emplace(character, static_cast<char>(byte));
    }
    iconv_close(handle);
  }

  const std::string& Utf8Of(unsigned char byte) const { return utf8_[byte]; }
  // The byte of a character, "?" for one that Windows-1252 cannot hold.
  char ByteOf(char32_t character) const {
    if (character < 0x80)
      return static_cast<char>(character);
    auto found = to_byte_.find(character);
    return found == to_byte_.end() ? '?' : found->second;
  }

 private:
  static void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }

  std::array<std::string, 256> utf8_;
  std::unordered_map<char32_t, char> to_byte_;
};

const Windows1252Table& Table() {
  static const Windows1252Table table;
  return table;
}

// The character of the UTF-8 sequence at the start of `text` and its length; length 0 when the
// bytes there are no well-formed sequence (overlong forms and surrogates included).
std::pair<char32_t, std::size_t> DecodeUtf8(const unsigned char* text, std::size_t size) {
  const unsigned char lead = text[0];
  std::size_t length = 0;
  char32_t c = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    c = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    c = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    c = lead & 0x07;
  } else {
    return {0, 0};
  }
  if (size < length)
    return {0, 0};
  for (std::size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80)
      return {0, 0};
    c = c << 6 | (text[i] & 0x3F);
  }
  const bool overlong = (length == 3 && c < 0x800) || (length == 4 && c < 0x10000);
  if (overlong || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF)
    return {0, 0};
  return {c, length};
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  const Windows1252Table& table = Table();
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes)
    out += table.Utf8Of(static_cast<unsigned char>(c));
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  const Windows1252Table& table = Table();
  std::string out;
  out.reserve(utf8.size());
  const auto* at = reinterpret_cast<const unsigned char*>(utf8.data());
  std::size_t left = utf8.size();
  while (left > 0) {
    if (*at < 0x80) {
      out.push_back(static_cast<char>(*at));
      ++at;
      --left;
      continue;
    }
    auto [character, length] = DecodeUtf8(at, left);
    if (length == 0) {
      // A byte that starts no well-formed sequence stands for itself as one unknown character.
      out.push_back('?');
      length = 1;
    } else {
      out.push_back(table.ByteOf(character));
    }
    at += length;
    left -= length;
  }
  return out;
}

char FoldCase(char c) {
  auto byte = static_cast<unsigned char>(c);
  if (byte >= 'A' && byte <= 'Z')
    return static_cast<char>(byte + 0x20);
  if (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7)
    return static_cast<char>(byte + 0x20);
  switch (byte) {
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
      return static_cast<char>(byte + 0x10);
    case 0x9F:  // Y diaeresis
      return static_cast<char>(0xFF);
    default:
      return c;
  }
}

std::string FoldCase(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    c = FoldCase(c);
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (FoldCase(a[i]) != FoldCase(b[i]))
      return false;
  }
  return true;
}

}  // namespace ve::platform
