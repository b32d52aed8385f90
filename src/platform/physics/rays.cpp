/*
 * Finds the nearest collider along a ray in two ways. CastRay asks the broadphase about
 * everything, bodies included, and tests each candidate's shape. GroundProbe serves many short
 * rays near one place: Gather picks triangles and convex solids from a cached area, which Survey
 * refills when it no longer serves, and Cast then tests only those picked. Gather therefore has to
 * come before Cast, and the area must stay unchanged in between, as the picked triangles are
 * pointers into it.
 */
#include "platform/physics/rays.hpp"

namespace pelvanto {
namespace {

// Exact, where Bullet's ray against a convex shape is iterative and can be centimetres out on a large box.
std::optional<RayHit> CastAtBox(const btBoxShape& box, const btTransform& place, const Vec3& origin,
                                const Vec3& direction, float length) {
  const btVector3 from = place.invXform(ToBullet(origin));
  // A vector times the basis is the same as the transposed basis times the vector, which turns the
  // direction into the box's axes.
  const btVector3 along = ToBullet(direction) * place.getBasis();
  const btVector3 half = box.getHalfExtentsWithMargin();
  // The ray is inside the box from the last near side it crosses to the first far side. From x =
  // -5 along +x at a box of half width 1, it enters at 4 and would leave at 6, so the hit is at 4.
  float enter = 0, leave = length;
  int face = -1;
  for (int axis = 0; axis < 3; ++axis) {
    // Running along this pair of sides, the ray crosses neither: it misses if it starts outside
    // them, and otherwise the other axes decide.
    if (std::abs(along[axis]) < 1e-9f) {
      if (std::abs(from[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float near_side = std::copysign(half[axis], -along[axis]);
    const float near = (near_side - from[axis]) / along[axis];
    if (near >= enter) enter = near, face = axis;
    leave = std::min(leave, (-near_side - from[axis]) / along[axis]);
  }
  // No face was entered when the ray starts inside the box, which counts as no hit.
  if (face < 0 || enter > leave) return std::nullopt;
  const Vec3 normal = FromBullet(place.getBasis().getColumn(face)) * std::copysign(1.0f, -along[face]);
  return RayHit{nullptr, origin + direction * enter, normal, enter};
}

std::optional<RayHit> CastAtShape(btCollisionObject& object, const btTransform& place, const btCollisionShape& shape,
                                  const Vec3& origin, const Vec3& direction, float length) {
  if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
    return CastAtBox(static_cast<const btBoxShape&>(shape), place, origin, direction, length);
  }
  const btTransform from = ToBullet(Pose{origin}), to = ToBullet(Pose{origin + direction * length});
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &object, &shape, place, result);
  if (!result.hasHit()) return std::nullopt;
  // Bullet gives the hit as a fraction of the ray, and callers expect metres.
  return RayHit{nullptr, FromBullet(result.m_hitPointWorld), Normalized(FromBullet(result.m_hitNormalWorld)),
                result.m_closestHitFraction * length};
}

/// Keeps the nearest hit of one ray.
struct NearestHit {
  void Try(Collider& collider, btCollisionObject& object, const btTransform& place) {
    // Each hit shortens the ray for the colliders that follow, so whatever is hit later is no
    // farther away.
    const float reach = hit ? hit->distance : length;
    if (auto nearer = CastAtShape(object, place, *collider.state().shape, origin, direction, reach)) {
      hit = nearer;
      hit->collider = &collider;
    }
  }

  Vec3 origin, direction;
  float length;
  std::optional<RayHit> hit;
};

struct RayCallback : btBroadphaseRayCallback {
  RayCallback(const NearestHit& ray, LayerMask layers) : nearest(ray), layers(layers) {
    // The broadphase reads these fields to pass over boxes that the ray doesn't cross, and the
    // constructor of the base class leaves them to be set here. The direction has length 1, so
    // distances along it, and thus the limit, are in metres.
    for (int axis = 0; axis < 3; ++axis) {
      m_rayDirectionInverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
      m_signs[axis] = m_rayDirectionInverse[axis] < 0;
    }
    m_lambda_max = ray.length;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    auto& object = *static_cast<btCollisionObject*>(proxy->m_clientObject);
    if (!btRigidBody::upcast(&object)) {
      // An object that isn't a rigid body stands for a single collider.
      Try(*ColliderOf(object), object, object.getWorldTransform());
    } else if (const Collider* first = ColliderOf(object)) {
      const Body::State& body = first->state().body->state();
      for (int i = 0; i < body.shape.getNumChildShapes(); ++i) {
        // Child shapes and colliders share an index because Assemble adds them in the order of the
        // list. That holds only after a Flush, as a queued body's list may already have changed.
        Try(*body.colliders[i], object, object.getWorldTransform() * body.shape.getChildTransform(i));
      }
    }
    // Carry on, as the broadphase doesn't hand over objects in order of distance.
    return true;
  }

  void Try(Collider& collider, btCollisionObject& object, const btTransform& place) {
    if (layers & MaskOf(collider.object().layer())) nearest.Try(collider, object, place);
  }

  NearestHit nearest;
  LayerMask layers;
};

}  // namespace

std::optional<RayHit> CastRay(btBroadphaseInterface& broadphase, const Vec3& origin, const Vec3& direction,
                              float length, LayerMask layers) {
  RayCallback callback({origin, direction, length}, layers);
  broadphase.rayTest(ToBullet(origin), ToBullet(origin + direction * length), callback);
  return callback.nearest.hit;
}

namespace {

/// Metres around the wheels that a body's area takes in: at full speed it lasts several steps, and at rest for good.
constexpr float kAreaMargin = 5;
/// It also reaches as far ahead as the body goes in this time, which at speed makes it last three times as long.
constexpr float kAreaLead = 0.2f;  // s
/// Metres by which a triangle may lie beyond the box and still be met, since rays pass a little over its edges.
constexpr float kEdgeMargin = 0.5f;

Bounds Grown(const Bounds& box, float margin) { return {box.min - margin, box.max + margin}; }

bool Within(const Bounds& inner, const Bounds& outer) {
  return glm::all(glm::greaterThanEqual(inner.min, outer.min)) && glm::all(glm::lessThanEqual(inner.max, outer.max));
}

// Asked of every triangle of an area at every step, so spelt out, across the road first.
bool Touch(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z && a.min.y <= b.max.y &&
         b.min.y <= a.max.y;
}

bool OnLayers(const Collider& collider, LayerMask layers) { return layers & MaskOf(collider.object().layer()); }

}  // namespace

void GroundProbe::Gather(const Bounds& box, const Vec3& velocity, LayerMask layers, GroundArea& area) {
  // The generation guards against a changed set of standing colliders, the bounds against a box
  // that has moved out of the area.
  if (area.generation != generation_ || !Within(box, area.bounds)) {
    Bounds surveyed = Grown(box, kAreaMargin);
    // A box from 0 to 4 m moving at 50 m/s gets an area from -5 to 19 m: 5 m around it and 10 m
    // more ahead. It can go 15 m before the next survey.
    surveyed.Include(surveyed.min + velocity * kAreaLead);
    surveyed.Include(surveyed.max + velocity * kAreaLead);
    Survey(surveyed, area);
  }

  triangles_.clear();
  solids_.clear();
  widest_triangle_ = area.widest_triangle;
  const Bounds near = Grown(box, kEdgeMargin);
  for (const GroundTriangle& triangle : area.triangles) {
    // Layers are checked here and not in the survey, so one area serves any mask.
    if (Touch(triangle.bounds, near) && OnLayers(*triangle.collider, layers)) triangles_.push_back(&triangle);
  }
  for (Collider* solid : area.solids) {
    const btBroadphaseProxy& proxy = *solid->state().standing->getBroadphaseHandle();
    // The broadphase already keeps world bounds for each standing object, so they needn't be
    // worked out from the shape.
    const Bounds reach{FromBullet(proxy.m_aabbMin), FromBullet(proxy.m_aabbMax)};
    if (Touch(reach, box) && OnLayers(*solid, layers)) solids_.push_back(solid);
  }
}

void GroundProbe::Survey(const Bounds& box, GroundArea& area) const {
  struct Collector : btTriangleCallback {
    void processTriangle(btVector3* corners, int, int) override {
      GroundTriangle triangle{.corner = FromBullet(*place * corners[0]),
                              .edge_1 = FromBullet(place->getBasis() * (corners[1] - corners[0])),
                              .edge_2 = FromBullet(place->getBasis() * (corners[2] - corners[0])),
                              .collider = collider};
      // Left at its full length, twice the triangle's area, because Cast divides by it to get
      // shares of the edges.
      triangle.normal = glm::cross(triangle.edge_1, triangle.edge_2);
      triangle.bounds.Include(triangle.corner);
      triangle.bounds.Include(triangle.corner + triangle.edge_1);
      triangle.bounds.Include(triangle.corner + triangle.edge_2);
      triangles->push_back(triangle);
      const Vec3 size = triangle.bounds.size();
      *widest = std::max({*widest, size.x, size.y, size.z});
    }
    std::vector<GroundTriangle>* triangles;
    float* widest;
    const btTransform* place;
    Collider* collider;
  } collector;
  collector.triangles = &area.triangles;
  collector.widest = &area.widest_triangle;

  area.bounds = box;
  area.generation = generation_;
  area.triangles.clear();
  area.widest_triangle = 0;
  area.solids.clear();
  const btVector3 min = ToBullet(box.min), max = ToBullet(box.max);
  ForEachStanding(broadphase_, min, max, [&](Collider& collider, btCollisionObject& object) {
    // Barriers are left out of the area, so rays of the probe pass through them, while CastRay
    // still meets them.
    if (collider.state().is_barrier) return;
    // Convex shapes are kept whole for Cast to test; only concave ones are broken up into
    // triangles.
    if (!object.getCollisionShape()->isConcave()) return area.solids.push_back(&collider);
    collector.place = &object.getWorldTransform();
    collector.collider = &collider;
    btVector3 local_min, local_max;
    // The mesh is asked in its own frame. The bounds of the turned box can only be larger, which
    // may bring in extra triangles but loses none.
    btTransformAabb(min, max, 0, collector.place->inverse(), local_min, local_max);
    static_cast<const btConcaveShape*>(object.getCollisionShape())
        ->processAllTriangles(&collector, local_min, local_max);
  });
}

std::optional<RayHit> GroundProbe::Cast(const Vec3& origin, const Vec3& direction, float length) const {
  constexpr float kSeam = 1e-3f;  // Triangles overlap by this share, so that no ray slips between two.
  // A triangle is met only near where the ray passes: within its seam, which reaches out by up to four seams of its
  // width, and a centimetre for rounding. The exact test is left to the few that are.
  constexpr float kRounding = 0.01f;  // m
  Bounds passes;
  passes.Include(origin);
  passes.Include(origin + direction * length);
  passes = Grown(passes, 4 * kSeam * widest_triangle_ + kRounding);
  NearestHit nearest{origin, direction, length};
  for (const GroundTriangle* each : triangles_) {
    const GroundTriangle& triangle = *each;
    if (!Touch(triangle.bounds, passes)) continue;
    const Vec3& normal = triangle.normal;
    // Positive when the ray meets the side that the normal points from. Triangles are met from
    // both sides, and the sign carried through the divisions below keeps their results right for
    // either.
    const float facing = -glm::dot(direction, normal);
    // The ray runs along the plane, or the triangle has no area; either would divide by zero.
    if (facing == 0) continue;
    const Vec3 offset = origin - triangle.corner;
    const Vec3 sweep = glm::cross(offset, direction);
    // Here u and v are the shares of edge_1 and edge_2 that lead from the corner to the hit. With
    // the corner at 0, edges (0, 0, 1) and (1, 0, 0), and a ray straight down from (0.25, 2, 0.5),
    // u is 0.5, v is 0.25 and the distance is 2.
    const float u = glm::dot(triangle.edge_2, sweep) / facing, v = -glm::dot(triangle.edge_1, sweep) / facing;
    const float distance = glm::dot(offset, normal) / facing;
    if (u < -kSeam || v < -kSeam || u + v > 1 + kSeam || distance < 0) continue;
    if (distance > (nearest.hit ? nearest.hit->distance : length)) continue;
    // The normal is turned to face the ray's origin, whichever way the triangle is wound.
    nearest.hit = {triangle.collider, origin + direction * distance, glm::normalize(facing > 0 ? normal : -normal),
                   distance};
  }
  // Solids come after the triangles, whose nearest hit already limits how far they are searched.
  // Gather has checked their layers.
  for (Collider* solid : solids_) {
    btCollisionObject& object = *solid->state().standing;
    nearest.Try(*solid, object, object.getWorldTransform());
  }
  return nearest.hit;
}

}  // namespace pelvanto
