/*
 * Holds the one car set-up in force for the whole program, together with the stored set-ups of
 * each car model. Values travel from the store to the fields through the Asignacion functions, and
 * the Establecer functions then read the fields. The Standard and Simulacion set-ups have separate
 * fields and keys, so changing one leaves the other as it was. The fields start at zero, which is
 * not a valid setting for several of them, so a set-up must be loaded before the simulation asks
 * for anything.
 */
#pragma once

#include <array>
#include <span>

#include "state/clave_guardada.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

/// A key that a slider sets. Its range is a hair wider than the slider's, whose ends are reached with rounding.
constexpr ClaveReal ClaveDeslizador(std::string_view patron, float predeterminado, float minimo, float maximo) {
  // A height slider of 0.03 to 0.06 gets the range 0.0299 to 0.0601, so an end value that is off
  // by a rounding error still falls inside. This helper stands outside the class because a
  // constexpr member function could not be called by the class's own static initialisers.
  constexpr float kHolgura = 1e-4f;
  return {patron, predeterminado, minimo - kHolgura, maximo + kHolgura};
}

/// The player's car set-up under both driving models: the values in force, the ones stored for each car model, and
/// what the simulation makes of them. A setter writes only the store; the set-up panels assign the fields themselves.
class Configuracion {
 public:
  // Also the number of entries in the wear table and in the brake table, which are indexed by
  // preset; all three must change together.
  static constexpr int kNumeroPresets = 3;

  // The Standard set-up in force: a preset 0..2 for each system.

  static inline int indice_ajustes_motor = 0;
  static inline int indice_ajustes_transmision = 0;
  static inline int indice_ajustes_suspension = 0;
  static inline int indice_ajustes_aerodinamica = 0;
  static inline int indice_ajustes_frenos = 0;

  /// The three effects that the panel shows for each preset.
  using TextosSet = std::array<std::array<const char*, 3>, kNumeroPresets>;
  // The outer index is the preset, so the default preset 1 shows "+1%", "-1%", "-1%". These are
  // display texts: the wear and brake figures are not derived from them, and editing one changes
  // only what is shown.
  static constexpr TextosSet array_set_motor{{{"-3%", "-3%", "-5%"}, {"+1%", "-1%", "-1%"}, {"+3%", "+2%", "+3%"}}};
  static constexpr TextosSet array_set_transmision{
      {{"-2%", "-2%", "-3%"}, {"+1%", "-1%", "-1%"}, {"+2%", "+2%", "+3%"}}};
  static constexpr TextosSet array_set_suspension{
      {{"-2%", "+1%", "-5%"}, {"-1%", "+2%", "-1%"}, {"+2%", "+2%", "+2%"}}};
  static constexpr TextosSet array_set_aerodinamica{
      {{"-3%", "+1%", "-1%"}, {"-1%", "+1%", "-2%"}, {"+3%", "-1%", "+2%"}}};
  static constexpr TextosSet array_set_frenos{{{"+1%", "+1%", "+1%"}, {"+2%", "+2%", "+2%"}, {"+3%", "+3%", "+3%"}}};

  // The Simulacion set-up in force, each value with its default and the range of its slider.

  static inline int potencia_motor = 0;
  static constexpr int potencia_motor_predeterminado = 1;
  // The value is used directly as an index into the wear table, so these limits have to stay
  // within its three entries.
  static constexpr int factor_minimo_potencia_motor = 0, factor_maximo_potencia_motor = 2;

  // Zero lies outside the slider's range and would give a divisor of 200, so this field must be
  // loaded or assigned before EstablecerFrenoMotor is called.
  static inline int freno_motor = 0;
  static constexpr int freno_motor_predeterminado = 100;
  // The limits lie evenly around 100, so subtracting a setting from 200 gives a divisor in the
  // same range, 50 to 150.
  static constexpr int factor_minimo_freno_motor = 50, factor_maximo_freno_motor = 150;

