// What the HUD reads for itself in each frame.

#include "race/hud/gui_carrera.hpp"

#include <fmt/core.h>

#include "driving/player/control_coche_player.hpp"
#include "driving/player/rpm.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "localisation/texto_juego.hpp"
#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/world_text.hpp"
#include "race/referee/game_logic.hpp"
#include "race/sesion.hpp"
#include "state/cronometro.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

// Limits the speed, gear and rev readouts to about 33 updates a second; the chrono is still
// written each frame.
constexpr float kPeriodoIndicadores = 0.03f;     // s
constexpr float kDuracionMensajePitstop = 1.5f;  // s
constexpr float kRalenti = 1000;                 // Added to the revs that are shown.
constexpr float kRpmMaximas = 16000;
constexpr float kRpmMaximasNascar = 9000;

// The texts are looked up rather than formatted, so numero must be a valid index of
// array_enteros_string. A null volante means that the car has no such display.
void Escribir(Label& etiqueta, WorldText* volante, int numero) {
  const std::string& texto = VariablesGlobales::array_enteros_string[numero];
  etiqueta.SetText(texto);
  if (volante) volante->SetText(texto);
}

}  // namespace

void GUICarrera::OnCreate() {
  sonido_activacion_drs_ = world().Find<AudioSource>("SonidoActivacionDRS");
  numero_vueltas_seleccionadas_ = VariablesGlobalesOpciones::GetNumeroVueltasCarrera();
  // Here rather than on the first frame, where it could undo what another component has already shown.
  OcultarHudRadio();
  for (Object* aviso : {panel_mensaje_pitstop_ia, mensaje_central, mensaje_central_multijugador,
                        panel_penalizacion_clasificacion, objeto_texto_aviso_estado_neumatico}) {
    aviso->SetActive(false);
  }
}

void GUICarrera::OnStart() {
  texto_mejor_tiempo_vuelta->SetText("--:--.--");
  ActivarHUDDrs(false, "");
  // These two lines must follow the call above. On the stock car it returns at once and hides
  // nothing, and on lap 1 of a race it can switch info_drs on.
  hud_drs->SetActive(false);
  info_drs->SetActive(false);
  EstablecerSpriteNeumaticoMontado(int(VariablesGlobalesCoches::neumaticos_seleccionados));
  if (!EsModoCarrera()) texto_porcentaje_desagaste->SetText("--");
  if (VariablesGlobales::modo_juego == TipoModoJuego::Clasificacion) boton_gap->SetActive(false);
  IniciarHUDAsistencias();
}

void GUICarrera::OnFrame() {
  // The flag is tested first, so the timer is consulted only while a notice is showing.
  if (mostrando_mensaje_pitstop_ia_ && corrutina_mensaje_pitstop_ia_.Esperar(kDuracionMensajePitstop)) {
    panel_mensaje_pitstop_ia->SetActive(false);
    mostrando_mensaje_pitstop_ia_ = false;
  }
  EstablecerVuelta();
  // The lap above needs no car, but everything below does. Binding is retried each frame until it
  // succeeds.
  if (!script_control_coche_player_ && !VincularCoche()) return;

  if (corrutina_indicadores_.Esperar(kPeriodoIndicadores)) EstablecerIndicadoresNumericosHUD();
  if (!VariablesGlobales::es_circuito_nascar) ActualizarEstadoPitlane(script_control_coche_player_->EstaEnPitlane());
  const float crono = VariablesGlobales::EsMultijugador() ? GamelogicMultijugador::tiempo_crono_local
                                                          : script_control_coche_player_->tiempo_crono;
  texto_tiempo_vuelta_actual->SetText(Cronometro::TiempoCronoTexto(crono));
  if (EsModoCarrera()) {
    // Refreshed only in races and qualifying; in practice the list is not touched.
    EstablecerListadoDatos(TipoListado::Carrera);
    texto_porcentaje_desagaste->SetText(
        VariablesGlobales::array_porcentajes[int(script_neumaticos_->GetEstadoNeumaticos())]);
  } else if (VariablesGlobales::modo_juego == TipoModoJuego::Clasificacion) {
    EstablecerListadoDatos(TipoListado::Clasificacion);
  }
}

// In a duel the car arrives some frames after the scene.
bool GUICarrera::VincularCoche() {
  const Object* coche = Referencias::player;
  if (!coche) return false;
  script_control_coche_player_ = coche->Get<ControlCochePlayer>();
  script_rpm_ = coche->Get<RPM>();
  script_neumaticos_ = coche->Get<Neumaticos>();

  const auto texto_volante = [coche](std::string_view nombre) -> WorldText* {
    Object* objeto = coche->FindDescendant(nombre);
    // The stock car's wheel displays are switched off but still returned, so the indicators keep
    // writing to them out of sight.
    if (objeto && Referencias::coche_seleccionado == kModeloNascar) objeto->SetActive(false);
    return objeto ? objeto->Get<WorldText>() : nullptr;
  };
  texto_velocimetro_volante_ = texto_volante("DatosVolante_Velocidad");
  texto_marcha_volante_ = texto_volante("DatosVolante_Marcha");
  return true;
}

