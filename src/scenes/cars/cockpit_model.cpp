#include "scenes/cars/cockpit_model.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "art/cars/car_art.hpp"
#include "art/cars/cockpit.hpp"
#include "art/figures/driver_figure.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/seen_from.hpp"
#include "platform/scene/resources.hpp"
#include "platform/ui/world_text.hpp"
#include "presentation/cockpit/efecto_movimiento_onboard.hpp"
#include "presentation/cockpit/volante_3d_player.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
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

MeshData SteeringWheel(const CarDesign& design, Grain grain) {
  if (design.closed()) return RoundWheel(kStockWheelRadius, grain);
  return design.Has(kClassicWheel) ? ClassicWheel(grain) : RacingWheel(grain);
}

ArmModel AddArm(const CockpitModel& cockpit, Object& parent, float side, float grip_radius, Grain grain) {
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
  MeshData glove = Moved(Glove(grain), -kWrist * mirror, {}, mirror);
  for (Vertex& vertex : glove.vertices) vertex.uv = glm::mix(sleeve.min, sleeve.max, Vec2(0.5f, 1));
  AddPiece(*arm.hand, "Guante", MakeMesh(glove), cockpit.suit, false);

  MeshData forearm = Forearm(grain);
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
using Seen = std::vector<std::vector<bool>>;

/// Leaves out the vertices that no triangle uses, and keeps the order of the rest.
void KeepUsedVertices(MeshData& mesh) {
  constexpr std::uint32_t kUnused = ~0u;
  std::vector<std::uint32_t> renumbered(mesh.vertices.size(), kUnused);
  for (const std::uint32_t index : mesh.indices) renumbered[index] = 0;
  std::uint32_t kept = 0;
  for (std::size_t vertex = 0; vertex < mesh.vertices.size(); ++vertex) {
    if (renumbered[vertex] == kUnused) continue;
    mesh.vertices[kept] = mesh.vertices[vertex];
    renumbered[vertex] = kept++;
  }
  mesh.vertices.resize(kept);
  for (std::uint32_t& index : mesh.indices) index = renumbered[index];
}

/// The triangles of `part`'s mesh that are `seen` and, if there is a `room`, face some point of it, in its axes.
MeshPtr CutOf(const MeshRenderer& part, const std::vector<bool>& seen, const std::optional<Bounds>& room = {}) {
  const MeshData& data = part.mesh->data();
  MeshData cut{.vertices = data.vertices, .indices = {}};
  for (std::size_t first = 0; first + 2 < data.indices.size(); first += 3) {
    const auto corner = [&](std::size_t i) { return data.vertices[data.indices[first + i]].position; };
    if (seen[first / 3] && (!room || FacesSomeOf(corner(0), corner(1), corner(2), *room)))
      cut.indices.insert(cut.indices.end(), {data.indices[first], data.indices[first + 1], data.indices[first + 2]});
  }
  KeepUsedVertices(cut);
  return MakeMesh(std::move(cut), part.mesh->section_span());
}

/// Marks in `seen` what of `parts`, as they are placed now, shows from `eye`; `to_car` takes them to the space where
/// they hide each other, which `eye` is in.
void MarkSeen(std::span<MeshRenderer* const> parts, const Mat4& to_car, std::span<const Vec3> eyes,
              std::vector<Seen>& seen, float slack = 0) {
  std::vector<MeshData> in_car(parts.size());
  std::vector<const MeshData*> meshes;
  for (std::size_t part = 0; part < parts.size(); ++part) {
    in_car[part].Append(parts[part]->mesh->data(), to_car * parts[part]->object().matrix());
    meshes.push_back(&in_car[part]);
  }
  seen.resize(eyes.size());
  for (std::size_t eye = 0; eye < eyes.size(); ++eye)
    MarkSeenFrom(meshes, eyes[eye], kSightResolution, seen[eye], slack);
}

/// For each of `parts`, a cut for each of `eyes`, which are in the world as `parts` are; `car` is the space where they
/// hide each other.
CutsOfParts CutFor(std::span<MeshRenderer* const> parts, const Mat4& car, std::span<const Vec3> eyes) {
  const Mat4 to_car = glm::inverse(car);
  std::vector<Vec3> eyes_in_car;
  for (const Vec3& eye : eyes) eyes_in_car.emplace_back(to_car * Vec4(eye, 1));
  std::vector<Seen> seen;
  MarkSeen(parts, to_car, eyes_in_car, seen);
  CutsOfParts cuts(parts.size());
  for (std::size_t eye = 0; eye < eyes.size(); ++eye) {
    for (std::size_t part = 0; part < parts.size(); ++part) {
      const Vec3 eye_in_part(glm::inverse(parts[part]->object().matrix()) * Vec4(eyes[eye], 1));
      const Bounds room{eye_in_part - kEyeRoom, eye_in_part + kEyeRoom};
      cuts[part].push_back({room, parts[part]->mesh, CutOf(*parts[part], seen[eye][part], room)});
    }
  }
  return cuts;
}

/// Puts moving parts in the place numbered `i`, or back at rest for -1.
using Posing = std::function<void(int i)>;

/// The box that holds `points`, grown by `margin` each way.
Bounds Around(std::span<const Vec3> points, const Vec3& margin) {
  Bounds box;
  for (const Vec3& point : points) box.Include(point);
  return {box.min - margin, box.max + margin};
}

/// For `part`, which `pose` puts in `poses` places, a cut for each of `eyes` (in the world) that keeps what faces the
/// eye in any of them, its box in the axes of `gate`.
std::vector<MeshRenderer::Within> CutFacing(MeshRenderer& part, Object& gate, std::span<const Vec3> eyes, int poses,
                                            const Posing& pose) {
  // Between the places tried, the eye moves by far less than this against the part.
  const Vec3 kBetween{0.01f};
  std::vector<std::vector<Vec3>> in_part(eyes.size()), in_gate(eyes.size());
  for (int i = 0; i < poses; ++i) {
    pose(i);
    for (std::size_t eye = 0; eye < eyes.size(); ++eye) {
      in_part[eye].push_back(part.object().ToLocalPoint(eyes[eye]));
      in_gate[eye].push_back(gate.ToLocalPoint(eyes[eye]));
    }
  }
  pose(-1);
  const std::vector<bool> all(part.mesh->data().indices.size() / 3, true);
  // The eye may be anywhere in the gate's box, which is placed in the part as it is at rest.
  const Mat4 gate_to_part = glm::inverse(part.object().matrix()) * gate.matrix();
  std::vector<MeshRenderer::Within> cuts;
  for (std::size_t eye = 0; eye < eyes.size(); ++eye) {
    const Bounds room = Around(in_gate[eye], kEyeRoom);
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 at = glm::mix(room.min, room.max, Vec3(corner & 1, corner >> 1 & 1, corner >> 2 & 1));
      in_part[eye].emplace_back(gate_to_part * Vec4(at, 1));
    }
    cuts.push_back({room, part.mesh, CutOf(part, all, Around(in_part[eye], kEyeRoom + kBetween)), &gate});
  }
  return cuts;
}

