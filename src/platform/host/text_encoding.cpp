#include "platform/host/text_encoding.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

namespace ve::platform {

namespace {

// One conversion descriptor for the length of one call.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error("text conversion not available");
    }
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts as much as possible; returns errno of the stop (0 when all input was taken).
  int Convert(const char*& in, std::size_t& in_left, std::string& out) {
    while (in_left > 0) {
      char buffer[256];
      char* out_ptr = buffer;
      std::size_t out_left = sizeof buffer;
      char* in_ptr = const_cast<char*>(in);
      std::size_t result = iconv(handle_, &in_ptr, &in_left, &out_ptr, &out_left);
      in = in_ptr;
      out.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG)
        return errno;
    }
    return 0;
  }

 private:
  iconv_t handle_;
};

bool IsUndefined1252(unsigned char byte) {
  return byte == 0x81 || byte == 0x8D || byte == 0x8F || byte == 0x90 || byte == 0x9D;
}

// Length of the UTF-8 sequence at the start of `text`, 0 when it is not a valid one.
std::size_t Utf8SequenceLength(const unsigned char* text, std::size_t size) {
  unsigned char lead = text[0];
  std::size_t length = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
  } else {
    return 0;
  }
  if (size < length)
    return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((text[i] & 0xC0) != 0x80)
      return 0;
  }
  return length;
}

}  // namespace

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  Converter converter("UTF-8", "WINDOWS-1252");
  const char* in = bytes.data();
  std::size_t in_left = bytes.size();
  while (in_left > 0) {
    if (converter.Convert(in, in_left, out) == 0)
      break;
    // Only the undefined bytes stop the conversion.
    unsigned char byte = static_cast<unsigned char>(*in);
    if (IsUndefined1252(byte)) {
      out.push_back(static_cast<char>(0xC2));
      out.push_back(static_cast<char>(byte));
    } else {
      out.push_back('?');
    }
    ++in;
    --in_left;
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  Converter converter("WINDOWS-1252", "UTF-8");
  const char* in = utf8.data();
  std::size_t in_left = utf8.size();
  while (in_left > 0) {
    if (converter.Convert(in, in_left, out) == 0)
      break;
    const auto* at = reinterpret_cast<const unsigned char*>(in);
    std::size_t length = Utf8SequenceLength(at, in_left);
    if (length == 2 && at[0] == 0xC2 && IsUndefined1252(at[1])) {
      out.push_back(static_cast<char>(at[1]));
    } else {
      out.push_back('?');
    }
    if (length == 0)
      length = 1;
    in += length;
    in_left -= length;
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
