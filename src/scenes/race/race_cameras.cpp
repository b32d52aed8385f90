/*
 * Builds the cameras of a race and the mini-map. Each race camera is a rig with a child eye, so
 * that a component on the rig can move it while others work on the eye. The mini-map is real
 * geometry about a kilometre above the circuit: ribbons for the roads, a marker for each driver,
 * and a camera hung over the player's marker that looks straight down. A layer of its own keeps
 * the two views apart, since the race cameras leave it out and the map's camera draws nothing
 * else.
 */
#include "scenes/race/race_cameras.hpp"

#include "art/circuit/circuit_layout.hpp"
#include "art/sculptor.hpp"
#include "art/team_art.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/post_processing.hpp"
#include "platform/scene/world.hpp"
#include "presentation/cameras/control_camara_acelerometro.hpp"
#include "presentation/cameras/gestion_fov.hpp"
#include "presentation/cameras/seguidores.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "presentation/tools/utilidades.hpp"
#include "race/hud/mini_map.hpp"
#include "scenes/kit/theme.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr float kHorizon = 7000;  // m

// The mini-map is a flat drawing high above the circuit. These are the heights of its layers, in metres.
constexpr float kMapRoad = 1000;
constexpr float kMapMarkers = kMapRoad + 20;
constexpr float kMapCamera = 100;  // Above the player's marker.

// Returns the camera so that the caller can set it up or reach its object, to which the
// field-of-view and tilt components are added.
Camera& AddEye(Object& rig, const std::string& name) {
  Object& eye = rig.AddChild(name);
  auto& camera = eye.Add<Camera>();
  camera.far_plane = kHorizon;
  // The complement of the mask that AddMiniMap gives its camera: without it, the map would show up
  // in the sky over the circuit.
  camera.layers = ~MaskOf(kMiniMapLayer);
  eye.Add<PostProcessLayer>();
  eye.Add<AudioListener>();
  return camera;
}

void AddFlat(Object& object, MeshData mesh, const MaterialPtr& material) {
  object.Add<MeshRenderer>(MakeMesh(std::move(mesh)), material);
}

/// The HUD's plate, as it lies before the map's camera and beneath the roads.
MeshData MapPlate() {
  constexpr float kRule = 4.8f;
  // kAlcance is half the height of the plate, and kProporcion is its width over its height. With
  // 100 and 1.5, the plate would be 300 by 200.
  const Vec2 size = 2 * MiniMap::kAlcance * Vec2(MiniMap::kProporcion, 1);
  MeshData mesh;
  // The third coordinate is the distance in front of the camera: 100 + 1020 - 1000 + 1 = 121. From
  // a camera at 1120 that is a height of 999, one metre under the lowest road, so the plate never
  // covers the map.
  Sculptor(mesh).Panel({0, -size.y / 2, kMapCamera + kMapMarkers - kMapRoad + 1}, size, kit::kPanel.WithAlpha(0.9f));
  // The accent rule lies along the top edge, only one unit from the camera, so roads and markers
  // pass behind it.
  Sculptor(mesh).Panel({0, size.y / 2 - kRule, 1}, {size.x, kRule}, kit::kAccent);
  return mesh;
}

// Draws a flat strip along the points, at one height whatever the slope of the road. A closed line
// wraps round, so -1 is the last point; an open one clamps, so its ends take their direction from
// a single neighbour. An empty line draws nothing. The points on either side of each point must
// differ in plan, or there is no direction to normalise.
void AddRibbon(MeshData& mesh, const std::vector<RoutePoint>& line, bool closed, float width, float height,
               Color color) {
  const int count = int(line.size());
  const auto at = [&](int i) {
    const Vec3& point = line[closed ? (i + count) % count : std::clamp(i, 0, count - 1)].position;
    return Vec3(point.x, height, point.z);
  };
  // Half the width, at right angles to the line through both neighbours. Two quads that meet at a
  // point use the same offset there, so bends show no gaps.
  const auto across = [&](int i) { return Normalized(glm::cross(kUp, at(i + 1) - at(i - 1))) * (width / 2); };
  // A closed line has as many quads as points, an open one has one fewer: five points give five or
  // four.
  for (int i = 0; i < count - !closed; ++i) {
    Sculptor(mesh).Quad({at(i) - across(i), at(i + 1) - across(i + 1), at(i + 1) + across(i + 1), at(i) + across(i)},
                        color);
  }
}

