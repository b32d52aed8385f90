#include "platform/render/seen_from.hpp"

#include <array>
#include <limits>
#include <optional>

namespace pelvanto {
namespace {

constexpr float kNear = 1e-3f;  // m
/// How far out a triangle is grown, in pixels of the cube, when it is tested against what lies round it.
constexpr float kGrowth = 2.5f;
/// Of 1 / distance, for the growth's guesses beyond the triangle.
constexpr float kDepthSlack = 1e-3f;
/// One seen within a degree of edge-on may yet be drawn, once its corners are rounded to the pixels.
constexpr float kEdgeOn = 0.02f;

/// A corner on a face of the cube: pixels across and up, and 1 / distance, which is linear across the face.
struct Projected {
  float x, y, w;
};

/// One face of the cube, or of a narrower one: first all is drawn for its depth, then each triangle is tested against
/// it. It reaches `spread` across for each unit ahead, either way, with `resolution` pixels for two units.
class CubeFace {
 public:
  CubeFace(int resolution, float spread)
      : size_(int(std::ceil(float(resolution) * spread))),
        spread_(spread),
        nearest_(std::size_t(size_) * std::size_t(size_)),
        farthest_round_(nearest_.size()) {}

  /// Clears it to look along the third row of `axes`.
  void Turn(const glm::mat3& axes) {
    axes_ = axes;
    // Only what the last look drew, and the pixels about it, are not clear.
    for (int y = used_.from.y; y < used_.to.y; ++y) {
      const std::size_t row = std::size_t(y) * std::size_t(size_);
      std::fill(&nearest_[row + used_.from.x], &nearest_[row + used_.to.x], 0.0f);
      std::fill(&farthest_round_[row + used_.from.x], &farthest_round_[row + used_.to.x], 0.0f);
    }
    drawn_ = used_ = {};
  }

  /// Corners relative to the eye.
  void Draw(const std::array<Vec3, 3>& corners) {
    Cover(corners, 0, [&](float* nearest, float* /*round*/, int x, float w) {
      nearest[x] = std::max(nearest[x], w);
      return false;
    });
  }

  /// Once all is drawn: what each pixel shows farthest of those about it.
  void Finish() {
    if (drawn_.from.x >= drawn_.to.x) return;  // Nothing shows: all stays clear.
    used_ = {glm::max(drawn_.from - 1, 0), glm::min(drawn_.to + 1, size_)};
    const auto n = std::size_t(size_);
    const auto left = std::size_t(used_.from.x), right = std::size_t(used_.to.x);
    // Across, then up and down. Beyond `used_` each pixel and its neighbours are clear.
    for (auto y = std::size_t(used_.from.y); y < std::size_t(used_.to.y); ++y) {
      const float* in = &nearest_[y * n];
      float* out = &farthest_round_[y * n];
      for (std::size_t x = left; x < right; ++x)
        out[x] = std::min({in[x], in[x > 0 ? x - 1 : x], in[x + 1 < n ? x + 1 : x]});
    }
    for (auto y = std::size_t(used_.from.y); y < std::size_t(used_.to.y); ++y) {
      const float *above = &farthest_round_[(y > 0 ? y - 1 : y) * n], *in = &farthest_round_[y * n],
                  *below = &farthest_round_[(y + 1 < n ? y + 1 : y) * n];
      float* out = &nearest_[y * n];
      for (std::size_t x = left; x < right; ++x) out[x] = std::min({above[x], in[x], below[x]});
    }
    std::swap(nearest_, farthest_round_);  // What is nearest is needed no more.
  }

  /// Whether the triangle, grown by `growth` pixels, is as near as the farthest of what shows round some pixel.
  bool Shows(const std::array<Vec3, 3>& corners, float growth) {
    return Cover(corners, growth,
                 [&](float* /*nearest*/, float* round, int x, float w) { return w >= round[x] * (1 - kDepthSlack); });
  }

