#pragma once

#include <array>
#include <vector>

#include "platform/render/environment.hpp"
#include "platform/render/material.hpp"

namespace pelvanto {

class ControlLucesTraseras;

/// The weather of a session: its light and sky, the turns of cloud and rain, and the water on the track.
class ClimaCarrera : public Component {
 public:
  Handle<Object> gotas_lluvia;
  Handle<Object> particulas_lluvia;
  Handle<ControlLucesTraseras> script_luces_traseras;  ///< Optional.

  MaterialPtr material_pista_mojada;
  TexturePtr cubemap_pista_mojada;
  Color color_reflejo_pista_minimo, color_reflejo_pista_maximo;

  Color skyColor = Color::Hex(0xCFE8FF), equatorColor = Color::Hex(0x808080), groundColor = Color::Hex(0x5A5F66);
  float intensity = 1;  ///< Of the ambient light, 0..2.
  Color luz_color_12, luz_color_15, luz_color_18;

  Color color_niebla_lluvia, iluminacion_color_lluvia;
  float intensidad_luz_lluvia = 1, intensidad_luz_nublado = 1, intensidad_sombras_lluvia = 1;
  Color color_niebla_despejado, iluminacion_color_despejado;
  Color color_niebla_despejado_tarde, iluminacion_color_despejado_tarde;
  float intensidad_luz_despejado = 1, intensidad_sombras_despejado = 1;
  Color color_niebla_noche, iluminacion_color_noche;
  float intensidad_luz_noche = 1, intensidad_sombras_noche = 1;

  Sky skybox_lluvia, skybox_tarde, skybox_noche;
  std::vector<Sky> array_skybox_soleado{Sky{}};
  /// At night the sun stands in for the floodlights, and shines only where this says that they reach.
  TexturePtr mapa_luz_focos;
  bool desactivar_niebla = false;

  void ActivarEfectoGotasPantalla(bool activar);
  void OrientarLuzSegunHora(int hora);
  void EvaluarEstadoPista();
  void TransicionClima();
  void ComprobarAvisosRadioClima();
  Routine ActivarLucesIA(float t) { return CambiarLucesIA(t, true); }
  Routine DesactivarLucesIA(float t) { return CambiarLucesIA(t, false); }

 private:
  enum Aviso { kAvisoLluviaInminente, kAvisoLluvia2, kAvisoLluvia5, kAvisoLluvia10, kAvisos };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  void Iluminar();
  void AplicarAmbiente(const Sky& cielo, Color niebla, Color iluminacion, float intensidad, float sombras);
  void MostrarLluvia(bool lloviendo);
  void AvanzarFase();
  void ActualizarAguaPista();
  void MostrarPrevision();
  void MostrarEstadoPista();
  Routine CambiarLucesIA(float t, bool encender);
  Lighting& lighting() const;

  Handle<Light> luz_;
  int numero_vueltas_carrera_ = 0;
  float factor_agua_pista_ = 0;    // Points of wetness a second.
  float factor_secado_pista_ = 0;  // Likewise.
  Color color_actual_reflejo_pista_;
  float tiempo_actualizacion_ = 0;
  std::array<bool, kAvisos> avisos_dados_{};  // In this dry spell.
};

}  // namespace pelvanto
