/*
 * Reads, shows and stores the value of one options row, whatever its type. The type picks a getter
 * and setter from kAccesos and the texts from TextosDe, so the arrows and the start share one
 * path. A step goes through Elegir, which clamps the value, stores it with its side effects and
 * then rewrites the label. Some rows reach further: language refreshes the whole screen, and
 * dynamic FOV locks another row.
 */
#include "menus/options/logica_opcion.hpp"

#include "localisation/binders/texto_escena_opciones.hpp"
#include "localisation/texto_juego.hpp"
#include "localisation/texto_voces.hpp"
#include "menus/options/logica_escena_opciones.hpp"
#include "platform/audio/audio_source.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using Opciones = VariablesGlobalesOpciones;
using enum TipoOpcionMenu;

// Plain function pointers, so the lambdas stored here cannot capture anything.
struct Acceso {
  int (*leer)();
  void (*escribir)(int);
};

// The setting holds the number of laps, while the row works with a position in
// array_vueltas_carrera. A stored number equal to the third element reads as 2, and choosing 2
// stores that element again. A number that is not in the array reads as 0.
constexpr Acceso kVueltas{
    [] {
      const auto& vueltas = VariablesGlobales::array_vueltas_carrera;
      const auto guardadas = std::ranges::find(vueltas, Opciones::GetNumeroVueltasCarrera());
      return guardadas == vueltas.end() ? 0 : int(guardadas - vueltas.begin());
    },
    [](int opcion) { Opciones::SetNumeroVueltasCarrera(VariablesGlobales::array_vueltas_carrera.at(opcion)); }};

// The mode is a template argument because a capturing lambda would not convert to a function
// pointer.
template <TipoModoJuego kModo>
constexpr Acceso kDificultad{[] { return Opciones::GetDificultadSeleccionada(kModo); },
                             [](int opcion) { Opciones::SetDificultadSeleccionada(opcion, kModo); }};

/// In the order of TipoOpcionMenu.
constexpr std::array<Acceso, std::size_t(efecto_cockpit) + 1> kAccesos{{
    {Opciones::GetConduccionSeleccionada, Opciones::SetConduccionSeleccionada},
    kVueltas,
    {Opciones::GetTipoPosicionamientoCarrera, Opciones::SetTipoPosicionamientoCarrera},
    {Opciones::GetClimaCarrera, Opciones::SetClimaCarrera},
    {Opciones::GetForzarLluviaInicio, Opciones::SetForzarLluviaInicio},
    {Opciones::GetHorarioCarrera, Opciones::SetHorarioCarrera},
    {Opciones::GetTeamRadio, Opciones::SetTeamRadio},
    kDificultad<TipoModoJuego::CampeonatoDelMundo>,
    kDificultad<TipoModoJuego::CarreraRapida>,
    {Opciones::GetAgresividadIASeleccionada, Opciones::SetAgresividadIASeleccionada},
    {Opciones::GetResistenciaCoche, Opciones::SetResistenciaCoche},
    {Opciones::GetOpcionPenalizaciones, Opciones::SetOpcionPenalizaciones},
    {Opciones::GetGraficosSeleccionadoGuardado, Opciones::SetGraficosSeleccionadoGuardado},
    {Opciones::GetFPSSeleccionadoGuardado, Opciones::SetFPSSeleccionadoGuardado},
    {Opciones::GetIdiomaSeleccionadoGuardado, Opciones::SetIdiomaSeleccionadoGuardado},
    {Opciones::GetEstadoEfectosSonido, Opciones::SetEstadoEfectosSonido},
    {Opciones::GetEstadoEfectoFOV, Opciones::SetEstadoEfectoFOV},
    {Opciones::GetFOVDinamico, Opciones::SetFOVDinamico},
    {Opciones::GetEfectoCockpit, Opciones::SetEfectoCockpit},
}};

// Built anew on each call, so the texts follow the current language. The position in the list is
// the option's value, so a reordering here would change what a stored value shows.
std::vector<std::string> TextosDe(TipoOpcionMenu tipo) {
  using T = TextoJuego;
  switch (tipo) {
    case conduccion: return {T::titulo_conduccion_arcade, T::titulo_conduccion_simulacion};
    case vueltas: return {"3", "5", "10", "20", "40 (" + T::titulo_solo_para_ovalos + ")"};
    case clima:
      return {T::titulo_aleatorio, T::titulo_clima_despejado, T::titulo_clima_lluvia, T::titulo_clima_lluvia_intensa};
    case horario: return {T::titulo_aleatorio, "12:00", "15:00", "18:00", "21:00"};
    case dificultad_ia_campeonato:
    case dificultad_ia_carrera_rapida:
      return {T::titulo_dificultad_amateur, T::titulo_dificultad_competicion, T::titulo_dificultad_experto,
              T::titulo_dificultad_extremo};
    case adelantamiento_ia:
      return {T::titulo_adelantamiento_ia_conservadora, T::titulo_adelantamiento_ia_equilibrada,
              T::titulo_adelantamiento_ia_agresiva};
    case resistencia_impactos:
      return {T::titulo_resistencia_coche_alta, T::titulo_resistencia_coche_media, T::titulo_resistencia_coche_baja};
    case nivel_graficos:
      return {T::titulo_graficos_bajos, T::titulo_graficos_medios, T::titulo_graficos_altos,
              T::titulo_graficos_muy_altos};
    case numero_fps: return {"30", "60"};
    case idioma:
      return {T::idioma_ES, T::idioma_EN, T::idioma_PT, T::idioma_ID, T::idioma_FR, T::idioma_IT, T::idioma_DE};
    // Shared by the on/off rows: 0 is off and 1 is on.
    default: return {T::titulo_desactivado, T::titulo_activado};
  }
}

}  // namespace

