#pragma once

#include "platform/physics/dynamics.hpp"
#include "platform/physics/rays.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

class Physics::Impl {
 public:
  explicit Impl(World& world) : world_(world) {}

  // Membership (physics.cpp). Changes are queued, and made by Flush before anything is asked of Bullet.
  void Queue(Collider& collider);
  void Queue(Body& body);
  void Remove(Collider& collider);
  void Remove(Body& body);
  void Flush();

  // The step (physics.cpp).
  void Step();
  void Show(float fraction);

  // Events (events.cpp).
  void EndOverlaps(Collider& collider);

  Dynamics dynamics;
  std::array<std::string, 32> layer_names;

 private:
  /// A contact between two sides, each named by a collider. `first` is on a body.
  struct Touch {
    Handle<Collider> first, second;
    Vec3 impulse{};
    Vec3 relative_velocity{};
    std::array<ContactPoint, 8> points;
    std::size_t point_count = 0;
  };

  struct Overlap {
    Handle<Collider> trigger, solid;
  };

  struct OrientedBox {
    explicit OrientedBox(Collider& collider);
    bool Overlaps(const OrientedBox& other) const;
    /// In a strict order even for one that has gone out of bounds, which then meets no trigger.
    float along_x() const { return std::isnan(centre.x) ? -kInfinity : centre.x; }

    Collider* collider;
    const Body* body;
    Vec3 centre;
    glm::mat3 half_axes;
    float radius;
  };

  void Insert(Collider& collider);
  void Insert(Body& body);
  static void Assemble(Body& body);
  void Accelerate(Body& body);
  static void Settle(Body& body);

  void FindTouches();
  void FindOverlaps();
  void SortSolidsAlongX();
  std::span<const std::size_t> SolidsNear(const OrientedBox& box);
  void ReportTouches();
  void ReportOverlaps();
  void Report(const Touch& touch, void (Component::*hook)(const Contact&));
  void Report(const Overlap& overlap, void (Component::*hook)(Collider&));
  /// The bit by which a component says that it does not use the hook, or 0.
  static std::uint8_t UnusedBit(void (Component::*hook)(const Contact&));
  static std::uint8_t UnusedBit(void (Component::*hook)(Collider&));
  template <class Argument>
  void Tell(Object& object, void (Component::*hook)(Argument&), Argument& argument);

  World& world_;
  GroundProbe ground_{dynamics.broadphase, dynamics.standing_generation};
  std::vector<Handle<Collider>> queued_colliders_;
  std::vector<Handle<Body>> queued_bodies_;
  std::vector<Body*> bodies_;
  std::vector<Collider*> triggers_;

  std::vector<Touch> touches_, earlier_touches_;
  std::vector<Overlap> overlaps_, found_overlaps_;
  std::vector<OrientedBox> solid_boxes_;
  struct SolidAlongX {
    float x;
    std::size_t solid;  // In solid_boxes_.
  };
  std::vector<SolidAlongX> solids_along_x_;
  std::vector<std::size_t> near_solids_;
  float widest_solid_ = 0;  // The largest radius of solid_boxes_.
};

inline Physics::Impl& PhysicsOf(const Component& component) { return component.world().Use<Physics>().impl(); }

}  // namespace pelvanto
