#pragma once

#include <array>
#include <string>

#include "platform/scene/component.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

/// The showroom's card for a model: its name, its place in the collection, and how near the player is to affording it.
class FichaCoche : public Component {
 public:
  /// The same in every language.
  static constexpr std::array<const char*, kNumeroModelos> kNombres{"Aullido", "Aguja",   "Coloso",  "Aureola",
                                                                    "Vórtice", "Pionero", "Voltio",  "Ariete",
                                                                    "Escualo", "Saeta",   "Bisonte", "Cierzo"};
  /// Its selling line, in the current language.
  static const std::string& Lema(int modelo);

  Handle<Label> texto_nombre, texto_lema;
  Handle<Image> barra_ahorro;
  /// Greyed while the balance is short of the price, when pressing it would buy nothing.
  Handle<Button> boton_comprar;
  /// By model.
  std::array<Handle<Image>, kNumeroModelos> array_casillas;
  std::array<Handle<Object>, kNumeroModelos> array_candados, array_numeros;
  Color color_casilla_mostrada, color_casilla;

  void Mostrar(int modelo);
};

}  // namespace pelvanto