/// The helmet leans about the neck and shakes about its centre.
CutsOfParts CutHelmet(const CarModel& car, std::span<const Vec3> eyes) {
  const Vec3 lean = EfectoMovimientoOnboard::kInclinacionMaximaCasco + EfectoMovimientoOnboard::kVaivenCasco;
  const Vec3 shake = EfectoMovimientoOnboard::kVibracionMaximaCasco;
  // Of the lean to either side; for each, the lean forwards and the shake take their extremes.
  constexpr int kSteps = 16, kCorners = 8;
  Object &neck = *car.helmet, &shell = car.helmet_shell->object();
  const auto pose = [&](int i) {
    if (i < 0) {
      neck.SetLocalRotation({});
      shell.SetLocalRotation({});
      return;
    }
    const auto sign = [&](int bit) { return i >> bit & 1 ? 1.0f : -1.0f; };
    const int side = i / kCorners - kSteps;
    neck.SetLocalRotation(FromEuler(lean.x * sign(0), 0, lean.z * float(side) / float(kSteps)));
    shell.SetLocalRotation(FromEuler(shake.x * sign(1), 0, shake.z * sign(2)));
  };
  CutsOfParts cuts;
  for (MeshRenderer* part : {car.helmet_shell, shell.FindChild("Visera")->Get<MeshRenderer>()})
    cuts.push_back(CutFacing(*part, *car.mesh, eyes, (2 * kSteps + 1) * kCorners, pose));
  return cuts;
}

