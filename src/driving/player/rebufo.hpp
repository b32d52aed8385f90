#pragma once

#include "driving/componente_coche_local.hpp"

namespace pelvanto {

class ReferenciasPlayer;

/// The slipstream: on from when a computer car is in the trigger ahead at speed until one leaves it.
class Rebufo : public ComponenteCocheLocal {
 public:
  bool aplicar_rebufo = false;

  bool GetAplicarRebufo() const { return aplicar_rebufo; }

 private:
  void Iniciar() override;
  void OnTriggerStay(Collider& otro) override;
  void OnTriggerExit(Collider& otro) override;
  bool EsRival(const Collider& otro) const;

  Handle<ReferenciasPlayer> referencias_;
};

}  // namespace pelvanto
