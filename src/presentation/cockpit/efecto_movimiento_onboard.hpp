#pragma once

#include "presentation/cockpit/componente_cabina.hpp"

namespace pelvanto {

/// In the cockpit views: leans and shakes the helmet, shakes the wheel, and turns the camera into the corners. Angles
/// are degrees, and each smoothing is a rate a second.
class EfectoMovimientoOnboard : public ComponenteCabina {
 public:
  /// Degrees that the wheel shakes by about its column at most.
  static constexpr float kVibracionMaximaVolante = 1.5f;
  /// Degrees about x and z: the helmet leans by at most the first and the second more while idling, and shakes by at
  /// most the third about its own centre.
  static inline const Vec3 kInclinacionMaximaCasco{2, 0, 20}, kVaivenCasco{0.5f, 0, 0.5f},
      kVibracionMaximaCasco{0.2f, 0, 0.8f};

  Handle<Object> casco, casco_hijo;  ///< The first leans and the second vibrates.
  Handle<Object> volante;
  Handle<Object> objetivo_camara_cabina;

  float intervalo_cambio_vibracion_casco = 0.07f;  ///< s
  float amplitud_vibracion_casco_x = kVibracionMaximaCasco.x, amplitud_vibracion_casco_z = kVibracionMaximaCasco.z;
  float suavizado_vibracion_casco = 14;
  float intervalo_cambio_vibracion_volante = 0.04f;  ///< s
  float amplitud_vibracion_volante_z = kVibracionMaximaVolante;
  float suavizado_vibracion_volante = 20;

  float inclinacion_max_casco_z = kInclinacionMaximaCasco.z, velocidad_suavizado_casco_z = 6;
  float inclinacion_max_casco_x = kInclinacionMaximaCasco.x, velocidad_suavizado_casco_x = 6;
  float frecuencia_idle_casco_x = 1.8f, frecuencia_idle_casco_z = 1.3f;  ///< rad/s
  float amplitud_idle_casco_x = kVaivenCasco.x, amplitud_idle_casco_z = kVaivenCasco.z;
  float velocidad_suavizado_idle_casco = 20;

  float multiplicador_objetivo_camara_y = 3;
  float tiempo_suavizado_objetivo_camara_y = 0.2f;  ///< s
  float velocidad_maxima_objetivo_camara_y = 15;
  float umbral_giro_objetivo_camara = 0.05f;
  bool activar_efecto_camara_cockpit = false;

 private:
  /// Euler angles that chase a goal which is drawn afresh every so often.
  struct Vibracion {
    Vec3 actual{}, objetivo{};
    float tiempo_cambio = 0;

    void Agitar(float intervalo, const Vec3& amplitud, float suavizado);
    void Calmar(float suavizado);
  };

  void Iniciar() override;
  void OnFrame() override;
  void MoverEnMarcha();
  void MoverEnReposo();
  void GirarCamara(float objetivo);

  Vibracion vibracion_casco_, vibracion_volante_;
  float inclinacion_actual_casco_x_ = 0, inclinacion_actual_casco_z_ = 0;
  float rotacion_actual_objetivo_camara_y_ = 0, velocidad_actual_objetivo_camara_y_ = 0;
  Quat reposo_camara_{};  // It looks a little down.
};

}  // namespace pelvanto
