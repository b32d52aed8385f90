/*
 * Sets up the drivers' records and puts the cars on the grid in one pass as the scene loads.
 * Offline, OnCreate does it all: the order is settled first, then the cars are built on the slots
 * it gave, then the rivals get lanes, drag, tyres and materials. Online, OnCreate only settles the
 * tyre, and OnStart resets the records while the server spawns a car for each client. The shared
 * state is VariablesGlobales::array_pilotos, whose roster index also addresses the car and tyre
 * arrays; the rivals' controllers sit one index lower.
 */
#include "race/grid/gestionador_parrilla.hpp"

#include <fmt/core.h>

#include <numeric>

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/drag_coche.hpp"
#include "driving/player/referencias_player.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "multiplayer/race/gestionador_posiciones_multijugador.hpp"
#include "platform/core/random.hpp"
#include "platform/net/network.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/world.hpp"
#include "race/grid/neumaticos_inicio.hpp"
#include "race/grid/resultado_clasificacion.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

// The model's number follows.
constexpr std::string_view kPlantillaIA = "Coches_IA/Formula1_IA_";

constexpr float kProbabilidadCarrilCentral = 0.3f;

// The identity order 0, 1, 2 and so on, a starting point for both the shuffle and the sort.
std::array<int, kNumeroPilotos> Indices() {
  std::array<int, kNumeroPilotos> indices;
  std::iota(indices.begin(), indices.end(), 0);
  return indices;
}

// Leaves out the first roster entry, so indice_piloto - 1 is a valid index into
// array_scripts_control_monoplaza_ia for each driver here.
std::span<Piloto> Rivales() { return std::span(VariablesGlobales::array_pilotos).subspan(1); }

/// Most cars keep to their side of the grid.
int CarrilDeSalida(int puesto) {
  // Three cars in ten take the middle whatever their slot. The rest split by parity: slot 0, the
  // pole, goes left and slot 1 right.
  if (Random::Rules().Chance(kProbabilidadCarrilCentral)) return ControlMonoplazaIA::kCarrilCentral;
  return puesto % 2 == 1 ? ControlMonoplazaIA::kCarrilDerecho : ControlMonoplazaIA::kCarrilIzquierdo;
}

}  // namespace

void GestionadorParrilla::OnCreate() {
  coche_seleccionado_ = VariablesGlobalesCoches::GetCocheSeleccionado();
  indice_dificultad_ = VariablesGlobalesOpciones::GetDificultadSeleccionada(VariablesGlobales::modo_juego);
  conduccion_seleccionada_ = VariablesGlobalesOpciones::GetConduccionSeleccionada();
  for (int i = 0; i < numero_coches_parrilla; ++i) {
    array_puntos_instanciar_monoplazas[i] = world().Find(fmt::format("Punto_{}", i + 1));
  }

  // The reference writes the result back to the global, which AplicarNeumaticosMontados and the
  // HUD read later. Online the player's own choice is dropped for mediums, and NeumaticoParaModelo
  // still has the last word, so the stock car keeps its own tyre.
  const bool online = VariablesGlobales::EsMultijugador();
  TipoNeumatico& neumatico = VariablesGlobalesCoches::neumaticos_seleccionados;
  neumatico = NeumaticoParaModelo(online ? TipoNeumatico::medios : neumatico, coche_seleccionado_);
  Jugador().SetNeumaticosInicio(neumatico);
  // Online the cars come from the network spawns in OnStart, so nothing is ordered or built here.
  if (online) return;

  // The order comes first: the player's controller takes its qualifying targets from it.
  OrdenarParrilla();
  CrearPlayer();
  if (EsModoCarrera()) CrearRivales();
  // Comes last, once slots, lanes, drag and tyres have been taken from the qualifying places.
  if (VariablesGlobales::modo_juego == TipoModoJuego::CampeonatoDelMundo)
    VariablesGlobales::LimpiarDatosClasificacion();
}

void GestionadorParrilla::OnEnable() {
  // The event hands over the local car, which gets the tyre stored by OnCreate. Offline,
  // CrearPlayer also fits it directly.
  ReferenciasPlayer::OnJugadorLocalListo.Subscribe(this, &GestionadorParrilla::AplicarNeumaticosMontados);
}

void GestionadorParrilla::OnDisable() { ReferenciasPlayer::OnJugadorLocalListo.Unsubscribe(this); }

