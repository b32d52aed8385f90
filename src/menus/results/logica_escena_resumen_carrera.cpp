/*
 * Settles a finished race once, on creation, and then runs the panels that show the result.
 * Points, title, prize money, statistics and achievements are stored first, and the season moves
 * on last, because the steps before it still read the current race. At the end of a season the
 * main menu button first opens the final panel and pays the bonus. A completed video adds a
 * further reward, paid at once and shown in the totals when its panel closes.
 */
#include "menus/results/logica_escena_resumen_carrera.hpp"

#include "localisation/binders/texto_escena_resumen_carrera.hpp"
#include "localisation/formato_numeros.hpp"
#include "menus/career/gestionador_logros_desbloqueados.hpp"
#include "menus/results/temporada.hpp"
#include "menus/shell/escenas.hpp"
#include "menus/shell/hud_dinero_barra_superior.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "presentation/interface/efecto_numeros_progresivos.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_opciones.hpp"
#include "state/variables_globales_recompensas.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {
namespace {

constexpr int kUnidadVideo = 10'000;
constexpr int kPorcentajePremioGrande = 20;
constexpr int kPorcentajePremioGrandeTrasAbandono = 5;

/// A season's bonus is a round number of thousands, written with a point in every language.
std::string TextoRecompensa(int creditos) { return fmt::format("{}.000", creditos / 1000); }

}  // namespace

void LogicaEscenaResumenCarrera::OnCreate() {
  const TipoModoJuego modo = VariablesGlobales::modo_juego;
  temporada_ = Temporada::De(modo);
  // A quick race has no season, so temporada_ is tested before use from here on.
  const bool carrera = temporada_ || modo == TipoModoJuego::CarreraRapida;

  script_escena_resumen_carrera->EstablecerTexto();  // It names the race just run, so before the season moves on.
  panel_recompensa_conseguida->SetActive(false);
  menu_final_campeonato->SetActive(false);
  menu_carrera_campeonato->SetActive(carrera);
  menu_entrenamiento->SetActive(modo == TipoModoJuego::Entrenamiento);
  menu_resumen_carrera_clasificacion->SetActive(modo == TipoModoJuego::Clasificacion);
  // Practice and qualifying have nothing to settle.
  if (!carrera) return;

  // There are no incidents to show with penalties turned off or after the player's retirement.
  boton_incidencias_carrera->SetActive(VariablesGlobalesOpciones::GetOpcionPenalizaciones() != 0 &&
                                       !Jugador().abandono);
  panel_ver_video->SetActive(true);
  panel_sustituto_ver_video->SetActive(false);
  // Runs before the test for the end of the season, which depends on the season having moved on.
  LiquidarCarrera();
  // The button that pays for the season is then the only way on.
  barra_superior_menus->SetActive(!FinalDeTemporada());
}

void LogicaEscenaResumenCarrera::LiquidarCarrera() {
  const Preferences::Batch un_solo_guardado;  // Saved half-way, a crash would pay and count this round twice.
  const TipoModoJuego modo = VariablesGlobales::modo_juego;
  if (temporada_) {
    // The points of this race must be in place before the title is checked.
    temporada_->EstablecerPuntuaciones();
    temporada_->ComprobarTitulo();
  }
  EstablecerPodio();
  EstablecerDineroConseguido();
  EstablecerDineroTotal(dinero_conseguido);
  if (modo == TipoModoJuego::CampeonatoDelMundo) {
    const int puntos = temporada_->puntos(0, temporada_->carrera_actual());
    // Caps the sum at the largest int instead of overflowing. With 25 new points, a total 7 below
    // the limit is first lowered to 25 below it, and so ends exactly on it.
    const int total = VariablesGlobalesEstadisticas::GetPuntosTotalesConseguidos();
    VariablesGlobalesEstadisticas::SetPuntosTotalesConseguidos(
        std::min(total, std::numeric_limits<int>::max() - puntos) + puntos);
    GestionadorLogrosDesbloqueados::ActualizamosEstadisticas();
  } else if (modo == TipoModoJuego::Torneo) {
    VariablesGlobalesTorneos::SetPosicionCarreraTorneo(temporada_->carrera_actual(), Jugador().posicion_carrera);
  }
  GestionadorLogrosDesbloqueados::ActualizamosLogrosDesbloqueados();
  AjustarGUICarreraCampeonato();
  // Last, because carrera_actual() must still mean the race just run for the points, the
  // tournament position and the labels above.
  if (temporada_) temporada_->Avanzar();
}

