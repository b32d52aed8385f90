#include "scenes/cars/car_model.hpp"

#include <fmt/core.h>

#include "art/cars/car_art.hpp"
#include "art/cars/wheel.hpp"
#include "art/effects/effect_art.hpp"
#include "presentation/cars/libreas.hpp"
#include "presentation/cars/materiales_coche.hpp"
#include "presentation/effects/control_luces_traseras.hpp"
#include "scenes/cars/chassis.hpp"
#include "scenes/cars/cockpit_model.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

static_assert(kCarDesigns == kNumeroModelos && 2 * kAxleZ == kWheelbase && 2 * kHalfTrack == kWheelTrack &&
              kTyreRadius == kWheelRadius);

/// Where the art's origin is, in a chassis's axes.
const Vec3 kGround{0, -kCarOriginHeight, 0};

void AddWheels(CarModel& car, Object& parent, int model, std::string_view mesh_name) {
  const Wheels& design = DesignOf(model).wheels;
  const auto meshes = MeshesOfCar(model);
  const MaterialPtr rubber =
      MakeTyreMaterial(int(model == kModeloNascar ? TipoNeumatico::nascar : TipoNeumatico::blandos));
  for (int i = 0; i < kNumeroRuedas; ++i) {
    WheelModel& wheel = car.wheels[i];
    wheel.hub = &parent.AddChild(fmt::format("Rueda_{}", i)).SetLocalPosition(WheelCentre(i) - kGround);
    wheel.mesh = &wheel.hub->AddChild(fmt::format("{}_{}", mesh_name, i));
    wheel.tyre = &AddPiece(*wheel.mesh, "Neumatico", meshes->tyre, rubber);
    wheel.tyre->object()
        .SetLocalRotation(FromEuler(float(i) * 70, EsDerecha(i) ? 0 : 180, 0))
        .SetLocalScale({EsDelantera(i) ? 1 : design.rear_width / design.front_width, 1, 1});
    // After its tyre and the bodywork, which hide all of it but its face.
    AddPiece(wheel.tyre->object(), "Llanta", meshes->rim, SharedMaterial(Finish::kMetal), false).drawn_beyond =
        kWheelbase;
  }
}

void AddHelmet(CarModel& car, Object& parent, int model) {
  const Vec3 neck = kUp * -0.1f;
  const auto meshes = MeshesOfCar(model);
  car.helmet = &parent.AddChild("Casco").SetLocalPosition(SeatOf(DesignOf(model)).head + neck);
  car.helmet_shell = &AddPiece(*car.helmet, "F1Helmet_LOD0", meshes->helmet, MakeHelmetMaterial(), false);
  AddPiece(car.helmet_shell->object().SetLocalPosition(-neck), "Visera", meshes->visor, SharedMaterial(Finish::kVisor),
           false);
}

void AddTail(CarModel& car, int model) {
  const auto meshes = MeshesOfCar(model);
  const Vec3 out = DesignOf(model).closed() ? kRight : -kForward;
  car.exhaust =
      &car.mesh->AddChild("Escape").SetLocalPosition(meshes->exhaust + kGround).SetLocalRotation(LookRotation(out));

  constexpr float kHalo = 0.55f;  // m across
  MeshRenderer& light = AddPiece(*car.mesh, "LuzTrasera", SpriteSquare(kHalo), SpriteMaterial(Sprite::kRedLamp), false);
  light.SetEnabled(false);
  car.rain_light =
      &light.object().SetTag(kTagLuzTrasera).SetLocalPosition(meshes->rain_light + kGround - kForward * 0.03f);
}

/// What every kind of car has. "Mesh/Elementos" is in the art's axes, and holds the rest of the near detail.
CarModel AddModel(Object& object, int model, const char* halo_name, std::string_view wheel_name) {
  const auto meshes = MeshesOfCar(model);
  CarModel car;
  car.mesh = &object.AddChild("Mesh");
  const auto add = [&](const char* name, const MeshPtr& mesh, MaterialPtr material) {
    MeshRenderer& piece = AddPiece(*car.mesh, name, mesh, std::move(material));
    piece.object().SetLocalPosition(kGround);
    return &piece;
  };
  car.body = add("Carroceria", meshes->paint, MakeBodyMaterial());
  if (ModeloTieneHalo(model)) car.halo = add(halo_name, meshes->halo, MakeBodyMaterial());
  car.shadow = &add("Sombra", meshes->contact_shadow, SharedMaterial(Finish::kContactShadow))->object();

  Object& details = add("Elementos", meshes->carbon, SharedMaterial(Finish::kCarbon))->object();
  AddPiece(details, "Metal", meshes->metal, SharedMaterial(Finish::kMetal), false);
  AddPiece(details, "Cristal", meshes->glass, SharedMaterial(Finish::kGlass));
  MeshRenderer& mirrors = AddPiece(details, "RetrovisoresLOW", meshes->mirrors, SharedMaterial(Finish::kMirror), false);
  mirrors.receives_shadows = false;
  car.cockpit.plain_mirrors = &mirrors.object();
  AddWheels(car, details, model, wheel_name);
  AddHelmet(car, details, model);
  AddTail(car, model);
  return car;
}

Object& DetailsOf(const CarModel& car) { return *car.mesh->FindChild("Elementos"); }

// Where a computer car's plainer meshes stand in, as the renderer counts distances, which the lowest graphics level
// doubles: the plain model, which only that level has, from 40 m.
constexpr float kSharpWithin = 10, kFineWithin = 24, kPlainBeyond = 80;  // m

