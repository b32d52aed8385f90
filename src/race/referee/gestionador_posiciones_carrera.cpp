/*
 * Keeps the running order from checkpoint passes. Each pass raises the driver's count, and in a
 * race that count gives the place, the gap to the leader and the radio calls about rivals. The
 * leader's and the player's pass times are kept in lists indexed by pass number, so cars are
 * compared at the same point of the track. When the player finishes, ReposicionadoPorPenalizacion
 * estimates the times of those still running, adds the penalties and sorts the roster.
 */
#include "race/referee/gestionador_posiciones_carrera.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/track/gestion_penalizacion.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "race/checkpoints/creador_posicionadores.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "race/referee/game_logic.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

constexpr float gap_aviso_radio = 1;  // s

// The estimate for a car that has not finished.
constexpr float kSegundosPorPaso = 6;
constexpr int kMaximoPasosEstimados = 15;
constexpr float kDispersionMinima = 0.1f, kDispersionMaxima = 1;  // s
constexpr float kVelocidadMinima = 0.1f;                          // m/s

std::vector<Piloto>& Pilotos() { return VariablesGlobales::array_pilotos; }
Piloto* PilotoEnPuesto(int puesto) {
  const auto piloto = std::ranges::find(Pilotos(), puesto, &Piloto::posicion_carrera);
  return piloto == Pilotos().end() ? nullptr : &*piloto;
}

/// Behind all who have made this pass already; whoever held that place gets the driver's old one.
void Recolocar(Piloto& piloto) {
  // The count must already include the new pass. If three others have made at least 12 passes when
  // this driver makes his 12th, he takes place 3.
  const int puesto = int(std::ranges::count_if(Pilotos(), [&](const Piloto& otro) {
    return &otro != &piloto && otro.contador_posicionadores >= piloto.contador_posicionadores;
  }));
  // A swap keeps places unique; if the driver already holds the place, nothing changes.
  if (Piloto* desplazado = PilotoEnPuesto(puesto)) desplazado->posicion_carrera = piloto.posicion_carrera;
  piloto.posicion_carrera = puesto;
}

/// The seconds that the car right behind the player needs to reach the line.
float MargenDelPerseguidor() {
  const Piloto* siguiente = PilotoEnPuesto(Jugador().posicion_carrera + 1);
  // Only a car exactly one pass behind can be timed by its distance; otherwise the margin is 0.
  if (!siguiente || siguiente->contador_posicionadores != Jugador().contador_posicionadores - 1) return 0;
  const ControlMonoplazaIA* coche =
      Referencias::script_gestionador_parrilla->GetArrayScriptsMonoplazasIA().at(siguiente->indice_piloto - 1);
  // 30 m at 60 m/s gives 0.5 s. The minimum speed keeps a stationary car from producing a huge or
  // infinite time.
  return coche && coche->velocidad_rigidbody > kVelocidadMinima
             ? coche->distancia_al_player / coche->velocidad_rigidbody
             : 0;
}

void EstimarTiempos() {
  const float base = Jugador().tiempo_total_carrera + MargenDelPerseguidor();
  for (Piloto& piloto : Pilotos()) {
    const int pasos_pendientes = Jugador().contador_posicionadores - piloto.contador_posicionadores;
    // Cars with as many passes as the player keep the time they have.
    if (pasos_pendientes <= 0) continue;
    const int coches_en_medio = piloto.posicion_carrera - Jugador().posicion_carrera - 1;
    // With a base of 600 s, a car 3 passes and 2 places behind gets 600 + 12 + 1 plus 0.1 to 1 s.
    // The cap limits the part for passes to 90 s.
    piloto.tiempo_total_carrera = base +
                                  kSegundosPorPaso * float(std::min(pasos_pendientes - 1, kMaximoPasosEstimados)) +
                                  float(coches_en_medio) + Random::Rules().Range(kDispersionMinima, kDispersionMaxima);
  }
}

void AplicarPenalizaciones() {
  for (Piloto& piloto : Pilotos()) {
    // A reference, so the count drawn for a computer car replaces the one in the roster. The
    // player's is used as it stands.
    int& limites = piloto.limites_de_pista_superados;
    if (&piloto != &Jugador())
      limites = GestionadorPosicionesCarrera::EstablecerPenalizacionesIASegunVueltasCarrera(limites);
    piloto.segundos_penalizacion = GestionPenalizacion::SegundosPenalizacion(limites);
    piloto.tiempo_tras_penalizacion = piloto.tiempo_total_carrera + float(piloto.segundos_penalizacion);
  }
}

}  // namespace

