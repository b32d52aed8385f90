#include "platform/render/seen_from.hpp"

#include <gtest/gtest.h>

namespace pelvanto {
namespace {

// A square of side `size` about `centre`, square to the z axis and facing along -z, towards an eye nearer the origin.
MeshData Square(const Vec3& centre, float size) {
  MeshData square;
  for (const Vec2& corner : {Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1)}) {
    square.Add({.position = centre + Vec3(corner * (size / 2), 0)});
  }
  square.AddQuad(0, 1, 2, 3);
  return square;
}

std::vector<bool> SeenOfEach(const std::vector<MeshData>& meshes, const Vec3& eye, float slack = 0) {
  std::vector<const MeshData*> pointers(meshes.size());
  std::ranges::transform(meshes, pointers.begin(), [](const MeshData& mesh) { return &mesh; });
  std::vector<std::vector<bool>> seen;
  MarkSeenFrom(pointers, eye, 256, seen, slack);
  std::vector<bool> any;
  any.reserve(seen.size());
  for (const std::vector<bool>& triangles : seen) any.push_back(std::ranges::find(triangles, true) != triangles.end());
  return any;
}

MeshData Turned(MeshData mesh) {
  for (std::size_t i = 0; i < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  return mesh;
}

// On a cube face of 256 pixels, a pixel is about 6 milliradians where the edges of the square ahead lie.
TEST(SeenFrom, AMeshIsSeenUnlessOthersHideItOrItTurnsAway) {
  const std::vector<MeshData> meshes{
      Square({0, 0, 2}, 2),                 // ahead, reaching half as far across as it lies away
      Square({0, 0, 5}, 3),                 // behind it, hidden
      Square({0, 2.4f, 6}, 2),              // behind it but reaching beyond its top edge
      Square({1.012f, 0, 6}, 4),            // behind it but for a sliver, a third of a pixel, beyond its right edge
      Square({-0.7f, 0, 6}, 4),             // hidden by six pixels from its left edge
      Turned(Square({0, 0, 1}, 1)),         // in front of it, but turned away, so that it neither shows nor hides
      Square({0, 0, -3}, 1),                // behind the eye, turned away
      Turned(Square({0, 0, -3.5f}, 1)),     // behind that, facing the eye
      Square({0.28125f, -4.5f, 6}, 0.01f),  // a speck a third of a pixel across, between the pixels' centres
      Square({0, 0, 50}, 200),              // the backdrop
  };
  const std::vector<bool> expected{true, false, true, true, false, false, false, true, true, true};
  EXPECT_EQ(SeenOfEach(meshes, {}), expected);
  EXPECT_TRUE(SeenOfEach(meshes, {0, 0, -20})[1]) << "from farther back, the square ahead hides less";
}

// All of them ahead, in a cone narrow enough for one face.
TEST(SeenFrom, WhatLiesAheadIsSeenAsByTheCubeAndGrowsByTheSlackGiven) {
  const std::vector<MeshData> meshes{
      Square({0, 0, 2}, 2),      Square({0, 0, 5}, 3),  // hidden
      Square({0, 2.4f, 6}, 2),                          // reaching beyond the top edge of the first
      Square({1.012f, 0, 6}, 4),                        // a sliver beyond its right edge
      Square({-0.7f, 0, 6}, 4),                         // hidden by six pixels from its left edge
  };
  EXPECT_EQ(SeenOfEach(meshes, {}), std::vector<bool>({true, false, true, true, false}));
  EXPECT_EQ(SeenOfEach(meshes, {}, 4), std::vector<bool>({true, false, true, true, true}));

  std::vector<const MeshData*> pointers{&meshes[0], &meshes[1]};
  std::vector<std::vector<bool>> seen;
  MarkSeenFrom(pointers, {0, 0, -20}, 256, seen);
  MarkSeenFrom(pointers, {}, 256, seen);
  EXPECT_TRUE(seen[1][0]) << "what was seen from one place stays marked when seen from another";
}

TEST(SeenFrom, ATriangleFacesABoxUnlessAllOfItIsBehindItsPlane) {
  const Bounds box{{-1, -1, -1}, {1, 1, 1}};
  struct Case {
    Vec3 a, b, c;
    bool faces;
  };
  // The front of (a, b, c) is along cross(b - a, c - a).
  const Case cases[] = {
      {{0, 0, 5}, {0, 1, 5}, {1, 0, 5}, true},           // facing the box, along -z
      {{0, 0, 5}, {1, 0, 5}, {0, 1, 5}, false},          // facing away
      {{0, 0, 0.5f}, {1, 0, 0.5f}, {0, 1, 0.5f}, true},  // facing away, but its plane cuts the box
      {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}, true},           // its plane on the box's face: seen edge-on
      {{0, 0, 1.05f}, {1, 0, 1.05f}, {0, 1, 1.05f}, false},
  };
  for (const Case& test : cases) EXPECT_EQ(FacesSomeOf(test.a, test.b, test.c, box), test.faces) << test.a.z;
}

}  // namespace
}  // namespace pelvanto
