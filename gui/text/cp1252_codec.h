#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace ve::gui {

// Windows-1252 bytes <-> Unicode at the boundary between the add-in and Qt. The tables are
// built once from the platform's iconv conversion; the five undefined bytes travel as the C1
// control characters of the same number, so every byte survives a round trip.
class Cp1252 {
 public:
  static QChar ToChar(unsigned char byte);
  // The byte of a character, '?' for characters the code page cannot hold.
  static char ToByte(QChar ch);

  static QString ToQString(std::string_view bytes);
  static std::string FromQString(const QString& text);
};

// The text control's display form of its bytes: a CR directly before an LF belongs to the
// line break and is not shown, other control characters (but tab and LF) are shown as their
// control pictures (U+2400 + code), so that the widget's blocks are the control's lines and a
// column is a byte.
QString BytesToDisplay(std::string_view bytes);
// Back from the widget: line breaks (LF or U+2029) become CR LF, control pictures their bytes.
std::string DisplayToBytes(const QString& text);

}  // namespace ve::gui
