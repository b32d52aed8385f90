/*
 * Checks the car meshes at each level of detail: that they are well formed, keep within their
 * triangle budgets and waste nothing on triangles without area. Meshes come either fresh from
 * BuildBodywork or, as the game holds them, from MeshesOfCar. Further tests check that the default
 * livery shows its two colours on the simpler bodies, that much of a car can be skipped from the
 * cockpit, and that the helmet vanishes from within.
 */
#include "art/cars/bodywork.hpp"

#include <gtest/gtest.h>

#include "art/cars/car_art.hpp"
#include "art/cars/livery.hpp"
#include "art/cars/wheel.hpp"
#include "art/figures/helmet.hpp"
#include "art/sculptor.hpp"
#include "platform/render/material.hpp"

namespace pelvanto {
namespace {

// Counts the body alone; a caller that wants the whole car adds the wheels and the helmet.
std::size_t Triangles(const Bodywork& car) {
  std::size_t indices = 0;
  for (const MeshData* mesh : {&car.paint, &car.carbon, &car.metal, &car.halo, &car.glass})
    indices += mesh->indices.size();
  return indices / 3;
}

TEST(Bodywork, EveryModelIsSoundAndWithinItsBudget) {
  for (int model = 0; model < kCarDesigns; ++model) {
    SCOPED_TRACE(model);
    const CarDesign& design = DesignOf(model);
    const Bodywork near = BuildBodywork(design, Detail::kNear), middle = BuildBodywork(design, Detail::kMiddle),
                   far = BuildBodywork(design, Detail::kFar), plain = BuildBodywork(design, Detail::kPlain);
    const std::size_t wheel = (TyreMesh(design.wheels).indices.size() + RimMesh(design.wheels).indices.size()) / 3;
    // The near and middle budgets are for a whole car, with four wheels and a helmet; the far and
    // plain ones are for the body alone.
    EXPECT_LT(Triangles(near) + 4 * wheel + HelmetShell().indices.size() / 3, 17'000);
    const auto& meshes = *MeshesOfCar(model);
    const std::size_t middle_wheel =
        (meshes.middle_tyre->data().indices.size() + meshes.middle_rim->data().indices.size()) / 3;
    EXPECT_LT(Triangles(middle) + 4 * middle_wheel + meshes.middle_helmet->data().indices.size() / 3, 9'000);
    EXPECT_LT(Triangles(far), 1'800);
    EXPECT_LT(Triangles(plain), 800);
    for (const MeshData* mesh : {&near.paint, &near.carbon, &near.metal, &middle.paint, &middle.carbon, &far.paint,
                                 &far.carbon, &plain.paint, &plain.carbon}) {
      // A vertex may lie up to 1 mm below the ground to allow for rounding, and its normal must
      // have unit length within 1%, or the lighting would be off.
      EXPECT_TRUE(std::ranges::all_of(mesh->vertices, [](const Vertex& vertex) {
        return IsFinite(vertex.position) && vertex.position.y > -0.001f &&
               std::abs(glm::length(vertex.normal) - 1) < 0.01f;
      }));
    }
    for (const Bodywork* car : {&near, &middle, &plain}) {
      // The paint finds its place in the livery through its texture coordinates, so each vertex
      // must fall on a real panel.
      EXPECT_TRUE(std::ranges::all_of(car->paint.vertices,
                                      [](const Vertex& vertex) { return int(PanelAt(vertex.uv)) < kPanels; }));
    }
  }
}

/// The share of a mesh's triangles in sections that lie wholly behind the plane at `z`.
float ShareBehind(const Mesh& mesh, float z) {
  int indices = 0;
  // A section that reaches past the plane counts for nothing, since it could not be skipped whole.
  // With sections of 300 and 700 indices, of which only the first ends behind z, the share is 0.3.
  for (const MeshSection& section : mesh.sections()) indices += section.bounds.max.z < z ? section.index_count : 0;
  return float(indices) / float(mesh.data().indices.size());
}

TEST(Bodywork, FromTheCockpitWhatIsBehindTheEyeCanBeLeftOut) {
  for (int model = 0; model < kCarDesigns; ++model) {
    SCOPED_TRACE(model);
    const auto meshes = MeshesOfCar(model);
    const float eye = SeatOf(DesignOf(model)).head.z;
    EXPECT_GT(ShareBehind(*meshes->paint, eye), 0.35f);
    EXPECT_GT(ShareBehind(*meshes->carbon, eye), 0.15f);
  }
}

TEST(Bodywork, ADefaultLiveryShowsBothTheBodyColourAndTheAccent) {
  for (const int model : {5, 10, 11}) {
    const Bitmap livery = PaintLivery(DesignOf(model));
    for (const Detail detail : {Detail::kFar, Detail::kPlain}) {
      SCOPED_TRACE(testing::Message() << "model " << model << ", detail " << int(detail));
      const MeshData body = BuildBodywork(DesignOf(model), detail).paint;
      const auto share = [&](Rgba color) {
        const auto has = [&](const Vertex& vertex) {
          // Scales the texture coordinate to a pixel: 0.5 across a livery 1024 wide reads column
          // 512. The colour must match exactly, so a blended pixel counts for neither.
          return livery.at(int(vertex.uv.x * float(livery.width)), int(vertex.uv.y * float(livery.height))) == color;
        };
        // A share of the vertices, not of the painted area.
        return float(std::ranges::count_if(body.vertices, has)) / float(body.vertices.size());
      };
      EXPECT_GT(share(Rgba::From(kTransparent)), 0.2f);
      EXPECT_GT(share(Rgba::From(kMagentaKey)), 0.08f);
    }
  }
}

/// Triangles with two corners at one place, which the driver would work out and cull, and vertices that no triangle
/// uses.
std::pair<int, int> CollapsedAndUnused(const MeshData& mesh) {
  int collapsed = 0;
  // One flag for each vertex, set when a triangle names it; those still false at the end are the
  // unused ones.
  std::vector<bool> used(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
    collapsed += mesh.Collapsed(mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]);
    for (int k = 0; k < 3; ++k) used[mesh.indices[i + k]] = true;
  }
  return {collapsed, int(std::ranges::count(used, false))};
}

TEST(Bodywork, NoMeshSendsTrianglesThatCoverNothing) {
  for (int model = 0; model < kCarDesigns; ++model) {
    const CarMeshes& car = *MeshesOfCar(model);
    // Each kind of mesh, from the nearest detail to the farthest.
    const std::pair<const char*, std::vector<const MeshPtr*>> kinds[] = {
        {"paint", {&car.paint, &car.middle_paint, &car.far_paint}},
        {"carbon", {&car.carbon, &car.middle_carbon, &car.far_carbon}},
        {"tyre", {&car.tyre, &car.middle_tyre}},
        {"rim", {&car.rim, &car.middle_rim}},
        {"helmet", {&car.helmet, &car.middle_helmet}}};
    for (const auto& [kind, details] : kinds) {
      for (std::size_t detail = 0; detail < details.size(); ++detail) {
        SCOPED_TRACE(testing::Message() << "model " << model << ", " << kind << " at detail " << detail);
        EXPECT_EQ(CollapsedAndUnused((*details[detail])->data()), std::pair(0, 0));
      }
    }
  }
  // A cone's tip and a ball's poles, faceted and smooth, keep one triangle of each quad that meets them.
  const std::tuple<int, bool, std::size_t> solids[] = {{6, false, 6}, {12, false, 12}, {4, true, 8}, {16, true, 224}};
  // A cone of 6 sides has 6 quads, each reduced to one triangle at the tip. A ball of 16 sides has
  // 8 rings of 16 quads, 256 triangles, less one for each of the 32 quads at the poles: 224. With
  // 4 sides it is 16 less 8.
  for (const auto& [sides, ball, triangles] : solids) {
    SCOPED_TRACE(testing::Message() << sides << (ball ? " sides to a ball" : " sides to a cone"));
    MeshData mesh;
    ball ? Sculptor(mesh).Ball({}, 1, sides, Color{}) : Sculptor(mesh).Lathe({}, {{1, 0}, {0, 2}}, sides, Color{});
    EXPECT_EQ(CollapsedAndUnused(mesh), std::pair(0, 0));
    EXPECT_EQ(mesh.indices.size() / 3, triangles);
  }
}

TEST(Helmet, ShowsNothingToACameraInsideIt) {
  for (const MeshData& mesh : {HelmetShell(), HelmetVisor()}) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
      // The camera is taken to be at the origin. A triangle whose normal points away from there
      // turns its back to the camera and is culled; one seen edge-on gives 0, and the small
      // tolerance covers rounding.
      EXPECT_GE(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), -1e-9f);
    }
  }
}

}  // namespace
}  // namespace pelvanto