/// For each of `parts`, which `pose` puts in `poses` places, a cut for each of `eyes` (in the world) that keeps what
/// may show in any of them, each triangle grown by `slack` pixels for the places between. The cuts' boxes are in the
/// axes of `gate`, which they are given as their frame.
CutsOfParts CutSeen(std::span<MeshRenderer* const> parts, Object& gate, std::span<const Vec3> eyes, int poses,
                    const Posing& pose, float slack) {
  std::vector<Seen> seen(eyes.size());
  std::vector<std::vector<Vec3>> in_gate(eyes.size());
  std::vector<Vec3> here(eyes.size());
  for (int i = 0; i < poses; ++i) {
    pose(i);
    for (std::size_t eye = 0; eye < eyes.size(); ++eye)
      in_gate[eye].push_back(here[eye] = gate.ToLocalPoint(eyes[eye]));
    MarkSeen(parts, glm::inverse(gate.matrix()), here, seen, slack);
  }
  pose(-1);
  CutsOfParts cuts(parts.size());
  for (std::size_t eye = 0; eye < eyes.size(); ++eye) {
    const Bounds room = Around(in_gate[eye], kEyeRoom);
    for (std::size_t part = 0; part < parts.size(); ++part)
      cuts[part].push_back({room, parts[part]->mesh, CutOf(*parts[part], seen[eye][part]), &gate});
  }
  return cuts;
}

/// The wheel and the gloves turn together, at most `lock` degrees either way; the wheel shakes a little against the
/// gloves, which keep their place on it.
CutsOfParts CutSteering(const CarModel& car, std::span<const Vec3> eyes, float lock) {
  // From one turn tried to the next, what hides and what is hidden on the wheel shift against each other by about
  // three pixels, and the shake moves a glove by five against its grip.
  constexpr float kStep = 8, kSlack = 9;  // degrees, pixels
  const CockpitModel& cockpit = car.cockpit;
  std::vector<MeshRenderer*> parts{cockpit.wheel_vibration->Get<MeshRenderer>()};
  for (const ArmModel& arm : cockpit.arms) parts.push_back(arm.hand->FindChild("Guante")->Get<MeshRenderer>());
  const int steps = int(std::ceil(lock / kStep));
  const auto turn = [&](int i) {
    const float degrees = i < 0 ? 0 : lock * float(i - steps) / float(steps);
    cockpit.steering_wheel->SetLocalRotation(AngleAxis(-degrees, kForward));
  };
  return CutSeen(parts, *car.mesh, eyes, 2 * steps + 1, turn, kSlack);
}

/// From anywhere inboard of them, as the cockpit's points are, the front wheels show only their tyres and the inner
/// faces of their rims. The boxes round the eyes lie in the car's axes, in which the wheels steer, spin and ride; a
/// wheel torn off the car leaves them behind.
void SeeFrontWheelsPlainer(const CarModel& car, std::span<const Vec3> eyes, int model) {
  const auto meshes = MeshesOfCar(model);
  for (int i = 0; i < kNumeroRuedas; ++i) {
    if (!EsDelantera(i)) continue;
    MeshRenderer &tyre = *car.wheels[i].tyre, &rim = *tyre.object().FindChild("Llanta")->Get<MeshRenderer>();
    for (const Vec3& eye : eyes) {
      const Vec3 in_car = car.mesh->ToLocalPoint(eye);
      const Bounds room{in_car - kEyeRoom, in_car + kEyeRoom};
      tyre.seen_within.push_back({room, meshes->tyre, meshes->inboard_tyre, car.mesh});
      rim.seen_within.push_back({room, meshes->rim, meshes->inboard_rim, car.mesh});
    }
  }
}

/// What moves in the car, in the order of CutMoving's cuts, each with the gate that its cuts' boxes are in.
std::vector<std::pair<MeshRenderer*, Object*>> MovingParts(const CarModel& car) {
  std::vector<std::pair<MeshRenderer*, Object*>> parts{{car.cockpit.wheel_vibration->Get<MeshRenderer>(), car.mesh}};
  for (const ArmModel& arm : car.cockpit.arms)
    parts.emplace_back(arm.hand->FindChild("Guante")->Get<MeshRenderer>(), car.mesh);
  parts.emplace_back(car.helmet_shell, car.mesh);
  parts.emplace_back(car.helmet_shell->object().FindChild("Visera")->Get<MeshRenderer>(), car.mesh);
  return parts;
}

