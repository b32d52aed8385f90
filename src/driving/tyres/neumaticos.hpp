#pragma once

#include <string>

#include "driving/componente_coche_local.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

class InterfazInformacionCoche;

/// A car's tyres: their compound and wear, the grip that these give on the track as it is, and whether to change them.
class Neumaticos : public ComponenteCocheLocal {
 public:
  static constexpr float kNuevos = 100;

  float modificador_desgaste = 0;  ///< Added to the compound's wear coefficient.

  TipoNeumatico neumaticos_montados = TipoNeumatico::medios;
  TipoNeumaticoOptimo neumaticos_optimos = TipoNeumaticoOptimo::seco;
  float estado_agarre_neumatico = kNuevos;  ///< May end a little below 0.
  float modificador_agarre = 1;             ///< 0.2..1
  bool efectuar_parada = false;             ///< They are of the wrong class, or worn and slippery.

  /// 0..100.
  float GetEstadoNeumaticos() const { return std::clamp(estado_agarre_neumatico, 0.0f, kNuevos); }
  TipoNeumatico GetNeumaticosMontados() const { return neumaticos_montados; }
  void SetNeumaticosMontados(TipoNeumatico neumatico) { neumaticos_montados = neumatico; }
  TipoNeumaticoOptimo GetNeumaticosOptimos() const { return neumaticos_optimos; }
  bool GetEfectuarParada() const { return efectuar_parada; }
  bool EsNeumaticoSeco() const { return TipoCoincideConOptimo(neumaticos_montados, TipoNeumaticoOptimo::seco); }
  /// A fresh set of the same compound.
  void RestaurarEstadoNeumaticos();

  static bool TipoCoincideConOptimo(TipoNeumatico actual, TipoNeumaticoOptimo optimo);
  /// The grip factor, from the track's wetness and the tyres' condition, both 0..100.
  static float CalcularAgarre(TipoNeumatico neumatico, float pista_mojada, float estado);
  static const std::string& EstablecerMensajeEstadoNeumatico(float modificador_agarre);

 private:
  void Iniciar() override;
  void OnFrame() override;
  void ActualizarAgarre();
  void Desgastar();
  void ComprobarRadioAgarre();
  void ComprobarRadioCompuesto();

  Handle<InterfazInformacionCoche> info_coche_;
  float distancia_total_ = 0;
  float distancia_recorrida_anterior_ = 0;  // Up to which the wear is counted.
  int estado_radio_neumaticos_ = 0;
  double tiempo_siguiente_comprobacion_radio_tipo_ = 0;
};

}  // namespace pelvanto