  static inline int relacion_marchas = 0;
  static constexpr int relacion_marchas_predeterminado = 1;
  // Like the engine setting, this one indexes the wear table as well.
  static constexpr int factor_minimo_relacion_marchas = 0, factor_maximo_relacion_marchas = 2;

  /// Suspension travel in metres.
  static inline float altura_suspension_delantera = 0, altura_suspension_trasera = 0;
  static constexpr float altura_suspension_predeterminado = 0.05f;
  // Both axles share these limits and the default, but each has its own field and key.
  static constexpr float factor_minimo_altura_suspension = 0.03f, factor_maximo_altura_suspension = 0.06f;

  /// Spring rate in newtons a metre.
  static inline int dureza_suspension_delantera = 0, dureza_suspension_trasera = 0;
  static constexpr int dureza_suspension_predeterminado = 70000;
  // The default is the middle of the range, 10000 away from either end.
  static constexpr int factor_minimo_dureza_suspension = 60000, factor_maximo_dureza_suspension = 80000;

  static inline float valor_ajuste_aleron_delantero = 0;
  static constexpr float valor_ajuste_aleron_delantero_predeterminado = 0.98f;
  // The default is also the minimum, so an untouched front wing can only be raised. Its value is
  // added to the rear wing's to choose the wear band.
  static constexpr float factor_minimo_aleron_delantero = 0.98f, factor_maximo_aleron_delantero = 1.0f;

  /// The default lies above the slider's range: only a car whose wing was never saved races with it.
  static inline float valor_ajuste_aleron_trasero = 0;
  // With the default front wing the sum is 1.94, which the inclusive limit in BandaAlerones still
  // places in the middle band.
  static constexpr float valor_ajuste_aleron_trasero_predeterminado = 0.96f;
  // With the front wing at 0.98 the sum reaches 1.93 at most, so the highest wear band needs the
  // front wing raised too.
  static constexpr float factor_minimo_aleron_trasero = 0.88f, factor_maximo_aleron_trasero = 0.95f;

  static inline int valor_ajuste_frenos = 0;
  static constexpr int valor_ajuste_frenos_predeterminado = 1;
  // Indexes the table of brake levels, so 0..2 becomes level 1..3.
  static constexpr int factor_minimo_frenos = 0, factor_maximo_frenos = 2;

  // Putting a car model's stored set-up in force.

  static void AsignacionValoresAjustesCocheSTANDARD(int indice_coche);
  // Overwrites all the Simulacion fields from the store. A value that a panel assigned to a field
  // without also calling its setter is lost here.
  static void AsignacionValoresAjustesCocheSIMULACION(int indice_coche);
  /// Both of them.
  static void AsignacionValoresAjustesCoche(int indice_coche);

  // What the simulation reads.

  /// Upshift speeds in km/h.
  static std::span<const int> EstablecerReglajesMarchas(int indice_coche, int indice_reglaje);
  /// The engine-braking divisor, 50..150: the smaller, the harder the car slows when it coasts.
  static int EstablecerFrenoMotor(int indice_conduccion_seleccionada);
  /// The brake level, 1..3.
  static int EstablecerFrenos(int indice_conduccion_seleccionada);
  /// The factor on tyre wear, 0.9..1.1.
  static float EstablecerModificadorCoeficienteDesgasteSegunAjustes(TipoCoche tipo_coche,
                                                                    int indice_conduccion_seleccionada);

  // The stored set-ups, by car model.

