/*
 * Turns the track's wetness and the tyres' condition into one grip factor per frame, for cars with
 * es_jugador_local set. OnFrame first refreshes the grip, then hands it to Adherencia, and in race
 * mode counts the wear last, so wear shows in the next frame's grip. The same refresh decides
 * which class of tyre the track calls for and whether the car should stop. For the player's car it
 * also feeds the race display and the radio messages.
 */
#include "driving/tyres/neumaticos.hpp"

#include "driving/interfaz_informacion_coche.hpp"
#include "driving/tyres/adherencia.hpp"
#include "localisation/texto_juego.hpp"
#include "platform/core/time.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

/// By TipoNeumatico.
constexpr std::array coeficientes_desgaste_neumaticos{2.0f, 1.5f, 1.0f, 1.5f, 1.5f, 2.0f};

// Wetness: the tops of the first three bands, and the grip in each of the four.
constexpr float kPistaSeca = 10, kPistaHumeda = 30, kPistaMojada = 60;
// Slicks lead in the first band, intermediates in the second and third, and extremes in the
// fourth.
constexpr std::array kAgarreLisos{1.0f, 0.9f, 0.6f, 0.4f};
constexpr std::array kAgarreIntermedios{0.9f, 0.95f, 1.0f, 0.9f};
constexpr std::array kAgarreExtremos{0.7f, 0.9f, 0.95f, 1.0f};
constexpr float kHumedadParaLluvia = 50;  // Above it the track calls for rain tyres even once the rain has stopped.

constexpr float kAgarreMinimo = 0.2f;
constexpr float kEstadoGastado = 50;
constexpr float kAgarreParaParar = 0.885f;
constexpr float kPeriodoRadioCompuesto = 1;  // s

float AgarreBase(TipoNeumatico neumatico, float pista_mojada) {
  // Counts the limits exceeded, so a limit belongs to the band below it: wetness 30 gives 1 + 0 +
  // 0 = band 1, and 61 gives band 3.
  const int banda = (pista_mojada > kPistaSeca) + (pista_mojada > kPistaHumeda) + (pista_mojada > kPistaMojada);
  switch (neumatico) {
    case TipoNeumatico::lluvia_intermedios: return kAgarreIntermedios[banda];
    case TipoNeumatico::lluvia_extrema:
      // At exactly 60 the band is still 2, yet the extreme tyre already gets the last band's 1.0
      // instead of 0.95.
      return pista_mojada >= kPistaMojada ? kAgarreExtremos.back() : kAgarreExtremos[banda];
    default: return kAgarreLisos[banda];
  }
}

// The loss goes in steps, not gradually: condition 25 costs 0.06 and 24 costs 0.12. Values below 0
// count as fully worn.
float PerdidaPorDesgaste(float estado) {
  if (estado >= kEstadoGastado) return 0;
  if (estado >= 25) return 0.06f;
  if (estado >= 10) return 0.12f;
  return estado > 0 ? 0.2f : 0.3f;
}

/// 0 full grip .. 3 none.
int NivelDeAgarre(float agarre) { return (agarre <= 0.9f) + (agarre <= 0.87f) + (agarre <= 0.79f); }

}  // namespace

bool Neumaticos::TipoCoincideConOptimo(TipoNeumatico actual, TipoNeumaticoOptimo optimo) {
  const bool de_lluvia = actual == TipoNeumatico::lluvia_intermedios || actual == TipoNeumatico::lluvia_extrema;
  // True when both are for rain or neither is, so the two rain compounds are equally right on a
  // wet track.
  return de_lluvia == (optimo == TipoNeumaticoOptimo::lluvia);
}

float Neumaticos::CalcularAgarre(TipoNeumatico neumatico, float pista_mojada, float estado) {
  // The floor matters for worn slicks in the wet: at wetness 70 and condition 0, 0.4 - 0.3 = 0.1
  // is raised to 0.2.
  return std::max(AgarreBase(neumatico, pista_mojada) - PerdidaPorDesgaste(estado), kAgarreMinimo);
}

const std::string& Neumaticos::EstablecerMensajeEstadoNeumatico(float modificador_agarre) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string grip_optimo = "Grip óptimo";
  switch (NivelDeAgarre(modificador_agarre)) {
    case 0: return grip_optimo;
    case 1: return TextoJuego::grip_reducido;
    case 2: return TextoJuego::grip_bajo;
    default: return TextoJuego::sin_grip;
  }
}

void Neumaticos::RestaurarEstadoNeumaticos() {
  estado_agarre_neumatico = kNuevos;
  // Wear stops moving this mark once the tyres are finished. Without this line the distance driven
  // on the dead set would be charged to the new one at once.
  distancia_recorrida_anterior_ = distancia_total_;
}

