#pragma once

#include "platform/scene/component.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

/// The object from which every car follows the route.
inline constexpr char kPrimerWaypoint[] = "Waypoint_0";

/// A point of the route. It settles on the road and faces the next, so that its right axis runs across the track.
class Waypoint : public Component {
 public:
  Handle<Waypoint> next;
  bool waypoint_punto_frenada = false;  ///< Cars brake while they head for it.
  IntensidadFrenada intensidad_frenada = IntensidadFrenada::nivel_3;
  bool no_frenar_primera_vuelta = false;
  bool es_punto_entrada_pitlane = false;  ///< Cars that are to stop branch off after it.

  Handle<Waypoint> waypoint_pitlane;  ///< The first of the pit lane; an entry point finds it itself.

  Waypoint* GetNext() const { return next; }
  void SetNext(Waypoint* siguiente) { next = siguiente; }
  bool GetWaypointPuntoFrenada() const { return waypoint_punto_frenada; }
  IntensidadFrenada GetIntensidadFrenada() const { return intensidad_frenada; }
  bool GetNoFrenarPrimeraVuelta() const { return no_frenar_primera_vuelta; }

  /// Where a computer car goes from here. One that is sent down the pit lane is told so.
  Waypoint* CalcularSiguienteWaypoint(Object& coche, bool efectuar_parada) const;
  Waypoint* CalcularSiguienteWaypointPlayer() const { return next; }

 private:
  void OnCreate() override;
  void AjustarAlSuelo();
};

}  // namespace pelvanto
