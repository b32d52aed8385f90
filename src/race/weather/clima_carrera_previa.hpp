#pragma once

#include <array>

#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "race/weather/prevision_tiempo.hpp"

namespace pelvanto {

/// Decides a session's hour, weather and track temperature when it is created, and shows them where it has been given
/// labels and images.
class ClimaCarreraPrevia : public Component {
 public:
  static constexpr int kClimaDespejado = 1, kClimaLluvia = 2, kClimaLluviaIntensa = 3;

  Handle<Label> guitext_temperatura_pista;
  Handle<Label> guitext_tiempo_previsto;
  Handle<Image> hud_tiempo_actual;
  Handle<Image> hud_tiempo_previsto;
  std::array<TexturePtr, PrevisionTiempo::kIconos> array_texturas_tiempo_meteorologico;

  /// From the saved options, or at random where they say so.
  void Decidir();
  void EstablecerClimaCarrera(int indice_clima, bool forzar_lluvia_inicio);
  void ActualizarHUDPrevisionTiempoCarrera(Clima clima, bool noche, bool lloviendo, float tiempo_actual_clima);
  void ActualizarHUDTemperaturaPista(int temperatura_pista);

 private:
  void OnCreate() override { Decidir(); }
  static int SortearClima();
};

}  // namespace pelvanto
