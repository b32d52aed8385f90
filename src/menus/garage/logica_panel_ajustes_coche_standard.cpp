/*
 * Ties five sliders to five stored set numbers through one table, so that loading, previewing and
 * saving are loops over the same index. Loading fills the sliders and then their labels. Moving a
 * slider rewrites labels only, and nothing reaches the store until the save reads the sliders
 * back.
 */
#include "menus/garage/logica_panel_ajustes_coche_standard.hpp"

#include "driving/player/control_coche_player.hpp"
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"

namespace pelvanto {
namespace {

using C = Configuracion;

struct Sistema {
  int (*leer)(int coche);
  void (*guardar)(int valor, int coche);
  // Held by reference, so the texts are looked up when they are shown and not copied into the
  // table.
  const C::TextosSet& efectos;
};
// Row order must follow AjusteStandard: the enum value, the index in mandos and the row are one
// number.
constexpr Sistema kSistemas[] = {
    {C::GetAjustesMotorGuardado, C::SetAjustesMotorGuardado, C::array_set_motor},
    {C::GetAjustesTransmisionGuardado, C::SetAjustesTransmisionGuardado, C::array_set_transmision},
    {C::GetAjustesSuspensionGuardado, C::SetAjustesSuspensionGuardado, C::array_set_suspension},
    {C::GetAjustesAerodinamicaGuardado, C::SetAjustesAerodinamicaGuardado, C::array_set_aerodinamica},
    {C::GetAjustesFrenosGuardado, C::SetAjustesFrenosGuardado, C::array_set_frenos},
};

}  // namespace

void LogicaPanelAjustesCocheStandard::PrepararSliders() {
  for (int i = 0; i < kNumeroAjustes; ++i)
    mandos[i].slider->on_change.Subscribe(this,
                                          [this, i](float valor) { OnSliderModificado(valor, AjusteStandard(i)); });
}

void LogicaPanelAjustesCocheStandard::CargarAjustesCoche(int indice_coche) {
  for (int i = 0; i < kNumeroAjustes; ++i) {
    mandos[i].slider->SetValueSilently(float(kSistemas[i].leer(indice_coche)));
    // Called directly, so that a load writes the labels without relying on the slider's event.
    OnSliderModificado(mandos[i].slider->value(), AjusteStandard(i));
  }
}

void LogicaPanelAjustesCocheStandard::OnSliderModificado(float valor, AjusteStandard ajuste) {
  const Mando& mando = mandos.at(int(ajuste));
  const int set = int(valor);
  // Sets count from 0 in the store and from 1 on screen: value 2 reads "SET 3".
  mando.texto_valor->SetText("SET " + std::to_string(set + 1));
  for (std::size_t efecto = 0; efecto < mando.textos_valores_set.size(); ++efecto)
    mando.textos_valores_set[efecto]->SetText(kSistemas[int(ajuste)].efectos.at(set)[efecto]);
}

void LogicaPanelAjustesCocheStandard::GuardarAjustesCoche(int indice_coche) {
  for (int i = 0; i < kNumeroAjustes; ++i) kSistemas[i].guardar(int(mandos[i].slider->value()), indice_coche);
  C::AsignacionValoresAjustesCocheSTANDARD(indice_coche);
  if (HayCocheEnPista())
    Referencias::script_coche_player->SetArrayReglajesMarchas(coche_seleccionado, C::indice_ajustes_transmision);
}

}  // namespace pelvanto
