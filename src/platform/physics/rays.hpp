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
  explicit GroundProbe(btBroadphaseInterface& broadphase) : broadphase_(broadphase) {}

  void Gather(const Bounds& box, LayerMask layers);
  std::optional<RayHit> Cast(const Vec3& origin, const Vec3& direction, float length) const;

 private:
  struct Triangle {
    Vec3 corner, edge_1, edge_2;
    Collider* collider;
  };

  btBroadphaseInterface& broadphase_;
  std::vector<Triangle> triangles_;
  std::vector<Collider*> solids_;
};

}  // namespace pelvanto
