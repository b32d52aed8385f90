#pragma once

#include <vector>

#include "platform/scene/component.hpp"

namespace pelvanto {

class ParticleSystem;
class ReferenciasIA;

/// A computer car's spray, and its smoke once it is wrecked.
class EfectosMonoplazaIA : public Component {
 public:
  std::vector<Handle<ParticleSystem>> particulas_estela_agua_ia;
  Handle<Object> particulas_coche_reventado;
  Handle<ReferenciasIA> referencias;

  void ActivarParticulasCocheReventado() { particulas_coche_reventado->SetActive(true); }
  void ActivarParticulasEstela(bool estado);
  bool GetEstadoParticulasEstela() const;

 private:
  void OnStart() override;
  void OnFrame() override;

  int nivel_grafico_ = 0;
};

}  // namespace pelvanto
