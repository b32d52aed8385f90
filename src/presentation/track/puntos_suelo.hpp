#pragma once

// Points that drop onto the ground when they are created. Where there is none they stay as they are.

#include "platform/physics/physics.hpp"

namespace pelvanto {

/// One point of a wall line.
class ConexionPuntoMuro : public Component {
 public:
  /// The layer of the ground beside the road.
  static constexpr int kCapaTerreno = 3;

  Handle<ConexionPuntoMuro> next;
  bool ajustar_a_terreno = false;

  void SetNext(ConexionPuntoMuro* punto) { next = punto; }
  void AjustarATerreno();

 private:
  void OnCreate() override;
};

class PosicionAlturaPuntoSuperficie : public Component {
 public:
  LayerMask layerMask = kAllLayers;
  float ajuste_altura = 0;  ///< m above the ground

  void AjustarASuperficie();

 private:
  void OnCreate() override { AjustarASuperficie(); }
};

/// Takes the marker sphere off a waypoint that was placed by hand.
class EliminarEsferaWaypoint : public Component {
 private:
  void OnStart() override;
};

}  // namespace pelvanto