/// Well before the driver's rules change to the far model, the near one is too small on screen to be worth drawing.
/// A few car lengths away its curves need far fewer steps.
void ShowPlainFromAfar(const CarModel& car, const CarMeshes& meshes) {
  for (const Object* part : car.near) {
    for (MeshRenderer* renderer : part->GetAllInChildren<MeshRenderer>(true)) {
      renderer->model = car.mesh;
      renderer->max_distance = kFineWithin;
    }
  }
  const auto ease = [](MeshRenderer& renderer, const MeshPtr& middle) {
    renderer.middle_mesh = middle;
    renderer.middle_distance = kSharpWithin;
  };
  ease(*car.body, meshes.middle_paint);
  ease(*DetailsOf(car).Get<MeshRenderer>(), meshes.middle_carbon);
  if (car.halo) ease(*car.halo, meshes.middle_halo);
  ease(*car.helmet_shell, meshes.middle_helmet);
  for (const WheelModel& wheel : car.wheels) {
    ease(*wheel.tyre, meshes.middle_tyre);
    ease(*wheel.tyre->object().FindChild("Llanta")->Get<MeshRenderer>(), meshes.middle_rim);
  }
  car.body->distant_mesh = meshes.far_paint;
  DetailsOf(car).Get<MeshRenderer>()->distant_mesh = meshes.far_carbon;
  auto& shadow = *car.shadow->Get<MeshRenderer>();
  shadow.model = car.mesh;
  shadow.max_distance = kFineWithin;
  shadow.distant_mesh = meshes.far_contact_shadow;
}

/// From 40 m, a little beyond where the driver's rules show the far model, a car is a few dozen pixels across, and on
/// the lowest graphics level a plainer model still stands in for the far one. Its pieces change together, with its
/// contact shadow.
void ShowPlainerStillFromAfar(const CarModel& car, const CarMeshes& meshes) {
  const auto plain_beyond = [&](MeshRenderer& renderer, const MeshPtr& plain) {
    renderer.model = car.mesh;
    renderer.max_distance = kPlainBeyond;
    renderer.distant_mesh = plain;
  };
  plain_beyond(*car.far[0]->Get<MeshRenderer>(), meshes.plain_paint);
  plain_beyond(*car.far[1]->Get<MeshRenderer>(), meshes.plain_carbon);
  auto& shadow = *car.shadow->Get<MeshRenderer>();
  shadow.middle_mesh = std::exchange(shadow.distant_mesh, meshes.plain_contact_shadow);
  shadow.middle_distance = std::exchange(shadow.max_distance, kPlainBeyond);
}

}  // namespace

MeshRenderer& AddPiece(Object& parent, std::string name, MeshPtr mesh, MaterialPtr material, bool casts_shadows) {
  auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(std::move(mesh), std::move(material));
  renderer.casts_shadows = casts_shadows;
  return renderer;
}

CarModel AddPlayerModel(Object& object, int model, Grain grain) {
  CarModel car = AddModel(object, model, "Halo", "MeshRuedaMonoplaza");
  AddControls(car.cockpit, DetailsOf(car), model, grain);
  if (!DesignOf(model).closed()) AddDisplay(car.cockpit);
  AddLiveMirrors(car.cockpit, DetailsOf(car), model);
  AddViewPoints(car.cockpit, object, model);
  CutForViewPoints(car, model, grain);
  return car;
}

CarModel AddComputerModel(Object& object, int model, Afar afar) {
  const auto meshes = MeshesOfCar(model);
  CarModel car = AddModel(object, model, "HaloIA", "MeshRuedaIA");
  // The far model casts the shadow of the near one, wheels and halo included.
  Object& details = DetailsOf(car);
  car.body->shadow_mesh = meshes->far_paint;
  details.Get<MeshRenderer>()->shadow_mesh = meshes->far_carbon;
  for (const WheelModel& wheel : car.wheels) wheel.tyre->casts_shadows = wheel.tyre->receives_shadows = false;
  car.body->receives_shadows = false;
  car.near = {car.body->object(), details};
  if (car.halo) {
    car.halo->casts_shadows = car.halo->receives_shadows = false;
    car.near.push_back(car.halo->object());
  }
  ShowPlainFromAfar(car, *meshes);
  car.far = {AddPiece(*car.mesh, "CarroceriaLOW", meshes->far_paint, car.body->material).object(),
             AddPiece(*car.mesh, "ElementosLOW", meshes->far_carbon, SharedMaterial(Finish::kCarbon)).object()};
  for (Object* piece : car.far) piece->SetLocalPosition(kGround).SetActive(false);
  if (afar == Afar::kPlain) ShowPlainerStillFromAfar(car, *meshes);
  return car;
}

CarModel AddShowroomModel(Object& stand, int model) {
  CarModel car = AddModel(stand, model, "Halo", "MeshRueda");
  car.mesh->SetLocalPosition(-kGround);
  AddControls(car.cockpit, DetailsOf(car), model, Grain::kFine);
  car.body->material = PlayerBodyMaterial(model);
  if (car.halo) car.halo->material = PlayerHaloMaterial(model);

  if (!stand.root().GetInChildren<MaterialesCoche>(true)) {
    auto& painter = stand.root().Add<MaterialesCoche>();
    for (int i = 0; i < kNumeroModelos; ++i) {
      painter.array_materiales_carrocerias[i] = PlayerBodyMaterial(i);
      painter.array_materiales_halos[i] = PlayerHaloMaterial(i);
    }
  }
  const Piloto& player = Jugador();
  PintarCasco(*car.helmet_shell->material, player);
  PintarRopa(*car.cockpit.suit, player);
  return car;
}

}  // namespace pelvanto
