// What other components push into the HUD.

#include <fmt/core.h>

#include "driving/track/gestion_penalizacion.hpp"
#include "localisation/texto_juego.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/weather/prevision_tiempo.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

// Grip modifier at or below which the tyre notice is shown: 0.9 shows it, 0.95 hides it.
constexpr float kAgarreConAviso = 0.9f;
constexpr float kDuracionColoresSectores = 5;  // s

// Takes a zero-based position, so 0 gives "1st" and 21 gives "22nd". When n is 10 to 19 the last
// digit is treated as 0, which turns 11, 12 and 13 into "11th", "12th" and "13th".
std::string Ordinal(int pos) {
  const int n = pos + 1;
  const int ultima_cifra = n / 10 == 1 ? 0 : n % 10;
  return fmt::format("{}{}", n, ultima_cifra == 1 ? "st" : ultima_cifra == 2 ? "nd" : ultima_cifra == 3 ? "rd" : "th");
}

// The text is written even when the panel is being hidden, so the label holds the latest message
// whatever its visibility.
void Mostrar(Object& panel, Label& etiqueta, std::string_view texto, bool visible = true) {
  panel.SetActive(visible);
  etiqueta.SetText(texto);
}

}  // namespace

// The bar shows the energy as a fraction of energia_maxima, but the label looks up the energy
// itself, cut to an integer: 57.8 selects entry 57. The energy must therefore be a valid index of
// array_porcentajes.
void GUICarrera::ActualizarBarraERS(float energia_electrica, float energia_maxima) {
  barra_ers->fill_amount = InverseLerp(0, energia_maxima, energia_electrica);
  texto_porcentaje_ers->SetText(VariablesGlobales::array_porcentajes[int(energia_electrica)]);
}

void GUICarrera::ActualizarHUDMejorTiempoVuelta(std::string_view tiempo_vuelta) {
  texto_mejor_tiempo_vuelta->SetText(tiempo_vuelta);
}

// The first two sectors keep their colour until the last one, index 2, is set. That call starts a
// delay after which all the backgrounds return to neutral, ready for the next lap.
void GUICarrera::EstablecerDatosSectores(int sector, int color) {
  array_fondos_sectores.at(sector)->color = array_colores_sectores.at(color);
  if (sector != 2) return;
  CallLater(kDuracionColoresSectores, [this] {
    for (Image* fondo : array_fondos_sectores) fondo->color = array_colores_sectores[kSectorNeutro];
  });
}

// Tyres and weather.

void GUICarrera::EstablecerSpriteNeumaticoMontado(int indice_neumatico) {
  imagen_tipo_neumatico_montado->texture = array_texturas_tipo_neumatico_montado.at(indice_neumatico);
}

// The caller passes the message with every update; the grip modifier alone decides whether it is
// seen.
void GUICarrera::ActualizarInformacionEstadoNeumaticos(std::string_view mensaje, float modificador_agarre) {
  Mostrar(*objeto_texto_aviso_estado_neumatico, *texto_aviso_estado_neumatico, mensaje,
          modificador_agarre <= kAgarreConAviso);
}

// The percentage is cut to an integer and used as an index, so it has to stay within the table of
// ready-made texts.
void GUICarrera::ActualizarInformacionEstadoPista(float porcentaje) {
  porcentaje_pista_mojada->SetText(VariablesGlobales::array_porcentajes[int(porcentaje)]);
}

void GUICarrera::ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool noche, bool lloviendo,
                                                     float tiempo_actual_clima) {
  // The constructor works out the current weather, the expected weather and the minutes between
  // them; the rest of the method only puts these on screen.
  const PrevisionTiempo prevision(clima, noche, lloviendo, tiempo_actual_clima);
  imagen_tiempo_actual->texture = array_texturas_tiempo_meteorologico[prevision.actual];
  imagen_tiempo_previsto->texture = array_texturas_tiempo_meteorologico[prevision.previsto];
  texto_tiempo_previsto->SetText(fmt::format("{} {} {}", TextoJuego::info_condiciones_climaticas_futuras,
                                             prevision.minutos, TextoJuego::texto_min));
}

// Messages.

void GUICarrera::MostrarMensajeCentral(std::string_view texto, float t) {
  Mostrar(*mensaje_central, *texto_mensaje_central, texto);
  CallLater(t, [this] { mensaje_central->SetActive(false); });
}

// With pos 2 the first line ends in "3rd". The penalty line is added only when the penalties
// option is 1 and the player did not retire, and its seconds are derived from the count of track
// limit breaches.
void GUICarrera::ActivarHUDFinalCarrera(int pos, bool abandono_player) {
  std::string texto = TextoJuego::final_carrera + " " + Ordinal(pos);
  if (Referencias::opcion_penalizaciones == 1 && !abandono_player) {
    const int infracciones = Jugador().limites_de_pista_superados;
    texto += fmt::format("\n{}: <color=#FFFF00>+{} seconds</color>", TextoJuego::penalizacion,
                         GestionPenalizacion::SegundosPenalizacion(infracciones));
  }
  Mostrar(*mensaje_central, *texto_mensaje_central, texto);
}

