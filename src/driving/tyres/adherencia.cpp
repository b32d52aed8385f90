/*
 * Sets the friction and suspension of a car's four wheel colliders. Iniciar picks the arcade or
 * the simulation curves and writes them to the wheels; from then on
 * EstablecerParametrosWheelColliders rescales their stiffness from a grip factor, which Neumaticos
 * passes in frame by frame. The player's car and the others take separate paths from there. Both
 * paths start from the stiffness in configuracion_actual_, not from what the wheel holds, so
 * successive factors do not pile up.
 */
#include "driving/tyres/adherencia.hpp"

#include "driving/interfaz_informacion_coche.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"

namespace pelvanto {
namespace {

constexpr float modificador_agarre_frontal_salida_ia = 1.1f;
constexpr float kAgarreFrontalExtremoIA = 1.05f;
constexpr int kDificultadExtrema = 3;
constexpr float plus_agarre_frontal_ers_player = 0.1f;
constexpr float kAgarreTraseroGastado = 0.6f;
constexpr float kDerrapeSimulacion = 0.25f;

/// Stiffness lost in simulation driving, by TipoNeumatico.
constexpr std::array agarre_base_tipo_neumaticos_simulacion{0.0f, 0.02f, 0.04f, 0.06f, 0.06f, 0.0f};

bool EsSimulacion() { return Referencias::conduccion_seleccionada == kConduccionSimulacion; }

// 1.1 until the start script lets the race parameters apply. After that it is 1.05 at difficulty 3
// or above in arcade driving off the ovals, and 1 otherwise.
float ModificadorAgarreFrontalIA() {
  if (!Referencias::script_gestionar_salida->GetAjustarParametrosCarreraIA())
    return modificador_agarre_frontal_salida_ia;
  const bool extremo = Referencias::nivel_dificultad_seleccionada >= kDificultadExtrema;
  return extremo && !EsSimulacion() && !VariablesGlobales::es_circuito_nascar ? kAgarreFrontalExtremoIA : 1;
}

}  // namespace

void Adherencia::Iniciar() {
  info_coche_ = Get<InterfazInformacionCoche>();
  configuracion_actual_ = EsSimulacion() ? configuracion_conduccion_simulacion : configuracion_conduccion_arcade;
  ParametrosInicialesWheelColliders();
  // Arcade driving stops here and keeps the default skid threshold and the same suspension travel
  // on all four wheels.
  if (!EsSimulacion()) return;

  sideways_slip_minimo_derrape = kDerrapeSimulacion;
  // This must follow ParametrosInicialesWheelColliders, which writes altura_suspension to the
  // wheels and would undo the player's setup.
  if (info_coche_->GetTipoCoche() == TipoCoche::player) {
    ModificarSuspension(Configuracion::altura_suspension_delantera, Configuracion::altura_suspension_trasera,
                        float(Configuracion::dureza_suspension_delantera),
                        float(Configuracion::dureza_suspension_trasera));
  }
}

// Copies the whole curves. Later updates change nothing in them but the stiffness.
void Adherencia::ParametrosInicialesWheelColliders() {
  for (WheelCollider* rueda : array_wheel_colliders) {
    rueda->forward_friction = configuracion_actual_.forward_friction;
    rueda->sideways_friction = configuracion_actual_.sideways_friction;
    rueda->suspension_distance = altura_suspension;
  }
}

void Adherencia::ModificarSuspension(float altura_delantera, float altura_trasera, float dureza_delantera,
                                     float dureza_trasera) {
  for (int i = 0; i < kNumeroRuedas; ++i) {
    array_wheel_colliders[i]->suspension_distance = EsDelantera(i) ? altura_delantera : altura_trasera;
    array_wheel_colliders[i]->suspension.spring = EsDelantera(i) ? dureza_delantera : dureza_trasera;
  }
}

void Adherencia::EstablecerParametrosWheelColliders(float modificador_agarre, TipoCoche tipo_coche) {
  if (tipo_coche == TipoCoche::player) {
    ActualizarCurvaDefriccionPlayer(modificador_agarre);
  } else {
    ActualizarCurvaDefriccionIA(modificador_agarre);
  }
}

float Adherencia::PerdidaPorCompuesto() const {
  // The table is indexed by the enum's value, and at() throws if a compound has no entry.
  return EsSimulacion() ? agarre_base_tipo_neumaticos_simulacion.at(int(info_coche_->GetNeumaticoMontado())) : 0;
}

void Adherencia::ActualizarCurvaDefriccionPlayer(float modificador_agarre) {
  // "Frontal" is the rolling direction, not the front axle: the value goes to all four wheels.
  float frontal = configuracion_actual_.forward_friction.stiffness * modificador_agarre;
  // The ERS bonus is added after scaling, so worn tyres do not shrink it: stiffness 1 at factor
  // 0.8 gives 0.8 + 0.1 = 0.9. A factor of 0 gets no bonus, or the car would keep some forward
  // grip during an impact.
  if (info_coche_->GetERSActivado() && modificador_agarre != 0) frontal += plus_agarre_frontal_ers_player;
  const float lateral = configuracion_actual_.sideways_friction.stiffness * modificador_agarre;
  for (int i = 0; i < kNumeroRuedas; ++i) {
    array_wheel_colliders[i]->forward_friction.stiffness = frontal;
    array_wheel_colliders[i]->sideways_friction.stiffness = AgarreLateralPlayer(i, lateral);
  }
}

float Adherencia::AgarreLateralPlayer(int rueda, float agarre_lateral) const {
  // Worn-out rear tyres return early, so neither the wing nor the compound counts for them.
  if (!EsDelantera(rueda) && info_coche_->GetEstadoNeumaticos() <= 0) return agarre_lateral * kAgarreTraseroGastado;
  // The wings count only in simulation with the throttle applied; the rear one also depends on
  // speed. Off the throttle, a lateral value of 0.9 on the compound with index 2 gives 0.9 - 0.04
  // = 0.86.
  if (EsSimulacion() && info_coche_->GetInputMotor() > 0) {
    agarre_lateral *= EsDelantera(rueda)
                          ? Configuracion::valor_ajuste_aleron_delantero
                          : VariablesGlobalesCoches::DownForce(info_coche_->GetVelocidadKM_H(),
                                                               Configuracion::valor_ajuste_aleron_trasero);
  }
  return agarre_lateral - PerdidaPorCompuesto();
}

void Adherencia::ActualizarCurvaDefriccionIA(float modificador_agarre) {
  const float modificador_frontal = ModificadorAgarreFrontalIA();
  // The wheels are left alone while both factors stay the same. The stored values begin at 0 and
  // the frontal factor is at least 1, so the first call gets through.
  if (modificador_agarre == modificador_agarre_actual_ && modificador_frontal == modificador_agarre_frontal_actual_)
    return;
  modificador_agarre_actual_ = modificador_agarre;
  modificador_agarre_frontal_actual_ = modificador_frontal;

  const float frontal = modificador_frontal * configuracion_actual_.forward_friction.stiffness * modificador_agarre;
  for (WheelCollider* rueda : array_wheel_colliders) {
    rueda->forward_friction.stiffness = frontal - PerdidaPorCompuesto();
    rueda->sideways_friction.stiffness = configuracion_actual_.sideways_friction.stiffness * modificador_agarre;
  }
}

}  // namespace pelvanto
