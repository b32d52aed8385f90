/*
 * Builds the particle emitters that a car wears, from exhaust flame to water spray. Each builder
 * goes through AddEmitter, which hangs a child on the parent and sizes the particle pool, then
 * sets motion and space, and ends with Grow for size and colour. The emitter is returned so that
 * the caller can drive it afterwards. The pool is sized from the rate and lifetime given here, so
 * raising either later calls for a larger max_particles too.
 */
#include "scenes/cars/car_particles.hpp"

#include "art/effects/effect_art.hpp"
#include "platform/physics/physics.hpp"
#include "scenes/cars/chassis.hpp"

namespace pelvanto {
namespace {

constexpr Color kMist = Color::Hex(0xF2F6FA);

/// Backwards, and so many degrees up.
Quat Astern(float rise) { return FromEuler(-rise, 180, 0); }

/// A steady stream of `rate` particles a second, with room for the longest-lived.
ParticleSystem& AddEmitter(Object& parent, std::string name, const Pose& pose, Sprite sprite, float rate,
                           float lifetime) {
  Object& object = parent.AddChild(std::move(name)).SetLocalPosition(pose.position).SetLocalRotation(pose.rotation);
  auto& emitter = object.Add<ParticleSystem>();
  emitter.material = SpriteMaterial(sprite);
  emitter.rate = rate;
  emitter.lifetime = lifetime;
  // The product is the number alive at once, stretched by the emitter's default variation; the
  // cast rounds down, so one is added. Smoke, at 12 a second for 2.6 s, makes 31.2 and gets room
  // for 32 before any variation.
  emitter.max_particles = int(rate * lifetime * (1 + emitter.variation)) + 1;
  return emitter;
}

// An end colour with an alpha of 0 lets a particle fade out instead of vanishing at full strength.
void Grow(ParticleSystem& emitter, float from_size, Color from, float to_size, Color to) {
  emitter.start_size = from_size;
  emitter.start_color = from;
  emitter.end_size = to_size;
  emitter.end_color = to;
}

}  // namespace

ParticleSystem& AddExhaustFlame(Object& parent, const Pose& pipe) {
  ParticleSystem& flame = AddEmitter(parent, "FuegoEscape", pipe, Sprite::kGlow, 200, 0.11f);
  flame.local_space = true;
  flame.burst = 4;
  flame.start_speed = 7;
  flame.spread = 7;
  Grow(flame, 0.13f, Color::Hex(0xFFB45A, 0.8f), 0.32f, Color::Hex(0xFF3C0A, 0));
  return flame;
}

ParticleSystem& AddSparks(Object& parent) {
  ParticleSystem& sparks = AddEmitter(parent, "Chispas", {{}, Astern(38)}, Sprite::kSpark, 1300, 0.4f);
  sparks.local_space = true;  // Or at racing speed they would be gone before they were seen.
  sparks.start_speed = 9;
  sparks.spread = 32;
  sparks.acceleration = kUp * -2.0f * kGravity;
  sparks.stretch = 0.03f;
  Grow(sparks, 0.05f, Color::Hex(0xFFFBDC), 0.03f, Color::Hex(0xFF9A28, 0.8f));
  return sparks;
}

// Astern(90) points straight up. Unlike the fire, smoke is not put in local space, so a moving car
// leaves it behind.
ParticleSystem& AddSmoke(Object& parent, const Vec3& at) {
  ParticleSystem& smoke = AddEmitter(parent, "Humo", {at, Astern(90)}, Sprite::kCloud, 12, 2.6f);
  smoke.box = {0.5f, 0.5f, 0};
  smoke.start_speed = 1.7f;
  smoke.spread = 16;
  smoke.acceleration = {0.35f, 0.3f, 0.15f};
  Grow(smoke, 0.5f, Color::Hex(0x3A3A3C, 0.8f), 2.8f, Color::Hex(0x8C8E92, 0));
  return smoke;
}

ParticleSystem& AddFire(Object& parent, const Vec3& at) {
  ParticleSystem& fire = AddEmitter(parent, "Fuego", {at, Astern(90)}, Sprite::kGlow, 40, 0.45f);
  fire.local_space = true;
  fire.box = {0.4f, 0.6f, 0};
  fire.start_speed = 1.9f;
  Grow(fire, 0.5f, Color::Hex(0xFFA032, 0.8f), 0.15f, Color::Hex(0xFF2800, 0));
  return fire;
}

// The emitter sits 0.27 m above the ground, as the car's origin is at 0.62. No start speed is set
// here: that is left to the caller, and the strong drag soon stops what is thrown.
ParticleSystem& AddWake(Object& parent) {
  ParticleSystem& wake = AddEmitter(parent, "EstelaAgua", {{0, -0.35f, kCarTail}, Astern(9)}, Sprite::kCloud, 60, 0.2f);
  wake.local_space = true;
  wake.box = {kWheelTrack, 0.1f, 0};
  wake.drag = 16;
  Grow(wake, 0.6f, kMist.WithAlpha(0.42f), 1.3f, kMist.WithAlpha(0));
  wake.object().SetActive(false);
  return wake;
}

ParticleSystem& AddTyreSpray(Object& parent, int wheel) {
  // A front tyre throws its water off the top, where the driver sees it; a rear one from the road.
  const bool front = EsDelantera(wheel);
  // For a front wheel this is 0.04 above the car's origin, over the axle; for a rear one it is at
  // axle height, 1.83 behind the origin.
  const Vec3 tread = WheelCentre(wheel) + (front ? kUp : -kForward) * kWheelRadius;
  ParticleSystem& spray = AddEmitter(parent, "EstelaRueda", {tread, Astern(front ? 14 : 28)}, Sprite::kCloud, 70, 0.2f);
  spray.local_space = true;
  spray.box = {0.25f, 0, 0};
  spray.start_speed = front ? 5 : 9;
  Grow(spray, front ? 0.12f : 0.25f, kMist.WithAlpha(0.4f), front ? 0.4f : 0.8f, kMist.WithAlpha(0));
  spray.object().SetActive(false);
  return spray;
}

ParticleSystem& AddPlume(Object& parent, int wheel) {
  const Vec3 tread = WheelCentre(wheel) - kForward * kWheelRadius;
  ParticleSystem& plume = AddEmitter(parent, "EstelaAgua", {tread, Astern(50)}, Sprite::kCloud, 22, 0.55f);
  // Only the emission is off; the object stays active, unlike the wake and the tyre spray, whose
  // whole objects are switched off.
  plume.emitting = false;
  plume.inherit_velocity = 0.92f;  // The car's wake drags it along.
  plume.drag = 1.1f;
  plume.start_speed = 5.5f;
  plume.spread = 18;
  plume.max_distance = 150;
  Grow(plume, 0.9f, kMist.WithAlpha(0.5f), 3.6f, kMist.WithAlpha(0));
  return plume;
}

}  // namespace pelvanto
