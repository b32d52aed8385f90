/*
 * Works out a circuit's scenery style in two steps: a table gives the values of its setting, then
 * whatever the circuit file specifies replaces them. Values that the file leaves out keep the
 * setting's choice.
 */
#include "art/circuit/circuit_look.hpp"

namespace pelvanto {
namespace {

// Rows are found by the number of the setting and filled in the order of CircuitLook's members. A
// new setting needs its row at the same place, and a member added in the middle shifts the
// columns.
CircuitLook LookOf(Setting setting) {
  using enum TreeKind;
  using enum RunOff;
  using enum Roof;
  constexpr auto hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
  const Color red = hex(0xC83232), blue = hex(0x2A62B8);
  // clang-format off
  const CircuitLook looks[] = {  // In the order of Setting.
      // ground       fields         rock           accent run-off  mown  hills mountains woods storeys stands depth
      {hex(0x5C8A38), hex(0x86A244), hex(0x6E6E70), red,  kGravel,  true,  190, 520,      0.52f, 0,     4,     12,
       {kConifer, kConifer, kConifer, kBroadleaf}, kGables},
      {hex(0x5E8C3A), hex(0xB4AC58), hex(0x5C7448), blue, kGravel,  true,  50,  90,       0.46f, 0,     5,     12,
       {kBroadleaf}, kVaults},
      {hex(0x9A9A54), hex(0xBFA468), hex(0x8E765A), red,  kGravel,  true,  45,  230,      0.27f, 0,     7,     22,
       {kScrub, kScrub, kBroadleaf}, kFlat},
      {hex(0xD2AC72), hex(0xB98850), hex(0xA06E44), blue, kPainted, false, 70,  260,      0.22f, 0,     5,     14,
       {kPalm}, kSails},
      {hex(0x478A34), hex(0x74A63C), hex(0x35603A), blue, kPainted, true,  70,  220,      0.56f, 0,     5,     16,
       {kPalm, kBroadleaf}, kSails},
      {hex(0x9C9C94), hex(0x6E8C50), hex(0x7C7C62), red,  kPaved,   false, 10,  140,      0.28f, 14,    5,     9,
       {kPalm}, kOpen},
      {hex(0x5E9038), hex(0x8FA04A), hex(0x5C7448), blue, kPaved,   true,  25,  70,       0.34f, 0,     0,     28,
       {kBroadleaf, kConifer}, kOpen},
  };
  // clang-format on
  return looks[int(setting)];
}

}  // namespace

CircuitLook LookOf(const CircuitFile& file) {
  CircuitLook look = LookOf(file.setting);
  look.accent = file.accent.value_or(look.accent);
  look.ground = file.ground.value_or(look.ground);
  look.roof = file.roof.value_or(look.roof);
  look.storeys = file.storeys.value_or(look.storeys);
  // Tests whether a height was given, so 0 counts. In the first row, hills of 95 instead of 190
  // halve the mountains from 520 to 260; hills of 0 leave a fifth, 104, and higher hills do not
  // raise them.
  if (file.hills) {
    // Flat country has a low horizon too.
    look.mountains *= std::clamp(*file.hills / look.hills, 0.2f, 1.0f);
    // Stored after the ratio above, which needs the setting's own height.
    look.hills = *file.hills;
  }
  if (!file.trees.empty()) look.trees = file.trees;
  return look;
}

}  // namespace pelvanto
