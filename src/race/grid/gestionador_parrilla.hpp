#pragma once

#include <array>

#include "platform/scene/component.hpp"
#include "state/constantes.hpp"

namespace pelvanto {

class ControlMonoplazaIA;
class Neumaticos;
class Piloto;

/// Builds the field when a circuit loads: orders the drivers, and puts their cars, all of the player's model, on the
/// slots "Punto_1" to "Punto_22". In practice and qualifying the player's is the only car.
class GestionadorParrilla : public Component {
 public:
  static constexpr int numero_coches_parrilla = kNumeroPilotos;
  /// The resource path of the player's car; the model's number follows.
  static constexpr std::string_view kPlantillaPlayer = "Coches_Player/Formula1_Player_";

  std::array<Handle<Object>, numero_coches_parrilla> array_puntos_instanciar_monoplazas;  ///< Pole first.
  // By roster index.
  std::array<Handle<Object>, numero_coches_parrilla> array_coches;
  std::array<Handle<Neumaticos>, numero_coches_parrilla> array_scripts_neumaticos;
  /// By roster index less one.
  std::array<Handle<ControlMonoplazaIA>, numero_coches_parrilla - 1> array_scripts_control_monoplaza_ia;

  const auto& GetArrayMonoplazas() const { return array_coches; }
  const auto& GetArrayScriptsMonoplazasIA() const { return array_scripts_control_monoplaza_ia; }
  /// Null when it is no computer car.
  ControlMonoplazaIA* GetScriptCocheSegunTag(const Object& coche) const;

  /// Grid slots and race positions by best qualifying time; equal times keep roster order.
  static void ActualizarPosicionesPilotosPorMejorTiempoClasificacion();
  /// Gives the drivers their race positions by one of their times; equal times keep roster order.
  static void OrdenarPilotos(float Piloto::*tiempo);
  /// Fits the starting tyre that the player chose.
  void AplicarNeumaticosMontados(Object& coche);

 private:
  enum TipoPosicionamiento { kTiemposPorCorrer, kTiemposGenerados };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  void OrdenarParrilla();
  void InicializarPilotos(TipoPosicionamiento tipo_posicionamiento);
  void AsignarPosicionesAleatorias();
  void CrearPlayer();
  void CrearRivales();
  void SpawnCarFor(std::uint64_t clientId, int slot);
  Object& CrearCoche(std::string_view plantilla, const Piloto& piloto, int puesto);
  void AjustarParametrosIA();

  // gestionador_parrilla_materiales.cpp
  void CambiarMaterialesIA();

  int coche_seleccionado_ = 0;
  int conduccion_seleccionada_ = 0;
  int indice_dificultad_ = 0;
};

}  // namespace pelvanto
