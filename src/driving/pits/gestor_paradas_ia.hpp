/*
 * Keeps a computer car's pit decision, which the periodic update writes and the pit box reads
 * through the getters, lowering the flag when the stop ends.
 */
#pragma once

#include "platform/scene/component.hpp"
#include "state/corrutina.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

class ReferenciasIA;

/// Decides, once a second, whether a computer car should stop and for which tyres.
class GestorParadasIA : public Component {
 public:
  Handle<ReferenciasIA> referencias;

  bool entrar_a_boxes = false;
  // Chosen afresh only while a stop is due; otherwise it keeps the last choice, or medium before
  // the first.
  TipoNeumatico neumaticos_a_montar_en_proxima_parada = TipoNeumatico::medios;

  bool GetEfectuarParada() const { return entrar_a_boxes; }
  void SetEfectuarParada(bool parar) { entrar_a_boxes = parar; }
  TipoNeumatico GetNeumaticosAMontarEnProximaParadaIA() const { return neumaticos_a_montar_en_proxima_parada; }

  static TipoNeumatico SeleccionarNeumaticosSecosAlAzar(TipoNeumatico montados, int vueltas_restantes);
  static TipoNeumatico SeleccionarNeumaticosLluviaAlAzar();

 private:
  void OnStart() override;
  void OnFrame() override;

  int numero_vueltas_carrera_ = 0;
  Corrutina tiempo_ejecucion_bloque_codigo_;
};

}  // namespace pelvanto
