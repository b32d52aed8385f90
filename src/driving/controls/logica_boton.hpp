#pragma once

#include "platform/scene/component.hpp"
#include "platform/ui/pointer.hpp"

namespace pelvanto {

/// A button that is held. A finger that slides onto it presses it, so a thumb can roll from one pedal to the other.
class LogicaBoton : public Component, public PointerHandler {
 public:
  /// Holds it too.
  Key key = Key::kNone;
  bool pulsado = false;

  bool GetPulsado() const { return pulsado; }
  void ResetearBoton() { pulsado = false; }

 private:
  static constexpr int kTeclado = kMousePointer - 1;

  void OnPointerDown(const PointerEvent& evento) override { Pulsar(evento.id); }
  void OnPointerEnter(const PointerEvent& evento) override { Pulsar(evento.id); }
  void OnPointerUp(const PointerEvent& evento) override { Soltar(evento.id); }
  void OnPointerExit(const PointerEvent& evento) override { Soltar(evento.id); }
  void OnDisable() override { ResetearBoton(); }
  void OnFrame() override {
    if (Input::Pressed(key)) Pulsar(kTeclado);
    if (Input::Released(key)) Soltar(kTeclado);
  }

  void Pulsar(int puntero) {
    if (!std::exchange(pulsado, true)) pointer_id_ = puntero;
  }
  void Soltar(int puntero) {
    if (puntero == pointer_id_) pulsado = false;
  }

  int pointer_id_ = 0;  // The one that holds it.
};

}  // namespace pelvanto
