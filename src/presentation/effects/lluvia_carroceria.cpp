/*
 * While it rains, steps through the drops in order, one each interval, switching them on in one
 * phase and off in the next.
 */
#include "presentation/effects/lluvia_carroceria.hpp"

#include "platform/core/time.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void LluviaCarroceria::OnStart() {
  for (Object* gota : padre_gotas_carroceria->children()) gota->SetActive(false);
  padre_gotas_carroceria->SetActive(false);
}

int LluviaCarroceria::ContarGotasActivas() const {
  return int(std::ranges::count_if(padre_gotas_carroceria->children(), &Object::active_self));
}

void LluviaCarroceria::OnFrame() {
  padre_gotas_carroceria->SetActive(VariablesGlobales::lloviendo);
  // In the dry the phase stands still, and the same drops return with the rain.
  if (!VariablesGlobales::lloviendo) return;

  tiempo_fase_ += Time::delta();
  // At 5 s a phase and 0.2 s a drop, about 25 drops at most get their turn.
  if (tiempo_fase_ >= duracion_fase) {
    tiempo_fase_ = 0;
    indice_actual_ = 0;
    activando_ = !activando_;
  }

  const auto gotas_carroceria = padre_gotas_carroceria->children();
  const int gotas = int(gotas_carroceria.size());
  if (Time::now() < tiempo_ultimo_cambio_ || indice_actual_ >= gotas) return;
  // Of 9 drops, at least 4 stay on.
  if (activando_ || ContarGotasActivas() > gotas / 2) gotas_carroceria[indice_actual_]->SetActive(activando_);
  ++indice_actual_;
  tiempo_ultimo_cambio_ = Time::now() + tiempo_entre_cambios;
}

}  // namespace pelvanto
