#pragma once

// What the physics knows of a car. Its origin lies midway between the axles, kCarOriginHeight above the ground.

#include "driving/ruedas.hpp"
#include "platform/scene/object.hpp"

namespace pelvanto {

// Metres, the same on every model.
inline constexpr float kCarOriginHeight = 0.62f;
inline constexpr float kWheelbase = 3;
inline constexpr float kWheelTrack = 1.6f;
inline constexpr float kWheelRadius = 0.33f;
inline constexpr float kCarHalfWidth = 0.95f;
inline constexpr float kCarNose = 2.6f;
inline constexpr float kCarTail = -2.2f;

/// Where a wheel rests, in the car's axes.
inline Vec3 WheelCentre(int wheel) {
  return {(EsDerecha(wheel) ? 1 : -1) * kWheelTrack / 2, kWheelRadius - kCarOriginHeight,
          (EsDelantera(wheel) ? 1 : -1) * kWheelbase / 2};
}

/// Adds the body, the hull, the wheels and the rules that both kinds of car share: steering figures, friction, tyres,
/// ground and track limits. The car's hub and its InterfazInformacionCoche come before it.
/// `cornering` scales the model's sideways grip.
void AddChassis(Object& car, int model, float cornering = 1);

}  // namespace pelvanto