/// `cuts`, made for the first car of a model, for `part` of a later one: each car builds its pieces anew, the same for
/// the same model and grain, and a cut is only drawn while the piece shows the mesh it was made from.
std::vector<MeshRenderer::Within> Rebased(std::vector<MeshRenderer::Within> cuts, const MeshRenderer& part) {
  for (MeshRenderer::Within& within : cuts) within.whole = part.mesh;
  return cuts;
}

/// Cuts what moves in the car for all the places it may take.
CutsOfParts CutMoving(const CarModel& car, std::span<const Vec3> eyes, int model) {
  const float lock = (DesignOf(model).closed() ? Volante3DPlayer::kGiroMaximoNascar : Volante3DPlayer::kGiroMaximo) +
                     EfectoMovimientoOnboard::kVibracionMaximaVolante;
  CutsOfParts cuts = CutSteering(car, eyes, lock);
  std::ranges::move(CutHelmet(car, eyes), std::back_inserter(cuts));
  return cuts;
}

}  // namespace

Grain SavedGrain() { return SavedLevelIsLowest() ? Grain::kPlain : Grain::kFine; }

void AddControls(CockpitModel& cockpit, Object& parent, int model, Grain grain) {
  const bool closed = DesignOf(model).closed();
  const DrivingPosition& seat = SeatOf(DesignOf(model));
  const Vec3 wheel = seat.wheel;
  cockpit.suit = MakeSuitMaterial();
  cockpit.steering_wheel =
      &parent.AddChild(closed ? "VolanteNascarPlayer" : "VolanteMonoplazaPlayer").SetLocalPosition(wheel);
  cockpit.wheel_vibration =
      &AddPiece(*cockpit.steering_wheel, "Volante", MakeMesh(SteeringWheel(DesignOf(model), grain)),
                SharedMaterial(Finish::kWheelFace), false)
           .object();
  const float grip_radius = closed ? kStockWheelRadius : kGripRadius;
  cockpit.arms = {AddArm(cockpit, parent, 1, grip_radius, grain), AddArm(cockpit, parent, -1, grip_radius, grain)};
  Object& dial = AddDial(cockpit, parent, seat.dial, seat.dial_radius);
  if (closed) return AddLampsToDial(cockpit, dial);

  for (int i = 0; i < kShiftLights; ++i)
    cockpit.shift_lights[i] = &AddShiftLight(*cockpit.wheel_vibration, ShiftLight(i, grain));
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

void CutForViewPoints(const CarModel& car, int model, Grain grain) {
  const CockpitModel& cockpit = car.cockpit;
  const Object& details = *car.mesh->FindChild("Elementos");
  std::vector<MeshRenderer*> fixed{car.body, car.halo, details.Get<MeshRenderer>(),
                                   details.FindChild("Metal")->Get<MeshRenderer>(),
                                   details.FindChild("Tacometro")->Get<MeshRenderer>()};
  std::erase(fixed, nullptr);
  std::vector<Vec3> eyes;
  for (std::size_t view = kFirstCockpitView; view < cockpit.view_points.size(); ++view) {
    const Vec3 eye = cockpit.view_points[view]->position();
    if (std::ranges::find(eyes, eye) == eyes.end()) eyes.push_back(eye);
  }
  const auto cuts = Resources::Cached<CutsOfParts>(fmt::format("cars/cockpit_cuts_{}", model), [&] {
    return std::make_shared<CutsOfParts>(CutFor(fixed, car.mesh->matrix(), eyes));
  });
  for (std::size_t part = 0; part < fixed.size(); ++part)
    fixed[part]->seen_within = Rebased((*cuts)[part], *fixed[part]);

  const auto moving_cuts =
      Resources::Cached<CutsOfParts>(fmt::format("cars/cockpit_moving_cuts_{}_{}", model, int(grain)),
                                     [&] { return std::make_shared<CutsOfParts>(CutMoving(car, eyes, model)); });
  for (std::size_t i = 0; const auto& [part, gate] : MovingParts(car)) {
    part->seen_within = Rebased((*moving_cuts)[i++], *part);
    for (MeshRenderer::Within& within : part->seen_within) within.frame = gate;
  }
  if (grain == Grain::kPlain) SeeFrontWheelsPlainer(car, eyes, model);
}

}  // namespace pelvanto