void Neumaticos::Iniciar() { info_coche_ = Get<InterfazInformacionCoche>(); }

void Neumaticos::OnFrame() {
  if (!es_jugador_local) return;
  ActualizarAgarre();
  // An impact passes 0 to the wheels but leaves modificador_agarre as it is, so the display and
  // the radio still report the tyres' own grip.
  info_coche_->GetAdherencia()->EstablecerParametrosWheelColliders(
      info_coche_->GetImpactando() ? 0 : modificador_agarre, info_coche_->GetTipoCoche());
  if (EsModoCarrera()) Desgastar();
}

void Neumaticos::ActualizarAgarre() {
  const float pista_mojada = VariablesGlobales::porcentaje_pista_mojada;
  const bool lluvia = VariablesGlobales::lloviendo || pista_mojada > kHumedadParaLluvia;
  neumaticos_optimos = lluvia ? TipoNeumaticoOptimo::lluvia : TipoNeumaticoOptimo::seco;
  modificador_agarre = CalcularAgarre(neumaticos_montados, pista_mojada, estado_agarre_neumatico);
  // Low grip alone does not call for a stop; the tyres must also be below 50. Slicks in the dry at
  // condition 40 have 0.94 and stay out; at 20 they have 0.88 and come in.
  efectuar_parada = !TipoCoincideConOptimo(neumaticos_montados, neumaticos_optimos) ||
                    (estado_agarre_neumatico < kEstadoGastado && modificador_agarre <= kAgarreParaParar);
  if (info_coche_->GetTipoCoche() != TipoCoche::player) return;
  Referencias::script_gui_carrera->ActualizarInformacionEstadoNeumaticos(
      EstablecerMensajeEstadoNeumatico(modificador_agarre), modificador_agarre);

  // The display is updated before the start as well, but the radio waits until the start is
  // allowed.
  if (!Referencias::script_gestionar_salida->salidaPermitida) return;
  ComprobarRadioAgarre();
  ComprobarRadioCompuesto();
}

void Neumaticos::Desgastar() {
  distancia_total_ = info_coche_->GetDistanciaRecorrida();
  const float distancia_delta = distancia_total_ - distancia_recorrida_anterior_;
  // A finished set wears no further, and a car that has not moved forward has nothing to count.
  if (estado_agarre_neumatico <= 0 || distancia_delta <= 0) return;

  const float por_ajustes = Configuracion::EstablecerModificadorCoeficienteDesgasteSegunAjustes(
      info_coche_->GetTipoCoche(), Referencias::conduccion_seleccionada);
  // modificador_desgaste is added after the setup's factor and so is not scaled by it: 1.5 * 1.2 +
  // 0.5 = 2.3.
  const float coeficiente =
      coeficientes_desgaste_neumaticos.at(int(neumaticos_montados)) * por_ajustes + modificador_desgaste;
  estado_agarre_neumatico -= coeficiente * VariablesGlobalesCoches::factor_desgaste * distancia_delta;
  distancia_recorrida_anterior_ = distancia_total_;
}

void Neumaticos::ComprobarRadioAgarre() {
  constexpr std::array kMensajes{"grip_reducido", "grip_bajo", "sin_grip"};
  const int nivel = NivelDeAgarre(modificador_agarre);
  // Stores the new level and compares it with the old one, so a message goes out on a change and
  // not in every frame. A partial recovery is announced too, but a return to level 0 is silent.
  if (std::exchange(estado_radio_neumaticos_, nivel) != nivel && nivel > 0) AvisarPorRadio(kMensajes[nivel - 1]);
}

void Neumaticos::ComprobarRadioCompuesto() {
  if (Time::now() < tiempo_siguiente_comprobacion_radio_tipo_) return;
  // The next check is booked before the tyres are compared, so a matching set also waits out the
  // period.
  tiempo_siguiente_comprobacion_radio_tipo_ = Time::now() + kPeriodoRadioCompuesto;
  if (TipoCoincideConOptimo(neumaticos_montados, neumaticos_optimos)) return;

  // The tyres are known to be of the wrong class here, so dry ones mean a track that calls for
  // rain tyres. Rain tyres on a track at wetness 35 without rain get the last message, and at 10
  // or less the middle one.
  if (EsNeumaticoSeco()) {
    AvisarPorRadio("neumaticos_lluvia");
  } else if (VariablesGlobales::porcentaje_pista_mojada <= kPistaSeca) {
    AvisarPorRadio("neumaticos_seco_pista_seca");
  } else {
    AvisarPorRadio("neumaticos_seco_pista_secandose");
  }
}

}  // namespace pelvanto
