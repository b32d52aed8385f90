/*
 * Hangs the pieces of one built figure under the caller's object, with the visor as a child of the
 * helmet so that it turns with the head, and returns the handles that later changes need.
 */
#include "scenes/cars/driver_model.hpp"

#include "art/cars/car_art.hpp"
#include "art/figures/helmet.hpp"
#include "scenes/cars/car_model.hpp"

namespace pelvanto {

DriverModel AddDriverModel(Object& stand, Stance stance) {
  Figure figure = BuildFigure(stance);
  // Made anew on each call, so repainting one driver leaves the others alone, while leather and
  // visor are shared.
  DriverModel driver{MakeSuitMaterial(), MakeHelmetMaterial()};
  AddPiece(stand, "Ropa", MakeMesh(std::move(figure.suit)), driver.suit);
  AddPiece(stand, "GuantesYBotas", MakeMesh(std::move(figure.leather)), SharedMaterial(Finish::kLeather));
  driver.head = &AddPiece(stand, "Casco", MakeMesh(HelmetShell(2 * kHelmetSides)), driver.helmet).object();
  driver.head->SetLocalPosition(figure.head.position).SetLocalRotation(figure.head.rotation);
  AddPiece(*driver.head, "Visera", MakeMesh(HelmetVisor()), SharedMaterial(Finish::kVisor), false);
  driver.right_hand = &stand.AddChild("ManoDerecha").SetLocalPosition(figure.right_hand);
  driver.left_hand = &stand.AddChild("ManoIzquierda").SetLocalPosition(figure.left_hand);
  return driver;
}

}  // namespace pelvanto
