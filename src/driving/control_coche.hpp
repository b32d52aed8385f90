#pragma once

#include <span>

#include "platform/core/math.hpp"
#include "platform/core/time.hpp"

namespace pelvanto {

class Adherencia;
class Body;
class Piloto;

inline constexpr float kMsAKmH = 3.6f;

/// What the player's controller and the computer driver share: the car's motion, its drive and its lap clock.
///
/// There is no torque limit and no brake: the wheels push as hard as they grip, and linear damping does the rest.
class ControlCoche {
 public:
  Piloto* piloto = nullptr;

  float velocidad_rigidbody = 0;         ///< m/s
  float velocidad_rigidbody_km_h = 0;    ///< As of the last choice of gear.
  Vec3 velocidad_rigidbody_vectorial{};  ///< m/s in the car's own axes.
  float distancia_recorrida = 0;         ///< m
  int marcha_actual = 0;                 ///< From 0.
  float input_giro = 0;                  ///< -1 left .. 1 right
  float empuje = 0;                      ///< N m on each wheel at the next physics step.
  int engine_torque = 0;                 ///< N m
  int divisor_drag_base = 0;             ///< See DragCoche.
  int divisor_drag_resultante = 0;

  float tiempo_crono = 0;   ///< s into the lap
  float tiempo_sector = 0;  ///< s into the sector
  int contador_vuelta = 1;  ///< The checkpoint count that it expects next.
  int lap = 1;

  float GetVelocidadRigidbody() const { return velocidad_rigidbody; }
  float GetVelocidadRigidbody_KmH() const { return velocidad_rigidbody_km_h; }
  const Vec3& GetVelocidadRigidbodyVectorial() const { return velocidad_rigidbody_vectorial; }
  float GetDistanciaRecorrida() const { return distancia_recorrida; }
  void SetDivisorDragBase(int divisor) { divisor_drag_base = divisor; }

 protected:
  /// s between two updates of the drag divisor.
  static constexpr float kPeriodoDivisorDrag = 0.5f;
  static constexpr float kEmpujeFrenada = -1000;
  static constexpr float kDragPitlane = 0.25f;

  ~ControlCoche() = default;

  void MedirMovimiento(const Body& rigidbody);
  /// Refreshes the speed in km/h and returns its gear, given the speeds at which the car changes up.
  int ElegirMarcha(std::span<const int> reglajes);
  float DragPorVelocidad() const { return velocidad_rigidbody / float(divisor_drag_resultante); }
  static void AplicarDrag(Body& rigidbody, float drag, bool destrozado);
  void AplicarEmpuje(const Adherencia& adherencia) const;

  /// Runs the clocks. True in the frame in which it takes account of a checkpoint.
  bool Cronometrar();
  /// `tiempo_sector` holds its time.
  virtual void ActualizarDatosSector(int sector) = 0;
  /// `tiempo_crono` holds its time, and `lap` is already the next.
  virtual void VueltaCompletada() = 0;
  /// True when the sector clock beats the driver's best, which it then replaces.
  bool MejorarTiempoSector(int sector);
};

}  // namespace pelvanto
