#include "scenes/cars/cockpit_model.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "art/cars/car_art.hpp"
#include "art/cars/cockpit.hpp"
#include "art/figures/driver_figure.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/seen_from.hpp"
#include "platform/scene/resources.hpp"
#include "platform/ui/world_text.hpp"
#include "scenes/cars/chassis.hpp"
#include "scenes/race/race_cameras.hpp"

namespace pelvanto {
namespace {

/// In the art's axes, looking `pitch` degrees down.
struct ViewPoint {
  Vec3 at;
  float pitch;
};

struct Views {
  Vec3 chase;
  std::array<ViewPoint, 3> cockpit;
};

// Over the driver's head, on the airbox, and through the visor.
const Views kOpenViews{{0, 1.15f, -0.1f}, {{{{0, 0.945f, -0.03f}, 11}, {{0, 1.2f, -0.42f}, 11}, {{0, 0.775f, 0}, 4}}}};
const ViewPoint kStockCarEye{{-0.36f, 1.09f, -0.32f}, 6};
const Views kClosedViews{{0, 1.5f, -0.5f}, {kStockCarEye, kStockCarEye, kStockCarEye}};

constexpr float kStockWheelRadius = 0.165f;

constexpr std::size_t kFirstCockpitView = 2;
// A cut is drawn while the eye is this near its point: the camera shakes up and down at speed, by a millimetre at most,
// and the rest is for the rounding far from the world's origin.
const Vec3 kEyeRoom{0.0005f, 0.0015f, 0.0005f};
// The sides of the cube that the bodywork is drawn on to find what an eye sees, in pixels: about as fine as the
// screen's at 720 lines, which the margin that each triangle is given makes up for at finer ones.
constexpr int kSightResolution = 1024;

MeshData SteeringWheel(const CarDesign& design) {
  if (design.closed()) return RoundWheel(kStockWheelRadius);
  return design.Has(kClassicWheel) ? ClassicWheel() : RacingWheel();
}

ArmModel AddArm(const CockpitModel& cockpit, Object& parent, float side, float grip_radius) {
  const Vec3 mirror(side, 1, 1), grip(grip_radius * side, 0.008f, 0);
  ArmModel arm;
  arm.grip = &cockpit.wheel_vibration->AddChild("PuntoAgarre").SetLocalPosition(grip);
  const Vec3 beyond = kForward * 0.05f;
  const Quat about_turn = AngleAxis(180, kUp);
  arm.pivot =
      &cockpit.wheel_vibration->AddChild("PuntoGiroMano").SetLocalPosition(grip + beyond).SetLocalRotation(about_turn);
  arm.hand = &arm.pivot->AddChild("Mano")
                  .SetLocalPosition(about_turn * (kWrist * mirror - beyond))
                  .SetLocalRotation(about_turn);
  // The forearm is the lower part of the suit's sleeve, and the glove takes the colour of its end.
  UvRect sleeve = SuitRect(side > 0 ? SuitPiece::kRightArm : SuitPiece::kLeftArm);
  sleeve.min.y = Lerp(sleeve.min.y, sleeve.max.y, 0.3f);
  sleeve.max.y = Lerp(sleeve.min.y, sleeve.max.y, 0.9f);
  MeshData glove = Moved(Glove(), -kWrist * mirror, {}, mirror);
  for (Vertex& vertex : glove.vertices) vertex.uv = glm::mix(sleeve.min, sleeve.max, Vec2(0.5f, 1));
  AddPiece(*arm.hand, "Guante", MakeMesh(glove), cockpit.suit, false);

  MeshData forearm = Forearm();
  for (Vertex& vertex : forearm.vertices) std::swap(vertex.uv.x, vertex.uv.y);
  const Vec3 reach = Normalized(Vec3(-0.04f, 0.42f, 1) * mirror);
  const Vec3 wrist = cockpit.steering_wheel->local_position() + grip + kWrist * mirror;
  arm.elbow = &AddPiece(parent, "Antebrazo", MakeMesh(Fitted(forearm, sleeve)), cockpit.suit, false).object();
  arm.elbow->SetLocalPosition(wrist - reach * kForearmLength).SetLocalRotation(LookRotation(reach));
  return arm;
}

MeshRenderer& AddShiftLight(Object& parent, MeshData lamps) {
  MeshRenderer& light = AddPiece(parent, "LuzRPM", MakeMesh(std::move(lamps)), SharedMaterial(Finish::kLamp), false);
  light.SetEnabled(false);
  return light;
}

Object& AddDial(CockpitModel& cockpit, Object& parent, const Vec3& at, float radius) {
  Object& dial = AddPiece(parent, "Tacometro", MakeMesh(Dial()), SharedMaterial(Finish::kDial), false).object();
  dial.SetLocalPosition(at).SetLocalScale(Vec3(radius));
  cockpit.needle = &AddPiece(dial, "Aguja", MakeMesh(Needle()), SharedMaterial(Finish::kLamp), false).object();
  cockpit.needle->SetLocalPosition(kForward * -0.04f).SetLocalRotation(FromEuler(0, 0, kDialRest));
  return dial;
}

void AddLampsToDial(CockpitModel& cockpit, Object& dial) {
  constexpr std::array<std::uint32_t, kShiftLights> kLampColors{0x32E650, 0xFFC81E, 0xFF2A1E};
  for (int i = 0; i < kShiftLights; ++i) {
    const MeshData lamp =
        Tinted(Pebble({0.3f * float(i - 1), -0.55f, -0.02f}, {0.11f, 0.11f, 0.04f}, 2, 10), Color::Hex(kLampColors[i]));
    cockpit.shift_lights[i] = &AddShiftLight(dial, lamp);
  }
}

using CutsOfParts = std::vector<std::vector<MeshRenderer::Within>>;

/// For each of `parts`, a cut for each of `eyes`, which are in the world as `parts` are; `car` is the space where they
/// hide each other.
CutsOfParts CutFor(std::span<MeshRenderer* const> parts, const Mat4& car, std::span<const Vec3> eyes) {
  const Mat4 to_car = glm::inverse(car);
  std::vector<MeshData> in_car(parts.size());
  std::vector<const MeshData*> meshes;
  for (std::size_t part = 0; part < parts.size(); ++part) {
    in_car[part].Append(parts[part]->mesh->data(), to_car * parts[part]->object().matrix());
    meshes.push_back(&in_car[part]);
  }
  CutsOfParts cuts(parts.size());
  for (const Vec3& eye : eyes) {
    std::vector<std::vector<bool>> seen;
    MarkSeenFrom(meshes, Vec3(to_car * Vec4(eye, 1)), kSightResolution, seen);
    for (std::size_t part = 0; part < parts.size(); ++part) {
      const MeshPtr& whole = parts[part]->mesh;
      const Vec3 eye_in_part(glm::inverse(parts[part]->object().matrix()) * Vec4(eye, 1));
      const Bounds room{eye_in_part - kEyeRoom, eye_in_part + kEyeRoom};
      const MeshData& data = whole->data();
      MeshData cut{.vertices = data.vertices, .indices = {}};
      for (std::size_t first = 0; first + 2 < data.indices.size(); first += 3) {
        const auto corner = [&](std::size_t i) { return data.vertices[data.indices[first + i]].position; };
        if (seen[part][first / 3] && FacesSomeOf(corner(0), corner(1), corner(2), room)) {
          cut.indices.insert(cut.indices.end(),
                             {data.indices[first], data.indices[first + 1], data.indices[first + 2]});
        }
      }
      cuts[part].push_back({room, whole, MakeMesh(std::move(cut), whole->section_span())});
    }
  }
  return cuts;
}

}  // namespace

void AddControls(CockpitModel& cockpit, Object& parent, int model) {
  const bool closed = DesignOf(model).closed();
  const DrivingPosition& seat = SeatOf(DesignOf(model));
  const Vec3 wheel = seat.wheel;
  cockpit.suit = MakeSuitMaterial();
  cockpit.steering_wheel =
      &parent.AddChild(closed ? "VolanteNascarPlayer" : "VolanteMonoplazaPlayer").SetLocalPosition(wheel);
  cockpit.wheel_vibration = &AddPiece(*cockpit.steering_wheel, "Volante", MakeMesh(SteeringWheel(DesignOf(model))),
                                      SharedMaterial(Finish::kWheelFace), false)
                                 .object();
  const float grip_radius = closed ? kStockWheelRadius : kGripRadius;
  cockpit.arms = {AddArm(cockpit, parent, 1, grip_radius), AddArm(cockpit, parent, -1, grip_radius)};
  Object& dial = AddDial(cockpit, parent, seat.dial, seat.dial_radius);
  if (closed) return AddLampsToDial(cockpit, dial);

  for (int i = 0; i < kShiftLights; ++i)
    cockpit.shift_lights[i] = &AddShiftLight(*cockpit.wheel_vibration, ShiftLight(i));
}

void AddDisplay(CockpitModel& cockpit) {
  const auto add = [&](const char* name, Vec2 at, float size, Color color, const char* text) {
    auto& figure = cockpit.wheel_vibration->AddChild(name).SetLocalPosition({at, -0.014f}).Add<WorldText>();
    figure.font_size = size;
    figure.color = color;
    figure.SetText(text);
  };
  add("DatosVolante_Velocidad", {-0.02f, 0.027f}, 0.036f, kWhite, "0");
  add("DatosVolante_Marcha", {0.032f, 0.021f}, 0.058f, Color::Hex(0xFFD21E), "1");
}

void AddLiveMirrors(CockpitModel& cockpit, Object& parent, int model) {
  const TexturePtr picture = Texture::Target("cars/mirrors", {512, 144});
  cockpit.live_mirrors = &AddPiece(parent, "RetrovisoresHIGH", MeshesOfCar(model)->mirrors,
                                   MakeMaterial(Shading::kUnlit, kWhite, picture), false)
                              .object()
                              .SetActive(false);
  cockpit.mirror_camera = &parent.AddChild("CamaraRetrovisores").SetActive(false);
  auto& camera =
      cockpit.mirror_camera->SetLocalPosition({0, 0.95f, -2.55f}).SetLocalRotation(FromEuler(0, 180, 0)).Add<Camera>();
  camera.target = picture;
  camera.order = -1;
  camera.field_of_view = 24;
  camera.far_plane = 400;
  camera.layers = ~MaskOf(kMiniMapLayer);
}

void AddViewPoints(CockpitModel& cockpit, Object& car, int model) {
  const CarDesign& design = DesignOf(model);
  Views views = design.closed() ? kClosedViews : kOpenViews;
  if (!design.airbox.empty())
    views.cockpit[1].at.y = std::max(views.cockpit[1].at.y, design.airbox.At(-0.42f).top + 0.08f);

  Object& points = car.AddChild("ObjetivosCamaras").SetLocalPosition(kUp * -kCarOriginHeight);
  const auto add = [&](std::string name, const Vec3& at, const Quat& rotation = {}) {
    return &points.AddChild(std::move(name)).SetLocalPosition(at).SetLocalRotation(rotation);
  };
  cockpit.view_points[0] = cockpit.view_points[1] = add("ObjetivoCamaraExterior", views.chase);
  for (int i = 0; i < 3; ++i) {
    cockpit.view_points[kFirstCockpitView + i] =
        add(fmt::format("ObjetivoCamaraCabina_{}", i), views.cockpit[i].at, FromEuler(views.cockpit[i].pitch, 0, 0));
  }
  add("ObjetivoCamaraRetrovisor", {0, design.closed() ? 1.55f : 1.35f, -0.9f}, FromEuler(6, 180, 0));
}

void CutForViewPoints(const CarModel& car, int model) {
  const Object& details = *car.mesh->FindChild("Elementos");
  std::vector<MeshRenderer*> fixed{car.body, car.halo, details.Get<MeshRenderer>(),
                                   details.FindChild("Metal")->Get<MeshRenderer>()};
  std::erase(fixed, nullptr);
  std::vector<Vec3> eyes;
  for (std::size_t view = kFirstCockpitView; view < car.cockpit.view_points.size(); ++view) {
    const Vec3 eye = car.cockpit.view_points[view]->position();
    if (std::ranges::find(eyes, eye) == eyes.end()) eyes.push_back(eye);
  }
  const auto cuts = Resources::Cached<CutsOfParts>(fmt::format("cars/cockpit_cuts_{}", model), [&] {
    return std::make_shared<CutsOfParts>(CutFor(fixed, car.mesh->matrix(), eyes));
  });
  for (std::size_t part = 0; part < fixed.size(); ++part) fixed[part]->seen_within = (*cuts)[part];
}

}  // namespace pelvanto
