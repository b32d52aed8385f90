// The half of VariablesGlobales that lives in the preferences store.

#include <algorithm>
#include <limits>

#include "state/clave_guardada.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_estadisticas.hpp"

namespace pelvanto {
namespace {

constexpr ClaveEntera kEstadoMundial{"Estado_Mundial", kEstadoSinEmpezar, kEstadoEnCurso, kEstadoSinEmpezar};
constexpr ClaveEntera kCircuitoSiguiente = ClaveIndice("CircuitoSiguienteMundial", kRondasCampeonato);
// The driver fills the first placeholder and the round the second: driver 4 in round 7 is
// PUNTUACION_PLAYER_4_CIRCUITO_7.
constexpr ClaveEntera kPuntuacion{"PUNTUACION_PLAYER_{}_CIRCUITO_{}"};
constexpr ClaveEntera kSaldoCreditos{"SaldoCreditos", 50000};
constexpr ClaveEntera kMensajeInformacion{"MENSAJE_INFORMACION_JUEGO"};
constexpr ClaveEntera kMensajeAsistencias{"MensajeAsistenciasMostrado"};
constexpr std::string_view kCodigoGuardado = "CodigoGuardadoDatos";
constexpr std::string_view kUserId = "user_id";

/// The store has room for two rounds more than the calendar; they are summed and cleared with the rest.
constexpr int kRondasGuardadas = 22;

// Brings a 64-bit sum back to int by stopping at the limits instead of wrapping round:
// 2,147,483,000 plus 50,000 gives 2,147,483,647.
int Saturar(std::int64_t valor) {
  return int(std::clamp<std::int64_t>(valor, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

/// Where entry 0 stands among `total` entries.
int PosicionDelPrimero(int total, int (*puntos)(int)) {
  const int propios = puntos(0);
  int posicion = 1;
  // Only a strictly higher score pushes entry 0 down, so it wins ties: 40 points against 55, 40
  // and 30 is position 2.
  for (int rival = 1; rival < total; ++rival) posicion += puntos(rival) > propios;
  return posicion;
}

}  // namespace

int VariablesGlobales::GetCircuitoActual() { return kCircuitoSiguiente.Leer(); }
void VariablesGlobales::SetCircuitoActual(int indice_circuito) { kCircuitoSiguiente.Escribir(indice_circuito); }
int VariablesGlobales::GetEstadoMundial() { return kEstadoMundial.Leer(); }
void VariablesGlobales::SetEstadoMundial(int estado) { kEstadoMundial.Escribir(estado); }
int VariablesGlobales::GetPuntuacionMundial(int piloto, int ronda) { return kPuntuacion.Leer(piloto, ronda); }
void VariablesGlobales::SetPuntuacionMundial(int piloto, int ronda, int puntos) {
  kPuntuacion.Escribir(puntos, piloto, ronda);
}

// Starts a new season: marks it as running, goes back to the first round and wipes the scores and
// season wins. Credits and career totals are kept.
void VariablesGlobales::ReiniciarCampeonato() {
  SetEstadoMundial(kEstadoEnCurso);
  SetCircuitoActual(0);
  for (int piloto = 0; piloto < kNumeroPilotos; ++piloto) {
    // Runs over all the stored rounds, not just the calendar's, because ObtenerPuntosPiloto sums
    // them all and a leftover score would count in the new season.
    for (int ronda = 0; ronda < kRondasGuardadas; ++ronda) SetPuntuacionMundial(piloto, ronda, 0);
  }
  campeonato_ganado = false;
  // Each difficulty has its own counter, so all of them are cleared, whichever one is being
  // played.
  for (int dificultad = 0; dificultad < kNumeroDificultades; ++dificultad) {
    VariablesGlobalesEstadisticas::SetNumeroCarrerasGanadasMismoCampeonato(dificultad, 0);
  }
}

int VariablesGlobales::ObtenerPuntosPiloto(int piloto) {
  std::int64_t puntos = 0;
  for (int ronda = 0; ronda < kRondasGuardadas; ++ronda) puntos += GetPuntuacionMundial(piloto, ronda);
  return Saturar(puntos);
}

int VariablesGlobales::ObtenerPuntosEquipo(int equipo) {
  // Drivers 2n and 2n + 1 form team n, so team 3 has drivers 6 and 7. The first total is widened
  // so that the addition is done in 64 bits before it is limited.
  return Saturar(std::int64_t{ObtenerPuntosPiloto(2 * equipo)} + ObtenerPuntosPiloto(2 * equipo + 1));
}

// The player is driver 0, and so belongs to team 0 in the constructors' table. Nothing is cached:
// each call sums every driver's stored rounds again.
int VariablesGlobales::ObtenerPosicionJugador() { return PosicionDelPrimero(kNumeroPilotos, ObtenerPuntosPiloto); }

int VariablesGlobales::ObtenerPosicionConstructoresJugador() {
  return PosicionDelPrimero(kNumeroEquipos, ObtenerPuntosEquipo);
}

int VariablesGlobales::GetCreditos() { return kSaldoCreditos.Leer(); }
void VariablesGlobales::SetCreditos(int valor) { kSaldoCreditos.Escribir(valor); }

// Adds to the balance, or spends with a negative amount, and returns the balance that it has
// written: 50,000 and -20,000 give 30,000. Whether the player can afford it is for the caller to
// check first.
int VariablesGlobales::SumarCreditos(std::int64_t cantidad) {
  const int saldo = Saturar(GetCreditos() + cantidad);
  SetCreditos(saldo);
  return saldo;
}

std::string VariablesGlobales::GetCodigoGuardadoDatos() { return Preferences::GetString(kCodigoGuardado, ""); }
void VariablesGlobales::SetCodigoGuardadoDatos(std::string_view codigo) {
  Preferences::SetString(kCodigoGuardado, std::string(codigo));
}
std::string VariablesGlobales::GetUserId() { return Preferences::GetString(kUserId, ""); }
void VariablesGlobales::SetUserId(std::string_view id) { Preferences::SetString(kUserId, std::string(id)); }

bool VariablesGlobales::GetMensajeInformacionMostrado() { return kMensajeInformacion.Leer() != 0; }
// This flag and the one below are one-way: their setters take no value and write 1, and
// ReiniciarCampeonato does not reset them.
void VariablesGlobales::SetMensajeInformacionMostrado() { kMensajeInformacion.Escribir(1); }
bool VariablesGlobales::GetMensajeAsistenciasMostrado() { return kMensajeAsistencias.Leer() != 0; }
void VariablesGlobales::SetMensajeAsistenciasMostrado() { kMensajeAsistencias.Escribir(1); }

}  // namespace pelvanto
