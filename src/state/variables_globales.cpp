/*
 * Defines the shared tables and the helpers that read or reset them. Tags, names and the practice
 * table get their values here, while the text caches and the roster get theirs from
 * VariablesGlobalesInicializador::Inicializar. The helpers work directly on the static fields: the
 * game mode decides which index names the circuit, and drivers are looked up by tag in the current
 * roster. Anything that needs a driver or a ready-made text therefore has to run after start-up.
 */
#include "state/variables_globales.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/random.hpp"
#include "platform/scene/object.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto {
namespace {

constexpr int kDuracionMinimaClima = 120;
constexpr int kDuracionClimaCarreraCorta = 480;
constexpr int kDuracionClimaCarreraLarga = 900;
constexpr int kVueltasCarreraCorta = 10;

// Serves as both the starting value and the cleared state of the practice table. Empty cells hold
// -1 because 0 is a real preset index. Taking the type from the field keeps the two the same size.
constexpr auto TablaEntrenamientoVacia() {
  decltype(VariablesGlobales::matriz_datos_entrenamiento) tabla{};
  for (auto& fila : tabla) fila.fill(-1);
  return tabla;
}

// Numbers start at 0 although the drivers start at 1, so driver 1 carries "Player_IA_0".
// CrearPilotos hands these tags out and ComprobarTagIA recognises them.
auto CrearTagsIA() {
  std::array<std::string, kNumeroPilotos - 1> tags;
  for (std::size_t i = 0; i < tags.size(); ++i) tags[i] = "Player_IA_" + std::to_string(i);
  return tags;
}

}  // namespace

CacheTextos<450> VariablesGlobales::array_enteros_string;
CacheTextos<18000> VariablesGlobales::array_rpm_string;
// 101 entries, so that both 0% and 100% have a text.
CacheTextos<101> VariablesGlobales::array_porcentajes;
CacheTextos<6000> VariablesGlobales::array_gaps_cache;

std::array<VariablesGlobales::FilaEntrenamiento, 12> VariablesGlobales::matriz_datos_entrenamiento =
    TablaEntrenamientoVacia();

const std::array<std::string, kNumeroPilotos - 1> VariablesGlobales::array_tags_ia = CrearTagsIA();

const std::array<std::string, kNumeroPilotos> VariablesGlobales::array_nombres_pilotos_predeterminados{
    "-----",  "Robert",    "Louis", "Brad",  "Michael", "Kevin",  "Fernando", "Carlos", "William", "Kurt",   "Matt",
    "Marcus", "Stevenson", "Liam",  "Jason", "Mike",    "Walter", "Donovan",  "Albert", "Adam",    "Carlos", "William"};

const std::array<std::string, kNumeroCircuitos> VariablesGlobales::array_nombres_texto_circuitos{
    "Austria", "G. Britain", "Bahrain",  "Abu Dhabi", "Italy",     "Monaco",         "Spain", "Saudi Arabia", "Mexico",
    "Miami",   "Hungary",    "Belgium",  "Canada",    "Singapore", "Australia",      "Qatar", "China",        "USA",
    "Brazil",  "Vegas",      "Bathurst", "Georgia",   "Malaysia",  "South Carolina", "Japan"};

// Runs parallel to array_nombres_texto_circuitos: one index gives both the displayed name and the
// scene, so entries must be added or moved in both. Index 21, for example, shows "Georgia" and
// names CIRCUITO_OVALO_0.
const std::array<std::string, kNumeroCircuitos> VariablesGlobales::array_nombres_escenas_circuitos{
    "CIRCUITO_AUSTRIA",  "CIRCUITO_GB",      "CIRCUITO_BAHRAIN",      "CIRCUITO_ABU_DHABI", "CIRCUITO_ITALIA",
    "CIRCUITO_MONACO",   "CIRCUITO_SPAIN",   "CIRCUITO_ARABIA_SAUDI", "CIRCUITO_MEXICO",    "CIRCUITO_MIAMI",
    "CIRCUITO_HUNGRIA",  "CIRCUITO_BELGICA", "CIRCUITO_CANADA",       "CIRCUITO_SINGAPUR",  "CIRCUITO_AUSTRALIA",
    "CIRCUITO_QATAR",    "CIRCUITO_CHINA",   "CIRCUITO_USA",          "CIRCUITO_BRASIL",    "CIRCUITO_VEGAS",
    "CIRCUITO_BATHURST", "CIRCUITO_OVALO_0", "CIRCUITO_MALASIA",      "CIRCUITO_OVALO_1",   "CIRCUITO_JAPON"};