 private:
  /// Calls `visit` at each pixel of the part beyond the near plane, until it returns true.
  template <class Visit>
  bool Cover(const std::array<Vec3, 3>& corners, float growth, const Visit& visit) {
    std::array<Vec3, 4> polygon;
    int count = 0;
    // A triangle cut by the near plane leaves three corners or four.
    for (int i = 0; i < 3; ++i) {
      const Vec3 a = axes_ * corners[i], b = axes_ * corners[(i + 1) % 3];
      if (a.z >= kNear) polygon[count++] = a;
      if ((a.z >= kNear) != (b.z >= kNear)) polygon[count++] = glm::mix(a, b, (kNear - a.z) / (b.z - a.z));
    }
    for (int i = 2; i < count; ++i) {
      if (Fill({Project(polygon[0]), Project(polygon[i - 1]), Project(polygon[i])}, growth, visit)) return true;
    }
    return false;
  }

  Projected Project(const Vec3& point) const {
    const float half = float(size_) / 2;
    return {(point.x / point.z / spread_ + 1) * half, (point.y / point.z / spread_ + 1) * half, 1 / point.z};
  }

  // Row by row, over the pixels whose centres it covers once grown by `growth`.
  template <class Visit>
  bool Fill(std::array<Projected, 3> t, float growth, const Visit& visit) {
    const auto edge = [](const Projected& a, const Projected& b, float x, float y) {
      return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    };
    float area = edge(t[0], t[1], t[2].x, t[2].y);
    if (!(std::abs(area) > 0)) return false;
    if (area < 0) {
      std::swap(t[1], t[2]);
      area = -area;
    }
    // Each edge is a + b x + c y, at least 0 inside; the depth is likewise linear.
    std::array<Vec3, 3> edges;
    for (int i = 0; i < 3; ++i) {
      const Projected &a = t[(i + 1) % 3], &b = t[(i + 2) % 3];
      edges[i] = {(b.x - a.x) * -a.y + (b.y - a.y) * a.x, -(b.y - a.y), b.x - a.x};
    }
    Vec3 depth{};
    for (int i = 0; i < 3; ++i) depth += edges[i] * (t[i].w / area);
    for (Vec3& e : edges) e.x += growth * std::hypot(e.y, e.z);

    // Grown, a sharp corner would reach farther than `growth`: its box holds it in.
    const auto least = [&](float Projected::*axis) { return std::min({t[0].*axis, t[1].*axis, t[2].*axis}) - growth; };
    const auto most = [&](float Projected::*axis) { return std::max({t[0].*axis, t[1].*axis, t[2].*axis}) + growth; };
    const float left = std::max(0.5f, least(&Projected::x)), right = std::min(float(size_) - 0.5f, most(&Projected::x));
    const int last_row = std::min(size_ - 1, int(std::floor(most(&Projected::y) - 0.5f)));
    for (int y = std::max(0, int(std::ceil(least(&Projected::y) - 0.5f))); y <= last_row; ++y) {
      const float centre_y = float(y) + 0.5f;
      float from = left, to = right;
      for (const Vec3& e : edges) {
        const float constant = e.x + e.z * centre_y;
        if (e.y > 0) {
          from = std::max(from, -constant / e.y);
        } else if (e.y < 0) {
          to = std::min(to, -constant / e.y);
        } else if (constant < 0) {
          to = -1;
        }
      }
      if (!(from <= to)) continue;
      const std::size_t row = std::size_t(y) * std::size_t(size_);
      const int first = int(std::ceil(from - 0.5f)), end = int(std::floor(to - 0.5f));
      if (first <= end) {
        drawn_.from = glm::min(drawn_.from, IVec2(first, y));
        drawn_.to = glm::max(drawn_.to, IVec2(end + 1, y + 1));
      }
      for (int x = first; x <= end; ++x) {
        const float w = depth.x + depth.y * (float(x) + 0.5f) + depth.z * centre_y;
        if (visit(&nearest_[row], &farthest_round_[row], x, w)) return true;
      }
    }
    return false;
  }

  /// Pixels from `from` up to but not including `to`.
  struct Region {
    IVec2 from{std::numeric_limits<int>::max()}, to{std::numeric_limits<int>::min()};
  };

