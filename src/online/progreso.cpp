/*
 * Turns the player's career into JSON and back, and moves it to and from the global state.
 * Writing, reading and clamping all go through CadaMiembro, so each member's name and limit stand
 * in one place. Capturing forces odd values into range, while reading is strict and yields either
 * the complete progress or nothing. A text made from a captured career therefore always passes the
 * reader's limits.
 */
#include "online/progreso.hpp"

#include <nlohmann/json.hpp>

#include "menus/career/gestionador_logros_desbloqueados.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_estadisticas.hpp"

namespace pelvanto {
namespace {

// Not the ordered kind, which copies its members recursively as it reads: deep nesting would overflow the stack.
using Json = nlohmann::json;
using Coches = VariablesGlobalesCoches;
using Estadisticas = VariablesGlobalesEstadisticas;

// For credit, which has no bound but that of int itself.
constexpr int kCualquiera = std::numeric_limits<int>::max();
/// More than any career counts, with room left to add to it.
constexpr int kMayorCuenta = 100'000'000;

/// Calls `visitar(name, member, largest value)` for each member in order.
template <class P, class Visitar>
void CadaMiembro(P& p, Visitar visitar) {
  // A member added here is at once written, clamped and required. As DesdeJson insists on every
  // name, adding or renaming one makes texts saved before unreadable.
  visitar("credit", p.credit, kCualquiera);
  visitar("c_compr", p.c_compr, 1);
  visitar("m_coches", p.m_coches, kNivelMaximoMejora);
  visitar("punt_j", p.punt_j, kMayorCuenta);
  visitar("logros_des", p.logros_des, 1);
  visitar("carreras_disp", p.carreras_disp, kMayorCuenta);
  visitar("podios_conseg", p.podios_conseg, kMayorCuenta);
  visitar("carreras_gan", p.carreras_gan, kMayorCuenta);
  visitar("aband", p.aband, kMayorCuenta);
  visitar("punt_t", p.punt_t, kMayorCuenta);
  visitar("camp_g", p.camp_g, kMayorCuenta);
}

bool Leer(const Json& valor, int& destino, int maximo) {
  // Refuses negatives, fractions and text. The comparison is made in 64 bits before narrowing:
  // 4294967297 converted to int first could pass as 1.
  if (!valor.is_number_unsigned() || valor.get<std::uint64_t>() > std::uint64_t(maximo)) return false;
  destino = valor;
  return true;
}

bool Leer(const Json& valores, std::span<int> destino, int maximo) {
  // The length must match exactly; a shorter or longer list is refused, not padded or cut.
  if (!valores.is_array() || valores.size() != destino.size()) return false;
  for (std::size_t i = 0; i < destino.size(); ++i) {
    // The elements before a bad one have already been written. That does no harm, as DesdeJson
    // then discards the whole object.
    if (!Leer(valores[i], destino[i], maximo)) return false;
  }
  return true;
}

void Acotar(int& valor, int maximo) { valor = std::clamp(valor, 0, maximo); }

void Acotar(std::span<int> valores, int maximo) {
  for (int& valor : valores) Acotar(valor, maximo);
}

}  // namespace

Progreso Progreso::Capturar() {
  Progreso p{.credit = VariablesGlobales::GetCreditos(),
             .punt_j = Estadisticas::GetPuntosJugador(),
             .aband = Estadisticas::GetAbandonos(),
             .punt_t = Estadisticas::GetPuntosTotalesConseguidos(),
             .camp_g = Estadisticas::GetCampeonatosGanados()};
  for (int modelo = 0; modelo < kNumeroModelos; ++modelo) {
    p.c_compr[modelo] = Coches::GetCocheComprado(modelo);
    for (int pieza = 0; pieza < kNumeroMejoras; ++pieza) {
      // All models share one flat array, each with kNumeroMejoras places in a row. If that were 3,
      // piece 1 of model 2 would be at 2 * 3 + 1 = 7. AplicarProgresoGuardado must use the same
      // formula.
      p.m_coches[modelo * kNumeroMejoras + pieza] = Coches::GetNivelMejoraCoche(modelo, pieza);
    }
  }
  for (int logro = 0; logro < kNumeroLogros; ++logro) p.logros_des[logro] = Estadisticas::GetLogrosDesbloqueados(logro);
  for (int categoria = 0; categoria < kNumeroDificultades; ++categoria) {
    p.carreras_disp[categoria] = Estadisticas::GetCarrerasDisputadas(categoria);
    p.podios_conseg[categoria] = Estadisticas::GetPodiosConseguidos(categoria);
    p.carreras_gan[categoria] = Estadisticas::GetCarrerasGanadas(categoria);
  }
  // One odd value in the store must not make the whole saved career unreadable.
  CadaMiembro(p, [](const char*, auto& miembro, int maximo) { Acotar(miembro, maximo); });
  return p;
}

std::string Progreso::ComoJson() const {
  // The ordered kind keeps members in the order of insertion, so the text follows CadaMiembro.
  nlohmann::ordered_json json;
  CadaMiembro(*this, [&](const char* nombre, const auto& miembro, int) { json[nombre] = miembro; });
  return json.dump();
}

std::optional<Progreso> Progreso::DesdeJson(std::string_view texto) {
  // The false turns exceptions off: malformed text gives a discarded value, which is not an object
  // and so fails the test below.
  const Json json = Json::parse(texto, nullptr, false);
  Progreso p;
  bool completo = json.is_object();
  CadaMiembro(p, [&](const char* nombre, auto& miembro, int maximo) {
    // Once one member fails, && skips the rest. The contains test must come before json[nombre],
    // because looking up a missing name in a const object is undefined.
    completo = completo && json.contains(nombre) && Leer(json[nombre], miembro, maximo);
  });
  return completo ? std::optional(p) : std::nullopt;
}

void Progreso::AplicarProgresoGuardado() const {
  VariablesGlobales::SetCreditos(credit);
  for (int modelo = 0; modelo < kNumeroModelos; ++modelo) {
    // Only a 1 is written. A 0 leaves the model as it is here, so a car already bought on this
    // device is not taken away; achievements below work the same way.
    if (c_compr[modelo] == 1) Coches::SetCocheComprado(modelo);
    for (int pieza = 0; pieza < kNumeroMejoras; ++pieza) {
      Coches::SetNivelMejoraCoche(modelo, pieza, m_coches[modelo * kNumeroMejoras + pieza]);
    }
  }
  Estadisticas::SetPuntosJugador(punt_j);
  // The rank is not saved itself; it is set from the same points.
  Estadisticas::SetRangoActualPiloto(punt_j);
  for (int logro = 0; logro < kNumeroLogros; ++logro) {
    if (logros_des[logro] == 1) Estadisticas::SetDesbloquearLogro(logro);
  }
  for (int categoria = 0; categoria < kNumeroDificultades; ++categoria) {
    Estadisticas::SetCarrerasDisputadas(categoria, carreras_disp[categoria]);
    Estadisticas::SetPodiosConseguidos(categoria, podios_conseg[categoria]);
    Estadisticas::SetCarrerasGanadas(categoria, carreras_gan[categoria]);
  }
  Estadisticas::SetAbandonos(aband);
  Estadisticas::SetPuntosTotalesConseguidos(punt_t);
  Estadisticas::SetCampeonatosGanados(camp_g);
  // Called after the unlocks above have been written.
  GestionadorLogrosDesbloqueados::ActualizarArrayEstadoLogros();
}

}  // namespace pelvanto
