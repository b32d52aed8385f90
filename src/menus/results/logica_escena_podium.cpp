/*
 * Sets up the podium for the race just run and then leaves it without input from the player.
 * Labels and outfits are ready before the wait begins; after it, a panel fades in over the scene
 * and the next one loads.
 */
#include "menus/results/logica_escena_podium.hpp"

#include "localisation/texto_juego.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"
#include "presentation/cars/libreas.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_pilotos.hpp"

namespace pelvanto {

void LogicaEscenaPodium::OnCreate() {
  EstablecerTextos();
  // The drivers' textures are restored before the outfits are painted from their data.
  VariablesGlobalesPilotos::ReestablecerTexturasPilotos();
  AsignarTexturasPilotosPodium();
  panelTransicion->color.a = 0;
  CallLater(tiempoEspera, [this] { ComenzarTransicion(); });
}

void LogicaEscenaPodium::EstablecerTextos() {
  const TipoModoJuego modo = VariablesGlobales::modo_juego;
  // A mode other than the championship or the tournament shows the fixed name.
  texto_tipo_carrera->SetText(modo == TipoModoJuego::CampeonatoDelMundo ? TextoJuego::titulo_campeonato_del_mundo
                              : modo == TipoModoJuego::Torneo           ? TextoJuego::titulo_torneo
                                                                        : "Pelvanto");
  texto_circuito->SetText(
      VariablesGlobales::array_nombres_texto_circuitos.at(VariablesGlobales::ObtenerIndiceCircuito()));
}

void LogicaEscenaPodium::AsignarTexturasPilotosPodium() {
  for (std::size_t puesto = 0; puesto < array_materiales_ropa_pilotos_podium.size(); ++puesto) {
    const Piloto& piloto =
        VariablesGlobales::array_pilotos.at(VariablesGlobales::array_indice_pilotos_ganadores[puesto]);
    PintarRopa(*array_materiales_ropa_pilotos_podium[puesto], piloto);
    PintarCasco(*array_materiales_casco_pilotos_podium[puesto], piloto);
  }
}

Routine LogicaEscenaPodium::FadeInPanel() {
  // With a duration of 2 s, 0.5 s gives an alpha of 0.25. A duration of 0 skips the loop, and with
  // it the division.
  for (float transcurrido = 0; transcurrido < duracionTransicion;) {
    transcurrido += Time::delta();
    panelTransicion->color.a = Clamp01(transcurrido / duracionTransicion);
    co_await NextFrame();
  }
  panelTransicion->color.a = 1;
  CargarEscena();
}

void LogicaEscenaPodium::CargarEscena() {
  // Without a scene name the panel stays opaque and the podium is not left.
  if (escenaACargar.empty()) return Log::Warning("No se ha configurado una escena para cargar.");
  world().LoadScene(escenaACargar);
}

}  // namespace pelvanto
