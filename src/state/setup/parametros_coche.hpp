#pragma once

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// A car's steering and mass figures, set by its template.
class ParametrosCoche : public Component {
 public:
  /// Full lock in degrees, before the set-up adjusts it.
  int angulo_giro = 0;
  /// Metres a second from which the steering input is reduced.
  int velocidad_comienzo_reduccion_giro = 0;
  /// Divides the steering angle while the assist straightens the wheels.
  float divisor_enderezar_direccion = 1;
  /// Metres, in the car's own axes.
  Vec3 centro_de_masa{};

  int GetAnguloGiro() const { return angulo_giro; }
  int GetVelocidadComienzoReduccionGiro() const { return velocidad_comienzo_reduccion_giro; }
  float GetDivisorEnderezarDireccion() const { return divisor_enderezar_direccion; }
  const Vec3& GetCentroMasa() const { return centro_de_masa; }

  /// The ratio of a 0-based gear on the car model being raced.
  float GetGearRatio(int marcha) const;
};

}  // namespace pelvanto