const std::string& VariablesGlobales::ObtenerGapFormateado(float gap) {
  // Negative gaps and NaN both fail the comparison and read as zero.
  const float centesimas = gap > 0 ? std::min(gap * 100, float(array_gaps_cache.size())) : 0;
  // Rounds to the nearest hundredth where a plain cast would cut off: 1.239 s gives 123.9, then
  // entry 124, "+1.24".
  return array_gaps_cache[int(std::nearbyint(centesimas))];
}

int VariablesGlobales::ObtenerIndiceCircuito() {
  switch (modo_juego) {
    case TipoModoJuego::CampeonatoDelMundo:
    case TipoModoJuego::Clasificacion: return GetCircuitoActual();
    case TipoModoJuego::Entrenamiento: return indice_circuito_entrenamiento;
    case TipoModoJuego::CarreraRapida: return indice_circuito_carrera_rapida;
    case TipoModoJuego::Torneo:
      // The first value of a tournament race's data is its circuit.
      return VariablesGlobalesTorneos::GetDatosCarreraTorneo(VariablesGlobalesTorneos::GetCarreraActualTorneo())[0];
    // Listed without a default label, so a compiler can warn when a new mode is left out of the
    // switch.
    case TipoModoJuego::Multijugador: break;
  }
  return 0;
}

void VariablesGlobales::LimpiarDatosClasificacion() {
  for (Piloto& piloto : array_pilotos) {
    piloto.limites_de_pista_superados = 0;
    piloto.tiempo_total_carrera = 0;
    piloto.segundos_penalizacion = 0;
    piloto.tiempo_ultima_vuelta_carrera = 0;
    piloto.contador_posicionadores = 0;
    // Laps count from 1, so this is the one counter that does not restart at zero.
    piloto.lap_actual = 1;
    piloto.abandono = false;
  }
  clasificacion_efectuada = true;
}

int VariablesGlobales::ObtenerDuracionClima(int vueltas, Random& random) {
  // Ten laps still count as short: races of 3, 5 or 10 laps draw between 120 and 480 seconds,
  // those of 20 or 40 between 120 and 900.
  const int limite = vueltas <= kVueltasCarreraCorta ? kDuracionClimaCarreraCorta : kDuracionClimaCarreraLarga;
  return random.Int(kDuracionMinimaClima, limite);
}

Piloto* VariablesGlobales::GetPilotoSegunTag(std::string_view tag) {
  // Searching from the back makes the last match win. The pointer returned leads into
  // array_pilotos, so it must not be kept across a rebuild of the roster, which destroys the
  // drivers it points to.
  const auto piloto = std::ranges::find(array_pilotos.rbegin(), array_pilotos.rend(), tag, &Piloto::tag_piloto);
  return piloto == array_pilotos.rend() ? nullptr : &*piloto;
}

// The player's own tag, "Player", is not in the table, so the player's car gives false.
bool VariablesGlobales::ComprobarTagIA(const Object& objeto) {
  return std::ranges::find(array_tags_ia, objeto.tag()) != array_tags_ia.end();
}

void VariablesGlobales::GuardarDatosVueltaEntrenamiento(int vuelta, float tiempo, TipoNeumatico neumatico, int motor,
                                                        int transmision, int suspension, int aerodinamica) {
  if (!IndiceValido(vuelta, int(matriz_datos_entrenamiento.size()))) return;
  // Overwrites the whole row, so saving the same lap again replaces its earlier figures. The tyre
  // and presets become floats to share a row with the lap time.
  matriz_datos_entrenamiento[vuelta] = {
      float(vuelta),      tiempo, float(neumatico), float(motor), float(transmision), float(suspension),
      float(aerodinamica)};
}

void VariablesGlobales::LimpiarDatosEntrenamiento() { matriz_datos_entrenamiento = TablaEntrenamientoVacia(); }

}  // namespace pelvanto
