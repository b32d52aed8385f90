#include "art/cars/bodywork.hpp"

#include <gtest/gtest.h>

#include "art/cars/car_art.hpp"
#include "art/cars/livery.hpp"
#include "art/cars/wheel.hpp"
#include "art/figures/helmet.hpp"
#include "platform/render/material.hpp"

namespace pelvanto {
namespace {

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
    EXPECT_LT(Triangles(near) + 4 * wheel + HelmetShell().indices.size() / 3, 17'000);
    const auto& meshes = *MeshesOfCar(model);
    const std::size_t middle_wheel =
        (meshes.middle_tyre->data().indices.size() + meshes.middle_rim->data().indices.size()) / 3;
    EXPECT_LT(Triangles(middle) + 4 * middle_wheel + meshes.middle_helmet->data().indices.size() / 3, 9'000);
    EXPECT_LT(Triangles(far), 1'800);
    EXPECT_LT(Triangles(plain), 800);
    for (const MeshData* mesh : {&near.paint, &near.carbon, &near.metal, &middle.paint, &middle.carbon, &far.paint,
                                 &far.carbon, &plain.paint, &plain.carbon}) {
      EXPECT_TRUE(std::ranges::all_of(mesh->vertices, [](const Vertex& vertex) {
        return IsFinite(vertex.position) && vertex.position.y > -0.001f &&
               std::abs(glm::length(vertex.normal) - 1) < 0.01f;
      }));
    }
    for (const Bodywork* car : {&near, &middle, &plain}) {
      EXPECT_TRUE(std::ranges::all_of(car->paint.vertices,
                                      [](const Vertex& vertex) { return int(PanelAt(vertex.uv)) < kPanels; }));
    }
  }
}

/// The share of a mesh's triangles in sections that lie wholly behind the plane at `z`.
float ShareBehind(const Mesh& mesh, float z) {
  int indices = 0;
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
          return livery.at(int(vertex.uv.x * float(livery.width)), int(vertex.uv.y * float(livery.height))) == color;
        };
        return float(std::ranges::count_if(body.vertices, has)) / float(body.vertices.size());
      };
      EXPECT_GT(share(Rgba::From(kTransparent)), 0.2f);
      EXPECT_GT(share(Rgba::From(kMagentaKey)), 0.08f);
    }
  }
}

TEST(Helmet, ShowsNothingToACameraInsideIt) {
  for (const MeshData& mesh : {HelmetShell(), HelmetVisor()}) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
      const auto corner = [&](int k) { return mesh.vertices[mesh.indices[i + k]].position; };
      EXPECT_GE(glm::dot(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), corner(0)), -1e-9f);
    }
  }
}

}  // namespace
}  // namespace pelvanto
