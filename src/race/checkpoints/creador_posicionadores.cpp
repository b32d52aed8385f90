/*
 * Builds a chain of checkpoint triggers for each driver from the points under this object. Once
 * the points pass the check, their poses and marker sizes are copied into a container per driver,
 * the first trigger is armed and the markers are finally hidden. With 20 drivers this makes 200
 * triggers.
 */
#include "race/checkpoints/creador_posicionadores.hpp"

#include "platform/core/log.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/world.hpp"
#include "race/checkpoints/posicionador.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void CreadorPosicionadores::OnStart() {
  // Copied first, because the containers added below become children of this same object.
  const std::vector<Object*> puntos(object().children().begin(), object().children().end());
  if (puntos.size() != kNumeroPosicionadores ||
      std::ranges::any_of(puntos, [](Object* p) { return p->children().empty(); })) {
    return Log::Error("\"{}\" needs {} checkpoints, each with a marker", object().name(), kNumeroPosicionadores);
  }

  for (const Piloto& piloto : VariablesGlobales::array_pilotos) {
    Object& contenedor = object().AddChild(fmt::format("Contenedor_{}", piloto.indice_piloto));
    auto& cadena = contenedor.Add<GestionadorPosicionadores>();
    for (int i = 0; i < kNumeroPosicionadores; ++i) {
      Object& volumen = world().Instantiate(prefab_posicionador, puntos[i]->pose(), &contenedor);
      volumen.SetLocalScale(puntos[i]->children().front()->local_scale());
      volumen.Get<Posicionador>()->SetTag(piloto.tag_piloto);
      cadena.array_coliders_posicionadores_coche[i] = volumen.Get<Collider>();
    }
    // Matches the chain's starting index of 0; the others wait for ActivarSiguientePosicionador.
    cadena.array_coliders_posicionadores_coche[0]->SetEnabled(true);
  }
  for (Object* punto : puntos) punto->children().front()->SetActive(false);
}

}  // namespace pelvanto
