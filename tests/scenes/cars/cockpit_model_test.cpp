/*
 * Compares the player's car built at fine and at plain grain, by its geometry. Triangles, Pieces
 * and Area measure a mesh, SeenFrom picks the mesh drawn for an eye, and Blocked tells whether
 * triangles hide a point from it. With these the PlayerCockpit tests check that the plain car
 * keeps its parts and that a rim cut for the seat lacks only what is hidden. The last tests tie
 * the grain to the graphics level, in a race and in the saved setting.
 */
#include "scenes/cars/cockpit_model.hpp"

#include <numeric>
#include <set>

#include "art/cars/car_art.hpp"
#include "scenes/cars/chassis.hpp"
#include "state/variables_globales_opciones.hpp"
#include "support/circuit_fixture.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

/// Each triangle's corners, in the world.
std::vector<std::array<Vec3, 3>> Triangles(const MeshData& mesh, const Mat4& matrix) {
  std::vector<std::array<Vec3, 3>> triangles;
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    auto& corners = triangles.emplace_back();
    // With w = 1 the matrix's translation applies too. Area passes Mat4(1) to stay in the mesh's
    // own space.
    for (int k = 0; k < 3; ++k) corners[k] = Vec3(matrix * Vec4(mesh.vertices[mesh.indices[i + k]].position, 1));
  }
  return triangles;
}

/// The pieces that a mesh is made of: runs of triangles that share their corners.
int Pieces(const MeshData& mesh) {
  // A union-find over vertex indices: each vertex starts as its own root, and each triangle joins
  // its other corners to its first. Triangles (0,1,2) and (2,3,4) make one piece, (0,1,2) and
  // (3,4,5) two. Corners match by index, not position, so doubled vertices at a seam do not join
  // pieces.
  std::vector<std::uint32_t> parent(mesh.vertices.size());
  std::iota(parent.begin(), parent.end(), 0u);
  // Points each vertex it passes at its grandparent, which shortens the chains for later lookups.
  const auto root = [&](std::uint32_t v) {
    while (parent[v] != v) v = parent[v] = parent[parent[v]];
    return v;
  };
  for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    for (int k = 1; k < 3; ++k) parent[root(mesh.indices[i + k])] = root(mesh.indices[i]);
  }
  std::set<std::uint32_t> roots;
  // Only indexed vertices are counted, or each unused one would be a piece of its own.
  for (const std::uint32_t index : mesh.indices) roots.insert(root(index));
  return int(roots.size());
}

float Area(const MeshData& mesh) {
  float area = 0;
  // The cross product of two edges is twice the triangle's area.
  for (const auto& [a, b, c] : Triangles(mesh, Mat4(1))) area += glm::length(glm::cross(b - a, c - a)) / 2;
  return area;
}

/// Whether the way from `from` to `to` crosses one of `triangles` before it is there.
bool Blocked(const Vec3& from, const Vec3& to, const std::vector<std::array<Vec3, 3>>& triangles) {
  // This is the Möller-Trumbore test. The direction is not normalised, so `along` is a fraction of
  // the way: 0 at `from`, 1 at `to`.
  const Vec3 way = to - from;
  for (const auto& [a, b, c] : triangles) {
    const Vec3 ab = b - a, ac = c - a, p = glm::cross(way, ac);
    const float det = glm::dot(ab, p);
    // The way runs parallel to the triangle or the triangle has no area, and the divisions below
    // would blow up.
    if (std::abs(det) < 1e-12f) continue;
    const Vec3 t = from - a;
    const float u = glm::dot(t, p) / det, v = glm::dot(way, glm::cross(t, ab)) / det;
    const float along = glm::dot(ac, glm::cross(t, ab)) / det;
    // The limit of 0.999 keeps a triangle that the target itself lies on from hiding it.
    if (u >= 0 && v >= 0 && u + v <= 1 && along > 0 && along < 0.999f) return true;
  }
  return false;
}

// The first cut that fits the eye wins, and the whole mesh is the answer when none does. The
// returned address matters: the tests compare it with that of the renderer's own mesh to tell
// whether a cut is in use.
const MeshPtr* SeenFrom(const MeshRenderer& renderer, const Vec3& eye) {
  for (const MeshRenderer::Within& within : renderer.seen_within) {
    // The box of eyes is in the frame's space, or in that of the renderer's object when no frame
    // is set.
    const Object& frame = within.frame ? *within.frame : renderer.object();
    const Vec3 local = frame.ToLocalPoint(eye);
    // A cut made from a mesh that the renderer no longer holds is passed over.
    if (within.whole == renderer.mesh && glm::all(glm::greaterThanEqual(local, within.eyes.min)) &&
        glm::all(glm::lessThanEqual(local, within.eyes.max)))
      return &within.mesh;
  }
  return &renderer.mesh;
}

