#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.hpp"

namespace pelvanto {

class AudioSource;

inline constexpr char kTagSonidoGente[] = "SonidoGente";

/// The sounds of a circuit: the grid before the start, the crowd, and which of its voices the player's engine has.
class GestionSonidosEscena : public Component {
 public:
  Handle<AudioSource> audio_parrilla_salida;

  void IniciarSonidosEscena(const Object& player);
  /// 0 to 2.
  void SetSonidoMotor(int indice);
  // At lights out.
  void DesactivarSonidoParrillaSalida();
  void ActivarSonidosEscena();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  Handle<Object> sonidos_player_;
  std::array<Handle<AudioSource>, 3> audiosources_motores_player_;
  std::vector<Handle<AudioSource>> audiosources_sonidos_gente_;
};

}  // namespace pelvanto
