#pragma once

#include <array>

#include "platform/scene/component.hpp"

namespace pelvanto {

class Camera;

/// A camera rig that follows a point of the player's car. It binds whenever it is enabled, and as soon as there is a
/// car.
class SeguidorCoche : public Component {
 protected:
  virtual void Vincular(Object& player) = 0;

  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
};

/// Trails the car, swinging round after it and dropping back with speed.
class CarSmoothFollow : public SeguidorCoche {
 public:
  float distancia = 4.5f;                  ///< m behind the target
  float altura = 0.6f;                     ///< m above it
  float suavizado_altura = 14;             ///< Per second.
  float suavizado_rotacion = 0.12f;        ///< s
  float suavizado_distancia = 0.4f;        ///< s
  float multiplicador_distancia = 0.008f;  ///< m more for each m/s

 private:
  void Vincular(Object& player) override;
  void OnLateFrame() override;

  Handle<Object> objetivo_;
  float distancia_actual_ = 0;
  float velocidad_rotacion_ = 0;
  float velocidad_distancia_ = 0;
};

/// Rides on one of the car's three cockpit points.
class CamaraCabina : public SeguidorCoche {
 public:
  Handle<Camera> camara;

  /// 0..2; anything else is ignored.
  void CambiarPosicion(int n);
  void ModificarNear(float n);

 private:
  void Vincular(Object& player) override;
  void OnLateFrame() override;

  std::array<Handle<Object>, 3> array_objetivos_;
  Handle<Object> objetivo_actual_;
  Handle<Object> player_actual_;
};

/// Rides on the car's rear-view point.
class CamaraRetrovisor : public SeguidorCoche {
 private:
  void Vincular(Object& player) override;
  void OnLateFrame() override;

  Handle<Object> objetivo_;
};

}  // namespace pelvanto
