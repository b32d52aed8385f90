#include "platform/core/log.hpp"
#include "platform/physics/height_grid.hpp"
#include "platform/physics/physics_impl.hpp"

namespace pelvanto {
namespace {

/// The scaled copy of a mesh that a TriangleShape reads, as a base so that it is made first.
struct TriangleStore {
  TriangleStore(const MeshCollider& mesh, const Vec3& scale)
      : vertices(mesh.vertices),
        indices(mesh.indices.begin(), mesh.indices.end()),
        array(int(indices.size() / 3), indices.data(), 3 * sizeof(int), int(vertices.size()), &vertices[0].x,
              sizeof(Vec3)) {
    for (Vec3& vertex : vertices) vertex *= scale;
  }

  std::vector<Vec3> vertices;
  std::vector<int> indices;
  btTriangleIndexVertexArray array;
};

struct TriangleShape : TriangleStore, btBvhTriangleMeshShape {
  TriangleShape(const MeshCollider& mesh, const Vec3& scale)
      : TriangleStore(mesh, scale), btBvhTriangleMeshShape(&array, true), heights(vertices, indices, Slack()) {}

  void processAllTriangles(btTriangleCallback* callback, const btVector3& min, const btVector3& max) const override {
    if (!heights.Misses(FromBullet(min), FromBullet(max)))
      btBvhTriangleMeshShape::processAllTriangles(callback, min, max);
  }

  /// Bullet's tree rounds the bounds of its triangles and of a query outwards, by up to two of the 65533 steps across
  /// its own bounds, which reach a metre beyond the mesh; and it makes a flat triangle's bounds 2 mm thick. The grid
  /// grows every triangle by more than that, so that it misses a box only when the tree does too.
  Vec3 Slack() const {
    constexpr float kSteps = 8, kThickening = 0.01f;
    const Vec3 tree_size = FromBullet(getLocalAabbMax() - getLocalAabbMin()) + 2.0f;
    return tree_size * (kSteps / 65533) + kThickening;
  }

  HeightGrid heights;
};

}  // namespace

Collider::Collider() : state_(std::make_unique<State>()) {}

Collider::~Collider() { PhysicsOf(*this).Remove(*this); }

Body* Collider::body() const { return object().GetInParents<Body>(); }

void Collider::Rebuild() { PhysicsOf(*this).Queue(*this); }

void Collider::OnEnable() {
  // A ray may have placed it while its builder was still at work.
  if (!state_->shape || state_->placed_at != object().matrix()) Rebuild();
}

void Collider::OnDisable() {
  PhysicsOf(*this).EndOverlaps(*this);
  Rebuild();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale) const {
  return std::make_unique<btBoxShape>(ToBullet(glm::abs(size) * scale / 2.0f));
}

std::unique_ptr<btCollisionShape> ConvexCollider::MakeShape(const Vec3& scale) const {
  if (points.empty()) return nullptr;
  auto hull = std::make_unique<btConvexHullShape>();
  for (const Vec3& point : points) hull->addPoint(ToBullet(point * scale), false);
  if (points.size() > 32) hull->optimizeConvexHull();
  hull->setMargin(0);  // Bullet would count it twice in the bounds.
  hull->recalcLocalAabb();
  hull->setMargin(rounding);
  return hull;
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vec3& scale) const {
  if (indices.size() < 3) return nullptr;
  if (std::ranges::max(indices) >= vertices.size() || body()) {
    Log::Error("The mesh collider of \"{}\" is on a body or has an index out of range", object().name());
    return nullptr;
  }
  return std::make_unique<TriangleShape>(*this, scale);
}

}  // namespace pelvanto
