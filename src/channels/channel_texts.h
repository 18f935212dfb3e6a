#pragma once

namespace ve::channels::texts {

// Captions of the channel properties dialog, by channel kind.
inline constexpr int kCaptionOpcChannel = 1300;
inline constexpr int kCaptionDriverChannel = 1301;
// The slot names "Universal  1" to "Universal  5" are kSlotNameBase + n.
inline constexpr int kSlotNameBase = 3420;

// Messages of the channel commands.
inline constexpr int kTooManyChannels = 2505;
inline constexpr int kRemoveChannelQuestion = 2602;

}  // namespace ve::channels::texts