  static int GetAjustesMotorGuardado(int coche) { return kMotor.Leer(coche); }
  // Takes effect in the simulation only once the field is assigned or the set-up is loaded again.
  // The value comes first and the car second; both are integers, so the compiler does not notice
  // if they are swapped.
  static void SetAjustesMotorGuardado(int valor, int coche) { kMotor.Escribir(valor, coche); }
  static int GetAjustesTransmisionGuardado(int coche) { return kTransmision.Leer(coche); }
  static void SetAjustesTransmisionGuardado(int valor, int coche) { kTransmision.Escribir(valor, coche); }
  static int GetAjustesSuspensionGuardado(int coche) { return kSuspension.Leer(coche); }
  static void SetAjustesSuspensionGuardado(int valor, int coche) { kSuspension.Escribir(valor, coche); }
  static int GetAjustesAerodinamicaGuardado(int coche) { return kAerodinamica.Leer(coche); }
  static void SetAjustesAerodinamicaGuardado(int valor, int coche) { kAerodinamica.Escribir(valor, coche); }
  static int GetAjustesFrenosGuardado(int coche) { return kFrenos.Leer(coche); }
  static void SetAjustesFrenosGuardado(int valor, int coche) { kFrenos.Escribir(valor, coche); }
  // The Simulacion engine setting has a key of its own, so the same car can hold a different
  // engine preset for each driving model.
  static int GetAjustesMotorSimulacionGuardado(int coche) { return kMotorSimulacion.Leer(coche); }
  static void SetAjustesMotorSimulacionGuardado(int valor, int coche) { kMotorSimulacion.Escribir(valor, coche); }
  static int GetAjustesFrenoMotorGuardado(int coche) { return kFrenoMotor.Leer(coche); }
  static void SetAjustesFrenoMotorGuardado(int valor, int coche) { kFrenoMotor.Escribir(valor, coche); }
  static int GetAjustesRelacionMarchasGuardado(int coche) { return kRelacionMarchas.Leer(coche); }
  static void SetAjustesRelacionMarchasGuardado(int valor, int coche) { kRelacionMarchas.Escribir(valor, coche); }
  static float GetAjustesAlturaSuspensionDelanteraGuardado(int coche) { return kAlturaSuspensionDelantera.Leer(coche); }
  // Takes metres, as the field does, with no conversion on the way to the store.
  static void SetAjustesAlturaSuspensionDelanteraGuardado(float valor, int coche) {
    kAlturaSuspensionDelantera.Escribir(valor, coche);
  }
  static float GetAjustesAlturaSuspensionTraseraGuardado(int coche) { return kAlturaSuspensionTrasera.Leer(coche); }
  static void SetAjustesAlturaSuspensionTraseraGuardado(float valor, int coche) {
    kAlturaSuspensionTrasera.Escribir(valor, coche);
  }
  static int GetAjustesDurezaSuspensionDelanteraGuardado(int coche) { return kDurezaSuspensionDelantera.Leer(coche); }
  static void SetAjustesDurezaSuspensionDelanteraGuardado(int valor, int coche) {
    kDurezaSuspensionDelantera.Escribir(valor, coche);
  }
  static int GetAjustesDurezaSuspensionTraseraGuardado(int coche) { return kDurezaSuspensionTrasera.Leer(coche); }
  static void SetAjustesDurezaSuspensionTraseraGuardado(int valor, int coche) {
    kDurezaSuspensionTrasera.Escribir(valor, coche);
  }
  // A car with no stored value reads as 0.98, the slider's lower end.
  static float GetAjustesAleronDelanteroGuardado(int coche) { return kAleronDelantero.Leer(coche); }
  static void SetAjustesAleronDelanteroGuardado(float valor, int coche) { kAleronDelantero.Escribir(valor, coche); }
  static float GetAjustesAleronTraseroGuardado(int coche) { return kAleronTrasero.Leer(coche); }
  static void SetAjustesAleronTraseroGuardado(float valor, int coche) { kAleronTrasero.Escribir(valor, coche); }
  // Separate from GetAjustesFrenosGuardado; EstablecerFrenos chooses between the two loaded values
  // by driving model.
  static int GetAjustesFrenosSimulacionGuardado(int coche) { return kFrenosSimulacion.Leer(coche); }
  static void SetAjustesFrenosSimulacionGuardado(int valor, int coche) { kFrenosSimulacion.Escribir(valor, coche); }

