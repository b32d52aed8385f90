#pragma once

// Each adds one emitter as a child of `parent`, which is in a chassis's axes.

#include "platform/render/particle_system.hpp"

namespace pelvanto {

ParticleSystem& AddExhaustFlame(Object& parent, const Pose& pipe);
ParticleSystem& AddSparks(Object& parent);
ParticleSystem& AddSmoke(Object& parent, const Vec3& at);
ParticleSystem& AddFire(Object& parent, const Vec3& at);

// The player's spray is seen from close by, and travels with the car. Both start switched off.

/// The mist behind the car. It reaches further the faster it is thrown.
ParticleSystem& AddWake(Object& parent);
ParticleSystem& AddTyreSpray(Object& parent, int wheel);

/// A computer car's spray, which hangs in the air behind it. It starts still.
ParticleSystem& AddPlume(Object& parent, int wheel);

}  // namespace pelvanto