// The ordinal comes first here and the caption below it, the reverse of the race message.
void GUICarrera::ActivarHUDFinalClasificacion(int pos) {
  Mostrar(*mensaje_central, *texto_mensaje_central, Ordinal(pos) + "\n" + TextoJuego::final_clasificacion);
}

// The sound is the one used for DRS activation. This call only opens the panel; it sets no timer
// to close it.
void GUICarrera::MostrarMensajePenalizacionCarrera(std::string_view mensaje, bool activar_sonido) {
  if (activar_sonido) sonido_activacion_drs_->Play();
  Mostrar(*panel_penalizacion_carrera, *mensaje_limites_pista, mensaje);
}

void GUICarrera::MostrarMensajePenalizacionClasificacion() {
  sonido_activacion_drs_->Play();
  panel_penalizacion_clasificacion->SetActive(true);
}

void GUICarrera::DesactivarMensajePenalizacionClasificacion() { panel_penalizacion_clasificacion->SetActive(false); }

void GUICarrera::MostrarMensajePitstopIA(std::string_view nom_p, int num_p, TexturePtr icon_p, TexturePtr icon_n) {
  // exchange sets the flag and returns its former value, so the first call goes on and later ones
  // are dropped while the flag stays true. The panel thus keeps showing one stop instead of mixing
  // two.
  if (std::exchange(mostrando_mensaje_pitstop_ia_, true)) return;
  texto_numero_paradas->SetText(fmt::format("Stops {}", num_p));
  imagen_icono_piloto->texture = std::move(icon_p);
  imagen_icono_neumatico->texture = std::move(icon_n);
  // The name is escaped because labels interpret markup, as the colour tag in the race result
  // shows; brackets in a name must appear as plain text.
  Mostrar(*panel_mensaje_pitstop_ia, *texto_nombre_piloto, EscapeMarkup(nom_p));
}

// The radio has no label of its own: it adds its frame and borrows the commentator's text panel,
// so the two cannot show different texts at once.
void GUICarrera::MostrarHudRadio(std::string_view texto) {
  hud_radio->SetActive(true);
  MostrarHudComentarista(texto);
}

void GUICarrera::OcultarHudRadio() {
  hud_radio->SetActive(false);
  OcultarHudComentarista();
}

void GUICarrera::MostrarHudComentarista(std::string_view texto) { Mostrar(*hud_texto_voces, *texto_voces, texto); }

// Hiding also empties the label, so an old line cannot flash up when the panel is next activated.
void GUICarrera::OcultarHudComentarista() { Mostrar(*hud_texto_voces, *texto_voces, "", false); }

// The online duel.

void GUICarrera::MostarEsperandoJugadores(bool b) {
  // This uses the same central panel as the race and qualifying results, so passing false also
  // hides whatever else is on it.
  Mostrar(*mensaje_central, *texto_mensaje_central, "ESPERANDO JUGADORES", b);
}

void GUICarrera::MostrarInicioMultijugador(bool b, std::string_view texto) {
  Mostrar(*mensaje_inicio_multijugador, *texto_mensaje_inicio_multijugador, texto, b);
}

void GUICarrera::MostrarPosicionFinalMultijugador(std::string_view tiempos, std::string_view info_desconexion,
                                                  int posicion) {
  // The driving displays are switched off first, leaving the result panel alone on screen.
  for (Object* hud : huds_desactivar_final_carrera_multijugador) hud->SetActive(false);
  Mostrar(*mensaje_central_multijugador, *titulo_mensaje_central_multijugador, "RACE FINISHED");
  // The position is one-based here, unlike in the single-player results: 1 selects sprite 0, and
  // at() rejects a position of 0.
  icono_posicion_multijugador->texture = sprites_posicion_multijugador.at(posicion - 1);
  tiempos_mensaje_central_multijugador->SetText(tiempos);
  info_desconexion_mensaje_central_multijugador->SetText(info_desconexion);
  // The local name is escaped once and used in two labels; the rival's is escaped separately
  // before both are joined.
  const std::string nombre = EscapeMarkup(Jugador().nombre_piloto);
  nombre_jugador_local->SetText(nombre);
  nombres_jugadores->SetText(nombre + " Vs " + EscapeMarkup(VariablesGlobales::nombre_rival_multijugador));
}

void GUICarrera::EstablecerHUDPosicionMultijugador(int posicion) {
  // One-based as well, out of the two cars of a duel: "P 1/2" or "P 2/2".
  texto_posicion_multijugador->SetText(fmt::format("P {}/2", posicion));
}

void GUICarrera::ActivarBotonSalidaCliente(bool estado) { boton_salida_cliente->SetActive(estado); }

}  // namespace pelvanto