MeshData MapOfRoads(const CircuitLayout& layout) {
  MeshData mesh;
  // Each layer lies a metre above the one before, which decides what covers what: pit lane, road
  // edge, road surface, starting line. The edge is 22 wide and the surface 17, so 2.5 shows on
  // each side.
  AddRibbon(mesh, layout.pit.route, false, 7, kMapRoad, kit::kDisabledInk);
  AddRibbon(mesh, layout.route, true, 22, kMapRoad + 1, kit::kSoftInk);
  AddRibbon(mesh, layout.route, true, 17, kMapRoad + 2, kit::kDisabledInk);
  const Pose& line = layout.checkpoints[0].pose;
  Sculptor(mesh).At({line.position.x, kMapRoad + 3, line.position.z}, line.rotation).Box({}, {30, 1, 4}, kWhite);
  return mesh;
}

MeshData Marker(const Piloto& driver) {
  MeshData mesh;
  const Sculptor sculptor(mesh);
  // Driver 0 gets an arrow, which shows its heading, and the others a disc in their team's accent.
  // Each shape has a larger one beneath it as a border; for the discs, 5.6 against 4.2 leaves a
  // rim of 1.4.
  if (driver.indice_piloto == 0) {
    const auto arrow = [&](float size, float height, Color color) {
      sculptor.At(kUp * height, {}, Vec3(size)).Sheet({{0, 0, 1.2f}, {0.85f, 0, -0.8f}, {-0.85f, 0, -0.8f}}, color);
    };
    arrow(12, 4, kWhite);
    arrow(8.5f, 5, kit::kAccentInk);
  } else {
    sculptor.Lathe({}, {{5.6f, 0}, {0, 1}}, 12, kit::kBackdrop);
    sculptor.Lathe(kUp, {{4.2f, 0}, {0, 1}}, 12, Color::Hex(kTeamColors[driver.indice_equipo].accent));
  }
  return mesh;
}

}  // namespace

void AddRaceCameras(World& world) {
  Object& chase = world.AddObject("CamaraExterior");
  chase.Add<CarSmoothFollow>();
  AddEye(chase, "ObjetoCamaraExterior").object().Add<GestionFOV>();

  Object& cockpit = world.AddObject("CamaraCabina");
  Camera& visor = AddEye(cockpit, "ObjetoCamaraCabina");
  cockpit.Add<CamaraCabina>().camara = visor;
  visor.object().Add<GestionFOV>();
  visor.object().Add<ControlCamaraAcelerometro>();

  Object& rear = world.AddObject("CamaraRetrovisor");
  rear.Add<CamaraRetrovisor>();
  AddEye(rear, "ObjetoCamaraRetrovisor");

  AddEye(world.AddObject("CamaraIntroCarrera"), "ObjetoCamaraIntro").field_of_view = 42;
}

Object& AddMiniMap(World& world, const CircuitLayout& layout) {
  // The game mode switches the root, and the intro the layers.
  Object& root = world.AddObject("MiniMap");
  root.Add<EstablecerLayer>().indice_layer = kMiniMapLayer;
  Object& map = root.AddChild("Capas");
  map.Add<DesactivarSombrasRenderer>();
  const MaterialPtr ink = MakeMaterial(Shading::kUnlit);
  ink->fog = false;
  // Copied after the fog is switched off, so that the plate's material inherits this. Blending is
  // changed on the copy only, and roads and markers stay opaque.
  const auto wash = std::make_shared<Material>(*ink);
  wash->blend = Blend::kAlpha;
  AddFlat(map.AddChild("Trazado"), MapOfRoads(layout), ink);

  for (const Piloto& driver : VariablesGlobales::array_pilotos) {
    // A computer car finds its marker by this name, to take it off the map when it leaves the track.
    Object& marker = map.AddChild("ObjetoMiniMap" + driver.tag_piloto).SetLocalPosition(kUp * kMapMarkers);
    marker.Add<ObjetoMiniMap>().TagObjetivo = driver.tag_piloto;
    AddFlat(marker, Marker(driver), ink);
    if (driver.indice_piloto != 0) continue;

    // As a child of the player's marker, the camera goes wherever the marker goes. It sits 25
    // ahead of it, so the map shows more of the road in front than behind.
    Object& eye =
        marker.AddChild("CamaraMiniMap").SetLocalPosition({0, kMapCamera, 25}).SetLocalRotation(FromEuler(90, 0, 0));
    auto& camera = eye.Add<Camera>();
    camera.order = 1;
    camera.see_through = true;
    camera.layers = MaskOf(kMiniMapLayer);
    auto& frame = eye.Add<MiniMap>();
    frame.camara = camera;
    frame.margen_superior = 0.185f;  // In line with the rest of the HUD, and out of the view ahead.
    // The plate hangs on the camera, not on the map, so it stays still in the picture while the
    // roads move over it.
    AddFlat(eye.AddChild("Fondo"), MapPlate(), wash);
  }
  return root;
}

}  // namespace pelvanto
