/*
 * Sets up a driver's name and pictures, records pit stops and makes up qualifying times. The
 * constructor loads the name and the icon; suit and helmet stay null until
 * EstablecerTexturasPiloto is called. A made-up lap is the circuit's reference time plus a random
 * band, chosen by the team's stored performance, plus a fixed delay for the session's conditions.
 */
#include "state/records/piloto.hpp"

#include "platform/core/random.hpp"
#include "platform/core/utf8.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/resources.hpp"
#include "state/clave_guardada.hpp"
#include "state/images/texture_manager.hpp"
#include "state/images/variables_globales_texturas_cargadas.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using Archivos = VariablesGlobalesTexturasCargadas;

constexpr std::string_view kClaveNombre = "Nombre_Piloto_{}";
constexpr std::size_t kLetrasAbreviatura = 3;

/// Seconds, drawn uniformly.
struct Banda {
  float minimo, maximo;
  float Sortear() const { return Random::Rules().Range(minimo, maximo); }
};

// Serves teams rated 4 or 5, and also the player whatever their team's rating.
constexpr Banda kBandaZonaMedia{3.5f, 4.0f};
constexpr Banda kPerdidaPorVuelta{0.3f, 1.0f};

// Seconds that each circumstance adds to a generated lap.
constexpr std::array<float, kNumeroDificultades> kRetrasoDificultad{9, 6, 3, 0};
constexpr float kRetrasoSimulacion = 5;
constexpr float kRetrasoNascar = 10;
constexpr float kRetrasoLluvia = 1.5f;
constexpr float kRetrasoPenalizaciones = 1.5f;

// Neighbouring bands may overlap, so a team rated 7 can beat one rated 8: 2.5 s against 3.0 s, for
// example. The tests run from the top down, and whatever is below 4 falls through to the slowest
// band.
Banda BandaSegunRendimiento(int rendimiento) {
  if (rendimiento >= 8) return {1.0f, 3.0f};
  if (rendimiento >= 6) return {2.5f, 3.5f};
  if (rendimiento >= 4) return kBandaZonaMedia;
  return {4.0f, 4.5f};
}

// The delays add up. Difficulty 1 (6 s) with simulation driving (5 s) in the rain (1.5 s) gives
// 12.5 s. Apart from the driving model, which is passed in, the conditions are read from global
// state at the time of the call.
float RetrasoSesion(int conduccion) {
  float retraso =
      kRetrasoDificultad[VariablesGlobalesOpciones::GetDificultadSeleccionada(VariablesGlobales::modo_juego)];
  if (conduccion == kConduccionSimulacion) retraso += kRetrasoSimulacion;
  if (VariablesGlobalesCoches::GetCocheSeleccionado() == kModeloNascar) retraso += kRetrasoNascar;
  if (VariablesGlobales::lloviendo) retraso += kRetrasoLluvia;
  if (VariablesGlobalesOpciones::GetOpcionPenalizaciones() == 1) retraso += kRetrasoPenalizaciones;
  return retraso;
}

}  // namespace

Piloto::Piloto(std::string tag, int indice_p, int indice_e)
    : indice_piloto(indice_p), indice_equipo(indice_e), tag_piloto(std::move(tag)) {
  // `at` throws if the index has no default name, even when a name is stored, because the fallback
  // is evaluated first.
  nombre_piloto = Preferences::GetString(NombreClave(kClaveNombre, indice_piloto),
                                         VariablesGlobales::array_nombres_pilotos_predeterminados.at(indice_piloto));
  SetNombrePilotoAbreviado(nombre_piloto);
  lista_paradas.reserve(kMaximoParadas);

  icono_piloto_predeterminado = Resources::Load<Texture>(fmt::format("IconosPilotos/Icono_{}", indice_piloto));
  icono_piloto = TextureManager::CargarTexturaGuardada(Archivos::GetNombreTexturaCargadaIconoPiloto(indice_piloto),
                                                       true, false, indice_equipo);
  if (!icono_piloto) ResetearIconoPiloto();
}

void Piloto::SetNombrePiloto(std::string_view nombre) {
  nombre_piloto = nombre;
  SetNombrePilotoAbreviado(nombre_piloto);
  Preferences::SetString(NombreClave(kClaveNombre, indice_piloto), nombre_piloto);
}