void LogicaOpcion::OnStart() {
  opcion_seleccionada = ObtenerOpcionGuardada();
  texto_opcion_seleccionada->SetText(ObtenerTextoOpcion(opcion_seleccionada));
}

// Both arrows end here. The right one wraps to 0 after the last option, and the left one wraps
// from 0 to the last.
void LogicaOpcion::Elegir(int opcion) {
  Pulsar();
  // A stored value can lie above the row's range. With 4 options and a stored 9, the left arrow
  // asks for 8 and gets 3.
  opcion_seleccionada = std::min(opcion, numero_opciones - 1);
  // Stored before the label is written, because storing the language changes the strings that the
  // label is read from.
  GuardarOpcionSeleccionada(opcion_seleccionada);
  texto_opcion_seleccionada->SetText(ObtenerTextoOpcion(opcion_seleccionada));
}

// Besides reading, this sets the locks tied to two of the rows, so the start and a language
// refresh both bring them up to date. It leaves opcion_seleccionada alone.
int LogicaOpcion::ObtenerOpcionGuardada() {
  const int opcion = kAccesos.at(std::size_t(tipo_opcion_menu)).leer();
  if (tipo_opcion_menu == dificultad_ia_campeonato) DesactivacionDeDificultadCampeonato();
  if (tipo_opcion_menu == fov_dinamico) DesactivacionDeAjustesFOV(opcion);
  return opcion;
}

std::string LogicaOpcion::ObtenerTextoOpcion(int opcion) const {
  // This row's value is itself the number to show, so it has no list of texts.
  if (tipo_opcion_menu == ajustes_fov) return std::to_string(opcion);
  const std::vector<std::string> textos = TextosDe(tipo_opcion_menu);
  return IndiceValido(opcion, int(textos.size())) ? textos[opcion] : std::string();
}

void LogicaOpcion::GuardarOpcionSeleccionada(int opcion) {
  // The value is written first, and the side effects follow for the four types that have one.
  kAccesos.at(std::size_t(tipo_opcion_menu)).escribir(opcion);
  switch (tipo_opcion_menu) {
    case conduccion:
      return opcion == kConduccionStandard ? script_logica_escena_opciones->AbrirPanelInfoConduccionArcade()
                                           : script_logica_escena_opciones->AbrirPanelInfoConduccionSimulacion();
    case idioma: return AplicarIdioma(opcion);
    case fov_dinamico: return DesactivacionDeAjustesFOV(opcion);
    // The stored 0 or 1 serves directly as the volume, silent or full.
    case sonido: AudioListener::volume = float(opcion); return;
    default: return;
  }
}

// Both text tables change language before the labels and the row values are rewritten, or the
// screen would keep the old words.
void LogicaOpcion::AplicarIdioma(int indice_idioma) {
  TextoJuego::EstablecerIdioma(indice_idioma);
  TextoVoces::EstablecerIdioma(indice_idioma);
  script_texto_escena_opciones->EstablecerTexto();
  script_logica_escena_opciones->ActualizaTextosIdioma();
}

void LogicaOpcion::Bloquear(const Flechas& flechas, Label& titulo, bool bloqueada) const {
  // Disabling the arrows is the whole lock: the stored value stays and is still shown.
  for (const Handle<Button>& flecha : flechas) flecha->interactable = !bloqueada;
  titulo.color = bloqueada ? color_desactivado : color_activado;
}

void LogicaOpcion::DesactivacionDeDificultadCampeonato() {
  // Once qualifying has been run, the championship's difficulty can no longer be changed here.
  Bloquear(botones_seleccion_dificultad_campeonato, *titulo_opcion_dificultad_campeonato,
           VariablesGlobales::clasificacion_efectuada);
}

void LogicaOpcion::DesactivacionDeAjustesFOV(int value) {
  // The row for dynamic FOV holds the arrows and title of the manual FOV row. Turning the former
  // on (1) locks the latter, and 0 frees it.
  Bloquear(botones_seleccion_ajustes_FOV, *titulo_opcion_ajustes_FOV, value == 1);
}

}  // namespace pelvanto
