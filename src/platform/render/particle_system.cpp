/*
 * Keeps a record of how each particle was thrown and works out its place, size and colour from its
 * age whenever quads are asked for, so nothing is stepped from frame to frame. The late frame
 * measures the object's velocity, then turns elapsed time into throws; a burst goes through the
 * same path. Records past their lifetime stay in the ring, skipped, until they are overwritten or
 * the system is disabled.
 */
#include "platform/render/particle_system.hpp"

#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

// Faster than this, the object has been put somewhere else.
constexpr float kFastestEmitter = 200;
// A sprite fades out as it comes to fill the view: that hides its flatness, and saves drawing it.
constexpr float kGoneAtSizes = 0.9f;
constexpr float kWholeAtSizes = 2.2f;

}  // namespace

void ParticleSystem::OnEnable() {
  world().Use<Roster<ParticleSystem>>().Add(this);
  particles_.reserve(std::max(max_particles, 1));
  // Set before the burst, which reads the velocity: a stale position would look like a sudden move
  // in the next late frame.
  last_position_ = object().position();
  velocity_ = {};
  Emit(burst);
}

void ParticleSystem::OnDisable() {
  world().Use<Roster<ParticleSystem>>().Remove(this);
  particles_.clear();
  // A refilled ring has its oldest particle in slot 0 again, so overwriting must restart there.
  next_ = 0;
}

void ParticleSystem::OnLateFrame() {
  if (Time::delta() <= 0) return;
  const Vec3 position = object().position();
  velocity_ = (position - std::exchange(last_position_, position)) / Time::delta();
  if (glm::length(velocity_) > kFastestEmitter) velocity_ = {};
  if (!emitting || rate <= 0) return;
  // Each throw is dated back to when it fell due. At a rate of 20 with 2.5 owed, two leave, 0.075
  // s and 0.025 s ago, and 0.5 is carried over.
  for (owed_ += rate * Time::delta(); owed_ >= 1;) Throw(--owed_ / rate);
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) Throw(0);
}

void ParticleSystem::Throw(float seconds_ago) {
  Random& random = Random::Cosmetic();
  const auto vary = [&] { return 1 + variation * random.Range(-1, 1); };
  Particle particle{
      .position = box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f),
      .velocity = Normalized(kForward + random.Direction() * std::tan(std::min(spread, 89.0f) * kDegToRad)),
      .born_at = Time::now() - seconds_ago,
      .lifetime = lifetime * vary(),
      .scale = vary(),
      .roll = random.Range(0, 2 * kPi)};
  particle.velocity *= start_speed * vary();
  if (!local_space) {
    // Puts it where the object was at that moment: at 10 m/s, one thrown 0.05 s ago starts 0.5 m
    // back.
    particle.position = object().ToWorldPoint(particle.position) - velocity_ * seconds_ago;
    particle.velocity = object().ToWorldDirection(particle.velocity) + velocity_ * inherit_velocity;
  }
  if (int(particles_.size()) < std::max(max_particles, 1)) return particles_.push_back(particle);
  // Once full, the oldest throw gives way, even if it is still alive.
  particles_[next_++ % particles_.size()] = particle;
}

int ParticleSystem::CountAlive() const {
  return int(std::ranges::count_if(particles_, [](const Particle& p) { return Time::now() - p.born_at < p.lifetime; }));
}

void ParticleSystem::AppendQuads(const Pose& camera, std::vector<Vertex>& corners) const {
  const Vec3 right = camera.rotation * kRight, up = camera.rotation * kUp, ahead = camera.rotation * kForward;
  for (const Particle& particle : particles_) {
    const auto age = float(Time::now() - particle.born_at);
    if (age >= particle.lifetime) continue;
    const float speed_left = drag > 0 ? std::exp(-drag * age) : 1;
    // The integral of the decaying speed: with a drag of 2 and an age of 0.5 s, it has gone as far
    // as 0.316 s at full speed. Acceleration is not damped.
    const float coasted = drag > 0 ? (1 - speed_left) / drag : age;
    Vec3 centre = particle.position + particle.velocity * coasted + acceleration * (age * age / 2);
    Vec3 velocity = particle.velocity * speed_left + acceleration * age;
    if (local_space) {
      centre = object().ToWorldPoint(centre);
      velocity = object().ToWorldDirection(velocity);
    }

    const float life = age / particle.lifetime;
    const float size = Lerp(start_size, end_size, life) * particle.scale;
    const Vec3 from_camera = centre - camera.position;
    const float extent = std::max(size, glm::length(velocity) * stretch);
    Color color = Lerp(start_color, end_color, life);
    // Measured along the view axis, so one behind the camera is dropped too. An extent of 1 m is
    // gone at 0.9 m and whole at 2.2 m.
    color.a *= InverseLerp(kGoneAtSizes * extent, kWholeAtSizes * extent, glm::dot(from_camera, ahead));
    if (color.a <= 0) continue;

    Vec3 across, along;
    if (stretch > 0) {
      along = Normalized(velocity) * (extent / 2);
      // Square to both the flight and the line of sight, so the streak turns its broad side to the
      // camera.
      across = Normalized(glm::cross(along, from_camera)) * (size / 2);
    } else {
      const Vec2 turn = Vec2(std::cos(particle.roll), std::sin(particle.roll)) * (size / 2);
      across = right * turn.x + up * turn.y;
      along = up * turn.x - right * turn.y;
    }
    const Rgba tint = Rgba::From(color);
    corners.push_back({centre - across - along, kUp, {0, 1}, tint});
    corners.push_back({centre - across + along, kUp, {0, 0}, tint});
    corners.push_back({centre + across + along, kUp, {1, 0}, tint});
    corners.push_back({centre + across - along, kUp, {1, 1}, tint});
  }
}

}  // namespace pelvanto
