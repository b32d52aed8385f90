#pragma once

// Hangs a car's looks on an object. The pointers are for the builder that asked: components keep them as handles.

#include <array>

#include "art/cars/cockpit.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace pelvanto {

struct WheelModel {
  Object* hub = nullptr;   ///< Steers and rides the suspension.
  Object* mesh = nullptr;  ///< Its child, "MeshRuedaMonoplaza_" + index on the player's car; spins about its x axis.
  MeshRenderer* tyre = nullptr;
};

struct ArmModel {
  Object* grip = nullptr;   ///< Where the wheel is held.
  Object* pivot = nullptr;  ///< Just beyond that and looking back at it. Both are children of the wheel.
  Object* hand = nullptr;   ///< The wrist, a child of the pivot.
  Object* elbow = nullptr;  ///< Looks at `hand`; its mesh is kForearmLength long at a z scale of 1.
};

/// What only the player's car has.
struct CockpitModel {
  Object* steering_wheel = nullptr;             ///< Turns about its z axis.
  Object* wheel_vibration = nullptr;            ///< Its child, which carries all that is seen.
  std::array<ArmModel, 2> arms;                 ///< Right, left.
  std::array<MeshRenderer*, 3> shift_lights{};  ///< Disabled.
  Object* needle = nullptr;
  Object *live_mirrors = nullptr, *plain_mirrors = nullptr, *mirror_camera = nullptr;
  /// By race view: the chase target twice, then the three cockpit points. Each may be moved and turned from rest.
  std::array<Object*, 5> view_points{};
  MaterialPtr suit;
};

struct CarModel {
  Object* mesh = nullptr;  ///< "Mesh", at the car's origin; it holds all that is seen.
  MeshRenderer* body = nullptr;
  MeshRenderer* halo = nullptr;          ///< Null on a model without one.
  std::array<WheelModel, 4> wheels;      ///< By IndiceRueda.
  Object* helmet = nullptr;              ///< Leans about the neck.
  MeshRenderer* helmet_shell = nullptr;  ///< On its child, which may vibrate.
  Object* shadow = nullptr;
  Object* exhaust = nullptr;              ///< An empty point at the pipe's mouth, looking out of it.
  Object* rain_light = nullptr;           ///< Tagged "LuzTrasera"; its renderer is disabled.
  std::vector<Handle<Object>> near, far;  ///< A computer car's two levels of detail; `far` starts switched off.
  CockpitModel cockpit;
};

/// What stands in for a computer car beyond the far model's reach: the far model itself, or, on the lowest graphics
/// level, a plainer one.
enum class Afar { kFar, kPlain };

// The origin of these two is a chassis's. Their materials are their own, and unpainted.
CarModel AddPlayerModel(Object& car, int model, Grain grain);
CarModel AddComputerModel(Object& car, int model, Afar afar = Afar::kFar);

/// Stands on `stand`, driver aboard, in the player's livery. Its body and halo wear PlayerBodyMaterial and
/// PlayerHaloMaterial, which PintarCarroceria and PintarHalo repaint.
CarModel AddShowroomModel(Object& stand, int model);

/// A child with a renderer.
MeshRenderer& AddPiece(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, bool casts_shadows = true);

}  // namespace pelvanto
