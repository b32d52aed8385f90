#pragma once

// The tags and physics layers by which a circuit's objects and its cars recognise each other.

namespace pelvanto {

class Object;

inline constexpr char kTagPlayer[] = "Player";
inline constexpr char kTagCarretera[] = "Carretera";
inline constexpr char kTagCarreteraPitlane[] = "CarreteraPitlane";
inline constexpr char kTagPiano[] = "Piano";
inline constexpr char kTagAcera[] = "Acera";
inline constexpr char kTagBase[] = "Base";
inline constexpr char kTagMuro[] = "Muro";
inline constexpr char kTagEntradaPitlane[] = "WaypointEntradaPitlane";

inline constexpr int kCapaCarretera = 6;
inline constexpr int kCapaMuro = 7;

/// Whether it is the player's car or a computer's.
bool EsCoche(const Object& objeto);

}  // namespace pelvanto
