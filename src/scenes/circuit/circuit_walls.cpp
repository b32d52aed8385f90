/*
 * Puts up the walls and boards of a circuit. AddWallsAndBoards makes one group, fills it with
 * distance boards, hoardings and walls inside a single Build call, then hangs the merging
 * component on that group. A wall starts as a line of points: AddWallLine chains them and sets up
 * a GeneradorMuros, and its caller gives that generator a template from WallTemplate. The points
 * of the lap walls and the distance boards take their height from the ground, which is why its
 * colliders have to exist first.
 */
#include "scenes/circuit/circuit_walls.hpp"

#include <fmt/core.h>

#include "art/circuit/ground.hpp"
#include "art/circuit/trackside.hpp"
#include "presentation/track/generador_muros.hpp"
#include "presentation/track/mallas_pista.hpp"
#include "presentation/track/puntos_suelo.hpp"
#include "scenes/circuit/circuit_world.hpp"

namespace pelvanto {
namespace {

using PosicionMuro = GeneradorMuros::PosicionMuro;

// Far bigger than the wall that is seen, so that no car gets over, under or through it.
constexpr float kColliderThickness = 2, kColliderBelow = 3, kColliderAbove = 12;
constexpr float kColliderOverlap = 1.02f;  // Closes the joints.
constexpr PhysicsMaterial kSlippery{.friction = 0.05f};

// Wall points look for the ground on a layer number of their own; the build stops if it drifts
// from the one the ground is put on.
static_assert(kOffRoadLayer == ConexionPuntoMuro::kCapaTerreno);

/// A unit wall between two x, with adverts on the sides that face the cars.
Template WallTemplate(float left, float right, float collider_thickness, const MaterialPtr& concrete) {
  // In wall heights, as the template is one unit tall: the concrete goes on for a whole height
  // below the foot at y = -0.5, so that a dip in the ground shows no gap.
  constexpr float kFooting = 1;
  MeshData adverts, body;
  for (const auto& [x, yaw] : {std::pair(left, 90.0f), std::pair(right, -90.0f)}) {
    // Bounds of 0 and 0.5 give min(0, 0.5) = 0, so the side at 0 has adverts and the one at 0.5 is
    // bare concrete. Bounds of -0.2 and 0.2 give 0.2, so both sides have them.
    const bool faces_cars = std::abs(x) <= std::min(-left, right);
    const auto face = [&, x = x, yaw = yaw](MeshData& mesh) {
      return Sculptor(mesh).At({x, -0.5f, 0}, FromEuler(0, yaw, 0));
    };
    if (faces_cars) face(adverts).Panel({}, {1, 1}, kWhite);
    face(body).Panel({0, -kFooting, 0}, {1, faces_cars ? kFooting : kFooting + 1}, kConcrete);
  }
  Sculptor(body).Quad({Vec3(left, 0.5f, -0.5f), {left, 0.5f, 0.5f}, {right, 0.5f, 0.5f}, {right, 0.5f, -0.5f}},
                      kConcrete);

  // Captured by value, since the generator holds the template after this call. The walls made from
  // it share these two meshes.
  return [=, adverts = MakeMesh(std::move(adverts)), body = MakeMesh(std::move(body))](Object& wall) {
    wall.SetName("Muro").SetTag("Muro").SetLayer(kWallLayer);
    BoxCollider& collider = wall.Add<BoxCollider>();
    // Divided by the wall height because a wall is scaled to it. With a height of 1.5 the size is
    // 15 / 1.5 = 10 and the centre 7.5 / 2 / 1.5 = 2.5, so the box spans -2.5 to 7.5: 3 below the
    // foot and 12 above the foot, not above the top.
    collider.size = {collider_thickness, (kColliderBelow + kColliderAbove) / kWallHeight, kColliderOverlap};
    collider.center.y = (kColliderAbove - kColliderBelow - kWallHeight) / 2 / kWallHeight;
    collider.material = kSlippery;
    collider.is_barrier = true;
    wall.Add<MeshRenderer>(body, concrete);
    Object& face = wall.AddChild("Publicidad");
    // Lists just the advert face, so the concrete body keeps its own material.
    wall.Add<MaterialMuro>().renderers_muro = {face.Add<MeshRenderer>(adverts)};
    face.Add<TexturaAdaptable>();
  };
}

GeneradorMuros& AddWallLine(Object& walls, std::string name, const std::vector<Vec3>& line, bool snap,
                            const CircuitMaterials& materials) {
  Object& wall = walls.AddChild(std::move(name));
  Object& points = wall.AddChild("Puntos");
  ConexionPuntoMuro* previous = nullptr;
  for (const Vec3& position : line) {
    auto& point = points.AddChild(fmt::format("PuntoMuro_{}", points.children().size()))
                      .SetPosition(position)
                      .Add<ConexionPuntoMuro>();
    point.ajustar_a_terreno = snap;
    // Links neighbours and leaves the last point open; closing the ring is up to cerrar_muro,
    // which AddWalls sets for the lap.
    if (previous) previous->SetNext(&point);
    previous = &point;
  }
  auto& generator = wall.Add<GeneradorMuros>();
  generator.contenedor_puntos = points;
  generator.altura = kWallHeight;
  generator.array_materiales_muro = materials.sponsors;
  // The barrier goes in front: with three sponsors the list has four entries, the barrier at 0 and
  // the sponsors at 1 to 3.
  generator.array_materiales_muro.insert(generator.array_materiales_muro.begin(), materials.barrier);
  return generator;
}

void AddWalls(Object& walls, const CircuitLayout& layout, const CircuitMaterials& materials) {
  const MaterialPtr& concrete = materials[Finish::kMassive];
  for (Side side : kSides) {
    const std::vector<Vec3> line = WallLine(layout.track, side);
    const bool clockwise = GeneradorMuros::DeterminarSentidoAvance(line) == GeneradorMuros::Sentido::Horario;
    // On a clockwise lap the left wall is the outer one. On an anticlockwise lap both sides of the
    // test are false for the right wall, so they match and it is the outer one.
    const bool outer = clockwise == (side == kLeftSide);
    GeneradorMuros& generator = AddWallLine(walls, outer ? "MuroExterior" : "MuroInterior", line, true, materials);
    generator.posicion_muro = outer ? PosicionMuro::Exterior : PosicionMuro::Interior;
    generator.ajustar_colider = generator.cerrar_muro = true;
    // Walls face against the race, so their x runs to the road's left.
    const float back = -Sign(side) * kWallThickness;
    // One bound is 0, so the advert side stands on the wall line and the thickness goes behind it.
    generator.prefab_muro = WallTemplate(std::min(0.0f, back), std::max(0.0f, back), kColliderThickness, concrete);
  }
  // The pit wall straddles its line and faces cars on both sides, so its collider is no thicker
  // than the wall itself.
  AddWallLine(walls, "MuroPitlane", PitWallLine(layout), false, materials).prefab_muro =
      WallTemplate(-kPitWallThickness / 2, kPitWallThickness / 2, kPitWallThickness, concrete);
}

void AddHoardings(Object& boards, const Site& site, const CircuitMaterials& materials) {
  MeshData panel;
  Sculptor(panel).Panel({}, kHoardingSize, kWhite);
  const MeshPtr mesh = MakeMesh(std::move(panel));
  for (const Pose& pose : site.hoardings) {
    Object& hoarding = boards.AddChild("Letrero").SetPose(pose);
    auto& sponsor = hoarding.Add<MaterialLetrero>();
    sponsor.array_materiales = materials.sponsors;
    sponsor.array_renderer = {hoarding.Add<MeshRenderer>(mesh)};
  }
}

void AddDistanceBoards(Object& boards, const Site& site, const CircuitMaterials& materials) {
  MeshData face, stand;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    face.Add({Vec3((corner - Vec2(0.5f, 0)) * kDistanceBoardSize, 0), -kForward, {corner.x, 1 - corner.y}});
  }
  // The corners were added row by row, so 0, 2, 3, 1 walks round the edge; 0, 1, 2, 3 would cross
  // over itself.
  face.AddQuad(0, 2, 3, 1);
  Sculptor(stand).Box({0, 0, 0.1f}, {kDistanceBoardSize, 0.1f}, kSteel);
  // The board sits kDistanceBoardLift above the ground, so the post ends 2 below the surface.
  Sculptor(stand).Beam({0, -kDistanceBoardLift - 2, 0.15f}, {0, 0, 0.15f}, 0.16f, kSteel);
  const MeshPtr face_mesh = MakeMesh(std::move(face)), stand_mesh = MakeMesh(std::move(stand));

  for (const auto& [pose, column] : site.distance_boards) {
    Object& board = boards.AddChild("CartelDistancia").SetPose(pose);
    auto& footing = board.Add<PosicionAlturaPuntoSuperficie>();
    footing.layerMask = MaskOf(kOffRoadLayer);
    footing.ajuste_altura = kDistanceBoardLift;
    board.Add<MeshRenderer>(face_mesh, materials.distance_board);
    board.Add<TexturaMapeadaUV>().indice_elemento_textura = float(column);
    board.AddChild("Soporte").Add<MeshRenderer>(stand_mesh, materials[Finish::kMassive]);
  }
}

}  // namespace

void AddWallsAndBoards(Object& circuit, const Site& site, const CircuitMaterials& materials) {
  Object& group = circuit.AddChild("MurosYCarteles");
  // Built first, so that every wall has fitted its texture before the merge.
  circuit.world().Build([&] {
    AddDistanceBoards(group, site, materials);
    AddHoardings(group, site, materials);
    AddWalls(group, site.layout, materials);
  });
  group.Add<CombineChildrenSombras>();
}

}  // namespace pelvanto
