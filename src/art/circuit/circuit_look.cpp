#include "art/circuit/circuit_look.hpp"

namespace pelvanto {
namespace {

CircuitLook LookOf(Setting setting) {
  using enum TreeKind;
  using enum RunOff;
  const auto hex = [](std::uint32_t rgb) { return Color::Hex(rgb); };
  const Color red = hex(0xC83232), blue = hex(0x2A62B8);
  // In the order of Setting and of CircuitLook's members.
  const CircuitLook looks[] = {
      {hex(0x5C8A38),
       hex(0x86A244),
       hex(0x85837E),
       red,
       kGravel,
       true,
       190,
       520,
       0.52f,
       0,
       4,
       14,
       {kConifer, kConifer, kConifer, kBroadleaf}},
      {hex(0x5E8C3A), hex(0xB4AC58), hex(0x6C7F50), blue, kGravel, true, 50, 90, 0.46f, 0, 5, 14, {kBroadleaf}},
      {hex(0x9A9A54),
       hex(0xBFA468),
       hex(0x9A8468),
       red,
       kGravel,
       true,
       45,
       230,
       0.27f,
       0,
       7,
       24,
       {kScrub, kScrub, kBroadleaf}},
      {hex(0xD4B582), hex(0xC29A62), hex(0xB08858), blue, kPainted, false, 30, 110, 0.16f, 0, 4, 16, {kPalm}},
      {hex(0x478A34),
       hex(0x74A63C),
       hex(0x3F6A3C),
       blue,
       kPainted,
       true,
       70,
       220,
       0.56f,
       0,
       5,
       18,
       {kPalm, kBroadleaf}},
      {hex(0x9C9C94), hex(0x7E9460), hex(0x8E8672), red, kPaved, false, 10, 140, 0.2f, 14, 5, 12, {kPalm}},
      {hex(0x5E9038), hex(0x8FA04A), hex(0x6C7F50), blue, kPaved, true, 25, 70, 0.4f, 0, 0, 28, {kBroadleaf, kConifer}},
  };
  return looks[int(setting)];
}

}  // namespace

CircuitLook LookOf(const CircuitFile& file) {
  CircuitLook look = LookOf(file.setting);
  look.accent = file.accent.value_or(look.accent);
  look.ground = file.ground.value_or(look.ground);
  look.storeys = file.storeys.value_or(look.storeys);
  if (file.hills) {
    // Flat country has a low horizon too.
    look.mountains *= std::clamp(*file.hills / look.hills, 0.2f, 1.0f);
    look.hills = *file.hills;
  }
  if (!file.trees.empty()) look.trees = file.trees;
  return look;
}

}  // namespace pelvanto
