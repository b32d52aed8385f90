#pragma once

#include "driving/contacts/limitador_giro.hpp"

namespace pelvanto {

class ReferenciasIA;

/// The contacts of a computer car: notes a hard hit by the player, and eases the car out of wheel-to-wheel rubbing.
class ColisionadorIA : public Component {
 public:
  Handle<ReferenciasIA> referencias;

  bool impacto_con_player = false;  ///< It has no grip meanwhile.
  bool impacto_critico = false;     ///< Wrecked: the impact never wears off.

  bool GetImpactoConPlayer() const { return impacto_con_player; }
  void SetImpactoCritico() { impacto_critico = true; }

 private:
  void OnFrame() override;
  void OnContactBegin(const Contact& contacto) override;
  void OnContactStay(const Contact& contacto) override;

  LimitadorGiro limitador_{0.7f};
  Corrutina corrutina_reestablecer_impactando_;
};

}  // namespace pelvanto
