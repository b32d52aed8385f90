#pragma once

#include <optional>

#include "driving/componente_coche_local.hpp"

namespace pelvanto {

class ReferenciasPlayer;

/// The boost's energy: spent while the boost is on, won back from the speed that the car sheds.
class ERS : public ComponenteCocheLocal {
 public:
  float energia_maxima = 100;
  float velocidad_descarga = 9;         ///< A second.
  float factor_recarga_energia = 0.5f;  ///< A second, for each m²/s² lost in a frame.
  float max_recarga_por_segundo = 50;
  float velocidad_minima_recarga = 8;  ///< m/s

  float energia_electrica = 0;
  // The controller sets these two every frame.
  bool permitir_carga = false;
  bool descargar_energia = false;

  void SetCargarEnergia(bool permitir) { permitir_carga = permitir; }
  void SetDescargarEnergia(bool descargar) { descargar_energia = descargar; }

 private:
  void Iniciar() override;
  void OnFrame() override;
  float CalcularRecargaERS();
  void ActualizarEnergia(float velocidad_carga);
  void ComprobarEnergiaAgotada();

  Handle<ReferenciasPlayer> referencias_;
  std::optional<float> velocidad_anterior_;
};

}  // namespace pelvanto