 private:
  // Static initialisers see only the members declared above them, unlike method bodies, so the
  // defaults and limits must stay before these keys. The pattern is the stored name, with the car
  // model in the braces: changing it would cut the link to values already saved. The default
  // preset is 1 for each Standard system, so an untouched car has a wear factor of 1.
  static constexpr ClaveEntera kMotor = ClaveIndice("AjustesMotorCoche{}", kNumeroPresets, 1);
  static constexpr ClaveEntera kTransmision = ClaveIndice("AjustesTransmisionCoche{}", kNumeroPresets, 1);
  static constexpr ClaveEntera kSuspension = ClaveIndice("AjustesSuspensionCoche{}", kNumeroPresets, 1);
  static constexpr ClaveEntera kAerodinamica = ClaveIndice("AjustesAerodinamicaCoche{}", kNumeroPresets, 1);
  static constexpr ClaveEntera kFrenos = ClaveIndice("AjustesFrenosCoche{}", kNumeroPresets, 1);
  static constexpr ClaveEntera kMotorSimulacion =
      ClaveIndice("AjustesMotorSimulacionCoche{}", kNumeroPresets, potencia_motor_predeterminado);
  // Spelled out with its limits because its range starts at 50, whereas the preset keys count from
  // 0.
  static constexpr ClaveEntera kFrenoMotor{"AjustesFrenoMotorCoche{}", freno_motor_predeterminado,
                                           factor_minimo_freno_motor, factor_maximo_freno_motor};
  static constexpr ClaveEntera kRelacionMarchas =
      ClaveIndice("AjustesRelacionMarchasCoche{}", kNumeroPresets, relacion_marchas_predeterminado);
  // The front and rear keys differ only in their pattern. Two keys with the same pattern would
  // overwrite each other's value.
  static constexpr ClaveReal kAlturaSuspensionDelantera =
      ClaveDeslizador("AjustesAlturaSuspensionDelanteraCoche{}", altura_suspension_predeterminado,
                      factor_minimo_altura_suspension, factor_maximo_altura_suspension);
  static constexpr ClaveReal kAlturaSuspensionTrasera =
      ClaveDeslizador("AjustesAlturaSuspensionTraseraCoche{}", altura_suspension_predeterminado,
                      factor_minimo_altura_suspension, factor_maximo_altura_suspension);
  // Whole numbers reach the slider's ends exactly, so this range needs no added slack.
  static constexpr ClaveEntera kDurezaSuspensionDelantera{
      "AjustesDurezaSuspensionDelanteraCoche{}", dureza_suspension_predeterminado, factor_minimo_dureza_suspension,
      factor_maximo_dureza_suspension};
  static constexpr ClaveEntera kDurezaSuspensionTrasera{
      "AjustesDurezaSuspensionTraseraCoche{}", dureza_suspension_predeterminado, factor_minimo_dureza_suspension,
      factor_maximo_dureza_suspension};
  // The slack matters at the lower end, where the default itself lies: the range starts at 0.9799.
  static constexpr ClaveReal kAleronDelantero =
      ClaveDeslizador("AjustesAleronDelanteroCoche{}", valor_ajuste_aleron_delantero_predeterminado,
                      factor_minimo_aleron_delantero, factor_maximo_aleron_delantero);
  // The slack extends the upper limit only to 0.9501, so the default of 0.96 remains outside the
  // range.
  static constexpr ClaveReal kAleronTrasero =
      ClaveDeslizador("AjustesAleronTraseroCoche{}", valor_ajuste_aleron_trasero_predeterminado,
                      factor_minimo_aleron_trasero, factor_maximo_aleron_trasero);
  // Defaults to 1, which EstablecerFrenos turns into brake level 2, the same as the Standard
  // default.
  static constexpr ClaveEntera kFrenosSimulacion =
      ClaveIndice("AjustesFrenosSimulacionCoche{}", kNumeroPresets, valor_ajuste_frenos_predeterminado);
};

}  // namespace pelvanto
