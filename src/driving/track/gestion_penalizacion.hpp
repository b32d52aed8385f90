#pragma once

#include <string>

#include "platform/scene/component.hpp"

namespace pelvanto {

/// What the player's track-limit infringements cost: the lap in practice and qualifying, seconds in a race.
class GestionPenalizacion : public Component {
 public:
  bool invalidar_vuelta = false;
  int limites_de_pista_superados = 0;

  bool GetInvalidarVuelta() const { return invalidar_vuelta; }
  int GetLimitesPistaSuperados() const { return limites_de_pista_superados; }
  /// A new lap begins with a clean sheet.
  void ResetearInvalidarVuelta();

  /// The option is on and the circuit is no oval.
  static bool EnVigor();
  static int SegundosPenalizacion(int infracciones);
  /// "2", or "3 (+5s)" when the count has just cost time.
  static std::string CrearMensajeLimitePista(int numero);

 private:
  void OnStart() override;
  void OnFrame() override;
};

}  // namespace pelvanto
