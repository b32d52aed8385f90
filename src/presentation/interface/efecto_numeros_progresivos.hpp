#pragma once

#include <vector>

#include "platform/ui/label.hpp"

namespace pelvanto {

class AudioSource;

/// Counts labels up to the numbers they hold, to the sound of "EfectoSonoroProgresionNumeros".
class EfectoNumerosProgresivos : public Component {
 public:
  std::vector<Handle<Label>> array_guitext;
  float retardo_progresion = 0.04f;        ///< s between steps
  float retardo_inicio_progresion = 0.5f;  ///< s

  /// Each label must hold a plain integer. A second count goes on from where the first ended.
  void ActivarEfectosNumerosProgresivo();

 private:
  struct Cuenta {
    std::int64_t actual = 0;
    std::int64_t final = 0;
    std::int64_t paso = 0;
  };

  void OnFrame() override;
  void CalcularAumentoSegunCantidad();
  Routine Activar();

  std::vector<Cuenta> cuentas_;
  /// The label whose arrival ends the count.
  std::size_t indice_valor_final_detener_progresion_ = 0;
  double tiempo_sumar_ = 0;
  bool activar_progresion_ = false;
  bool pendiente_ = false;
  Handle<AudioSource> efecto_sonoro_;
};

}  // namespace pelvanto
