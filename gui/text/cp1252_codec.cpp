/*
 * Converts between Windows-1252 bytes and UTF-16 with two tables, one for each direction, filled
 * at the first use and only read afterwards. The Cp1252 functions map unit by unit and leave line
 * breaks alone; BytesToDisplay and DisplayToBytes add the editor's treatment of CR LF and control
 * characters.
 */
#include "gui/text/cp1252_codec.h"

#include <array>
#include <unordered_map>

#include "platform/host/text_encoding.h"

namespace ve::gui {

namespace {

constexpr char16_t kControlPictures = 0x2400;
constexpr char16_t kParagraphSeparator = 0x2029;

struct Tables {
  std::array<char16_t, 256> to_char{};
  std::unordered_map<char16_t, unsigned char> to_byte;

  Tables() {
    for (int b = 0; b < 256; ++b) {
      const char byte = static_cast<char>(b);
      const QString text =
          QString::fromStdString(platform::Windows1252ToUtf8(std::string_view(&byte, 1)));
      // A byte that does not convert to exactly one character keeps its own number: 0x80 becomes
      // U+20AC, but the undefined 0x81 becomes U+0081.
      const char16_t ch = text.size() == 1 ? text.at(0).unicode() : static_cast<char16_t>(b);
      to_char[static_cast<size_t>(b)] = ch;
      to_byte.emplace(ch, static_cast<unsigned char>(b));
    }
  }
};

const Tables& TheTables() {
  static const Tables tables;
  return tables;
}

bool ShownAsPicture(unsigned char byte) {
  return byte < 0x20 && byte != '\t' && byte != '\n';
}

}  // namespace

QChar Cp1252::ToChar(unsigned char byte) {
  return QChar(TheTables().to_char[byte]);
}

char Cp1252::ToByte(QChar ch) {
  const auto& map = TheTables().to_byte;
  // The lookup is by UTF-16 unit, so a character stored as a surrogate pair becomes two question
  // marks.
  const auto it = map.find(ch.unicode());
  return it == map.end() ? '?' : static_cast<char>(it->second);
}

QString Cp1252::ToQString(std::string_view bytes) {
  QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* data = out.data();
  const auto& table = TheTables().to_char;
  for (size_t i = 0; i < bytes.size(); ++i) {
    data[i] = QChar(table[static_cast<unsigned char>(bytes[i])]);
  }
  return out;
}

std::string Cp1252::FromQString(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (const QChar ch : text)
    out.push_back(ToByte(ch));
  return out;
}

QString BytesToDisplay(std::string_view bytes) {
  QString out(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  QChar* data = out.data();
  const auto& table = TheTables().to_char;
  qsizetype n = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    // Only the CR is dropped; the LF follows in the next round. A CR without an LF goes on and
    // becomes U+240D.
    if (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
      continue;
    data[n++] = ShownAsPicture(byte) ? QChar(static_cast<char16_t>(kControlPictures + byte))
                                     : QChar(table[byte]);
  }
  // The string was sized for one character per byte, so the places of the dropped CRs are cut off.
  out.truncate(n);
  return out;
}

std::string DisplayToBytes(const QString& text) {
  std::string out;
  out.reserve(static_cast<size_t>(text.size()));
  for (const QChar ch : text) {
    const char16_t u = ch.unicode();
    // U+2029 is what QTextCursor::selectedText gives for a line break.
    if (u == '\n' || u == kParagraphSeparator) {
      out += "\r\n";
    } else if (u >= kControlPictures && u < kControlPictures + 0x20) {
      // Handled ahead of ToByte, which would give '?' here: U+240D becomes 0x240D - 0x2400 = 13, a
      // CR.
      out.push_back(static_cast<char>(u - kControlPictures));
    } else {
      out.push_back(Cp1252::ToByte(ch));
    }
  }
  return out;
}

}  // namespace ve::gui
