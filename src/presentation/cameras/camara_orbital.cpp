/*
 * Keeps an object at a fixed distance from its target, at a yaw and pitch that persist between
 * frames. Arrastre turns finger and mouse movement into one kind of drag, and without one the yaw
 * advances at a steady rate.
 */
#include "presentation/cameras/camara_orbital.hpp"

#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/interface.hpp"

namespace pelvanto {
namespace {

constexpr float kEscalaDedo = 0.002f;
constexpr float kEscalaRaton = 0.02f;

std::optional<Vec2> Arrastre() {
  if (!Input::touches().empty()) {
    const Vec2 movimiento = Input::touches().front().delta;
    // A resting finger counts as no drag, so the automatic turn goes on; a held mouse button stops
    // it even without movement.
    return movimiento == Vec2() ? std::nullopt : std::optional(movimiento * kEscalaDedo);
  }
  if (Input::Held(Key::kMouseLeft)) return Vec2(Input::Axis("Mouse X"), Input::Axis("Mouse Y")) * kEscalaRaton;
  return std::nullopt;
}

}  // namespace

void CamaraOrbital::OnStart() {
  const Vec3 angulos = ToEuler(object().rotation());
  x_ = angulos.y;
  // Makes the pitch signed: 350 degrees becomes -10, which the clamp would otherwise send to
  // yMaxLimit.
  y_ = DeltaAngle(0, angulos.x);
  if (!target) Log::Error("No se ha asignado un objetivo para la cámara.");
}

void CamaraOrbital::OnLateFrame() {
  if (!target) return;
  for (const PointerEvent& evento : Input::pointer_events()) {
    // The answer holds until the next press, so a drag that leaves the interface still does not
    // turn the camera.
    if (evento.phase == PointerEvent::Phase::kDown)
      pulsacion_en_interfaz_ = world().Use<Interface>().ObjectAt(evento.position) != nullptr;
  }
  if (const std::optional<Vec2> arrastre = Arrastre(); arrastre && !pulsacion_en_interfaz_) {
    x_ += arrastre->x * xSpeed;
    y_ -= arrastre->y * ySpeed;
  } else {
    x_ += autoRotateSpeed * Time::delta();
  }
  y_ = std::clamp(y_, yMinLimit, yMaxLimit);
  const Quat giro = FromEuler(y_, x_, 0);
  object().SetPose({target->position() + kUp * heightOffset - giro * kForward * distance, giro});
}

void CamaraOrbitalCoche::OnCreate() {
  const std::string& escena = world().scene_name();
  SetEnabled(escena == "ESCENA_CONFIGURACION_MONOPLAZA" || escena == "ESCENA_EQUIPOS");
}

}  // namespace pelvanto
