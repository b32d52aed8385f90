/*
 * Reads and writes the options that need more than a plain key: some switch to session values in
 * multiplayer, others depend on the game mode, the circuit or the device's language. The keys at
 * the top name each stored value, and most getters and setters go through the same key. Session
 * values live in VariablesGlobales and are lost to the store.
 */
#include "state/variables_globales_opciones.hpp"

#include <algorithm>

#include "localisation/texto_juego.hpp"
#include "platform/services/device.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr ClaveEntera kConduccion = ClaveIndice("Conduccion", 2);
constexpr ClaveEntera kPenalizaciones{"Penalizaciones"};
constexpr ClaveEntera kVueltas{"NumeroVueltasCarrera", 3, 1, 99};
constexpr ClaveEntera kDificultadCampeonato = ClaveIndice("DificultadCampeonatoDelMundo", kNumeroDificultades);
constexpr ClaveEntera kDificultadCarreraRapida = ClaveIndice("DificultadCarreraRapida", kNumeroDificultades);
constexpr ClaveEntera kIdioma{"Idioma"};
constexpr ClaveEntera kSonido = ClaveIndice("EfectosSonido", 2, 1);
constexpr ClaveReal kSensibilidad{"SensibilidadControles", 2.0f, 1.0f, 2.0f};

constexpr int kVueltasDuelo = 2;
constexpr int kVueltasSoloOvalos = 40;
constexpr int kVueltasMaximasRutero = 20;

// Getter and setter both choose their key here, so they cannot disagree on the mode. The reference
// is to a constant of static storage and outlives the call.
const ClaveEntera& ClaveDificultad(TipoModoJuego modo) {
  const bool campeonato = modo == TipoModoJuego::CampeonatoDelMundo || modo == TipoModoJuego::Clasificacion;
  return campeonato ? kDificultadCampeonato : kDificultadCarreraRapida;
}

}  // namespace

int VariablesGlobalesOpciones::GetConduccionSeleccionada() {
  return VariablesGlobales::EsMultijugador() ? VariablesGlobales::conduccion_seleccionada_multijugador
                                             : kConduccion.Leer();
}

void VariablesGlobalesOpciones::SetConduccionSeleccionada(int valor) {
  if (VariablesGlobales::EsMultijugador()) {
    // The session's value bypasses Escribir, so the key's range is applied here.
    VariablesGlobales::conduccion_seleccionada_multijugador = kConduccion.Validar(valor);
  } else {
    kConduccion.Escribir(valor);
  }
}

int VariablesGlobalesOpciones::GetOpcionPenalizaciones() {
  return VariablesGlobales::EsMultijugador() ? VariablesGlobales::penalizaciones_seleccionadas_multijugador
                                             : kPenalizaciones.Leer();
}

void VariablesGlobalesOpciones::SetOpcionPenalizaciones(int valor) {
  if (VariablesGlobales::EsMultijugador()) {
    VariablesGlobales::penalizaciones_seleccionadas_multijugador = valor;
  } else {
    kPenalizaciones.Escribir(valor);
  }
}

int VariablesGlobalesOpciones::GetNumeroVueltasCarrera() {
  // A duel has a fixed length, whatever the store holds.
  if (VariablesGlobales::EsMultijugador()) return kVueltasDuelo;
  const int vueltas = kVueltas.Leer();
  // Just the value 40 is replaced: off the ovals it reads as 20, while 30 stays 30. The stored 40
  // is not touched and returns on the next oval.
  return vueltas == kVueltasSoloOvalos && !VariablesGlobales::es_circuito_nascar ? kVueltasMaximasRutero : vueltas;
}

void VariablesGlobalesOpciones::SetNumeroVueltasCarrera(int vueltas) { kVueltas.Escribir(vueltas); }

int VariablesGlobalesOpciones::GetDificultadSeleccionada(TipoModoJuego modo_juego) {
  return ClaveDificultad(modo_juego).Leer();
}

void VariablesGlobalesOpciones::SetDificultadSeleccionada(int valor, TipoModoJuego modo_juego) {
  ClaveDificultad(modo_juego).Escribir(valor);
}

const std::string& VariablesGlobalesOpciones::GetTextoDificultad(int dificultad) {
  switch (dificultad) {
    case 0: return TextoJuego::titulo_dificultad_amateur;
    case 1: return TextoJuego::titulo_dificultad_competicion;
    case 2: return TextoJuego::titulo_dificultad_experto;
    // Takes 3 and any number outside the range.
    default: return TextoJuego::titulo_dificultad_extremo;
  }
}

int VariablesGlobalesOpciones::GetIdiomaSeleccionadoGuardado() {
  // The check must come before the read, since reading alone would not show whether a language had
  // been saved.
  if (!Preferences::Has(kIdioma.patron)) kIdioma.Escribir(ObtenerIdiomaDispositivo());
  const int idioma = kIdioma.Leer();
  // An index outside the table gives the device's language for this call and leaves the store as
  // it is.
  return IndiceValido(idioma, kNumeroIdiomas) ? idioma : ObtenerIdiomaDispositivo();
}

void VariablesGlobalesOpciones::SetIdiomaSeleccionadoGuardado(int idioma) { kIdioma.Escribir(idioma); }

int VariablesGlobalesOpciones::ObtenerIdiomaDispositivo() {
  const auto idioma = std::ranges::find(kCodigosIdioma, Device::Language());
  // The position in kCodigosIdioma is the number that gets saved, so reordering that table would
  // change the meaning of saved choices. A language not listed becomes English.
  return idioma == kCodigosIdioma.end() ? kIdiomaIngles : int(idioma - kCodigosIdioma.begin());
}

int VariablesGlobalesOpciones::GetEstadoEfectosSonido() { return kSonido.Leer(); }

void VariablesGlobalesOpciones::SetEstadoEfectosSonido(int valor) {
  kSonido.Escribir(valor);
  // The copy must change with the store, or the listener's volume would keep the old setting.
  // GetEstadoEfectosSonido does not refresh it.
  estado_sonido_juego = valor;
}

float VariablesGlobalesOpciones::GetSensibilidadControlesGuardado() { return kSensibilidad.Leer(); }

void VariablesGlobalesOpciones::SetSensibilidadControlesGuardado(int indice) {
  const int ultimo = int(array_valores_sensibilidad_controles.size()) - 1;
  // Index 1 stores 1.5, and 7 is clamped to 2 and stores 2.0. Do not pass back what the getter
  // returns: 1.0 would be taken as index 1 and store 1.5.
  kSensibilidad.Escribir(array_valores_sensibilidad_controles[std::clamp(indice, 0, ultimo)]);
}

}  // namespace pelvanto
