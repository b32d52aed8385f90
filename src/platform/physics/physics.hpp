#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/physics/body.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/system.hpp"

namespace pelvanto {

inline constexpr float kGravity = 9.81f;

/// A set of layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;
constexpr LayerMask MaskOf(int layer) { return 1u << layer; }

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{};
  Vec3 normal{};
  float distance = 0;
};

struct ContactPoint {
  Vec3 point{};
  Vec3 normal{};  ///< From the other side towards the receiver.
};

/// One step of a contact between a body and one other body or standing collider. Valid during the hook only.
struct Contact {
  Object* other = nullptr;               ///< The other side's body's object, or its collider's when it has no body.
  Collider* collider = nullptr;          ///< The other side's.
  std::span<const ContactPoint> points;  ///< Empty at the end of a contact.
  Vec3 impulse{};                        ///< On the receiver, along the normals. N s.
  Vec3 relative_velocity{};              ///< The other side's less the receiver's, before the step. m/s.
};

/// The world's bodies, contacts, triggers and rays: `world().Use<Physics>()`.
class Physics : public System {
 public:
  explicit Physics(World& world);
  ~Physics() override;

  /// The nearest solid collider along a ray.
  std::optional<RayHit> Raycast(const Vec3& origin, const Vec3& direction, float length, LayerMask layers = kAllLayers);

  void NameLayer(int layer, std::string name);
  std::optional<int> FindLayer(std::string_view name) const;
  /// All layers meet, in contacts and triggers, until this says otherwise. Set it before the colliders are added.
  void SetLayersCollide(int a, int b, bool collide);

  void BeginStep() override;
  void Step() override;
  void EndSteps(float fraction) override;

  class Impl;
  /// For the physics layer itself.
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace pelvanto
