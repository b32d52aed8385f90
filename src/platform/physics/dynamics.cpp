#include "platform/physics/dynamics.hpp"

#include "platform/physics/rays.hpp"

namespace pelvanto {
namespace {

constexpr float kTouching = 0.02f;       // m
constexpr float kBarrierOverlap = 0.1f;  // Each reaches this far into the next, so that a bend leaves no slit. m

}  // namespace

void LayerMatrix::Set(int a, int b, bool collide) {
  meets_.at(a) = collide ? meets_[a] | MaskOf(b) : meets_[a] & ~MaskOf(b);
  meets_.at(b) = collide ? meets_[b] | MaskOf(a) : meets_[b] & ~MaskOf(a);
}

bool LayerMatrix::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
  const auto &first = *static_cast<btCollisionObject*>(a->m_clientObject),
             &second = *static_cast<btCollisionObject*>(b->m_clientObject);
  if (first.isStaticOrKinematicObject() && second.isStaticOrKinematicObject()) return false;
  const Collider *one = ColliderOf(first), *other = ColliderOf(second);
  return one && other && !one->state().is_barrier && !other->state().is_barrier && Meet(*one, *other);
}

Dynamics::Dynamics() : btDiscreteDynamicsWorld(&dispatcher, &broadphase, &solver, &configuration) {
  // A box that meets a large triangle with one corner would otherwise get one contact point a step, pivot about it
  // and sink; turning the shapes a little each way finds the whole face that touches.
  configuration.setConvexConvexMultipointIterations();
  setGravity({0, 0, 0});  // Applied before the wheels, so that they can hold a car against it.
  getPairCache()->setOverlapFilterCallback(&layers);
}

void Dynamics::AddStanding(btCollisionObject& object) {
  ++standing_generation;
  btVector3 min, max;
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
  object.setActivationState(ISLAND_SLEEPING);
  object.setBroadphaseHandle(broadphase.createProxy(min, max, object.getCollisionShape()->getShapeType(), &object,
                                                    btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter,
                                                    &dispatcher));
}

void Dynamics::RemoveStanding(btCollisionObject& object) {
  ++standing_generation;
  releasePredictiveContacts();
  broadphase.destroyProxy(object.getBroadphaseHandle(), &dispatcher);
  object.setBroadphaseHandle(nullptr);
}

void Dynamics::RemoveBody(btRigidBody& body) {
  releasePredictiveContacts();
  removeRigidBody(&body);
}

void Dynamics::createPredictiveContacts(btScalar step) {
  releasePredictiveContacts();
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody& rigid = *m_nonStaticRigidBodies[i];
    const Collider* hull = ColliderOf(rigid);
    if (!hull || rigid.isKinematicObject()) continue;

    btVector3 min, max;
    rigid.getAabb(min, max);
    const btVector3 reach = rigid.getLinearVelocity().absolute() * step + btVector3(1, 1, 1) * 0.5f;
    barrier_points_.clear();
    ForEachStanding(broadphase, min - reach, max + reach, [&](Collider& collider, btCollisionObject& barrier) {
      if (collider.state().is_barrier && layers.Meet(*hull, collider)) {
        FindBarrierPoints(hull->state().body->state(), barrier, step);
      }
    });
    if (!barrier_points_.empty()) AddBarrierContacts(rigid);
  }
}

// The body's corners that touch the barrier's nearer face, or will within this step.
void Dynamics::FindBarrierPoints(const Body::State& body, btCollisionObject& barrier, float step) {
  const btTransform& place = barrier.getWorldTransform();
  const btVector3 half = static_cast<const btBoxShape*>(barrier.getCollisionShape())->getHalfExtentsWithMargin();
  const btVector3 centre = place.invXform(body.rigid.getCenterOfMassPosition());
  const float side = centre.x() < 0 ? -1 : 1;
  const std::size_t first = barrier_points_.size();

  for (const Body::State::Corner& local : body.corners) {
    const btVector3 corner = body.rigid.getWorldTransform().getBasis() * local.position;
    const btVector3 from = centre + corner * place.getBasis();
    const btVector3 travel = body.rigid.getVelocityInLocalPoint(corner) * place.getBasis() * step;
    const float gap = side * from.x() - half.x() - local.rounding;
    const float gap_after_step = gap + side * travel.x();
    if (std::min(gap, gap_after_step) > kTouching) continue;

    const btVector3 meeting =
        from + travel * (gap > 0 && gap > gap_after_step ? Clamp01(gap / (gap - gap_after_step)) : 0);
    if (std::abs(meeting.z()) > half.z() + kBarrierOverlap || std::abs(meeting.y()) > half.y() + 1) continue;
    barrier_points_.push_back({&barrier, corner, place.getBasis().getColumn(0) * side, gap, gap_after_step});
  }
  std::ranges::stable_sort(barrier_points_.begin() + first, barrier_points_.end(), {}, &BarrierPoint::gap_after_step);
  barrier_points_.resize(std::min(barrier_points_.size(), first + MANIFOLD_CACHE_SIZE));
}

void Dynamics::AddBarrierContacts(btRigidBody& body) {
  // Close the gap now, so that the whole of the blow falls in this one step and is reported as one.
  const BarrierPoint& nearest = *std::ranges::min_element(barrier_points_, {}, &BarrierPoint::gap);
  const btVector3 approach = nearest.normal * -std::max(nearest.gap, 0.0f);
  body.translate(approach);

  btPersistentManifold* manifold = nullptr;
  for (const BarrierPoint& point : barrier_points_) {
    if (!manifold || manifold->getBody1() != point.barrier) {
      manifold = dispatcher.getNewManifold(&body, point.barrier);
      m_predictiveManifolds.push_back(manifold);
    }
    // Level with the centre of mass, a push turns the body but cannot tip it.
    const btVector3 level_corner(point.corner.x(), 0, point.corner.z());
    btManifoldPoint contact(level_corner, {0, 0, 0}, point.normal, point.gap + approach.dot(point.normal));
    contact.m_positionWorldOnA = contact.m_positionWorldOnB = body.getCenterOfMassPosition() + level_corner;
    contact.m_combinedFriction = body.getFriction() * point.barrier->getFriction();
    contact.m_combinedRestitution =
        contact.getDistance() > kTouching ? 0 : body.getRestitution() * point.barrier->getRestitution();
    manifold->addManifoldPoint(contact, true);
  }
}

}  // namespace pelvanto