  int size_;
  float spread_;
  Region drawn_, used_;                ///< What has been drawn, and what may not be clear.
  glm::mat3 axes_{};                   ///< Rows across, up and ahead.
  std::vector<float> nearest_;         ///< 1 / distance; 0 where nothing is.
  std::vector<float> farthest_round_;  ///< The least of `nearest_` in the pixel and its eight neighbours.
};

/// A narrow cone about the eye that holds all that is to be seen, `spread` across for each unit along its axis.
struct Cone {
  Vec3 axis;
  float spread;
};

std::optional<Cone> ConeAbout(std::span<const MeshData* const> meshes, const Vec3& eye) {
  // No wider than a face of the cube, so that its pixels are no coarser at the edges.
  constexpr float kWidest = 1;
  Bounds bounds;
  for (const MeshData* mesh : meshes) {
    for (const Vertex& vertex : mesh->vertices) bounds.Include(vertex.position);
  }
  if (bounds.empty()) return std::nullopt;
  const Vec3 axis = bounds.centre() - eye;
  if (glm::length(axis) <= 0) return std::nullopt;
  Cone cone{glm::normalize(axis), 0};
  for (const MeshData* mesh : meshes) {
    for (const Vertex& vertex : mesh->vertices) {
      const Vec3 to = vertex.position - eye;
      const float ahead = glm::dot(to, cone.axis);
      if (ahead <= kNear) return std::nullopt;
      cone.spread = std::max(cone.spread, glm::length(to - cone.axis * ahead) / ahead);
    }
  }
  if (cone.spread > kWidest) return std::nullopt;
  // Grown triangles reach a little beyond their corners.
  cone.spread *= 1.05f;
  return cone;
}

}  // namespace

bool FacesSomeOf(const Vec3& a, const Vec3& b, const Vec3& c, const Bounds& eyes) {
  const Vec3 front = glm::cross(b - a, c - a);
  // The box's corner farthest along the front is the last to fall behind the triangle's plane.
  const Vec3 corner = glm::mix(eyes.min, eyes.max, Vec3(glm::greaterThan(front, Vec3(0))));
  return glm::dot(front, corner - a) >= -kEdgeOn * glm::length(front) * glm::length(corner - a);
}

void MarkSeenFrom(std::span<const MeshData* const> meshes, const Vec3& eye, int resolution,
                  std::vector<std::vector<bool>>& seen, float slack) {
  seen.resize(meshes.size());
  for (std::size_t m = 0; m < meshes.size(); ++m) seen[m].resize(meshes[m]->indices.size() / 3);
  // From behind, a triangle is culled and hides nothing.
  const auto for_each_facing = [&](float edge_on, const auto& visit) {
    for (std::size_t m = 0; m < meshes.size(); ++m) {
      const MeshData& mesh = *meshes[m];
      for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array<Vec3, 3> corners{mesh.vertices[mesh.indices[i]].position - eye,
                                          mesh.vertices[mesh.indices[i + 1]].position - eye,
                                          mesh.vertices[mesh.indices[i + 2]].position - eye};
        const Vec3 front = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (-glm::dot(front, corners[0]) > -edge_on * glm::length(front) * glm::length(corners[0])) {
          visit(corners, seen[m][i / 3]);
        }
      }
    }
  };
  const auto look = [&](CubeFace& face, const glm::mat3& axes) {
    face.Turn(axes);
    for_each_facing(0, [&](const std::array<Vec3, 3>& corners, auto /*seen*/) { face.Draw(corners); });
    face.Finish();
    // Between the places tried with a slack, one may turn to face the eye.
    for_each_facing(slack > 0 ? kEdgeOn : 0,
                    [&](const std::array<Vec3, 3>& corners, std::vector<bool>::reference is_seen) {
                      if (!is_seen && face.Shows(corners, kGrowth + slack)) is_seen = true;
                    });
  };
  if (const std::optional<Cone> cone = ConeAbout(meshes, eye)) {
    // One face that looks at them all will do, with pixels as fine.
    CubeFace face(resolution, cone->spread);
    const Vec3 up = std::abs(cone->axis.y) < 0.9f ? kUp : kRight;
    const Vec3 across = glm::normalize(glm::cross(up, cone->axis));
    return look(face, glm::transpose(glm::mat3(across, glm::cross(cone->axis, across), cone->axis)));
  }
  CubeFace face(resolution, 1);
  for (int axis = 0; axis < 3; ++axis) {
    for (const float sign : {1.0f, -1.0f}) {
      Vec3 ahead{}, up{};
      ahead[axis] = sign;
      up[(axis + 1) % 3] = 1;
      look(face, glm::transpose(glm::mat3(glm::cross(up, ahead), up, ahead)));
    }
  }
}

}  // namespace pelvanto
