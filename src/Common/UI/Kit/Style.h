#pragma once

#include <array>

#include "Engine/Math/Color.h"

/// The colours and sizes of the whole interface. Sizes are for the 1080 x 1920 logical screen.
namespace Vellamir::Common::Style {

using Engine::Color;

inline constexpr Color White = Color::White();
inline constexpr Color Ink = Color::Hex(0x27305A);
inline constexpr Color Muted = Color::Hex(0x5F678F);
inline constexpr Color Track = Color::Hex(0xE4E7F5);
inline constexpr Color Go = Color::Hex(0x1FAE5B);
inline constexpr Color Advert = Color::Hex(0x7A52E8);
inline constexpr Color Alert = Color::Hex(0xF2506E);
inline constexpr Color Gold = Color::Hex(0xFFC83D);
inline constexpr Color Accent = Color::Hex(0x4C63E6);
inline constexpr Color Disabled = Color::Hex(0xAEB4CF);
/// Pills that float on the gradient.
inline constexpr Color Glass = Ink.WithAlpha(0.42F);
/// Behind popups.
inline constexpr Color Dim = Color::Hex(0x121733, 0.72F);

inline constexpr Color Pink = Color::Hex(0xFF8FA3);
inline constexpr Color Yellow = Color::Hex(0xFFC857);
inline constexpr Color Mint = Color::Hex(0x7ADFA0);
inline constexpr Color Sky = Color::Hex(0x6EC6FF);
inline constexpr Color Lilac = Color::Hex(0xC3A1FF);
inline constexpr std::array Highlights{Pink, Yellow, Mint, Sky, Lilac};

inline constexpr float SideMargin = 60;
inline constexpr float ContentWidth = 1080 - 2 * SideMargin;
/// Screens keep this much free at the top for the top bar.
inline constexpr float TopBarHeight = 180;
inline constexpr float CardRadius = 44;
/// Nothing to press is smaller.
inline constexpr float TouchSize = 110;
inline constexpr float ButtonWidth = 620;
inline constexpr float ButtonHeight = 140;
inline constexpr float PopupWidth = 900;
inline constexpr float PopupPadding = 60;
inline constexpr float PopupInnerWidth = PopupWidth - 2 * PopupPadding;

inline constexpr float TitleText = 72;
inline constexpr float HeadingText = 54;
inline constexpr float BodyText = 44;
inline constexpr float CaptionText = 36;
/// Labels shrink to fit, but not below this.
inline constexpr float SmallestText = 32;

inline constexpr float TransitionSeconds = 0.25F;

}  // namespace Vellamir::Common::Style
