#pragma once

#include "driving/componente_coche_local.hpp"

namespace pelvanto {

class InterfazInformacionCoche;
class Piloto;

/// Counts an infringement each time its car rejoins the track at speed.
class DetectorLimitePista : public ComponenteCocheLocal {
 public:
  bool aplicar_penalizacion = false;  ///< One was counted this frame.
  int limites_de_pista_superados = 0;

  bool GetAplicarPenalizacion() const { return aplicar_penalizacion; }
  int GetLimitesPistaSuperados() const { return limites_de_pista_superados; }

 private:
  void Iniciar() override;
  void OnFrame() override;
  void ComprobarRadio();

  Handle<InterfazInformacionCoche> info_coche_;
  Piloto* piloto_ = nullptr;
  bool coche_fuera_de_pista_ = false;
  int contador_radio_limites_pista_ = 0;
  int siguiente_aviso_radio_limites_pista_ = 3;
};

}  // namespace pelvanto
