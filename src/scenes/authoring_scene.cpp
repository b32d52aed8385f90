/*
 * Builds the first circuit, looks down on it and adds a help bar, a frame counter and tools worked
 * by keys. Each tool is an object entered in one AtajosAutoria together with its key. The two that
 * place points share Tab, and the others start inactive under keys of their own. The circuit has
 * to be built before the probes are added, because they look up its road by name and read its
 * material.
 */
#include "scenes/authoring_scene.hpp"

#include "art/sculptor.hpp"
#include "platform/render/light.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/storage/data_folder.hpp"
#include "presentation/tools/autoria.hpp"
#include "presentation/tools/sondas.hpp"
#include "presentation/tools/utilidades.hpp"
#include "scenes/circuit/circuit_world.hpp"
#include "scenes/kit/widgets.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using namespace kit;

constexpr int kTestCar = 11;  // Every player owns it.

Camera& AddView(World& world, const CircuitLayout& layout) {
  constexpr float kHeight = 50;
  world.AddObject("Luz_1").SetRotation(FromEuler(50, 0, 0)).Add<Light>();
  const Vec3 line = layout.track.Point(0, 0);
  // The camera hangs 50 above the start of the track and looks straight down. World up would lie
  // along the line of sight there, so kForward decides which way is up in the picture.
  return world.AddObject("CamaraAutoria").SetPosition(line + kUp * kHeight).LookAt(line, kForward).Add<Camera>();
}

/// A point with a `Link` to the next, shown as a ball.
template <class Link>
Template Marker(Camera& camera, Color color) {
  // The mesh and the material are made once, here, and shared by all the points that the returned
  // function dresses.
  MeshData ball;
  Sculptor(ball).Ball({}, 0.6f, 8, color);
  return [eye = Handle<Object>(camera.object()), color, mesh = MakeMesh(ball),
          material = MakeMaterial(Shading::kUnlit)](Object& point) {
    point.Add<Link>();
    point.Add<PosicionadorAlturaElementoEditor>();
    auto& gizmo = point.Add<GizmoFlecha>();
    gizmo.camara = eye;
    gizmo.color = color;
    Object& sphere = point.AddChild("Sphere");
    sphere.Add<MeshRenderer>(mesh, material);
    sphere.Add<VerNormales>();
  };
}

/// Tab swaps the two. Each shows its name while it is the one in use.
void AddPointTools(AtajosAutoria& keys, Camera& camera, Box title) {
  // The tool's component goes on the label's own object, so a single active flag governs both the
  // name and the tool.
  const auto add_tool = [&](std::string_view name, Color color, bool active) -> Object& {
    Object& tool = Text(title, kHeading.Tinted(color), name).Hidden(!active).object();
    // The two entries for Tab start in opposite states, the first active and the second not, so
    // that one press can exchange them.
    keys.atajos.emplace_back(Key::kTab, tool);
    return tool;
  };
  const auto add_group = [&](std::string name) -> Object& {
    return keys.world().AddObject(std::move(name)).Add<GestionadorGrupoElementosEditor>().object();
  };

  auto& waypoints = add_tool("Waypoints", kWarning, true).Add<CreadorWaypoints>();
  waypoints.camara = camera;
  // The marker is captured by value because points are made long after AddPointTools has returned.
  waypoints.prefab_waypoint = [marker = Marker<Waypoint>(camera, kWarning)](Object& point) {
    marker(point);
    point.Add<EliminarEsferaWaypoint>();  // Nothing stands on the racing line: the diamond marks it.
  };
  waypoints.contenedor_waypoints = add_group("Waypoints");

  auto& walls = add_tool("Wall points", kAccentInk, false).Add<CreadorPuntosMuros>();
  walls.camara = camera;
  walls.prefab_punto_muro = Marker<ConexionPuntoMuro>(camera, kAccentInk);
  walls.contenedor_puntos_muros = add_group("PuntosMuros");
}

void AddProbes(AtajosAutoria& keys, Camera& camera) {
  // The result refers to the new child itself and not to the entry in atajos, so it stays good
  // when later entries make that list grow.
  const auto on_key = [&](Key key, Object& parent, std::string name) -> Object& {
    return *keys.atajos.emplace_back(key, parent.AddChild(std::move(name)).SetActive(false)).second;
  };
  // Found by name and used without a check, so an object called MeshCarretera has to exist by now.
  Object& road = *keys.world().Find("MeshCarretera");

  Object& probes = on_key(Key::kP, camera.object(), "Sondas");
  probes.Add<GestionMemoria>();
  // Both texture probes get the very texture that the road is drawn with.
  const auto asphalt = road.Get<MeshRenderer>()->material->Get<TexturePtr>(property::kMainTex);
  probes.Add<TextureReferenceFinder>().targetTexture = asphalt;
  probes.Add<CalculoPesoTextura>().textura = asphalt;
  probes.Add<Memoria>();
  probes.Add<EjemploSerializacionScript>();
  // The probes hang under the camera, so the ray's starting point moves along with it.
  probes.Add<PruebaRaycast>().punto_inicio_raycast = probes;
  probes.Add<PruebaFloat>();
  probes.Add<PruebaLimites>();
  probes.AddChild("PruebaVector3").Add<PruebaVector3>();
  auto& geometry = probes.Add<Geometria>();
  geometry.padre_del_prefab = probes.AddChild("Geometria");
  geometry.transform_hijo = probes.AddChild("Muestra");

  auto& exporter = on_key(Key::kO, keys.object(), "ExportarOBJ").Add<ConvertAssetToObj>();
  exporter.asset = Handle<Object>(road);
  exporter.savePath = DataFolder::path() / "road.obj";
  on_key(Key::kL, keys.object(), "SilenciarLog").Add<DesactivadorDebug>();
  on_key(Key::kC, keys.object(), "CocheDePruebas").Add<EstablecerCocheInicioPruebas>().coche = kTestCar;
}

}  // namespace

void BuildAuthoringScene(World& world) {
  // Takes entry 0 of the circuit names, so that array must not be empty.
  const CircuitLayout layout =
      LayOutCircuit(ReadCircuit(CircuitPath(VariablesGlobales::array_nombres_escenas_circuitos[0])));
  BuildCircuitWorld(world, layout);
  Camera& camera = AddView(world, layout);

  const Box bar = Paint(AddCanvas(world), kPanel).Top(kControlHeight).Padded(kPadding, 0);
  Text(bar, kBody, "Click: point    Tab: other tool    P: probes    O: export the road    L: no log    C: test car")
      .Centred();
  Text(bar, kCaption, "FPS").Right(56);
  const Widget<Label> counter = Text(bar, kHeading).Right(64, 64);
  // The component sits on the same label that it is given to write to.
  counter.Add<MostrarFPS>().texto_fps = counter;

  auto& keys = world.AddObject("Herramientas").Add<AtajosAutoria>();
  AddPointTools(keys, camera, bar);
  AddProbes(keys, camera);
}

}  // namespace pelvanto
