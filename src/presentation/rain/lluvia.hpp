#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// Keeps the rain round the player's car, leans it into the car's speed and adds the downpour in heavy weather.
class Lluvia : public Component {
 public:
  Handle<Object> grupo_particulas;
  Handle<Object> lluvia_intensa;
  float inclinacion_maxima = 25;  ///< Degrees.
  float velocidad_maxima = 20;    ///< m/s at which it leans that far.
  /// Seconds into a spell of rain that the downpour starts, and before its end that it stops.
  float tiempo_espera_lluvia_intensa = 10;
  float anticipacion_apagado = 10;

  void ActivarGrupoParticulasLluvia(bool activar);
  static void ActualizarInclinacionLluvia(Object& particulas, const Vec3& velocidad, float velocidad_plena,
                                          float inclinacion_plena);

 private:
  void OnStart() override;
  void OnFrame() override;
  void SeguirCoche();
  void ActualizarLluviaIntensa();
  Routine ActivarLluviaIntensaConTransicion(float espera);
  void DesactivarPadre();

  Vec3 ultima_posicion_{};
  bool lluviaTransicionando_ = false;
  bool padreActivoPreviamente_ = false;
  RoutineId apagado_ = 0;
};

/// On a tunnel's trigger: hides the rain while the player's car is inside.
class Tunel : public Component {
  void OnStart() override;
  void OnTriggerEnter(Collider& otro) override;
  void OnTriggerExit(Collider& otro) override;

  Handle<Object> lluvia_;
};

}  // namespace pelvanto
