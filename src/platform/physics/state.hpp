#pragma once

// What the physics layer keeps for each body and collider. Nothing outside this folder includes it.

#include <btBulletDynamicsCommon.h>

#include "platform/physics/physics.hpp"

namespace pelvanto {

class WheelCollider;

inline btVector3 ToBullet(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btTransform ToBullet(const Pose& pose) {
  const Quat& q = pose.rotation;
  return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

struct Collider::State {
  std::unique_ptr<btCollisionShape> shape;  // Null while it takes no part.
  Handle<Body> body;
  std::unique_ptr<btCollisionObject> standing;  // When it is solid and has no body.
  Bounds bounds;                                // In its object's axes, before scaling.
  Vec3 origin{};                                // Of the shape, likewise.
  Mat4 placed_at{1};
  bool is_barrier = false;
  bool queued = false;
};

/// A triangle of the standing ground, in world axes.
struct GroundTriangle {
  Vec3 corner, edge_1, edge_2;
  Vec3 normal;  ///< The cross product of the edges, unnormalised.
  Bounds bounds;
  Collider* collider;
};

/// The standing ground about a body's wheels, gathered once for as long as they stay within it.
struct GroundArea {
  Bounds bounds;
  std::uint64_t generation = 0;  // Of the standing colliders it was gathered from.
  std::vector<GroundTriangle> triangles;
  float widest_triangle = 0;  ///< The largest side of their bounds.
  std::vector<Collider*> solids;
};

struct Body::State {
  btCompoundShape shape{false};
  btRigidBody rigid{1, nullptr, &shape};  // Its transform is that of the centre of mass.
  std::vector<Collider*> colliders;       // The solid ones.
  std::vector<WheelCollider*> wheels;
  GroundArea ground;

  /// The corners of its colliders about the centre of mass, which are what meets a barrier.
  struct Corner {
    btVector3 position;
    float rounding;
  };
  std::vector<Corner> corners;

  Pose previous, current;  // Of the object, at the last two steps.
  Pose shown;              // The local pose last given to the object: any other was set by the game.
  std::optional<Pose> destination;
  Vec3 force{}, torque{};
  Vec3 velocity_before_contacts{};
  unsigned steps = 0;
  bool simulated = false;
  bool queued = false;
};

/// The collider that stands for a Bullet object: a standing one, or the first of a body.
inline Collider* ColliderOf(const btCollisionObject& object) { return static_cast<Collider*>(object.getUserPointer()); }

/// Puts the Bullet body at the current pose.
void PlaceRigid(const Body& body);
/// Moves the body to where the game has put its object, if it has.
void FollowObject(const Body& body);

}  // namespace pelvanto
