/*
 * Fills the static state that the later scenes read. Inicializar first applies the stored options
 * and builds the text caches, then settles achievements and any pending reward and saves the
 * preferences. The roster, teams and cars come last, in that order, because teams are built from
 * drivers and the final step needs the selected car. Each list is cleared before it is filled, so
 * a second run replaces entries instead of adding to them.
 */
#include "state/startup/variables_globales_inicializador.hpp"

#include <fmt/core.h>

#include "menus/career/gestionador_logros_desbloqueados.hpp"
#include "menus/results/temporada.hpp"
#include "platform/core/time.hpp"
#include "race/grid/resultado_clasificacion.hpp"
#include "state/cronometro.hpp"
#include "state/setup/configuracion.hpp"
#include "state/startup/platform_detector.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"
#include "state/variables_globales_pilotos.hpp"

namespace pelvanto {
namespace {

void ConstruirArraysNumeros() {
  const auto decimal = [](int i) { return std::to_string(i); };
  VariablesGlobales::array_enteros_string.Rellenar(decimal);
  VariablesGlobales::array_rpm_string.Rellenar(decimal);
  VariablesGlobales::array_porcentajes.Rellenar([](int i) { return fmt::format("{}%", i); });
  // The index is a gap in hundredths of a second: 1234 becomes "+12.34", and the two-digit padding
  // turns 5 into "+0.05".
  VariablesGlobales::array_gaps_cache.Rellenar([](int i) { return fmt::format("+{}.{:02}", i / 100, i % 100); });
}

void CrearPilotos() {
  std::vector<Piloto>& pilotos = VariablesGlobales::array_pilotos;
  pilotos.clear();
  pilotos.emplace_back("Player", 0, 0);
  // The tag table leaves out the player, hence i - 1: driver 1 takes entry 0. Halving the index
  // pairs drivers into teams, so 2 and 3 both get team 1, while driver 1 joins the player in team
  // 0.
  for (int i = 1; i < kNumeroPilotos; ++i) pilotos.emplace_back(VariablesGlobales::array_tags_ia[i - 1], i, i / 2);
  VariablesGlobalesPilotos::ReestablecerTexturasPilotos();
}

void CrearEquipos() {
  std::vector<Piloto>& pilotos = VariablesGlobales::array_pilotos;
  VariablesGlobales::array_equipos.clear();
  for (int i = 0; i < kNumeroEquipos; ++i) {
    // Performance drops by one with each team, so team 0, the player's, starts at the maximum. The
    // drivers are indexed unchecked, so CrearPilotos must have run.
    VariablesGlobales::array_equipos.emplace_back(i, Equipo::kRendimientoMaximo - i, pilotos[2 * i],
                                                  pilotos[2 * i + 1]);
  }
}

void CrearCoches() {
  for (int modelo = 0; modelo < kNumeroModelos; ++modelo) {
    std::vector<Coche>& coches = VariablesGlobalesCoches::array_coches_modelo[modelo];
    // Stock cars get two entries per team and other models one, which changes how the list is
    // indexed: team 3 sits at 6 and 7 for the stock car, but at 3 elsewhere.
    const int libreas_por_equipo = modelo == kModeloNascar ? 2 : 1;
    const bool editable = modelo == kModeloNascar || ModeloTieneHalo(modelo);
    coches.clear();
    for (int equipo = 0; equipo < kNumeroEquipos; ++equipo) {
      for (int pareja = 0; pareja < libreas_por_equipo; ++pareja) coches.emplace_back(modelo, equipo, pareja, editable);
    }
  }
  VariablesGlobalesCoches::ReestablecerTexturasCoches();
}

}  // namespace

void VariablesGlobalesInicializador::Inicializar() {
  VariablesGlobalesOpciones::GetIdiomaSeleccionadoGuardado();  // A new installation stores the device's language.
  VariablesGlobales::google_pc = PlatformDetector::IsGooglePlayGamesPC();
  Time::target_frame_rate = VariablesGlobalesOpciones::GetFPSSeleccionadoGuardado() != 0 ? 60 : 30;
  Cronometro::ConstruirCronometro();
  ConstruirArraysNumeros();
  GestionadorLogrosDesbloqueados::ActualizarArrayEstadoLogros();
  GestionadorLogrosDesbloqueados::ComprobarLogros_5_6_7();
  GestionadorLogrosDesbloqueados::ActualizarPuntosPrestigioJugador();
  Temporada::PagarRecompensaPendiente();
  // Setters such as SetCreditos change the preferences without saving them, so one save here,
  // after the achievement and reward steps, covers whatever those changed.
  Preferences::Save();
  VariablesGlobales::clasificacion_efectuada = ResultadoClasificacion::Vigente();

  CrearPilotos();
  CrearEquipos();
  CrearCoches();

  // Has to follow CrearCoches, which clears and refills the lists of cars.
  Configuracion::AsignacionValoresAjustesCoche(VariablesGlobalesCoches::GetCocheSeleccionado());
}

void VariablesGlobalesInicializador::DesbloquearCochesMejoras() {
  // The inclusive bound takes in the stock car, the last model unlocked here.
  for (int modelo = 0; modelo <= kModeloNascar; ++modelo) {
    VariablesGlobalesCoches::SetCocheComprado(modelo);
    for (int mejora = 0; mejora < kNumeroMejoras; ++mejora) {
      VariablesGlobalesCoches::SetNivelMejoraCoche(modelo, mejora, kNivelMaximoMejora);
    }
  }
}

}  // namespace pelvanto
