#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class Button;

/// The values of the control option. The two tilt schemes differ in where their pedals are.
enum EsquemaControl { kControlBotones, kControlAcelerometro, kControlVolante, kControlAcelerometro1 };

/// The on-screen driving controls: shows those of the chosen scheme, and none on a personal computer.
class Controles : public Component {
 public:
  // Each has a LogicaBoton.
  Handle<Object> boton_acelerador, boton_frenar;
  Handle<Object> boton_acelerador_acelerometro_1, boton_frenar_acelerometro_1;
  Handle<Object> boton_derecha, boton_izquierda;
  Handle<Object> boton_derecha_volante, boton_izquierda_volante;

  Handle<Object> volante;    ///< The picture, with its GiroImagenVolante.
  Handle<Button> boton_ERS;  ///< On an object with the Image that shows whether the boost is on.

  Object* GetBotonAcelerador() const { return boton_acelerador; }
  Object* GetBotonFreno() const { return boton_frenar; }
  Object* GetBotonAceleradorAcelerometro_1() const { return boton_acelerador_acelerometro_1; }
  Object* GetBotonFrenoAcelerometro_1() const { return boton_frenar_acelerometro_1; }
  Object* GetBotonDerecha() const { return boton_derecha; }
  Object* GetBotonIzquierda() const { return boton_izquierda; }
  Object* GetControlVolante() const { return volante; }
  Object* GetBotonDerechaVolante() const { return boton_derecha_volante; }
  Object* GetBotonIzquierdaVolante() const { return boton_izquierda_volante; }
  Button* GetBotonERS() const { return boton_ERS; }

  /// Lays out an EsquemaControl.
  void ActualizarControles(int control);

 private:
  void OnStart() override;
};

}  // namespace pelvanto
