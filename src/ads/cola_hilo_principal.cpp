/*
 * Passes actions from other threads to the one that calls Vaciar, through a deque behind a mutex.
 */
#include "ads/cola_hilo_principal.hpp"

#include "platform/core/log.hpp"

namespace pelvanto {

void ColaHiloPrincipal::Encolar(std::function<void()> accion) {
  const std::lock_guard bloqueo(bloqueoAcciones_);
  accionesHiloPrincipal.push_back(std::move(accion));
}

std::function<void()> ColaHiloPrincipal::Sacar() {
  const std::lock_guard bloqueo(bloqueoAcciones_);
  if (accionesHiloPrincipal.empty()) return nullptr;
  std::function<void()> accion = std::move(accionesHiloPrincipal.front());
  accionesHiloPrincipal.pop_front();
  return accion;
}

void ColaHiloPrincipal::Vaciar() {
  // Sacar holds the lock only while it takes one action out, so an action can itself call Encolar
  // without deadlock. An empty function ends the loop.
  while (const std::function<void()> accion = Sacar()) {
    try {
      accion();
    } catch (const std::exception& fallo) {
      Log::Error("Pelvanto: {}", fallo.what());
    }
  }
}

}  // namespace pelvanto