void LogicaEscenaResumenCarrera::EstablecerPodio() {
  const Handle<Image> iconos[] = {guitexture_primero, guitexture_segundo, guitexture_tercero};
  const Handle<Label> nombres[] = {guitext_primero, guitext_segundo, guitext_tercero};
  for (std::size_t puesto = 0; puesto < std::size(iconos); ++puesto) {
    const Piloto& piloto =
        VariablesGlobales::array_pilotos.at(VariablesGlobales::array_indice_pilotos_ganadores[puesto]);
    iconos[puesto]->texture = piloto.icono_piloto;
    nombres[puesto]->SetText(EscapeMarkup(piloto.nombre_piloto));
  }
}

void LogicaEscenaResumenCarrera::EstablecerDineroConseguido() {
  // A retirement earns no prize and leaves dinero_conseguido as it was.
  if (Jugador().abandono) return;
  dinero_conseguido = VariablesGlobalesRecompensas::DineroConseguidoPrimerPuesto(
      Jugador().posicion_carrera, VariablesGlobalesOpciones::GetDificultadSeleccionada(VariablesGlobales::modo_juego),
      VariablesGlobalesOpciones::GetNumeroVueltasCarrera(), VariablesGlobales::es_circuito_nascar);
}

void LogicaEscenaResumenCarrera::EstablecerDineroTotal(int ingreso) {
  // Takes just the new income, since the balance already holds what was paid before, and keeps the
  // resulting balance for the labels.
  dinero_total = VariablesGlobales::SumarCreditos(ingreso);
  Preferences::Save();
  script_hud_dinero->ActualizarHUDCreditos();
}

void LogicaEscenaResumenCarrera::EscribirDinero() {
  guitext_valor_dinero_conseguido->SetText(std::to_string(dinero_conseguido));
  guitext_valor_dinero_total->SetText(std::to_string(dinero_total));
}

void LogicaEscenaResumenCarrera::AjustarGUICarreraCampeonato() {
  // Positions count from 0, so the winner's 0 is shown as 1.
  guitext_valor_posicion->SetText(fmt::format("{}°", Jugador().posicion_carrera + 1));
  guitext_valor_puntos->SetText(temporada_ ? std::to_string(temporada_->puntos(0, temporada_->carrera_actual()))
                                           : "---");
  EscribirDinero();
  // Started after the labels have received their final figures.
  script_efecto_numeros_progresivos->ActivarEfectosNumerosProgresivo();
}

bool LogicaEscenaResumenCarrera::FinalDeTemporada() const { return temporada_ && temporada_->Terminada(); }

void LogicaEscenaResumenCarrera::BotonMenuPrincipal() {
  // During a season, or without one, the button simply leaves. After the last race it stays in
  // this scene and shows the final panel.
  if (!FinalDeTemporada()) return IrA(escenas::kMenuPrincipal);
  menu_carrera_campeonato->SetActive(false);
  menu_final_campeonato->SetActive(true);
  barra_superior_menus->SetActive(true);
  AjustarGUIMenuFinalCampeonato();
  EstablecerDineroFinalCampeonato();
}

