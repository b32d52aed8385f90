#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/component.hpp"

class btCollisionShape;

namespace pelvanto {

class Body;

/// How a surface behaves in a contact. The two sides' values are multiplied.
struct PhysicsMaterial {
  float friction = 0.7f;
  float bounciness = 0;  ///< 0..1
};

/// A solid or trigger shape on an object, scaled with it. It belongs to the Body of its object or of the nearest
/// ancestor that has one; with none it stands still. It answers rays as soon as it is added.
///
/// The shape, fields, layer and pose (relative to the body) are read when the physics next runs or casts a ray. After
/// changing one of them later, call Rebuild.
class Collider : public Component {
 public:
  /// Reports overlaps with the solid colliders of other bodies, each taken as its box, and pushes nothing. It follows
  /// its object wherever that moves. Rays ignore it.
  bool is_trigger = false;
  PhysicsMaterial material;

  Collider();
  ~Collider() override;

  /// The body that carries it, or null.
  Body* body() const;
  void Rebuild();

  struct State;
  /// For the physics layer itself.
  State& state() const { return *state_; }

 protected:
  void OnAttach() override { Rebuild(); }
  void OnEnable() override;
  void OnDisable() override;

  /// The shape at the given scale, centred on origin().
  virtual std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const = 0;
  virtual Vec3 origin() const { return {}; }

 private:
  friend class Physics;
  std::unique_ptr<State> state_;
};

class BoxCollider : public Collider {
 public:
  Vec3 center{};
  Vec3 size{1};
  /// For a piece of wall that stands still: only its two x faces push. A row of barriers is one smooth wall, with no
  /// seam to catch on, that no body passes through at any speed and that never tips a body over.
  bool is_barrier = false;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
  Vec3 origin() const override { return center; }
};

/// The convex hull of a few points.
class ConvexCollider : public Collider {
 public:
  std::vector<Vec3> points;
  /// The hull is grown by this radius, which rounds its edges. Metres.
  float rounding = 0.02f;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
};

/// Triangles that stand still: roads and terrain. Never on a body.
class MeshCollider : public Collider {
 public:
  std::vector<Vec3> vertices;
  std::vector<std::uint32_t> indices;

 private:
  std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
};

}  // namespace pelvanto
