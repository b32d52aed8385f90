#include "state/referencias.hpp"

#include "platform/core/log.hpp"
#include "platform/physics/body.hpp"
#include "platform/scene/world.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

/// Points `campo` at the component of its type on `objeto`, if both exist.
template <class T>
void Tomar(Handle<T>& campo, const Object* objeto) {
  campo = objeto ? objeto->Get<T>() : nullptr;
}

}  // namespace

void Referencias::SetPlayer(Object& coche) {
  player = coche;
  Tomar(rigidbody_player, &coche);
  script_piloto_player = VariablesGlobales::GetPilotoSegunTag("Player");
}

void Referencias::OnCreate() {
  BuscarComponentesEscena();
  CopiarOpciones();
}

void Referencias::BuscarComponentesEscena() {
  objeto_gamelogic = world().Find("GameLogic");
  if (!objeto_gamelogic) Log::Warning("The scene {} has no object called GameLogic", world().scene_name());
}

void Referencias::CopiarOpciones() {
  nivel_grafico_guardado = VariablesGlobalesOpciones::GetGraficosSeleccionadoGuardado();
  nivel_dificultad_seleccionada = VariablesGlobalesOpciones::GetDificultadSeleccionada(VariablesGlobales::modo_juego);
  opcion_penalizaciones = VariablesGlobalesOpciones::GetOpcionPenalizaciones();
  coche_seleccionado = VariablesGlobalesCoches::GetCocheSeleccionado();
  conduccion_seleccionada = VariablesGlobalesOpciones::GetConduccionSeleccionada();
}

}  // namespace pelvanto
