/*
 * Shows the best laps of a chosen circuit, fetched from the records server. Choosing a circuit or
 * switching penalties goes through the same path: the old request is stopped, the table emptied, a
 * new request started and the title rewritten. The reply then fills a fixed set of rows. The
 * circuit choice and the table are never visible together.
 */
#include "online/listado_records_online.hpp"

#include "localisation/texto_juego.hpp"
#include "online/gestion_subir_tiempo.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/https.hpp"
#include "platform/services/links.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "state/cronometro.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

Form Peticion(int circuito, bool con_penalizaciones) {
  return {{"action", "get_top"},
          {"circuito", std::to_string(circuito)},
          {"penalizaciones", con_penalizaciones ? "true" : "false"}};
}

}  // namespace

void ListadoRecordsOnline::OnCreate() {
  MostrarTabla(false);
  MostrarDatos({});
}

void ListadoRecordsOnline::MostrarTabla(bool visible) {
  // One flag drives all three objects, so the table replaces the choice of circuits and the top
  // bar, and closing it brings both back.
  panel_records_circuito->SetActive(visible);
  panel_circuitos->SetActive(!visible);
  barra_superior->SetActive(!visible);
}

void ListadoRecordsOnline::BotonRankingCircuito(int circuito) {
  MostrarTabla(true);
  // Set before the call below, which reads it for both the request and the title. The 1 opens each
  // circuit with penalties on.
  indice_circuito_ = circuito;
  BotonListadoPenelizaciones_ON_OFF(1);
}

// The last table's laps must not stand under this one's title, nor a late reply replace its own.
void ListadoRecordsOnline::BotonListadoPenelizaciones_ON_OFF(int indice) {
  Stop(peticion_);
  MostrarDatos({});
  aviso_sin_records->SetActive(false);
  peticion_ = Start(SolicitarYMostrarRanking(indice_circuito_, indice == 1));
  ModificarTituloListado(indice == 1);
}

// A request under way is not stopped here; its reply fills the hidden table, which the next
// opening empties first.
void ListadoRecordsOnline::BotonCerrarPanel() { MostrarTabla(false); }

void ListadoRecordsOnline::BotonTutorialYouTube() {
  Pulsar();
  OpenLink(Link::kRecordsTutorial);
}

void ListadoRecordsOnline::ModificarTituloListado(bool con_penalizaciones) {
  guitext_titulo_panel_listado_records->SetText(
      TextoJuego::titulo_record_clasificacion + " | <color=#ffff00>" +
      VariablesGlobales::array_nombres_texto_circuitos.at(indice_circuito_) + "</color>    (" +
      TextoJuego::titulo_info_penalizaciones + " " +
      (con_penalizaciones ? TextoJuego::titulo_activado : TextoJuego::titulo_desactivado) + ")");
}

// Each early exit leaves the table as the caller prepared it: empty, with the no-records notice
// hidden.
Routine ListadoRecordsOnline::SolicitarYMostrarRanking(int circuito, bool con_penalizaciones) {
  WebReply web;
  co_await world().Use<Https>().Post(kRutaTiempos, Peticion(circuito, con_penalizaciones), web);
  if (!web.answered()) co_return Log::Error("Error al obtener el ranking: {}", web.error);
  const std::string cuerpo = web.body.empty() ? "{}" : web.body;
  const std::optional<TiempoItemList> respuesta = TiempoItemList::Leer(cuerpo);
  // FalloJson is asked only when Leer gave nothing. If it finds a fault in the JSON, that is
  // logged as an error; a reply that merely lacks the list falls through to the warning below.
  if (const std::string fallo = respuesta ? "" : FalloJson(cuerpo); !fallo.empty())
    co_return Log::Error("Error al deserializar JSON: {}", fallo);
  if (!respuesta || !respuesta->lista) co_return Log::Warning("No se pudieron obtener datos del ranking.");
  MostrarDatos(*respuesta->lista);
  // Shown only for a list that arrived and is empty, so a failed request is not mistaken for a
  // circuit without records.
  aviso_sin_records->SetActive(respuesta->lista->empty());
}

void ListadoRecordsOnline::MostrarDatos(const std::vector<TiempoOnline>& listaOnline) {
  // Walks the rows, not the records. With 10 rows and 3 laps, rows 0 to 2 are filled and 3 to 9
  // get blank cells; laps beyond the last row are not shown.
  for (std::size_t fila = 0; fila < matriz_textos_filas.size(); ++fila) {
    std::array<std::string, std::tuple_size_v<Fila>> celdas;
    if (fila < listaOnline.size()) {
      const TiempoOnline& record = listaOnline[fila];
      // The order must match the columns of Fila, since the loop below pairs them by index.
      celdas = {std::to_string(fila + 1), record.nombre_usuario, record.user_id,
                Cronometro::FormatearTiempo(record.tiempo), record.fecha};
    }
    for (std::size_t i = 0; i < celdas.size(); ++i) matriz_textos_filas[fila][i]->SetText(EscapeMarkup(celdas[i]));
    array_filas[fila]->SetEnabled(fila < listaOnline.size());
  }
}

}  // namespace pelvanto
