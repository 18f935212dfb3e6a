#pragma once

#include <string_view>
#include <vector>

#include "platform/clipboard.h"

namespace ve::shell {

inline constexpr int kTreeImageSize = 16;

struct TreeImage {
  std::string_view key;
  platform::Picture picture;
};

// The add-in's tree images in the order they are handed to the host: VAREditor (the root
// node), VARConfig (registered, unused by the nodes) and VARChannel (the channel nodes); each
// 16 x 16 pixels.
std::vector<TreeImage> TreeImages();

}  // namespace ve::shell
