#pragma once

#include "platform/core/color.hpp"

/// The one look of every screen. Lengths are canvas units, on a grid of 8; the canvas is at least 1920 by 1080.
namespace pelvanto::kit {

// Surfaces, from the back to the front.
inline constexpr Color kBackdrop = Color::Hex(0x0B0C0F);
inline constexpr Color kScrim = kBackdrop.WithAlpha(0.72f);
inline constexpr Color kPanel = Color::Hex(0x1B1E25, 0.93f);
inline constexpr Color kSolidPanel = Color::Hex(0x1B1E25);
/// Sunk into a panel: a field, the track of a bar.
inline constexpr Color kWell = kBlack.WithAlpha(0.42f);
/// Raised from a panel: a row, a card.
inline constexpr Color kRaised = kWhite.WithAlpha(0.055f);
inline constexpr Color kControl = Color::Hex(0x30343D, 0.94f);
inline constexpr Color kHairline = kWhite.WithAlpha(0.14f);

inline constexpr Color kAccent = Color::Hex(0xC83232);
/// The accent as a text or an icon, where the darker red would be hard to read.
inline constexpr Color kAccentInk = Color::Hex(0xF0524A);
inline constexpr Color kInk = kWhite;
inline constexpr Color kSoftInk = Color::Hex(0xD5D8DE);
inline constexpr Color kMutedInk = Color::Hex(0x9AA0AB);
inline constexpr Color kDisabledInk = Color::Hex(0x5E636D);

// Colours that carry a meaning; never decoration.
inline constexpr Color kGood = Color::Hex(0x3CD264);
inline constexpr Color kWarning = Color::Hex(0xFFD23C);
inline constexpr Color kFastest = Color::Hex(0xB45AFF);
inline constexpr Color kGold = Color::Hex(0xF2C14E);
inline constexpr Color kSilver = Color::Hex(0xC9CED6);
inline constexpr Color kBronze = Color::Hex(0xCD8A52);

inline constexpr float kTightGap = 8;
inline constexpr float kGap = 16;
inline constexpr float kWideGap = 32;
inline constexpr float kPadding = 32;
/// Between a screen's edge and its contents.
inline constexpr float kMargin = 64;
inline constexpr float kControlHeight = 64;
inline constexpr float kActionHeight = 80;
inline constexpr float kActionWidth = 440;
inline constexpr float kTopBarHeight = 104;
inline constexpr float kFooterMargin = 40;
/// What a footer takes of a screen's height.
inline constexpr float kFooterRoom = kFooterMargin + kActionHeight + kGap + kTightGap;
inline constexpr float kCorner = 6;
inline constexpr float kSlant = 0.21f;  ///< That of the italic letters.

struct TextStyle {
  float size = 30;
  Color color = kInk;
  bool bold = false;
  bool italic = false;
  bool capitals = false;
  float tracking = 0;
  bool shadow = false;

  constexpr TextStyle Sized(float new_size) const {
    return {new_size, color, bold, italic, capitals, tracking, shadow};
  }
  constexpr TextStyle Tinted(Color ink) const { return {size, ink, bold, italic, capitals, tracking, shadow}; }
};

inline constexpr TextStyle kDisplay{.size = 88, .bold = true, .italic = true, .capitals = true};
inline constexpr TextStyle kTitle{.size = 48, .bold = true, .italic = true, .capitals = true};
inline constexpr TextStyle kHeading{.size = 34, .bold = true, .italic = true, .capitals = true};
inline constexpr TextStyle kBody{.size = 30, .color = kSoftInk};
inline constexpr TextStyle kStrong{.size = 30, .bold = true};
/// Names a figure or a column.
inline constexpr TextStyle kCaption{.size = 23, .color = kMutedInk, .bold = true, .capitals = true, .tracking = 0.06f};
inline constexpr TextStyle kFigure{.size = 56, .bold = true, .italic = true};
/// Straight over the race, with no panel behind it.
inline constexpr TextStyle kHudText{.size = 32, .bold = true, .italic = true, .shadow = true};

}  // namespace pelvanto::kit
