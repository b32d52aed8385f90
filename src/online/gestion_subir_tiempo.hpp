#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

class Button;
class Label;

inline constexpr char kRutaTiempos[] = "/Ostrel3D/tiempos.php";

/// On the qualifying summary: offers to send the session's fastest lap to the records table.
class GestionSubirTiempo : public Component {
 public:
  /// Records are comparable because all are set in this model.
  static constexpr int kModeloRecords = 6;

  Handle<Button> boton_subir_tiempo;
  Handle<Object> panel_informacion_servidor;
  Handle<Label> texto_informacion_servidor;

  void BotonSubirTiempo();

 private:
  void OnCreate() override;
  Routine EnviarTiempoAlServidor(float tiempo, int circuito);

  int penalizaciones_ = 0;
};

}  // namespace pelvanto
