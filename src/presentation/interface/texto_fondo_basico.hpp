#pragma once

#include "platform/ui/world_text.hpp"

namespace pelvanto {

/// A plate in the world, as wide as the number and the name on it.
class TextoFondoBasico : public Component {
 public:
  Handle<WorldText> numeroTexto, nombreTexto;
  /// One unit wide.
  Handle<Object> fondo;
  float espacio_entre_textos = 0.3f;
  float espacio_lateral = 0.2f;

 private:
  void OnStart() override {
    constexpr float kDelante = -0.01f;
    const float numero = numeroTexto->width();
    const float nombre = nombreTexto->width();
    const float ancho = numero + nombre + 2 * espacio_lateral + espacio_entre_textos;
    fondo->SetLocalScale({ancho, fondo->local_scale().y, fondo->local_scale().z});

    const float inicio = (numero - ancho) / 2;
    numeroTexto->object().SetLocalPosition({inicio + espacio_lateral, 0, kDelante});
    nombreTexto->object().SetLocalPosition({inicio + numero / 2 + espacio_entre_textos + nombre / 2, 0, kDelante});
  }
};

}  // namespace pelvanto
