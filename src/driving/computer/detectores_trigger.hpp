#pragma once

// A computer car's two senses, each on a child with a trigger.

#include <limits>
#include <vector>

#include "platform/scene/component.hpp"

namespace pelvanto {

/// The cars ahead. Which is nearest, and how far, is worked out only when one comes or goes.
class DetectorTriggerFrontal : public Component {
 public:
  static constexpr float kSinCoche = std::numeric_limits<float>::max();

  Handle<Object> coche_delante_mas_cercano;
  float distancia_coche_delante = kSinCoche;  ///< m

  Object* GetCocheDelante() const { return coche_delante_mas_cercano; }
  float GetDistanciaCocheDelante() const { return distancia_coche_delante; }

 private:
  void OnCreate() override;
  void OnTriggerEnter(Collider& otro) override;
  void OnTriggerExit(Collider& otro) override;
  void BuscarMasCercano();

  std::vector<Handle<Object>> coches_detectados_;
};

/// Counts the cars alongside.
class DetectorTriggerLateral : public Component {
 public:
  int coches_cerca = 0;

  int GetCochesCerca() const { return coches_cerca; }

 private:
  void OnTriggerEnter(Collider& otro) override;
  void OnTriggerExit(Collider& otro) override;
};

}  // namespace pelvanto
