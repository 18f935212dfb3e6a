/*
 * Converts texts between UTF-8 and Windows-1252 with iconv for use in expectations, throwing when
 * a conversion fails so that no partial text reaches a comparison.
 */
#include "cp1252.h"

#include <iconv.h>

#include <stdexcept>

namespace ve::test {

namespace {

std::string Convert(std::string_view text, const char* to, const char* from) {
  iconv_t cd = iconv_open(to, from);
  if (cd == reinterpret_cast<iconv_t>(-1)) {
    throw std::runtime_error("iconv_open failed");
  }
  std::string in(text);
  // Four bytes for each input byte are enough in both directions; the euro sign, for one, grows
  // from one byte to three. The extra four keep the buffer from being empty.
  std::string out(in.size() * 4 + 4, '\0');
  char* in_ptr = in.data();
  std::size_t in_left = in.size();
  char* out_ptr = out.data();
  std::size_t out_left = out.size();
  const std::size_t done = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  // Closed before the result is checked, so the throw below does not leak the descriptor.
  iconv_close(cd);
  if (done == static_cast<std::size_t>(-1)) {
    throw std::runtime_error("text cannot be converted");
  }
  // out_left counts the unused bytes, so this cuts the zero filling off the end.
  out.resize(out.size() - out_left);
  return out;
}

}  // namespace

std::string Cp1252(std::string_view utf8) {
  return Convert(utf8, "WINDOWS-1252", "UTF-8");
}

std::string Utf8(std::string_view cp1252) {
  return Convert(cp1252, "UTF-8", "WINDOWS-1252");
}

}  // namespace ve::test