class PlayerCockpit : public EngineFixture, public testing::WithParamInterface<int> {
 protected:
  CarModel Build(Grain grain) {
    return AddPlayerModel(world.AddObject("Car").SetPosition(kUp * kCarOriginHeight), GetParam(), grain);
  }

  struct Piece {
    std::string path;
    const MeshRenderer* renderer;
  };
  /// Each renderer with its place in the car.
  static std::vector<Piece> PiecesOf(const CarModel& car) {
    std::vector<Piece> pieces;
    for (const MeshRenderer* renderer : car.mesh->GetAllInChildren<MeshRenderer>(true)) {
      std::string path;
      // Names go in at the front while climbing, and the car's mesh is left out: a renderer on B
      // under A gives "/A/B", and one on the mesh itself an empty path.
      for (const Object* at = &renderer->object(); at != car.mesh; at = at->parent()) path.insert(0, "/" + at->name());
      pieces.push_back({path, renderer});
    }
    return pieces;
  }
};

TEST_P(PlayerCockpit, AtTheLowestLevelHasEveryPieceWithFewerTriangles) {
  const auto fine = PiecesOf(Build(Grain::kFine)), plain = PiecesOf(Build(Grain::kPlain));
  // Pieces are paired by their place in the list, so the lists must be equally long before any
  // pair is read.
  ASSERT_EQ(fine.size(), plain.size());
  std::size_t fine_triangles = 0, plain_triangles = 0;
  for (std::size_t i = 0; i < fine.size(); ++i) {
    SCOPED_TRACE(fine[i].path);
    ASSERT_EQ(fine[i].path, plain[i].path);
    const MeshData &was = fine[i].renderer->mesh->data(), &is = plain[i].renderer->mesh->data();
    const Object& object = fine[i].renderer->object();
    // A LuzRPM under any other parent has to keep its index count.
    const bool lamp_on_wheel = object.name() == "LuzRPM" && object.parent()->name() == "Volante";
    if (object.name() == "Volante" || object.name() == "Guante" || object.name() == "Antebrazo" || lamp_on_wheel) {
      // At least a tenth must go: 3,000 indices have to fall below 2,700.
      EXPECT_LT(is.indices.size(), was.indices.size() * 9 / 10);
    } else {
      EXPECT_EQ(is.indices.size(), was.indices.size());
    }
    // The saving may not drop, split or merge a part, nor change its surface by more than a tenth.
    EXPECT_EQ(Pieces(is), Pieces(was));
    EXPECT_NEAR(Area(is), Area(was), Area(was) * 0.1f);
    fine_triangles += was.indices.size() / 3;
    plain_triangles += is.indices.size() / 3;
  }
  // Written as a sum because the counts are unsigned, and a difference could wrap round below
  // zero.
  EXPECT_LT(plain_triangles + 1'500, fine_triangles);
}

TEST_P(PlayerCockpit, FromTheSeatAtTheLowestLevelTheFrontRimsShowOnlyWhatTheirTyresLeaveInSight) {
  const CarModel fine = Build(Grain::kFine), plain = Build(Grain::kPlain);
  // From view point 0 even the plain car shows its wheels whole. View points 2 to 4 are those of
  // the seat, from which the fine car's wheels stay whole as well.
  const Vec3 chase = plain.cockpit.view_points[0]->position();
  for (int i = 0; i < kNumeroRuedas; ++i) {
    const WheelModel &wheel = plain.wheels[i], &fine_wheel = fine.wheels[i];
    const MeshRenderer &tyre = *wheel.tyre, &rim = *tyre.object().FindChild("Llanta")->Get<MeshRenderer>();
    const MeshRenderer& fine_rim = *fine_wheel.tyre->object().FindChild("Llanta")->Get<MeshRenderer>();
    EXPECT_EQ(SeenFrom(tyre, chase), &tyre.mesh);
    EXPECT_EQ(SeenFrom(rim, chase), &rim.mesh);
    for (std::size_t view = 2; view < 5; ++view) {
      EXPECT_EQ(SeenFrom(*fine_wheel.tyre, fine.cockpit.view_points[view]->position()), &fine_wheel.tyre->mesh);
      EXPECT_EQ(SeenFrom(fine_rim, fine.cockpit.view_points[view]->position()), &fine_rim.mesh);
    }
    // A stock car's body hides its wheels from the seat.
    if (!EsDelantera(i) || DesignOf(GetParam()).closed()) continue;

    // Steered and spun, the rest of the rim is behind its tyre or the face kept, from each point.
    const Vec3 eye = plain.cockpit.view_points[2]->position();
    const MeshData& face = (*SeenFrom(rim, eye))->data();
    // Were this the whole rim, `shown` would hold all its vertices and the loop below would try
    // none.
    ASSERT_NE(&face, &rim.mesh->data());
    EXPECT_LT(face.indices.size() * 10, rim.mesh->data().indices.size());
    std::set<std::array<float, 3>> shown;
    // Kept vertices are known by their exact position, since the cut mesh has a vertex list of its
    // own.
    for (const Vertex& vertex : face.vertices) shown.insert({vertex.position.x, vertex.position.y, vertex.position.z});
    // Three angles of steering, three of spin and three view points make 27 cases for each front
    // wheel.
    for (const float steer : {-20, 0, 20}) {
      for (const float spin : {0, 25, 50}) {
        wheel.hub->SetLocalRotation(AngleAxis(steer, kUp));
        wheel.mesh->SetLocalRotation(AngleAxis(spin, kRight));
        for (std::size_t view = 2; view < 5; ++view) {
          const Vec3 from = plain.cockpit.view_points[view]->position();
          // `face` and `shown` were taken once, from view point 2, so the same cut has to serve in
          // each case.
          ASSERT_EQ(*SeenFrom(rim, from), *SeenFrom(rim, eye));
          // Built anew for each case, because the matrices change as the wheel turns and the
          // tyre's mesh depends on the eye.
          auto cover = Triangles((*SeenFrom(tyre, from))->data(), tyre.object().matrix());
          std::ranges::move(Triangles(face, rim.object().matrix()), std::back_inserter(cover));
          int hidden = 0, tried = 0;
          for (const Vertex& vertex : rim.mesh->data().vertices) {
            if (shown.contains({vertex.position.x, vertex.position.y, vertex.position.z})) continue;
            ++tried;
            hidden += Blocked(from, rim.object().ToWorldPoint(vertex.position), cover);
          }
          // One vertex left out of the cut but in plain sight makes these differ.
          EXPECT_EQ(hidden, tried) << steer << " " << spin << " " << view;
        }
      }
    }
  }
}

// A second car of the model, as in the next race, is cut like the first.
TEST_P(PlayerCockpit, IsCutAgainForTheNextCarOfItsModel) {
  for (int car = 0; car < 2; ++car) {
    for (const Piece& piece : PiecesOf(Build(Grain::kFine))) {
      const MeshRenderer& renderer = *piece.renderer;
      // A piece that was never cut has nothing to match. For the others SeenFrom needs a cut of
      // the mesh now held, or it falls back to the whole one.
      if (renderer.seen_within.empty()) continue;
      EXPECT_TRUE(
          std::ranges::any_of(renderer.seen_within, [&](const auto& within) { return within.whole == renderer.mesh; }))
          << "car " << car << piece.path;
    }
  }
}

// Each kind of steering wheel, and rims open, dished and covered.
INSTANTIATE_TEST_SUITE_P(RacingClassicAndStockCar, PlayerCockpit, testing::Values(0, 2, 9, kModeloNascar));

class CockpitInARace : public CircuitFixture, public testing::WithParamInterface<int> {
 protected:
  CockpitInARace() : CircuitFixture({.graphics = GetParam()}) {}
};

TEST_P(CockpitInARace, IsPlainAtTheLowestLevelAndFineAbove) {
  Enter(TipoModoJuego::CarreraRapida);
  const Grain grain = GetParam() == 0 ? Grain::kPlain : Grain::kFine;
  const auto triangles = [&](std::string_view name) {
    return player().FindDescendant(name)->Get<MeshRenderer>()->mesh->data().indices.size() / 3;
  };
  EXPECT_EQ(triangles("Guante"), Glove(grain).indices.size() / 3);
  EXPECT_EQ(triangles("Antebrazo"), Forearm(grain).indices.size() / 3);
  EXPECT_EQ(triangles("Volante"), RacingWheel(grain).indices.size() / 3);
  // Only the plain car has cuts to choose from, so the list is filled at level 0 and empty at
  // level 2.
  EXPECT_EQ(player().FindDescendant("Rueda_0")->GetInChildren<MeshRenderer>()->seen_within.empty(), GetParam() > 0);
}

INSTANTIATE_TEST_SUITE_P(LowestAndDefault, CockpitInARace, testing::Values(0, 2));

using SavedLevel = EngineFixture;

TEST_F(SavedLevel, MakesTheCockpitPlainAtTheLowestOnly) {
  for (const auto& [level, grain] :
       {std::pair{0, Grain::kPlain}, {1, Grain::kFine}, {2, Grain::kFine}, {3, Grain::kFine}}) {
    VariablesGlobalesOpciones::SetGraficosSeleccionadoGuardado(level);
    EXPECT_EQ(SavedGrain(), grain) << level;
  }
}

}  // namespace
}  // namespace pelvanto
