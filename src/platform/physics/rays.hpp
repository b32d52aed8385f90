#pragma once

#include "platform/physics/state.hpp"

namespace pelvanto {

/// `direction` is a unit vector.
std::optional<RayHit> CastRay(btBroadphaseInterface& broadphase, const Vec3& origin, const Vec3& direction,
                              float length, LayerMask layers);

/// Calls `visit(Collider&, btCollisionObject&)` for each standing collider whose bounds touch the box.
template <class Visit>
void ForEachStanding(btBroadphaseInterface& broadphase, const btVector3& min, const btVector3& max, Visit visit) {
  struct Callback : btBroadphaseAabbCallback {
    explicit Callback(Visit& visit) : visit(visit) {}
    bool process(const btBroadphaseProxy* proxy) override {
      auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
      if (!btRigidBody::upcast(&object)) visit(*ColliderOf(object), object);
      return true;
    }
    Visit& visit;
  } callback(visit);
  broadphase.aabbTest(min, max, callback);
}

/// The standing ground within one small box, gathered once for all the wheels of a body.
class GroundProbe {
 public:
  GroundProbe(btBroadphaseInterface& broadphase, const std::uint64_t& generation)
      : broadphase_(broadphase), generation_(generation) {}

  /// Takes what lies in the box from the body's area, which is gathered afresh, ahead of the body going at that
  /// velocity, only once the box leaves it.
  void Gather(const Bounds& box, const Vec3& velocity, LayerMask layers, GroundArea& area);
  std::optional<RayHit> Cast(const Vec3& origin, const Vec3& direction, float length) const;

 private:
  void Survey(const Bounds& box, GroundArea& area) const;

  btBroadphaseInterface& broadphase_;
  const std::uint64_t& generation_;
  std::vector<const GroundTriangle*> triangles_;
  float widest_triangle_ = 0;  // Of those, or more.
  std::vector<Collider*> solids_;
};

}  // namespace pelvanto
