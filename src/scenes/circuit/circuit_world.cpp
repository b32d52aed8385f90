/*
 * Turns a circuit layout into a solid and visible world and returns the pieces that a race
 * switches. BuildCircuitWorld first works the scenery out in a Site, as meshes and positions
 * without objects, then makes the materials and turns it all into objects below one root. The
 * helpers move meshes out of the Site, so a mesh can be used just once. The ground that cars and
 * rays meet is built apart from the road that is drawn. Renderers and the texture dresser share
 * the same materials, so a later change of texture shows on what is already built.
 */
#include "scenes/circuit/circuit_world.hpp"

#include <fmt/core.h>

#include "art/circuit/buildings.hpp"
#include "art/circuit/circuit_materials.hpp"
#include "art/circuit/ground.hpp"
#include "art/circuit/landmarks.hpp"
#include "art/circuit/pit_building.hpp"
#include "art/circuit/pit_tower.hpp"
#include "art/circuit/trackside.hpp"
#include "art/circuit/trees.hpp"
#include "platform/physics/collider.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "presentation/track/configuracion_terrain.hpp"
#include "presentation/track/decorados.hpp"
#include "presentation/track/mallas_pista.hpp"
#include "race/gestionador_texturas_escenarios.hpp"
#include "scenes/circuit/circuit_walls.hpp"

