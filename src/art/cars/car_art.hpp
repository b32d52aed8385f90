#pragma once

// The cars' meshes and materials, each made once and shared.

#include "art/cars/bodywork.hpp"
#include "platform/render/material.hpp"

namespace pelvanto {

struct CarMeshes {
  MeshPtr paint, carbon, metal, halo, glass;
  MeshPtr far_paint, far_carbon;
  MeshPtr tyre, rim;
  MeshPtr helmet, visor;
  /// A computer car's, for a few car lengths away.
  MeshPtr middle_paint, middle_carbon, middle_halo, middle_tyre, middle_rim, middle_helmet;
  /// The player's front wheels as the seat sees them at the lowest graphics level.
  MeshPtr inboard_tyre, inboard_rim;
  /// A computer car's when it is a few dozen pixels across.
  MeshPtr plain_paint, plain_carbon;
  MeshPtr mirrors, contact_shadow, far_contact_shadow, plain_contact_shadow;
  Vec3 exhaust, rain_light;
};

std::shared_ptr<const CarMeshes> MeshesOfCar(int model);

/// The finishes that all cars have alike.
enum class Finish { kCarbon, kMetal, kVisor, kLeather, kGlass, kContactShadow, kMirror, kWheelFace, kDial, kLamp };
MaterialPtr SharedMaterial(Finish finish);

// Each call makes one for its wearer to paint.
MaterialPtr MakeBodyMaterial();
MaterialPtr MakeHelmetMaterial();
MaterialPtr MakeSuitMaterial();
MaterialPtr MakeTyreMaterial(int compound);

// The showroom's and the player's, which are also among the Resources.
MaterialPtr PlayerBodyMaterial(int model);
MaterialPtr PlayerHaloMaterial(int model);

/// Makes the default liveries, the teams' colours and the materials that the rules paint known to Resources.
void RegisterCarArt();

}  // namespace pelvanto
