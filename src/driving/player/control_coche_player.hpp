#pragma once

#include <array>
#include <span>

#include "driving/componente_coche_local.hpp"
#include "driving/control_coche.hpp"
#include "platform/core/color.hpp"
#include "state/corrutina.hpp"

namespace pelvanto {

class GiroImagenVolante;
class LogicaBoton;
class ReferenciasPlayer;
class Waypoint;
class WheelCollider;

/// Drives the player's car: reads the controls, applies the assists, changes gear and times the laps.
class ControlCochePlayer : public ComponenteCocheLocal, public ControlCoche {
 public:
  // The boost button's tint.
  Color color_ERS_activado = kWhite;
  Color color_ERS_desactivado = kWhite;

  int control_seleccionado = 0;      ///< An EsquemaControl.
  float sensibilidad_controles = 2;  ///< Steering input gained in a second.
  int coche_seleccionado = 0;
  int mejoras = 0;  ///< The sum of the model's upgrade levels.

  int input_motor = 0;          ///< 1 accelerate, -1 brake or reverse
  float input_giro_maximo = 0;  ///< The limit of input_giro at this speed, signed by the side steered.
  bool boton_derecha_pulsado = false;
  bool boton_izquierda_pulsado = false;
  bool boton_acelerador_pulsado = false;  ///< On the keyboard only.
  bool boton_freno_pulsado = false;       ///< On the keyboard only.
  bool boton_ERS_activado = false;
  bool pit_stop = false;

  bool asistencia_direccion = false;
  bool asistencia_frenado = false;
  bool frenada_asistida = false;  ///< The assist is braking this frame.
  Handle<Waypoint> waypoint_activo;

  float GetInputMotor() const { return float(input_motor); }
  int GetMejorasCoche() const { return mejoras; }
  void SetPitStop(bool valor) { pit_stop = valor; }
  /// Reads the two assist options again.
  void ActualizarAsistenciasConduccion();

  void SetArrayReglajesMarchas(int indice_coche, int indice_reglajes);
  bool EsUltimaMarcha(int marcha) const { return marcha >= int(array_reglajes_marchas_.size()); }
  /// The speed in km/h at which it changes up from `marcha`, which is not the last.
  int GetReglajeMarcha(int marcha) const { return array_reglajes_marchas_[marcha]; }

  bool GetBotonERSActivado() const { return boton_ERS_activado; }
  void EstablecerBotonERSActivo(bool activo);
  void BotonERS() { EstablecerBotonERSActivo(!boton_ERS_activado); }

  bool EstaEnPitlane() const;
  /// The front wheels' angle as a share of full lock, -1..1.
  float GetGiroDireccionRealNormalizado() const;

 private:
  struct Botones {
    Handle<LogicaBoton> primero;  // Wins when both are held.
    Handle<LogicaBoton> segundo;

    /// 1, -1, or 0 when neither is held.
    int Leer() const;
  };

  // control_coche_player.cpp
  void Iniciar() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void EstablecerMejorasCoche(int coche);
  void ActualizarDivisorDrag();
  void CambioDeMarchas();
  void EstablecerDrag();
  void CalcularEmpuje();
  void RecargarERS();
  void SistemaMantenerDireccion();
  bool Frenando() const;
  float AnguloGiroMaximo() const;
  void GirarRuedas(float angulo);

  // control_coche_player_mandos.cpp
  void TomarControles();
  void LeerControles();
  void ControlBotonesPC();
  void ControlBotonesTouch();
  void ControlAcelerometroTouch(const Botones& pedales);
  void ControlVolanteJoystickTouch();
  bool GiroGradual(int direccion);
  float EntradaAcelerometro();
  float LimiteGiro() const;
  void CorregirDireccionLevemente();

  // control_coche_player_asistencias.cpp
  bool AsistenciasDisponibles() const;
  void ActualizarWaypointPlayer();
  void GestionarAsistenciaFrenado();
  void GestionarAsistenciaDireccion();
  void SeguirEntradaBoxes(Waypoint& pasado);
  bool ApartaDeBoxes(float rumbo) const;

  // control_coche_player_tiempos.cpp
  void ObtenerTiemposSectoresIAEnClasificacion();
  void CalcularTiempoVuelta();
  void ActualizarDatosSector(int sector) override;
  void VueltaCompletada() override;
  bool EsRecordSector(int sector) const;

  Handle<ReferenciasPlayer> referencias_;
  Handle<WheelCollider> rueda_delantera_izquierda_, rueda_delantera_derecha_;
  Corrutina tiempo_ejecucion_bloque_codigo_;

  std::span<const int> array_reglajes_marchas_;
  bool reduciendo_ = false;  // It has just changed down.
  float tiempo_recarga_reduccion_acelerando_ = 0;

  Botones pedales_, pedales_acelerometro_1_, botones_giro_, botones_volante_;
  Handle<GiroImagenVolante> script_volante_ui_;
  int direccion_actual_ = 0;  // The side last steered: -1 left, 1 right.
  float giro_actual_ = 0;     // The angle held before the steering was released.
  float retardo_detener_enderezar_direccion_ = 0;
  float factor_asistencia_actual_ = 1;
  Handle<Waypoint> entrada_boxes_;  // The pit-lane entry last passed, while the lane can still be taken.
  float lado_boxes_ = 0;            // 1 when the lane leaves to the right, -1 to the left.

  std::array<float, 3> array_mejores_tiempos_sector_ia_clasificacion_{};
};

}  // namespace pelvanto
