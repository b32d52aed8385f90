/*
 * Builds the meshes, materials and pictures of the cars and registers them with Resources by path.
 * BuildMeshes turns one design into bodies at four levels of detail, with wheels, helmets, mirrors
 * and shadows to match, and MeshesOfCar caches the result for each model. Materials come in two
 * kinds: SharedMaterial hands out one cached material for each finish, while the Make functions
 * build a new one for parts that differ from car to car. RegisterCarArt has to run before the
 * player's materials are loaded by path.
 */
#include "art/cars/car_art.hpp"

#include <fmt/core.h>

#include "art/cars/cockpit.hpp"
#include "art/cars/livery.hpp"
#include "art/cars/wheel.hpp"
#include "art/figures/driver_figure.hpp"
#include "art/figures/helmet.hpp"
#include "art/team_art.hpp"
#include "platform/scene/resources.hpp"

namespace pelvanto {
namespace {

constexpr int kComputerCars = 21;
// Of each pool of the contact shadow; from where the far model stands in, its soft edge hides the corners of fewer,
// and from where the plain one does, a pool is a soft rectangle.
constexpr int kShadowSides = 12, kFarShadowSides = 8, kPlainShadowSides = 4;

// Registration and loading both build the path here, so the two cannot drift apart.
std::string BodyPath(int model) { return fmt::format("MaterialesPlayer/MaterialCarroceriaPlayerCoche_{}", model); }
std::string HaloPath(int model) {
  return fmt::format("MaterialesPlayer/MaterialesHaloPlayer/MaterialHaloPlayerCoche_{}", model);
}

/// The picture is a camera's that looks backwards, so it is turned over; each of a pair shows its own side.
MeshData MirrorGlass(const CarDesign& design) {
  const DrivingPosition& seat = SeatOf(design);
  const Vec2 half = seat.mirror_size / 2.0f;
  const MeshData glass = Moved(Plate({-half, {-half.x, half.y}, half, {half.x, -half.y}}, 0.002f, 0.018f), seat.mirror);
  MeshData mesh = glass;
  if (!design.closed()) mesh.Append(Mirrored(glass));
  for (Vertex& vertex : mesh.vertices) {
    // A closed car has a single mirror, treated as the right one whatever its x. Otherwise the
    // sign of x tells the two apart.
    const float side = design.closed() || vertex.position.x > 0 ? 1 : -1;
    // From -0.5 to 0.5 across the glass, measured from the centre of its own mirror.
    const Vec2 place = (Vec2(vertex.position) - Vec2(seat.mirror.x * side, seat.mirror.y)) / seat.mirror_size;
    vertex.normal = kUp;  // Lit like the land that it shows.
    // The minus signs turn the picture over on both axes. A closed car's mirror shows all of it.
    // Of a pair, the right one covers 0 to 0.6 across (0.5 - 0.2, give or take 0.3) and the left
    // one 0.4 to 1, so they overlap in the middle; both cover 0.15 to 0.85 in height.
    vertex.uv = design.closed() ? 0.5f - place : 0.5f - Vec2(0.2f * side, 0) - place * Vec2(0.6f, 0.7f);
  }
  return mesh;
}

/// Soft pools of dark under the body and each tyre, in vertex alpha, each with that many `sides`.
MeshData ContactShadow(const CarDesign& design, int sides) {
  MeshData mesh;
  // A fan of even darkness out to `core`, its half size, and around it a band `blur` wide that
  // fades to nothing. With 12 sides that is 27 vertices and 36 triangles.
  const auto pool = [&](Vec2 centre, Vec2 core, float blur, float dark) {
    const auto add = [&](Vec2 offset, float alpha) {
      return mesh.Add({.position = {centre.x + offset.x, 0.012f, centre.y + offset.y},
                       .color = Rgba::From(kBlack.WithAlpha(alpha))});
    };
    const std::uint32_t hub = add({}, dark);
    // One step more than there are sides: the last pair lies on the first and closes the ring.
    for (int j = 0; j <= sides; ++j) {
      // The half step puts the corners of a four-sided pool on the diagonals, at 45 degrees and so
      // on, which makes it a rectangle along the car and not a diamond.
      const Vec2 out = Squircle(2 * kPi * (float(j) + 0.5f) / float(sides), 3.5f);
      // Each step adds inner and then outer, so the same vertex of the step before is always two
      // indices back. Adding anything between them would break the triangles below.
      const std::uint32_t inner = add(out * core, dark), outer = add(out * (core + blur), 0);
      if (j == 0) continue;
      mesh.AddTriangle(hub, inner - 2, inner);
      mesh.AddQuad(inner - 2, outer - 2, outer, inner);
    }
  };
  if (design.closed()) {
    pool({}, {0.85f, 2.3f}, 0.4f, 0.75f);
  } else {
    // The main pool reaches from z = -1.8 to 0.9 before its blur, and is narrower for a car
    // without pods. The second, fainter one lies under the nose, from 1.05 to 2.35.
    pool({0, -0.45f}, {design.pod.empty() ? 0.25f : 0.62f, 1.35f}, 0.42f, 0.68f);
    pool({0, 1.7f}, {0.2f, 0.65f}, 0.4f, 0.3f);
  }
  for (const float x : {kHalfTrack, -kHalfTrack}) {
    pool({x, kAxleZ}, {design.wheels.front_width / 2, 0.14f}, 0.2f, 0.65f);
    pool({x, -kAxleZ}, {design.wheels.rear_width / 2, 0.14f}, 0.2f, 0.65f);
  }
  return mesh;
}

CarMeshes BuildMeshes(const CarDesign& design) {
  // The far and plain bodies already have their wheels in the carbon, so separate tyres and rims
  // are built only for the closer views.
  Bodywork near = BuildBodywork(design, Detail::kNear), middle = BuildBodywork(design, Detail::kMiddle),
           far = BuildBodywork(design, Detail::kFar), plain = BuildBodywork(design, Detail::kPlain);
  // Moves the data out, so each part can be taken only once. The exhaust and rain light are plain
  // positions and are still there to copy at the end.
  const auto take = [](MeshData& mesh) { return MakeMesh(std::move(mesh)); };
  // Seen from the cockpit, much of the body is behind or beside the eye, and is left out piece by piece.
  constexpr float kFromWithin = 0.5f;  // m across each piece
  const auto cut = [](MeshData& mesh) { return MakeMesh(std::move(mesh), kFromWithin); };
  return {.paint = cut(near.paint),
          .carbon = cut(near.carbon),
          .metal = take(near.metal),
          .halo = cut(near.halo),
          .glass = take(near.glass),
          .far_paint = take(far.paint),
          .far_carbon = take(far.carbon),
          .tyre = MakeMesh(TyreMesh(design.wheels)),
          .rim = MakeMesh(RimMesh(design.wheels)),
          .helmet = MakeMesh(HelmetShell()),
          .visor = MakeMesh(HelmetVisor()),
          .middle_paint = take(middle.paint),
          .middle_carbon = take(middle.carbon),
          .middle_halo = take(middle.halo),
          // Ten metres away a wheel is some 60 pixels across, and a helmet half that.
          .middle_tyre = MakeMesh(TyreMesh(design.wheels, 12)),
          .middle_rim = MakeMesh(RimMesh(design.wheels, 8)),
          .middle_helmet = MakeMesh(HelmetShell(8)),
          .inboard_tyre = MakeMesh(TyreMesh(design.wheels, kInboardTyreSides)),
          .inboard_rim = MakeMesh(RimSeenFromInboard(design.wheels)),
          .plain_paint = take(plain.paint),
          .plain_carbon = take(plain.carbon),
          .mirrors = MakeMesh(MirrorGlass(design)),
          .contact_shadow = MakeMesh(ContactShadow(design, kShadowSides)),
          .far_contact_shadow = MakeMesh(ContactShadow(design, kFarShadowSides)),
          .plain_contact_shadow = MakeMesh(ContactShadow(design, kPlainShadowSides)),
          .exhaust = near.exhaust,
          .rain_light = near.rain_light};
}

MaterialPtr Polished(Shading shading, Color color, float glossiness, float metallic = 0, TexturePtr texture = nullptr) {
  MaterialPtr material = MakeMaterial(shading, color, std::move(texture));
  material->Set(property::kGlossiness, glossiness);
  material->Set(property::kMetallic, metallic);
  return material;
}

// Changes the material it is given and returns that same one, so it must not be passed a shared
// one.
MaterialPtr Blended(MaterialPtr material, int decal_level) {
  material->blend = Blend::kAlpha;
  material->decal_level = decal_level;
  return material;
}

// Finishes with a picture of their own keep a white or grey colour, and the picture does not
// repeat at its edges. The lamp, like any value without a case, gets a plain unlit material.
MaterialPtr MakeFinish(Finish finish) {
  constexpr int kOverRoadPaint = 4;
  const auto picture = [](const char* name, Bitmap (*paint)()) {
    return Texture::Painted(name, paint, {.repeat = false});
  };
  switch (finish) {
    case Finish::kCarbon: return Polished(Shading::kLit, Color::Hex(0x232326), 0.42f);
    case Finish::kMetal: return Polished(Shading::kLit, kWhite.Scaled(0.8f), 0.74f, 0.7f);
    case Finish::kVisor: return Polished(Shading::kPaint, Color::Hex(0x10141E), 0.92f, 1);
    case Finish::kLeather: return Polished(Shading::kLit, kWhite, 0.25f);
    case Finish::kGlass: return Blended(Polished(Shading::kLit, Color::Hex(0x0C1218, 0.72f), 0.93f), 0);
    case Finish::kContactShadow: return Blended(MakeMaterial(Shading::kUnlit), kOverRoadPaint);
    case Finish::kMirror:
      // It takes the light of the sky behind, so that it darkens at night and greys in the rain.
      return Polished(Shading::kLit, kWhite, 0.97f, 1, picture("cars/mirror", PaintMirror));
    case Finish::kWheelFace: return Polished(Shading::kLit, kWhite, 0.3f, 0, picture("cars/wheel", PaintWheelFace));
    case Finish::kDial: return MakeMaterial(Shading::kUnlit, kWhite.Scaled(0.85f), picture("cars/dial", PaintDial));
    case Finish::kLamp: break;
  }
  return MakeMaterial(Shading::kUnlit);
}

void RegisterPicture(const std::string& path, const Texture::Painter& paint) {
  // Captures by value, because the painter arrives by reference and the registered function
  // outlives this call. The path serves both as the key and as the texture's name.
  Resources::Register<Texture>(path, [=] { return Texture::Painted(path, paint, {.repeat = false}); });
}

void RegisterColor(std::string_view name, int team, std::uint32_t color) {
  // Only the number is kept in the function; `name` is a view and is used up here, in the path.
  Resources::Register<Color>(fmt::format("ColoresEquipos/{}_{}", name, team),
                             [=] { return std::make_shared<Color>(Color::Hex(color)); });
}

}  // namespace

// The cache key holds nothing but the model number, so a design must not depend on anything else.
// The builder refers to `model` by reference and is good only during this call.
std::shared_ptr<const CarMeshes> MeshesOfCar(int model) {
  return Resources::Cached<CarMeshes>(fmt::format("cars/model_{}", model),
                                      [&] { return std::make_shared<CarMeshes>(BuildMeshes(DesignOf(model))); });
}

// Everything with the same finish gets the same material, so a property set on it for one car
// would show on the others.
MaterialPtr SharedMaterial(Finish finish) {
  return Resources::Cached<Material>(fmt::format("cars/finish_{}", int(finish)), [&] { return MakeFinish(finish); });
}

// Starts black and without a picture; a livery has to be set on it by whoever uses it.
MaterialPtr MakeBodyMaterial() { return Polished(Shading::kPaint, kBlack, 0.9f, 0.25f); }

MaterialPtr MakeHelmetMaterial() { return Polished(Shading::kPaint, kWhite, 0.9f); }
MaterialPtr MakeSuitMaterial() { return Polished(Shading::kPaint, kWhite, 0.1f); }
MaterialPtr MakeTyreMaterial(int compound) { return Polished(Shading::kLit, kWhite, 0.4f, 0, TyreTexture(compound)); }

MaterialPtr PlayerBodyMaterial(int model) { return Resources::Load<Material>(BodyPath(model)); }
// Registered only for designs with a halo, so ask for no other model.
MaterialPtr PlayerHaloMaterial(int model) { return Resources::Load<Material>(HaloPath(model)); }

void RegisterCarArt() {
  for (int model = 0; model < kCarDesigns; ++model) {
    // The model is captured by value, since the loop variable is gone by the time a registered
    // function may run.
    RegisterPicture(fmt::format("TexturasCochesLibreas/TexturaCoche_{}", model),
                    [model] { return PaintLivery(DesignOf(model)); });
    Resources::Register<Material>(BodyPath(model), MakeBodyMaterial);
    if (DesignOf(model).Has(kHalo)) Resources::Register<Material>(HaloPath(model), MakeBodyMaterial);
  }
  // These two halo pictures differ only in the flag passed to the painter.
  RegisterPicture("TexturasHalos/TexturaHaloCoche_6", [] { return PaintHaloLivery(false); });
  RegisterPicture("TexturasHalos/TexturaHaloCoche_11", [] { return PaintHaloLivery(true); });
  RegisterPicture("TexturaRopaPredeterminada/TexturaRopa", PaintSuit);
  RegisterPicture("TexturaCascoPredeterminada/TexturaCasco", PaintHelmet);

  // The number of teams follows from the colour table, so a new row there also gets its two
  // colours and its halo material here.
  for (int team = 0; team < int(kTeamColors.size()); ++team) {
    RegisterColor("Principal", team, kTeamColors[team].main);
    RegisterColor("Acento", team, kTeamColors[team].accent);
    Resources::Register<Material>(fmt::format("MaterialesIA/MaterialesHaloIA/MaterialHaloIA_{}", team),
                                  MakeBodyMaterial);
  }
  for (int car = 0; car < kComputerCars; ++car) {
    // For car 0 and the first stem this gives MaterialesIA/MaterialesCarrocerias/MatIA_0; the cars
    // run from 0 to 20.
    const auto path = [&](std::string_view stem) { return fmt::format("MaterialesIA/{}_{}", stem, car); };
    Resources::Register<Material>(path("MaterialesCarrocerias/MatIA"), MakeBodyMaterial);
    Resources::Register<Material>(path("MaterialesCascoIA/MaterialCascoIA"), MakeHelmetMaterial);
    // All the computer's cars start on the last compound, whose index is one less than the count.
    Resources::Register<Material>(path("MaterialesNeumaticosIA/MaterialNeumaticosIAGlossiness"),
                                  [] { return MakeTyreMaterial(kTyreCompounds - 1); });
  }
}

}  // namespace pelvanto
