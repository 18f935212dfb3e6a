/*
 * Turns three character drawings into 16 by 16 pictures for the host's tree. TreeImages passes
 * each drawing to Draw, which walks it row by row from the top and looks up its characters with
 * Colour. The drawings are constants, so the calls share no changing state and build their
 * pictures afresh. A further picture needs a drawing, a pair in TreeImages and, for a new letter,
 * a case in Colour.
 */
#include "shell/tree_images.h"

#include <array>

namespace ve::shell {

namespace {

using Art = std::array<std::string_view, kTreeImageSize>;

// A document page with a list of variables.
constexpr Art kEditorArt = {
    "  kkkkkkkkkk    ",  //
    "  kwwwwwwwwkk   ",  //
    "  kwwwwwwwwkwk  ",  //
    "  kwbbwggggkkkk ",  //
    "  kwwwwwwwwwwwk ",  //
    "  kwbbwgggggwwk ",  //
    "  kwwwwwwwwwwwk ",  //
    "  kwbbwggggwwwk ",  //
    "  kwwwwwwwwwwwk ",  //
    "  kwbbwgggggwwk ",  //
    "  kwwwwwwwwwwwk ",  //
    "  kwbbwgggwwwwk ",  //
    "  kwwwwwwwwwwwk ",  //
    "  kwwwwwwwwwwwk ",  //
    "  kkkkkkkkkkkkk ",  //
    "                ",  //
};

// A cog wheel.
constexpr Art kConfigArt = {
    "                ",  //
    "      kkkk      ",  //
    "   kk ksak kk   ",  //
    "  ksakksaakksak ",  //
    "   kaassaassak  ",  //
    "   ksaakkkasak  ",  //
    " kksaak   kaakk ",  //
    " ksaak     kaak ",  //
    " ksaak     kaak ",  //
    " kkaak    kaakk ",  //
    "   kaakkkkaak   ",  //
    "   kaaaaaaaak   ",  //
    "  kaakkaakkaak  ",  //
    "   kk kaak kk   ",  //
    "      kkkk      ",  //
    "                ",  //
};

// A plug on its cable: a communication channel.
constexpr Art kChannelArt = {
    "                ",  //
    "    k    k      ",  //
    "    k    k      ",  //
    "    k    k      ",  //
    "  kkkkkkkkkk    ",  //
    "  kyyyyyyyyk    ",  //
    "  kyyyyyyyyk    ",  //
    "  kyyyyyyyyk    ",  //
    "   kyyyyyyk     ",  //
    "    kyyyyk      ",  //
    "     kkkk       ",  //
    "      kk        ",  //
    "      kk        ",  //
    "      kkkkkkk   ",  //
    "            k   ",  //
    "            kkk ",  //
};

// The top byte is the opacity, the others are red, green and blue: 'y' gives 0xFFE8B000, opaque
// with E8, B0 and 00. A letter without a case turns transparent, just as a blank does.
unsigned int Colour(char c) {
  switch (c) {
    case 'k':
      return 0xFF000000u;  // outline
    case 'w':
      return 0xFFFFFFFFu;  // paper
    case 'b':
      return 0xFF0050C0u;  // blue marks
    case 'g':
      return 0xFF808080u;  // grey text lines
    case 's':
      return 0xFFE0E0E0u;  // light metal
    case 'a':
      return 0xFFA0A0A0u;  // metal
    case 'y':
      return 0xFFE8B000u;  // plug body
    default:
      return 0x00000000u;  // transparent
  }
}

platform::Picture Draw(const Art& art) {
  platform::Picture picture;
  picture.width = kTreeImageSize;
  picture.height = kTreeImageSize;
  picture.pixels.reserve(kTreeImageSize * kTreeImageSize);
  for (std::string_view row : art) {
    for (int x = 0; x < kTreeImageSize; ++x) {
      // A row shorter than 16 characters is filled up with transparent pixels and a longer one is
      // cut, so the picture gets 16 * 16 = 256 pixels whatever the row lengths.
      picture.pixels.push_back(x < static_cast<int>(row.size()) ? Colour(row[x]) : 0u);
    }
  }
  return picture;
}

}  // namespace

std::vector<TreeImage> TreeImages() {
  return {
      {"VAREditor", Draw(kEditorArt)},
      {"VARConfig", Draw(kConfigArt)},
      {"VARChannel", Draw(kChannelArt)},
  };
}

}  // namespace ve::shell
