#pragma once

namespace pelvanto {

class Object;
class World;
struct CircuitLayout;

/// Seen by the mini-map's camera and by no other.
inline constexpr int kMiniMapLayer = 12;

/// The chase, cockpit, rear and intro rigs. Add them before CambioCamara, which finds them when it is created.
void AddRaceCameras(World& world);

/// The map of the road around the player, with a marker for each car. Returns the object that shows or hides it.
Object& AddMiniMap(World& world, const CircuitLayout& layout);

}  // namespace pelvanto
