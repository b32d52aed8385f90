/*
 * Loads a car model's stored set-up into the shared static fields and turns those fields into
 * figures for the simulation. The Establecer functions that depend on the driving model read
 * either the Standard presets or the Simulacion values, so an Asignacion call for the right model
 * has to come first.
 */
#include "state/setup/configuracion.hpp"

#include "state/constantes.hpp"
#include "state/setup/reglajes_marchas.hpp"

namespace pelvanto {
namespace {

/// Each of four systems adds its share of tyre wear by preset; the middle presets add up to 1.
constexpr std::array array_modificador_desgaste_neumaticos{0.225f, 0.25f, 0.275f};
// Indexed by preset 0..2, which gives brake levels 1..3.
constexpr std::array array_valores_input_frenos{1, 2, 3};

constexpr int kDivisorFrenoMotorStandard = 100;
constexpr int kDivisorFrenoMotorBase = 200;
constexpr float kAleronesCargaBaja = 1.9f;
constexpr float kAleronesCargaMedia = 1.94f;

// Four presets of 0 give 0.9, four of 1 give 1.0 and four of 2 give 1.1. `at` throws for a preset
// outside 0..2.
float SumarDesgaste(std::initializer_list<int> presets) {
  float suma = 0;
  for (const int preset : presets) suma += array_modificador_desgaste_neumaticos.at(preset);
  return suma;
}

// Both limits are inclusive. Wings of 0.98 and 0.88 add up to 1.86, band 0; 0.98 and 0.94 make
// 1.92, band 1; 1.0 and 0.95 make 1.95, band 2.
int BandaAlerones(float suma) { return suma <= kAleronesCargaBaja ? 0 : suma <= kAleronesCargaMedia ? 1 : 2; }

}  // namespace

void Configuracion::AsignacionValoresAjustesCocheSTANDARD(int indice_coche) {
  indice_ajustes_motor = GetAjustesMotorGuardado(indice_coche);
  indice_ajustes_transmision = GetAjustesTransmisionGuardado(indice_coche);
  indice_ajustes_suspension = GetAjustesSuspensionGuardado(indice_coche);
  indice_ajustes_aerodinamica = GetAjustesAerodinamicaGuardado(indice_coche);
  indice_ajustes_frenos = GetAjustesFrenosGuardado(indice_coche);
}

void Configuracion::AsignacionValoresAjustesCocheSIMULACION(int indice_coche) {
  potencia_motor = GetAjustesMotorSimulacionGuardado(indice_coche);
  freno_motor = GetAjustesFrenoMotorGuardado(indice_coche);
  relacion_marchas = GetAjustesRelacionMarchasGuardado(indice_coche);
  altura_suspension_delantera = GetAjustesAlturaSuspensionDelanteraGuardado(indice_coche);
  altura_suspension_trasera = GetAjustesAlturaSuspensionTraseraGuardado(indice_coche);
  dureza_suspension_delantera = GetAjustesDurezaSuspensionDelanteraGuardado(indice_coche);
  dureza_suspension_trasera = GetAjustesDurezaSuspensionTraseraGuardado(indice_coche);
  valor_ajuste_aleron_delantero = GetAjustesAleronDelanteroGuardado(indice_coche);
  valor_ajuste_aleron_trasero = GetAjustesAleronTraseroGuardado(indice_coche);
  valor_ajuste_frenos = GetAjustesFrenosSimulacionGuardado(indice_coche);
}

void Configuracion::AsignacionValoresAjustesCoche(int indice_coche) {
  AsignacionValoresAjustesCocheSTANDARD(indice_coche);
  AsignacionValoresAjustesCocheSIMULACION(indice_coche);
}

std::span<const int> Configuracion::EstablecerReglajesMarchas(int indice_coche, int indice_reglaje) {
  return indice_coche == kModeloNascar ? ReglajesMarchasNascar::GetReglajesMarchas(indice_reglaje)
                                       : ReglajesMarchas::GetReglajesMarchas(indice_reglaje);
}

// The subtraction turns the slider round: a setting of 150 gives the divisor 50 and the strongest
// engine braking, while 50 gives 150. The default of 100 gives 100, the same as Standard.
int Configuracion::EstablecerFrenoMotor(int indice_conduccion_seleccionada) {
  return indice_conduccion_seleccionada == kConduccionSimulacion ? kDivisorFrenoMotorBase - freno_motor
                                                                 : kDivisorFrenoMotorStandard;
}

int Configuracion::EstablecerFrenos(int indice_conduccion_seleccionada) {
  const bool simulacion = indice_conduccion_seleccionada == kConduccionSimulacion;
  return array_valores_input_frenos.at(simulacion ? valor_ajuste_frenos : indice_ajustes_frenos);
}

float Configuracion::EstablecerModificadorCoeficienteDesgasteSegunAjustes(TipoCoche tipo_coche,
                                                                          int indice_conduccion_seleccionada) {
  // In Standard driving the computer cars wear their tyres by the player's set-up too.
  if (indice_conduccion_seleccionada == kConduccionStandard) {
    return SumarDesgaste(
        {indice_ajustes_motor, indice_ajustes_transmision, indice_ajustes_suspension, indice_ajustes_aerodinamica});
  }
  // Middle presets add up to 1, so the player's set-up does not affect the other cars here.
  if (tipo_coche != TipoCoche::player) return SumarDesgaste({1, 1, 1, 1});
  // Suspension counts at a fixed 0.275, whatever its height and stiffness.
  constexpr int kPresetSuspension = 2;
  const int alerones = BandaAlerones(valor_ajuste_aleron_delantero + valor_ajuste_aleron_trasero);
  // With engine, gears and wings all at 1 the factor is 0.75 + 0.275 = 1.025. Brakes have no share
  // under either driving model.
  return SumarDesgaste({potencia_motor, relacion_marchas, alerones, kPresetSuspension});
}

}  // namespace pelvanto
