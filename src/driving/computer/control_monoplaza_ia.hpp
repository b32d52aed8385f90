#pragma once

#include <string>
#include <vector>

#include "driving/computer/waypoint.hpp"
#include "driving/control_coche.hpp"
#include "state/corrutina.hpp"

namespace pelvanto {

class ReferenciasIA;

/// A computer driver. It steers at a point of the next waypoint, in one of three lanes, and is always on the throttle
/// unless the waypoint says to brake; damping keeps it off the car ahead.
class ControlMonoplazaIA : public Component, public ControlCoche {
 public:
  static constexpr int kCarrilIzquierdo = -1, kCarrilCentral = 0, kCarrilDerecho = 1;
  /// From the player, in metres: within the first the near detail is shown, beyond the second nothing.
  static constexpr float kDistanciaDetalle = 30, kDistanciaVisible = 200;

  Handle<ReferenciasIA> referencias;
  std::string waypoint_string = kPrimerWaypoint;
  Handle<Object> detector_frontal;  ///< Scaled to its size in metres.
  Handle<Object> indicador;         ///< The marker above the car.
  float altura_indicador = 1;       ///< m
  Handle<Object> grupo_mesh;        ///< All that is seen of the car.
  std::vector<Handle<Object>> array_elementos_coche_cerca;
  std::vector<Handle<Object>> array_elementos_coche_lejos;

  float distancia_al_player = 0;  ///< m
  bool frenar = false;
  bool en_pitlane = false;  ///< From the pit entry until it leaves its box.
  int numero_paradas = 0;
  Handle<Waypoint> active_waypoint;

  float GetDistanciaAlPlayer() const { return distancia_al_player; }
  int GetLapIA() const { return lap; }
  void SetEnPitlane(bool valor) { en_pitlane = valor; }

  int GetCarrilActual() const { return carril_actual_; }
  /// At once, for the grid.
  void SetCarrilActual(int carril) { carril_actual_ = carril_anterior_ = carril; }
  /// Starts to move over.
  void CambioDeCarril(int carril);
  void VueltaACarrilCentral() { CambioDeCarril(kCarrilCentral); }

 private:
  // control_monoplaza_ia.cpp
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;
  void OnMessage(std::string_view nombre, const std::any&) override;
  void AjustesAgresividadIA();
  void ActualizarDetalle();
  void ActualizarDivisorDrag();
  void EstablecerDrag();
  void Girar();
  void ActualizarDatosSector(int sector) override { MejorarTiempoSector(sector); }
  void VueltaCompletada() override;
  void ImpactoMortal();

  // control_monoplaza_ia_ruta.cpp
  void SeguirRuta();
  void CalcularObjetivo();
  void RecuperarSiAtascado();
  void DecidirFrenada();
  void MedirCocheDelante();
  void IntentarAdelantar();
  void ComprobarVueltaACarrilCentral();
  void AvanzarCambioDeCarril();

  Handle<Object> objeto_minimap_;
  std::span<const int> reglajes_marchas_;
  Corrutina tiempo_ejecucion_bloque_codigo_;

  Vec3 posicion_objetivo_{};
  Vec3 posicion_relativa_a_waypoint_{};  // The same in the car's own axes, at its height.
  bool maniobrar_ = false;               // It lies behind.
  Handle<Waypoint> waypoint_anterior_;   // The active one, as of the last frame.
  float tiempo_mismo_wp_ = 0;

  int carril_actual_ = kCarrilCentral;
  int carril_anterior_ = kCarrilCentral;
  float progreso_cambio_carril_ = 0;
  bool adelantando_ = false;
  Corrutina tiempo_adelantar_;
  float tiempo_vuelta_a_carril_central_ = 0;
  float retardo_vuelta_carril_central_ = 0;

  Handle<Object> objeto_coche_delante_;
  float distancia_coche_delante_ = 0;
  float velocidad_coche_delante_ = 0;
};

}  // namespace pelvanto
