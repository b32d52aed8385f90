#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class CamaraCabina;
class Camera;
class CarSmoothFollow;
class ControlCamaraAcelerometro;
class LogicaBoton;

/// Switches between the race views, and shows the rear view while the mirror button is held.
class CambioCamara : public Component {
 public:
  static constexpr int kPrimeraVistaCabina = 2;

  Handle<LogicaBoton> script_boton_retrovisor;

  /// The view: 0 and 1 follow the car, 2 to 4 ride on it. The stock car has only 0 to 2.
  int estado_camara = kPrimeraVistaCabina;

  // Found by name when it is created.
  Handle<Object> camara_cabina, camara_exterior, camara_retrovisor, camara_intro, objeto_camara_retrovisor;
  Handle<Camera> componente_camara_cabina, componente_camara_exterior;
  Handle<ControlCamaraAcelerometro> script_control_camara_acelerometro;

  bool EnCabina() const { return estado_camara >= kPrimeraVistaCabina; }
  /// The camera of the current view.
  Camera& CamaraActual() const { return EnCabina() ? *componente_camara_cabina : *componente_camara_exterior; }

  void BotonCambiarSiguienteVistaCamara();
  void ActivarCamaraIntro();
  void FinalizarCamaraIntro();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

  void InicializarCamaraPlayer(Object* player);
  void ObtenerVolantePlayer(const Object& player);
  void AplicarCamaraActual();
  void MostrarSolo(Object& camara);

  Handle<CarSmoothFollow> script_camara_exterior_;
  Handle<CamaraCabina> script_camara_cabina_;
  Handle<Object> volante_monoplaza_player_;
  bool camara_inicializada_ = false;
};

}  // namespace pelvanto