void Piloto::SetNombrePilotoAbreviado(std::string_view nombre) {
  // Cuts by characters rather than bytes, so an accented letter is not split; a shorter name is
  // kept whole.
  nombre_piloto_adbreviado = utf8::ToUpper(utf8::Left(nombre, kLetrasAbreviatura));
}

void Piloto::EstablecerTexturasPiloto(std::shared_ptr<Texture> ropa_predeterminada,
                                      std::shared_ptr<Texture> casco_predeterminado) {
  textura_ropa_predeterminada = std::move(ropa_predeterminada);
  textura_casco_predeterminada = std::move(casco_predeterminado);
  // Falls back to the default when no saved picture loads, so both defaults must be assigned
  // before it is called.
  const auto propia = [this](const std::string& archivo, const std::shared_ptr<Texture>& predeterminada) {
    const std::shared_ptr<Texture> textura =
        TextureManager::CargarTexturaGuardada(archivo, false, false, indice_equipo);
    return textura ? textura : predeterminada;
  };
  textura_ropa = propia(Archivos::GetNombreTexturaCargadaRopaPiloto(indice_piloto), textura_ropa_predeterminada);
  textura_casco = propia(Archivos::GetNombreTexturaCargadaCascoPiloto(indice_piloto), textura_casco_predeterminada);
}

void Piloto::ResetearTexturaRopa() {
  textura_ropa = textura_ropa_predeterminada;
  TextureManager::EliminarTexturaGuardada(Archivos::GetNombreTexturaCargadaRopaPiloto(indice_piloto));
}

void Piloto::ResetearTexturaCasco() {
  textura_casco = textura_casco_predeterminada;
  TextureManager::EliminarTexturaGuardada(Archivos::GetNombreTexturaCargadaCascoPiloto(indice_piloto));
}

void Piloto::AgregarParada(TipoNeumatico neumatico, int vuelta) {
  // On lap 1 one stop is accepted and a second is dropped; on lap 3 up to three can be held. The
  // signed size keeps the comparison with `lap_actual` free of unsigned conversion.
  if (lista_paradas.size() >= kMaximoParadas || std::ssize(lista_paradas) >= lap_actual) return;
  if (lap_actual > VariablesGlobalesOpciones::GetNumeroVueltasCarrera()) return;
  lista_paradas.push_back({neumatico, vuelta});
}

void Piloto::EstablecerTiemposClasificacion(int indice_circuito, int tipo_posicionamiento,
                                            int conduccion_seleccionada) {
  auto& tiempos = array_tiempos_clasificacion_piloto;
  const bool es_jugador = tag_piloto == "Player";
  // The player's laps are marked as not set, so the best time below becomes kSinTiempo as well.
  if (es_jugador && tipo_posicionamiento != 1) {
    tiempos.fill(kSinTiempo);
  } else {
    const int rendimiento = VariablesGlobales::array_equipos.at(indice_equipo).GetRendimientoEquipoGuardado();
    const Banda banda = es_jugador ? kBandaZonaMedia : BandaSegunRendimiento(rendimiento);
    // With a rating of 9, difficulty 1, simulation driving and no other delay, this is the
    // circuit's time plus 12 to 14 s.
    tiempos[0] = VariablesGlobales::GetTiempoClasificacionCircuito(indice_circuito) + banda.Sortear() +
                 RetrasoSesion(conduccion_seleccionada);
    // Each lap is 0.3 to 1.0 s slower than the one before, so the first is the best and the fifth
    // trails it by 1.2 to 4 s.
    for (int vuelta = 1; vuelta < kVueltasClasificacion; ++vuelta)
      tiempos[vuelta] = tiempos[vuelta - 1] + kPerdidaPorVuelta.Sortear();
  }
  mejor_tiempo_clasificacion_piloto = tiempos[0];
}

TipoNeumatico Piloto::GetNeumaticosClasificacionIA(int indice_coche, Clima clima, bool lloviendo) {
  if (indice_coche == kModeloNascar) return TipoNeumatico::nascar;
  // Rain alone is not enough: the chosen climate must be the rainy one too, otherwise the soft
  // tyre is shown.
  return lloviendo && clima == Clima::lluvioso ? TipoNeumatico::lluvia_extrema : TipoNeumatico::blandos;
}

}  // namespace pelvanto
