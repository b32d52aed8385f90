#pragma once

#include <array>

#include "platform/physics/state.hpp"

namespace pelvanto {

/// Which layers meet.
class LayerMatrix : public btOverlapFilterCallback {
 public:
  LayerMatrix() { meets_.fill(kAllLayers); }

  void Set(int a, int b, bool collide);
  bool Meet(const Collider& a, const Collider& b) const {
    return meets_[a.object().layer()] & MaskOf(b.object().layer());
  }
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

 private:
  std::array<LayerMask, 32> meets_;
};

/// The parts that a Bullet world is made of, as a base so that they are made before it.
struct DynamicsParts {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  LayerMatrix layers;
};

/// Bullet's world, left to solve contacts and move bodies, with our own contacts for barriers.
class Dynamics : public DynamicsParts, public btDiscreteDynamicsWorld {
 public:
  Dynamics();

  /// Standing colliders enter the broadphase only: Bullet walks its own list of objects several times in each step.
  void AddStanding(btCollisionObject& object);
  void RemoveStanding(btCollisionObject& object);
  void RemoveBody(btRigidBody& body);

  /// Changes whenever a standing collider comes or goes.
  std::uint64_t standing_generation = 1;

 private:
  struct BarrierPoint {
    btCollisionObject* barrier;
    btVector3 corner;  // From the centre of mass, in world axes.
    btVector3 normal;
    float gap;
    float gap_after_step;
  };

  void saveKinematicState(btScalar) override {}
  void createPredictiveContacts(btScalar step) override;
  void FindBarrierPoints(const Body::State& body, btCollisionObject& barrier, float step);
  void AddBarrierContacts(btRigidBody& body);

  std::vector<BarrierPoint> barrier_points_;
};

}  // namespace pelvanto