void GestionadorParrilla::OnStart() {
  if (!VariablesGlobales::EsMultijugador()) return;
  const Network& red = world().Use<Network>();
  if (red.is_server()) {
    // Only the server spawns. Its own client gets slot 0 and any other client slot 1.
    for (const ClientId cliente : red.clients()) SpawnCarFor(cliente, cliente == kServerClientId ? 0 : 1);
  }
  InicializarPilotos(kTiemposPorCorrer);
}

void GestionadorParrilla::SpawnCarFor(std::uint64_t clientId, int slot) {
  constexpr float kSeparacion = 5;  // m
  const Object& pole = *array_puntos_instanciar_monoplazas[0];
  // Both cars are placed from the pole point: slot 0 exactly on it, slot 1 five metres to its
  // right with the same heading.
  const Pose pose{pole.position() + pole.right() * (slot == 0 ? 0 : kSeparacion), pole.rotation()};
  world().Use<Network>().SpawnPlayer(fmt::format("{}{}", kPlantillaPlayer, coche_seleccionado_), pose, clientId);
  if (auto* posiciones = GestionadorPosicionesMultijugador::Instance.get())
    posiciones->RegistrarJugadorIndice(slot, clientId);
}

// The order.

void GestionadorParrilla::OrdenarParrilla() {
  // Must run before either way of ordering: it resets both positions, and it sets the qualifying
  // times that the default case sorts by.
  InicializarPilotos(EsModoCarrera() ? kTiemposGenerados : kTiemposPorCorrer);
  switch (VariablesGlobales::modo_juego) {
    case TipoModoJuego::CarreraRapida:
    case TipoModoJuego::Torneo: return AsignarPosicionesAleatorias();
    case TipoModoJuego::CampeonatoDelMundo:
      // Restaurar checks the stored result before it writes anything, so a false leaves the
      // generated times whole and the fall through can sort by them.
      if (VariablesGlobalesOpciones::GetTipoPosicionamientoCarrera() == 1 && ResultadoClasificacion::Restaurar())
        return;
      [[fallthrough]];
    default: return ActualizarPosicionesPilotosPorMejorTiempoClasificacion();
  }
}

void GestionadorParrilla::InicializarPilotos(TipoPosicionamiento tipo_posicionamiento) {
  for (Piloto& piloto : VariablesGlobales::array_pilotos) {
    piloto.EstablecerTiemposClasificacion(VariablesGlobales::GetCircuitoActual(), tipo_posicionamiento,
                                          conduccion_seleccionada_);
    piloto.posicion_clasificacion = piloto.indice_piloto;
    // A placeholder: everybody is last, at 21, until an ordering method gives out real places.
    piloto.posicion_carrera = numero_coches_parrilla - 1;
    piloto.lap_actual = 1;
    piloto.abandono = false;
    piloto.contador_posicionadores = piloto.limites_de_pista_superados = piloto.segundos_penalizacion = 0;
    piloto.tiempo_ultima_vuelta_carrera = piloto.tiempo_gap = piloto.tiempo_total_carrera = 0;
    piloto.LimpiarListaParadas();
    piloto.ResetearTiemposSectores();  // Or the last race's would stand as records in a session with no rivals.
  }
}

void GestionadorParrilla::AsignarPosicionesAleatorias() {
  // Shuffling a full set of places, rather than drawing one for each driver, guarantees that no
  // slot is given twice or left empty.
  std::array puestos = Indices();
  Random::Rules().Shuffle(puestos);
  for (Piloto& piloto : VariablesGlobales::array_pilotos) {
    piloto.posicion_clasificacion = piloto.posicion_carrera = puestos[piloto.indice_piloto];
  }
}

// Sorts indices and leaves array_pilotos alone, because the car, tyre and controller arrays rely
// on roster order. With times 82, 80 and 81 the order becomes 1, 2, 0, so driver 1 gets position
// 0, driver 2 position 1 and driver 0 position 2.
void GestionadorParrilla::OrdenarPilotos(float Piloto::*tiempo) {
  std::vector<Piloto>& pilotos = VariablesGlobales::array_pilotos;
  std::array orden = Indices();
  std::ranges::stable_sort(orden, {}, [&](int indice) { return pilotos[indice].*tiempo; });
  for (int puesto = 0; puesto < kNumeroPilotos; ++puesto) pilotos[orden[puesto]].posicion_carrera = puesto;
}

