#pragma once

#include <vector>

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// Throws sprites along its object's forward axis. Deactivating the object clears them. Every field but
/// `max_particles` may change at any time.
class ParticleSystem : public Component {
 public:
  /// Blend::kAlpha or kAdditive; kMatte takes on the scene's light. Systems that share one are drawn together.
  MaterialPtr material;

  bool emitting = true;
  float rate = 20;  ///< Particles a second.
  int burst = 0;    ///< Thrown at once, each time it is enabled.
  int max_particles = 128;
  Vec3 box{};         ///< The size of the box round the object that they start in.
  float spread = 10;  ///< Degrees off the forward axis.
  /// They move with the object, rather than being left behind in the world.
  bool local_space = false;

  float lifetime = 1;      ///< s
  float start_speed = 1;   ///< m/s
  float variation = 0.3f;  ///< Of each particle's speed, size and lifetime, 0..1.
  /// The share of the object's own velocity that they leave with.
  float inherit_velocity = 0;
  Vec3 acceleration{};  ///< m/s²
  float drag = 0;       ///< 1/s

  float start_size = 0.3f;  ///< m
  float end_size = 0.3f;
  /// Above 0 each is a streak, as long as the way it goes in so many seconds.
  float stretch = 0;
  Color start_color = kWhite;
  Color end_color = kWhite.WithAlpha(0);
  float max_distance = 200;  ///< Not drawn when the camera is further from the object.

  void Emit(int count);
  int CountAlive() const;
  /// Adds four corners for each particle, facing a camera at that pose.
  void AppendQuads(const Pose& camera, std::vector<Vertex>& corners) const;

 private:
  // A particle's whole flight follows from its start, so one that nobody sees costs nothing.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    double born_at;
    float lifetime;
    float scale;
    float roll;
  };

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void Throw(float seconds_ago);

  std::vector<Particle> particles_;  // A ring.
  std::size_t next_ = 0;
  float owed_ = 0;
  Vec3 last_position_{};
  Vec3 velocity_{};
};

}  // namespace pelvanto