namespace pelvanto {
namespace {

/// Each step builds on the ground that the earlier ones left free.
void BuildScenery(Site& site) {
  // Trees come last and take whatever room the rest has left; a step moved up may claim a place
  // that another one needs.
  LayGround(site);
  BuildPits(site);
  BuildLandmarks(site);
  BuildTrackside(site);
  BuildTown(site);
  PitchCamps(site);
  PlantTrees(site);
}

// Takes the mesh by value to move it into a shared one. The renderer is returned for further
// settings, and its object() gives the new child.
MeshRenderer& AddMesh(Object& parent, std::string name, MeshData mesh, MaterialPtr material,
                      bool casts_shadows = true) {
  auto& renderer = parent.AddChild(std::move(name)).Add<MeshRenderer>(MakeMesh(std::move(mesh)), std::move(material));
  renderer.casts_shadows = casts_shadows;
  return renderer;
}

// Makes colliders without renderers, one for each kind of surface, told apart by tag and layer.
// The track and the pit lane lie on the road layer; the rest is on the off-road layer, where walls
// and boards look for their footing.
void AddSolidGround(Object& circuit, const CircuitLayout& layout) {
  // In the order of Surface.
  constexpr std::pair<const char*, int> kTagsAndLayers[kSurfaces] = {{"Carretera", kRoadLayer},
                                                                     {"CarreteraPitlane", kRoadLayer},
                                                                     {"Piano", kOffRoadLayer},
                                                                     {"Acera", kOffRoadLayer},
                                                                     {"Base", kOffRoadLayer}};
  std::array<MeshData, kSurfaces> meshes = BuildSolidGround(layout);
  for (int surface = 0; surface < kSurfaces; ++surface) {
    // A surface that this circuit does not have gets no object at all, so its tag may be absent
    // from the world.
    if (meshes[surface].indices.empty()) continue;
    const auto& [tag, layer] = kTagsAndLayers[surface];
    auto& collider = circuit.AddChild(fmt::format("Suelo{}", tag)).SetTag(tag).SetLayer(layer).Add<MeshCollider>();
    // Physics needs the positions alone. They are copied in full and in order, so that the indices
    // moved below still point at the right ones.
    for (const Vertex& vertex : meshes[surface].vertices) collider.vertices.push_back(vertex.position);
    collider.indices = std::move(meshes[surface].indices);
  }
}

Terrain& AddTerrain(Object& circuit, const Site& site, const CircuitMaterials& materials) {
  Object& object = circuit.AddChild("Terreno");
  auto& terrain = object.Add<Terrain>();
  terrain.material->backdrop = true;
  terrain.SetLayers({site.look.mown ? materials.grass : materials.sand});
  for (auto& [fine, coarse, error] : site.landscape.BuildPatches()) {
    terrain.AddPatch(MakeMesh(std::move(fine)), MakeMesh(std::move(coarse)), error);
  }
  auto& settings = object.Add<ConfiguracionTerrain>();
  // Bushes double as terrain details, see AddBatches, so the detail distance comes from their own
  // viewing range.
  settings.distancia_detalles = BatchingOf(Finish::kBushes).seen_within;
  settings.layer_base_hierba = materials.grass;
  settings.layer_extra = materials.earth;
  return terrain;
}

// The corners become child objects because MeshOnTerrain works from transforms, not points. One
// tiling value serves both axes and comes from the z extent alone: an area 120 deep with a texture
// size of 60 gets a tiling of 2 each way, however wide it is.
void AddGroundPolygon(Object& circuit, std::string name, const std::vector<Vec3>& corners, MaterialPtr material,
                      float texture_size) {
  Object& object = circuit.AddChild(std::move(name));
  auto& polygon = object.Add<MeshOnTerrain>();
  Bounds bounds;
  for (const Vec3& corner : corners) {
    polygon.inputTransforms.push_back(object.AddChild("Esquina").SetPosition(corner));
    bounds.Include(corner);
  }
  polygon.meshMaterial = std::move(material);
  polygon.heightOffset = -0.05f;
  polygon.textureTiling = Vec2(bounds.size().z / texture_size);
}

void AddWater(Object& circuit, const Site& site, const CircuitMaterials& materials) {
  constexpr int kCorners = 20;
  constexpr float kUnderShore = 1.2f, kRippleSize = 60;
  for (const Water& water : site.layout.file.water) {
    std::vector<Vec3> corners;
    for (int i = 0; i < kCorners; ++i) {
      const float angle = 2 * kPi * float(i) / kCorners;
      // The factor 1.2 / 2 gives a radius of 0.6 sizes: water of size 100 reaches 60 from its
      // middle, not 50, so its straight edges lie under the shore. The corners are 18 degrees
      // apart and the first is not repeated at the end.
      const Vec2 corner = water.at + Vec2(std::cos(angle), std::sin(angle)) * water.size * (kUnderShore / 2);
      corners.emplace_back(corner.x, site.landscape.water_level(), corner.y);
    }
    AddGroundPolygon(circuit, "Agua", corners, materials.water, kRippleSize);
  }
}

void AddBatches(Object& circuit, Site& site, const CircuitMaterials& materials, Terrain& terrain, CircuitWorld& parts) {
  using enum Finish;
  parts.fine_detail = circuit.AddChild("Detalles");
  // Glow and lit lamps start off, unlit lamps on. Whoever switches the lights has to swap the lit
  // and unlit groups together, or lamps show twice or not at all.
  parts.floodlight_glow = circuit.AddChild("Luces").SetActive(false);
  parts.lamps_lit = circuit.AddChild("FocosEncendidos").SetActive(false);
  parts.lamps_unlit = circuit.AddChild("FocosApagados");
  const auto parent_of = [&](Finish finish) -> Object& {
    // What is not switched as a group hangs straight from the circuit.
    switch (finish) {
      case kFence:
      case kBushes: return *parts.fine_detail;
      case kLampGlow: return *parts.floodlight_glow;
      case kLampsLit: return *parts.lamps_lit;
      case kLampsUnlit: return *parts.lamps_unlit;
      default: return circuit;
    }
  };
  for (auto& [key, mesh] : site.batches) {
    // The finish is one part of the key, so several batches may share it, each with its own
    // renderer.
    const Finish finish = std::get<Finish>(key);
    mesh.DropUnusedVertices();  // A band that narrows to nothing leaves one at its end.
    const bool casts_shadows = finish == kPlain || finish == kMassive || finish == kAdverts;
    MeshRenderer& renderer = AddMesh(parent_of(finish), "Decorado", std::move(mesh), materials[finish], casts_shadows);
    renderer.max_distance = BatchingOf(finish, site.scenery).seen_within;
    renderer.receives_shadows = finish != kTrees && finish != kTreeCrosses && finish != kBushes && finish != kFence;
    // Bushes are handed to the terrain as well, which is why it has to exist before the batches.
    if (finish == kBushes) terrain.AddDetail(renderer);
  }
}

void AddMovingProp(Object& parent, MovingProp& prop, const MaterialPtr& material) {
  constexpr float kSwingAngle = 35;
  // The mount holds the resting pose and the child below it moves, so a motion can set the child's
  // own rotation without losing the way the prop faces.
  Object& mount = parent.AddChild("Soporte").SetLocalPosition(prop.pose.position).SetLocalRotation(prop.pose.rotation);
  Object& object = AddMesh(mount, "Movil", std::move(prop.mesh), material, false).object();
  switch (prop.motion) {
    case MovingProp::Motion::kSpin: object.Add<Rotor>().velocidad_rotacion = prop.speed; break;
    case MovingProp::Motion::kStayLevel: object.Add<MantenerRotacion>(); break;
    case MovingProp::Motion::kOrbit: {
      auto& orbit = object.Add<RotorPivot>();
      // Hangs from the parent, not from the prop, so that it stays put while the prop goes round
      // it. Its position is in world space, whereas the mount's pose is relative to the parent.
      orbit.pivot = parent.AddChild("Pivote").SetPosition(prop.pivot);
      orbit.velocidad_rotacion = prop.speed;
      break;
    }
    case MovingProp::Motion::kSwing: {
      auto& swing = object.Add<GiroPeriodico>();
      swing.velocidad_rotacion = prop.speed;
      swing.angulo_maximo = kSwingAngle;
      break;
    }
  }
  // Riders hang from the moving object, so they are carried along and their poses count from it. A
  // spinning wheel can thus carry cabins that stay level.
  for (MovingProp& rider : prop.riders) AddMovingProp(object, rider, material);
}

void AddStartArea(Object& circuit, Site& site, const CircuitMaterials& materials, CircuitWorld& parts) {
  // CircuitWorld has room for five lights, so kStartLights may not exceed that. They count from 0
  // here and from 1 in their names.
  for (int light = 0; light < kStartLights; ++light) {
    parts.start_lights[light] = AddMesh(circuit, fmt::format("Semaforo_{}", light + 1),
                                        StartLightMesh(site.track, light), materials[Finish::kLuminous], false)
                                    .object()
                                    .SetActive(false);
  }
  Object& markings =
      AddMesh(circuit, "LineasParrilla", std::move(site.grid_markings), materials[Finish::kPaint], false).object();
  circuit.Add<Parrilla>().lineas_parrilla = {markings};

  auto& towers = circuit.Add<ElementosPitlane>().array_torres_pitlane;
  for (int variant = 0; variant < kPitTowers; ++variant) {
    PitTowerMeshes meshes = PitTowerMesh(variant, site.look, site.scenery);
    // The variants all stand at one pose and are filed by number in array_torres_pitlane.
    Object& tower = circuit.AddChild("TorrePitlane").SetPose(PitTowerPose(site));
    AddMesh(tower, "Estructura", std::move(meshes.solid), materials[Finish::kMassive]);
    AddMesh(tower, "Cristaleras", std::move(meshes.glazing), materials[Finish::kFacade]);
    towers[variant] = tower;
  }
  constexpr float kTarmacSize = 8;
  AddGroundPolygon(circuit, "Paddock", PaddockCorners(site), materials.paddock, kTarmacSize);
}

Object* AddTunnelVolume(Object& circuit, const CircuitLayout& layout) {
  constexpr int kSections = 8;
  const LapRange range = layout.file.tunnel;
  // Equal ends mean no tunnel; the null becomes an empty handle in CircuitWorld.
  if (range.from == range.to) return nullptr;
  auto& volume = circuit.AddChild("Tunel").Add<ConvexCollider>();
  volume.is_trigger = true;
  // Includes both ends: nine cuts, with a low and a high point on each side, make 36 points. For a
  // range of 0.2 to 0.4 on a lap of 5000 the cuts run from 1000 to 2000, 125 apart.
  for (int section = 0; section <= kSections; ++section) {
    const float distance = Lerp(range.from, range.to, float(section) / kSections) * layout.track.length;
    for (Side side : kSides) {
      // Reaches 2 beyond the wall, and 1 below the ground, so that a car against the wall is still
      // inside. The collider is convex, so in a bend it also takes in the ground that the curve
      // goes round.
      const Vec3 foot = layout.track.Point(distance, Sign(side) * (layout.track.At(distance).wall[side] + 2));
      volume.points.insert(volume.points.end(), {foot - kUp, foot + kUp * kTunnelHeight});
    }
  }
  return &volume.object();
}

void AddDressing(Object& circuit, const CircuitMaterials& materials) {
  // Pairs sets of textures with the materials they go on. These must be the very materials that
  // the renderers hold: a texture put on a copy would change nothing on screen.
  auto& dressing = circuit.Add<GestionadorTexturasEscenarios>();
  dressing.array_texturas_asfalto_pista = materials.asphalts;
  dressing.material_pista = materials.dry_road;
  dressing.material_pista_mojada = materials.wet_road;
  dressing.array_texturas_gradas = materials.terraces;
  dressing.material_grada = materials[Finish::kTerrace];
  dressing.array_texturas_tribunas = materials.grandstands;
  dressing.material_tribuna = materials[Finish::kGrandstand];
  dressing.array_texturas_publicidad = materials.adverts;
  dressing.material_publicidad = materials[Finish::kAdverts];
  dressing.array_texturas_edificios = materials.facades;
  dressing.material_edificios = materials[Finish::kFacade];
  dressing.materiales_arboles = {materials[Finish::kTrees]};
  dressing.texturas_bases_focos = materials.lamp_bases;
  dressing.material_base_focos = materials[Finish::kLampBase];

  auto& arrows = circuit.Add<IndicadorCurva>();
  arrows.mat = materials[Finish::kChevrons];
  arrows.scrollSpeed = 1.5f;
}

}  // namespace

Scenery SavedScenery() { return SavedLevelIsLowest() ? Scenery::kPlain : Scenery::kFull; }

CircuitWorld BuildCircuitWorld(World& world, const CircuitLayout& layout, Scenery scenery) {
  Site site(layout, scenery);
  BuildScenery(site);
  const CircuitMaterials materials(layout.file, site.look);

  CircuitWorld parts;
  Object& circuit = world.AddObject("Circuito");
  // Comes before the walls and boards, which find their height on these colliders.
  AddSolidGround(circuit, layout);
  AddWallsAndBoards(circuit, site, materials);
  // The road starts dry; the wet material goes back in the result.
  AddMesh(circuit, "MeshCarretera", std::move(site.road), materials.dry_road, false);
  // The terrain is made while the arguments are worked out, so it is there before the first batch.
  AddBatches(circuit, site, materials, AddTerrain(circuit, site, materials), parts);
  AddWater(circuit, site, materials);
  AddStartArea(circuit, site, materials, parts);
  for (MovingProp& prop : site.moving_props) AddMovingProp(circuit, prop, materials[Finish::kMassive]);
  AddDressing(circuit, materials);

  parts.tunnel = AddTunnelVolume(circuit, layout);
  // The Site ends with this function, so its lists are moved out; the materials live on in the
  // renderers.
  parts.floodlights = std::move(site.floodlights);
  parts.crowds = std::move(site.crowds);
  parts.wet_road = materials.wet_road;
  return parts;
}

}  // namespace pelvanto
