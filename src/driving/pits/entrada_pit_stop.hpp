#pragma once

#include <array>

#include "driving/ruedas.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

class AudioSource;
class Camera;
class Rect;

/// The player's pit stop: holds the car, offers the tyre menu, then has each wheel taken off and put on by hand.
class EntradaPitStop : public Component {
 public:
  // By IndiceRueda. Each has a Rect and a Button, and is a child of `rect_canvas` or of something as large.
  std::array<Handle<Object>, kNumeroRuedas> array_gui_quitar_rueda_monoplaza;
  std::array<Handle<Object>, kNumeroRuedas> array_gui_colocar_rueda_monoplaza;
  Handle<Rect> rect_canvas;
  Handle<AudioSource> sound_atornillador;

  bool en_parada = false;

  bool GetEnParada() const { return en_parada; }
  /// Starts a stop; the wheel buttons follow after so many seconds, and one more.
  Routine SetActivarCambioNeumaticos(float segundos);
  void BotonQuitarRueda(int indice);
  void BotonColocarRueda(int indice);

 private:
  void OnCreate() override;
  void OnStart() override;
  Routine SituarGUIRuedas(float segundos);
  Vec2 PosicionBoton(int indice) const;
  void ActivarBotonesColocarRuedas(int indice);
  void MontarCompuesto();
  void FinalizarPitStop();
  Routine DesactivarTrigger(float segundos);

  std::array<Handle<Object>, kNumeroRuedas> array_ruedas_monoplaza_;
  Handle<Camera> camara_exterior_, camara_cabina_;
  Handle<Collider> collider_trigger_;
  int ruedas_cambiadas_ = 0;
};

/// On the trigger of the player's pit box.
class TriggerPitStopPlayer : public Component {
 private:
  void OnTriggerEnter(Collider& otro) override;
};

}  // namespace pelvanto
