#pragma once

#include <array>
#include <string>

#include "race/checkpoints/creador_posicionadores.hpp"

namespace pelvanto {

/// One car's chain of checkpoints. Only the next is armed, so they count only in order.
class GestionadorPosicionadores : public Component {
 public:
  std::array<Handle<Collider>, kNumeroPosicionadores> array_coliders_posicionadores_coche;
  int indice_posicionador_actual_activado = 0;

  void ActivarSiguientePosicionador();
};

/// One checkpoint of one car, on a child of its chain's object.
class Posicionador : public Component {
 public:
  std::string tag_coche;

  void SetTag(std::string tag) { tag_coche = std::move(tag); }

 private:
  void OnTriggerEnter(Collider& otro) override;
};

}  // namespace pelvanto
