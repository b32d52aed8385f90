#pragma once

#include "driving/componente_coche_local.hpp"

namespace pelvanto {

class ReferenciasPlayer;

/// The engine's revs, for the HUD and the sound: they have no effect on the driving.
class RPM : public ComponenteCocheLocal {
 public:
  float rpm = 0;

  float GetRpm() const { return rpm; }

 private:
  void Iniciar() override;
  void OnFrame() override;
  bool Patinando() const;

  Handle<ReferenciasPlayer> referencias_;
};

}  // namespace pelvanto