void LogicaEscenaResumenCarrera::EstablecerDineroFinalCampeonato() {
  // The payment does not return an amount, so the balance is read again before the top bar is
  // refreshed.
  Temporada::PagarRecompensaPendiente();
  dinero_total = VariablesGlobales::GetCreditos();
  script_hud_dinero->ActualizarHUDCreditos();
}

void LogicaEscenaResumenCarrera::AjustarGUIMenuFinalCampeonato() {
  const bool ganada = temporada_->ganada;
  // The bonus is written in whole thousands: 250000 reads "250.000". A lost title shows "0".
  guitex_valor_recompensa_ganador_campeonato->SetText(ganada ? TextoRecompensa(temporada_->recompensa_ganada) : "0");
  guitex_valor_recompensa_finalizacion_campeonato->SetText(TextoRecompensa(temporada_->recompensa_completada));
  guitex_informacion_final_campeonato->SetText(ganada ? temporada_->mensaje_ganada : temporada_->mensaje_no_ganada);
  icono_campeonato_ganado->SetActive(ganada);
  icono_campeonato_no_ganado->SetActive(!ganada);
}

int LogicaEscenaResumenCarrera::CalcularRecompensaVideo() {
  Random& azar = Random::Rules();
  const int porcentaje = Jugador().abandono ? kPorcentajePremioGrandeTrasAbandono : kPorcentajePremioGrande;
  // The first draw picks the range and the second the size. After a finish, 1 to 20 leads to the
  // larger range, whose lowest prize is 6 units or 60,000; after a retirement 1 to 5 does. The
  // smaller range starts at 10,000.
  return kUnidadVideo * (azar.Int(1, 101) <= porcentaje ? azar.Int(6, 21) : azar.Int(1, 6));
}

void LogicaEscenaResumenCarrera::VideoRecompensaCompletado() {
  // Marked as paid before the payment is made, so a repeated completion adds nothing.
  if (std::exchange(recompensa_video_entregada, true)) return;
  const int recompensa = CalcularRecompensaVideo();
  const int antes = VariablesGlobales::GetCreditos();
  // The amount on screen grows to race prize plus reward, but the balance receives the reward
  // alone: 40,000 and then 60,000 show as 100,000, with 60,000 added now.
  dinero_conseguido += recompensa;
  EstablecerDineroTotal(recompensa);
  guitext_recompensa_conseguida->SetText("+" + ConMiles(recompensa));

  // The race menu is hidden while the reward is shown, and its figures are rewritten when the
  // panel closes.
  for (Object* panel : {panel_ver_video, panel_sustituto_ver_video, barra_superior_menus, menu_carrera_campeonato})
    panel->SetActive(false);
  panel_recompensa_conseguida->SetActive(true);
  Log::Info("REWARDED | Recompensa: {} | Antes: {} | Después: {} | Texto: {}", recompensa, antes, dinero_total,
            guitext_recompensa_conseguida->text());
}

void LogicaEscenaResumenCarrera::BotonCerrarPanelRecompensaVideo() {
  // Brings the race menu back first, so the new figures and their effect run on a visible menu.
  CerrarPanel(*panel_recompensa_conseguida);
  panel_sustituto_ver_video->SetActive(true);  // Where the offer was, so that the player sees it has paid.
  EscribirDinero();
  script_efecto_numeros_progresivos->ActivarEfectosNumerosProgresivo();
}

void LogicaEscenaResumenCarrera::AbrirPanel(Object& panel) {
  panel.SetActive(true);
  menu_carrera_campeonato->SetActive(false);
  barra_superior_menus->SetActive(false);
  Pulsar();
}

void LogicaEscenaResumenCarrera::CerrarPanel(Object& panel) {
  panel.SetActive(false);
  menu_carrera_campeonato->SetActive(true);
  // After the last race the top bar stays hidden, so closing a panel does not open another way
  // past the season's payment.
  barra_superior_menus->SetActive(!FinalDeTemporada());
  Pulsar();
}

}  // namespace pelvanto