void GestionadorParrilla::ActualizarPosicionesPilotosPorMejorTiempoClasificacion() {
  OrdenarPilotos(&Piloto::mejor_tiempo_clasificacion_piloto);
  for (Piloto& piloto : VariablesGlobales::array_pilotos) piloto.posicion_clasificacion = piloto.posicion_carrera;
}

// The cars.

Object& GestionadorParrilla::CrearCoche(std::string_view plantilla, const Piloto& piloto, int puesto) {
  const std::string ruta = fmt::format("{}{}", plantilla, coche_seleccionado_);
  const auto construir = Resources::Load<Template>(ruta);
  // A model without a template stops the load with its path in the message. A slot outside the
  // grid also throws, through at().
  if (!construir) throw std::runtime_error("there is no car template " + ruta);

  // Tagged before its components are created, since they find their driver by the tag.
  const auto construir_con_tag = [&](Object& raiz) {
    (*construir)(raiz);
    raiz.SetTag(piloto.tag_piloto);
  };
  Object& coche = world().Instantiate(construir_con_tag, array_puntos_instanciar_monoplazas.at(puesto)->pose());
  // Filed by roster index and not by slot, so a car can be found from its driver wherever it
  // starts.
  array_coches[piloto.indice_piloto] = coche;
  array_scripts_neumaticos[piloto.indice_piloto] = coche.Get<Neumaticos>();
  return coche;
}

void GestionadorParrilla::CrearPlayer() {
  const Piloto& piloto = Jugador();
  // Outside the race modes the player's car is alone and takes the pole point, whatever its
  // qualifying place.
  Object& player = CrearCoche(kPlantillaPlayer, piloto, EsModoCarrera() ? piloto.posicion_clasificacion : 0);
  Referencias::SetPlayer(player);
  AplicarNeumaticosMontados(player);
}

void GestionadorParrilla::AplicarNeumaticosMontados(Object& coche) {
  coche.Get<Neumaticos>()->SetNeumaticosMontados(VariablesGlobalesCoches::neumaticos_seleccionados);
}

void GestionadorParrilla::CrearRivales() {
  for (const Piloto& piloto : Rivales()) {
    Object& coche = CrearCoche(kPlantillaIA, piloto, piloto.posicion_clasificacion).SetName("PlayerIA");
    array_scripts_control_monoplaza_ia[piloto.indice_piloto - 1] = coche.Get<ControlMonoplazaIA>();
  }
  // Both calls need the loop finished: they dereference the controllers, tyres and cars that it
  // stored.
  AjustarParametrosIA();
  CambiarMaterialesIA();
}

void GestionadorParrilla::AjustarParametrosIA() {
  const int divisor = DragCoche::GetDivisorDragBaseCoche(coche_seleccionado_, conduccion_seleccionada_);
  // Taken once for the whole field, since the table may be drawn at random and a second call could
  // return another one.
  const std::array array_neumaticos_inicio_ia = EstablecerArrayNeumaticosInicio();
  for (Piloto& piloto : Rivales()) {
    const int puesto = piloto.posicion_clasificacion;
    ControlMonoplazaIA& control = *array_scripts_control_monoplaza_ia[piloto.indice_piloto - 1];
    control.SetCarrilActual(CarrilDeSalida(puesto));
    // The base divisor is common to the field; the modifier varies it with the slot, the
    // difficulty and the kind of circuit.
    control.SetDivisorDragBase(divisor + DragCoche::GetModificadorDragIA(coche_seleccionado_, puesto,
                                                                         indice_dificultad_,
                                                                         VariablesGlobales::es_circuito_nascar));
    piloto.SetNeumaticosInicio(NeumaticoParaModelo(array_neumaticos_inicio_ia[puesto], coche_seleccionado_));
    array_scripts_neumaticos[piloto.indice_piloto]->SetNeumaticosMontados(piloto.neumaticos_inicio);
  }
}

ControlMonoplazaIA* GestionadorParrilla::GetScriptCocheSegunTag(const Object& coche) const {
  const auto& tags = VariablesGlobales::array_tags_ia;
  // The tag's place in array_tags_ia is used directly as the controller's index, so both must keep
  // the same order. The player's tag is not expected there and gives null.
  const auto tag = std::ranges::find(tags, coche.tag());
  return tag == tags.end() ? nullptr : array_scripts_control_monoplaza_ia[tag - tags.begin()].get();
}

}  // namespace pelvanto
