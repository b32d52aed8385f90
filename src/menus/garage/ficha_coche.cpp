/*
 * Fills the showroom card of one model and redraws the row of slots for the whole collection. The
 * card does not follow the state by itself, so Mostrar must be called again after a purchase or a
 * change of balance.
 */
#include "menus/garage/ficha_coche.hpp"

#include "localisation/texto_juego.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {

const std::string& FichaCoche::Lema(int modelo) { return TextoJuego::Buscar("lema_coche_" + std::to_string(modelo)); }

void FichaCoche::Mostrar(int modelo) {
  texto_nombre->SetText(kNombres.at(modelo));
  texto_lema->SetText(Lema(modelo));
  const int precio = VariablesGlobalesCoches::GetCosteDesbloqueoCoche(modelo);
  // A balance of 3000 against a price of 12000 gives 0.25.
  barra_ahorro->fill_amount = InverseLerp(0, float(precio), float(VariablesGlobales::GetCreditos()));
  boton_comprar->interactable = VariablesGlobales::GetCreditos() >= precio;
  for (int otro = 0; otro < kNumeroModelos; ++otro) {
    const bool comprado = VariablesGlobalesCoches::GetCocheComprado(otro) == 1;
    array_casillas[otro]->color = otro == modelo ? color_casilla_mostrada : color_casilla;
    array_candados[otro]->SetActive(!comprado);
    array_numeros[otro]->SetActive(comprado);
  }
}

}  // namespace pelvanto