void GUICarrera::EstablecerIndicadoresNumericosHUD() {
  // From m/s to whole km/h, cut and not rounded: 50 m/s shows 180.
  Escribir(*texto_velocimetro, texto_velocimetro_volante_,
           int(script_control_coche_player_->velocidad_rigidbody * 3.6f));
  // Gears count from 0 in the car and from 1 on the screen.
  Escribir(*texto_marcha, texto_marcha_volante_, script_control_coche_player_->marcha_actual + 1);
  texto_indicador_numerico_rpm->SetText(VariablesGlobales::array_rpm_string[int(script_rpm_->rpm + kRalenti)]);
  const float maximo = Referencias::coche_seleccionado == kModeloNascar ? kRpmMaximasNascar : kRpmMaximas;
  // The range starts at -kRalenti, so the bar is empty when the number shown is 0. At 7500 revs of
  // a possible 16000 it fills 8500 / 17000, one half.
  barra_rpm->fill_amount = InverseLerp(-kRalenti, maximo, script_rpm_->rpm);
}

void GUICarrera::EstablecerVuelta() {
  const int vuelta = VariablesGlobales::EsMultijugador() ? GamelogicMultijugador::lap : script_gamelogic->lap;
  // The text is rebuilt only when the lap changes. vuelta_actual_ starts at 0, so lap 1 counts as
  // a change and gets written.
  if (std::exchange(vuelta_actual_, vuelta) == vuelta) return;
  const TipoModoJuego modo = VariablesGlobales::modo_juego;
  // Practice has no set length, so the lap stands without a total.
  if (modo == TipoModoJuego::Entrenamiento) {
    return texto_vuelta->SetText(fmt::format("{} <b>{}</b>", TextoJuego::vuelta, vuelta));
  }
  const int total = modo == TipoModoJuego::Clasificacion ? VariablesGlobales::numero_vueltas_clasificacion
                                                         : numero_vueltas_seleccionadas_;
  // The referee counts on past the flag, but there is no lap 4 of 3.
  texto_vuelta->SetText(fmt::format("{} <b>{}</b>/{}", TextoJuego::vuelta, std::min(vuelta, total), total));
}

void GUICarrera::ActivarHUDDrs(bool b, std::string_view t) {
  if (Referencias::coche_seleccionado == kModeloNascar) return;
  guitext_drs->SetText(t);
  hud_drs->SetActive(b);
  if (b) sonido_activacion_drs_->Play();
  // On lap 1 of a race each call flips the hint: shown if it was hidden, hidden if it was shown.
  // On later laps and in other modes any call hides it.
  info_drs->SetActive(EsModoCarrera() && script_gamelogic->lap == 1 && !info_drs->active_self());
}

void GUICarrera::BotonSalidaCliente() { Referencias::script_gamelogic_multijugador->LogicaBotonSalirCliente(); }

// The driving assists.

void GUICarrera::IniciarHUDAsistencias() {
  panel_asistencias->SetActive(!VariablesGlobales::es_circuito_nascar);
  ActualizarHUDAsistencias();
}

void GUICarrera::ActualizarHUDAsistencias() {
  // The panel is hidden on these circuits, so its icons need no colours.
  if (VariablesGlobales::es_circuito_nascar) return;
  estado_asistencia_direccion_ = VariablesGlobalesOpciones::GetAsistenciaDireccion() == 1;
  estado_asistencia_frenado_ = VariablesGlobalesOpciones::GetAsistenciaFrenado() == 1;
  EstablecerColorIconosAsistencias();
}

void GUICarrera::ActualizarEstadoPitlane(bool estado) {
  // Recolours only on entering or leaving the pit lane.
  if (std::exchange(en_pitlane_, estado) != estado) EstablecerColorIconosAsistencias();
}

void GUICarrera::EstablecerColorIconosAsistencias() {
  const auto color = [this](bool activada) {
    // In the pit lane both icons are dimmed whatever the options say; they regain their colour on
    // leaving, since the option flags are kept apart.
    return activada && !en_pitlane_ ? color_asistencia_activada : color_asistencia_desactivada;
  };
  icono_asistencia_direccion->color = color(estado_asistencia_direccion_);
  icono_asistencia_frenado->color = color(estado_asistencia_frenado_);
}

}  // namespace pelvanto
