/*
 * Ties the sliders of the simulation setup to the stored settings through one table, kAjustes.
 * PrepararSliders gives each slider its range and callback, CargarAjustesCoche puts the stored
 * values on them, and GuardarAjustesCoche writes them back and passes some to a car on track.
 * Until that save, moving a slider changes only its label.
 */
#include "menus/garage/logica_panel_ajustes_coche_simulacion.hpp"

#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"
#include "driving/tyres/adherencia.hpp"
#include "platform/core/log.hpp"
#include "state/herramientas.hpp"
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"

namespace pelvanto {
namespace {

using C = Configuracion;

/// The range of a slider, and the figures shown at its ends.
struct Escala {
  // In the units of the stored setting; these become the slider's limits.
  float minimo, maximo;
  // Used for the label alone, so changing them alters what the player reads and not what is
  // stored.
  float cifra_minima, cifra_maxima;
  const char* unidad;
};
// The middle of this slider reads 100%, whatever factor is stored there.
constexpr Escala kPotencia{C::factor_minimo_potencia_motor, C::factor_maximo_potencia_motor, 90, 110, "%"};
constexpr Escala kFrenoMotor{C::factor_minimo_freno_motor, C::factor_maximo_freno_motor, 50, 100, "%"};
constexpr Escala kMarchas{C::factor_minimo_relacion_marchas, C::factor_maximo_relacion_marchas, 1, 3, ""};
constexpr Escala kAltura{C::factor_minimo_altura_suspension, C::factor_maximo_altura_suspension, 30, 60, " mm"};
constexpr Escala kDureza{C::factor_minimo_dureza_suspension, C::factor_maximo_dureza_suspension, 0, 50, "%"};
constexpr Escala kAleronDelantero{C::factor_minimo_aleron_delantero, C::factor_maximo_aleron_delantero, 0, 50, "%"};
constexpr Escala kAleronTrasero{C::factor_minimo_aleron_trasero, C::factor_maximo_aleron_trasero, 0, 50, "%"};
constexpr Escala kFrenos{C::factor_minimo_frenos, C::factor_maximo_frenos, 1, 3, ""};

// One row of the table. Plain function pointers are enough because the lambdas that fill them
// capture nothing, which also lets the table be constexpr.
struct Ajuste {
  Escala escala;
  float (*leer)(int coche);
  void (*guardar)(float valor, int coche);
};

/// An integer setting is stored truncated.
template <auto Leer, auto Guardar>
constexpr Ajuste Guardado(Escala escala) {
  // The getter's return type chooses the cast on the way back: 2.7 returns as 2 to an integer
  // setting and stays 2.7 for a float one.
  return {escala, [](int coche) { return float(Leer(coche)); },
          [](float valor, int coche) { Guardar(decltype(Leer(coche))(valor), coche); }};
}

// The row number is also the index in mandos and the value of AjusteSimulacion, so the three
// orders must agree. Moving a row alone would tie a slider to another setting. Front and rear
// suspension share their scales.
constexpr Ajuste kAjustes[] = {
    Guardado<C::GetAjustesMotorSimulacionGuardado, C::SetAjustesMotorSimulacionGuardado>(kPotencia),
    Guardado<C::GetAjustesFrenoMotorGuardado, C::SetAjustesFrenoMotorGuardado>(kFrenoMotor),
    Guardado<C::GetAjustesRelacionMarchasGuardado, C::SetAjustesRelacionMarchasGuardado>(kMarchas),
    Guardado<C::GetAjustesAlturaSuspensionDelanteraGuardado, C::SetAjustesAlturaSuspensionDelanteraGuardado>(kAltura),
    Guardado<C::GetAjustesAlturaSuspensionTraseraGuardado, C::SetAjustesAlturaSuspensionTraseraGuardado>(kAltura),
    Guardado<C::GetAjustesDurezaSuspensionDelanteraGuardado, C::SetAjustesDurezaSuspensionDelanteraGuardado>(kDureza),
    Guardado<C::GetAjustesDurezaSuspensionTraseraGuardado, C::SetAjustesDurezaSuspensionTraseraGuardado>(kDureza),
    Guardado<C::GetAjustesAleronDelanteroGuardado, C::SetAjustesAleronDelanteroGuardado>(kAleronDelantero),
    Guardado<C::GetAjustesAleronTraseroGuardado, C::SetAjustesAleronTraseroGuardado>(kAleronTrasero),
    Guardado<C::GetAjustesFrenosSimulacionGuardado, C::SetAjustesFrenosSimulacionGuardado>(kFrenos),
};

}  // namespace

// Has to run before CargarAjustesCoche, so that the stored values meet sliders that already have
// their range.
void LogicaPanelAjustesCocheSimulacion::PrepararSliders() {
  for (int i = 0; i < kNumeroAjustes; ++i) {
    Slider& slider = *mandos[i].slider;
    slider.min = kAjustes[i].escala.minimo;
    slider.max = kAjustes[i].escala.maximo;
    // The index is captured by value, because the callback outlives the loop and each slider needs
    // its own.
    slider.on_change.Subscribe(this,
                               [this, i](float valor) { OnSliderSimulacionModificado(valor, AjusteSimulacion(i)); });
  }
}

void LogicaPanelAjustesCocheSimulacion::CargarAjustesCoche(int indice_coche) {
  Log::Info("{}", C::GetAjustesMotorSimulacionGuardado(indice_coche));
  for (int i = 0; i < kNumeroAjustes; ++i) {
    // Set without firing the callback, so the label is refreshed by the call below. That call
    // takes the value the slider now holds, which keeps the two in agreement.
    mandos[i].slider->SetValueSilently(kAjustes[i].leer(indice_coche));
    OnSliderSimulacionModificado(mandos[i].slider->value(), AjusteSimulacion(i));
  }
}

void LogicaPanelAjustesCocheSimulacion::OnSliderSimulacionModificado(float valor, AjusteSimulacion ajuste) {
  Label& texto = *mandos.at(int(ajuste)).texto_valor;
  const Escala& escala = kAjustes[int(ajuste)].escala;
  const float cifra =
      Herramientas::Remapear(valor, escala.minimo, escala.maximo, escala.cifra_minima, escala.cifra_maxima);
  // Rounded to a whole number, not cut off: a quarter of the way along the height slider is 30 +
  // 0.25 * 30 = 37.5, shown as 38 mm.
  texto.SetText(std::to_string(std::lrint(cifra)) + escala.unidad);
}

void LogicaPanelAjustesCocheSimulacion::GuardarAjustesCoche(int indice_coche) {
  for (int i = 0; i < kNumeroAjustes; ++i) kAjustes[i].guardar(mandos[i].slider->value(), indice_coche);
  // Comes after every slider is stored and before the lines below, which read the current values
  // in Configuracion and not the sliders.
  C::AsignacionValoresAjustesCocheSIMULACION(indice_coche);
  // In the menus there is no car to adjust, so saving ends here. On track, the suspension and the
  // gear ratios are passed on at once.
  if (!HayCocheEnPista()) return;
  Referencias::player->Get<ReferenciasPlayer>()->script_adherencia_player->ModificarSuspension(
      C::altura_suspension_delantera, C::altura_suspension_trasera, float(C::dureza_suspension_delantera),
      float(C::dureza_suspension_trasera));
  Referencias::script_coche_player->SetArrayReglajesMarchas(coche_seleccionado, C::relacion_marchas);
}

}  // namespace pelvanto
