/*
 * Settles the weather before a session: Decidir turns the saved options, or draws where an option
 * is 0, into an hour and a weather type, and EstablecerClimaCarrera writes the values that follow
 * from them to VariablesGlobales and refreshes the display. The hour must be set first, since the
 * temperature and the forecast depend on it.
 */
#include "race/weather/clima_carrera_previa.hpp"

#include "localisation/texto_juego.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "race/weather/horas.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using Estado = VariablesGlobales;
using Opciones = VariablesGlobalesOpciones;

int SortearTemperatura() {
  // Rain decides before the hour, so a wet night draws from the coolest range.
  if (Estado::clima == Clima::lluvioso) return Random::Rules().Int(20, 30);
  return Estado::hora_dia == kHoraNoche ? Random::Rules().Int(35, 40) : Random::Rules().Int(40, 70);
}

}  // namespace

void ClimaCarreraPrevia::Decidir() {
  const int hora = Opciones::GetHorarioCarrera(), clima = Opciones::GetClimaCarrera();
  Estado::hora_dia = hora != 0 ? hora : Random::Rules().Int(kHoraMediodia, kHoraNoche + 1);
  EstablecerClimaCarrera(clima != 0 ? clima : SortearClima(), Opciones::GetForzarLluviaInicio() != 0);
  // The stock car has no tyres for the wet.
  if (VariablesGlobalesCoches::GetCocheSeleccionado() == kModeloNascar) EstablecerClimaCarrera(kClimaDespejado, false);
}

int ClimaCarreraPrevia::SortearClima() {
  const int porcentaje = Random::Rules().Int(0, 100);
  // A draw of 0 to 69 is clear, 70 to 89 rain, and 90 or more heavy rain: 70, 20 and 10 percent.
  return porcentaje < 70 ? kClimaDespejado : porcentaje < 90 ? kClimaLluvia : kClimaLluviaIntensa;
}

void ClimaCarreraPrevia::EstablecerClimaCarrera(int indice_clima, bool forzar_lluvia_inicio) {
  const bool lluvioso = indice_clima != kClimaDespejado;
  Estado::clima = lluvioso ? Clima::lluvioso : Clima::despejado;
  // Forced rain has no effect in clear weather. Without it, a rainy session starts cloudy on a dry
  // track, and the spell length drawn below is the wait for rain.
  Estado::lloviendo = lluvioso && forzar_lluvia_inicio;
  Estado::porcentaje_pista_mojada = Estado::lloviendo ? 100 : 0;
  Estado::pista_seca = !Estado::lloviendo;
  if (lluvioso) Estado::lluvia_intensa = indice_clima == kClimaLluviaIntensa;
  Estado::temperatura_pista = SortearTemperatura();
  Estado::tiempo_actual_clima = float(Estado::ObtenerDuracionClima(Opciones::GetNumeroVueltasCarrera()));

  ActualizarHUDPrevisionTiempoCarrera(Estado::clima, Estado::hora_dia == kHoraNoche, Estado::lloviendo,
                                      Estado::tiempo_actual_clima);
  ActualizarHUDTemperaturaPista(Estado::temperatura_pista);
  Log::Info("{}", Estado::hora_dia);
}

void ClimaCarreraPrevia::ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool noche, bool lloviendo,
                                                             float tiempo_actual_clima) {
  const PrevisionTiempo prevision(clima, noche, lloviendo, tiempo_actual_clima);
  if (hud_tiempo_actual) hud_tiempo_actual->texture = array_texturas_tiempo_meteorologico[prevision.actual];
  if (hud_tiempo_previsto) hud_tiempo_previsto->texture = array_texturas_tiempo_meteorologico[prevision.previsto];
  // The icons and the label are tested one by one, so a screen may have just some of them.
  if (!guitext_tiempo_previsto) return;
  guitext_tiempo_previsto->SetText(fmt::format("{} {} {}", TextoJuego::info_condiciones_climaticas_futuras,
                                               prevision.minutos, TextoJuego::texto_min));
}

void ClimaCarreraPrevia::ActualizarHUDTemperaturaPista(int temperatura_pista) {
  if (!guitext_temperatura_pista) return;
  guitext_temperatura_pista->SetText(fmt::format("{}: {}° C", TextoJuego::titulo_temperatura_pista, temperatura_pista));
}

}  // namespace pelvanto