void GestionadorPosicionesCarrera::OnStart() {
  // Marks that there is no earlier place to compare with.
  posicion_player_anterior_ = -1;
  // Room for the longest race, not for the stored lap count, which may be anything.
  const int pasos = VariablesGlobales::array_vueltas_carrera.back() * kNumeroPosicionadores + 1;
  for (std::vector<float>* tiempos : {&VariablesGlobales::lista_tiempos_posicionadores_lider, &tiempos_paso_player_}) {
    // The leader's list is global and would otherwise keep the last race's times, which would
    // shift every index.
    tiempos->clear();
    tiempos->reserve(pasos);
  }
}

void GestionadorPosicionesCarrera::ActualizarPosicionesCoches(std::string_view tag_piloto) {
  Piloto* piloto = VariablesGlobales::GetPilotoSegunTag(tag_piloto);
  if (!piloto) return;
  ++piloto->contador_posicionadores;
  if (!EsModoCarrera()) return;
  Recolocar(*piloto);
  GestionarGAP(*piloto);
  ComprobarRadioCambioPosicion();
}

void GestionadorPosicionesCarrera::GestionarGAP(Piloto& piloto) {
  const float ahora = Referencias::script_gamelogic->GetTiempoTotalCarrera();
  std::vector<float>& tiempos_lider = VariablesGlobales::lista_tiempos_posicionadores_lider;
  // A driver is in place 0 only when nobody else has made this pass, so each pass is added once
  // and entry n - 1 holds the time of pass n.
  if (piloto.posicion_carrera == 0) tiempos_lider.push_back(ahora);
  if (piloto.contador_posicionadores > std::ssize(tiempos_lider)) return;
  // If the leader made the pass at 300 s and this car at 302.5 s, the gap is 2.5; the leader's own
  // is 0.
  piloto.tiempo_gap = ahora - tiempos_lider[piloto.contador_posicionadores - 1];

  if (&piloto == &Jugador()) {
    tiempos_paso_player_.push_back(ahora);
    ComprobarRadioGapDelante();
  } else {
    ComprobarRadioGapDetras(piloto, ahora);
  }
}

void GestionadorPosicionesCarrera::ComprobarRadioCambioPosicion() {
  const int posicion = Jugador().posicion_carrera;
  // Updated even when nothing is announced, so changes during the first lap are not reported on
  // the second.
  const int anterior = std::exchange(posicion_player_anterior_, posicion);
  if (anterior < 0 || Jugador().lap_actual <= 1 || posicion == anterior) return;
  AvisarPorRadio(posicion < anterior ? "posicion_ganada" : "posicion_perdida");
}

void GestionadorPosicionesCarrera::ComprobarRadioGapDelante() {
  const auto justo_delante = [](const Piloto& otro) {
    // Both gaps are to the leader: 12.4 against 11.8 puts the other car 0.6 s ahead. Requiring
    // more than zero also rules out the player himself.
    const float diferencia = Jugador().tiempo_gap - otro.tiempo_gap;
    return diferencia > 0 && diferencia <= gap_aviso_radio;
  };
  if (Jugador().lap_actual > 1 && std::ranges::any_of(Pilotos(), justo_delante)) AvisarPorRadio("gap_delante_1s");
}

void GestionadorPosicionesCarrera::ComprobarRadioGapDetras(const Piloto& piloto_ia, float tiempo_actual) {
  const int paso = piloto_ia.contador_posicionadores;
  // The player must have made the same pass already, or there is no time to compare with.
  if (Jugador().lap_actual > 1 && piloto_ia.posicion_carrera == Jugador().posicion_carrera + 1 &&
      paso <= std::ssize(tiempos_paso_player_) && tiempo_actual - tiempos_paso_player_[paso - 1] <= gap_aviso_radio) {
    AvisarPorRadio("gap_detras_1s");
  }
}

Routine GestionadorPosicionesCarrera::ReposicionadoPorPenalizacion() {
  // The order matters: penalties are added to the estimated times, and the sort reads the sum.
  EstimarTiempos();
  AplicarPenalizaciones();
  GestionadorParrilla::OrdenarPilotos(&Piloto::tiempo_tras_penalizacion);
  co_await NextFrame();
}

int GestionadorPosicionesCarrera::EstablecerPenalizacionesIASegunVueltasCarrera(int limites) {
  // The upper bound of the draw is excluded, hence the + 1.
  const auto entre = [](int minimo, int maximo) { return Random::Rules().Int(minimo, maximo + 1); };
  const int vueltas = VariablesGlobalesOpciones::GetNumeroVueltasCarrera();
  // High counts are redrawn lower to suit the race length: 14 in a 10-lap race becomes 5 to 8,
  // while 8 stays. Lengths not listed here, such as 15 laps, leave the count unchanged.
  if (limites >= 5 && vueltas <= 5) return entre(2, 5);
  if (limites >= 10 && vueltas == 10) return entre(5, 8);
  if (limites >= 12 && vueltas == 20) return entre(9, 12);
  return limites;
}

}  // namespace pelvanto
