#pragma once

#include "driving/componente_coche_local.hpp"

namespace pelvanto {

/// Chooses between the car's plain mirrors and those that show a camera's picture.
class GestionRetrovisores : public ComponenteCocheLocal {
 public:
  Handle<Object> retrovisores_HIGH, retrovisores_LOW, camara_retrovisores;

  /// False leaves the choice to the graphics level.
  void EstablecerRetrovisores(bool activar_retrovisores_LOW);

 private:
  void Iniciar() override { EstablecerRetrovisores(false); }
};

}  // namespace pelvanto
