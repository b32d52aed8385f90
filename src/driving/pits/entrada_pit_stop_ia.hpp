#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace pelvanto {

class ReferenciasIA;

/// One computer car's pit box: its trigger stops that car at this object's place, fits its tyres and lets it go.
class EntradaPitStopIA : public Component {
 public:
  std::string tag_ia;

 private:
  void OnStart() override;
  void OnTriggerEnter(Collider& otro) override;
  void MontarNeumaticos();
  Routine FinalizarPitStop(float segundos);
  Routine RestablecerColliderDetector(float segundos);
  bool SalidaDespejada() const;

  Handle<Collider> este_collider_;
  Handle<ReferenciasIA> referencias_;  // Of its car.
  float tiempo_parada_ = 0;
};

}  // namespace pelvanto
