#pragma once

#include <deque>
#include <functional>
#include <mutex>

namespace pelvanto {

/// Brings a service's callbacks to the main thread. They hold it by a shared pointer, since they may outlive the
/// component that drains it; whatever they queue then is never run.
class ColaHiloPrincipal {
 public:
  /// From any thread.
  void Encolar(std::function<void()> accion);
  /// Runs the actions in order, and those that they add. One that throws is logged.
  void Vaciar();

 private:
  std::function<void()> Sacar();

  std::mutex bloqueoAcciones_;
  std::deque<std::function<void()>> accionesHiloPrincipal;
};

}  // namespace pelvanto
