#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/color.hpp"
#include "state/constantes.hpp"
#include "state/enumeraciones.hpp"
#include "state/records/coche.hpp"

namespace pelvanto {

/// The garage: the twelve car models with their liveries, prices, upgrades and figures, and the few physics rules that
/// the player's car shares with the computer's.
class VariablesGlobalesCoches {
 public:
  // Choice, ownership and upgrades.

  static inline int coche_seleccionado_multijugador = 0;
  static inline int indice_color_coche_multijugador = 0;
  /// The tyre that the player starts on.
  static inline TipoNeumatico neumaticos_seleccionados = TipoNeumatico::medios;

  /// In an online duel these two follow the session and leave the store alone.
  static int GetCocheSeleccionado();
  static void SetCocheSeleccionado(int indice_coche);
  static int GetCocheComprado(int indice_coche);
  static void SetCocheComprado(int indice_coche);
  static int GetNivelMejoraCoche(int indice_coche, int indice_mejora);
  static void SetNivelMejoraCoche(int indice_coche, int indice_mejora, int nivel_mejora);
  static int GetResistenciaCoche();

  // Outside their tables these three give 0.
  static int GetCosteDesbloqueoCoche(int indice_coche);
  /// The price of going from `nivel_mejora` to the next level.
  static int GetCosteMejora(int nivel_mejora);
  /// What the garage shows before upgrades: 0 top speed in km/h, 1 seconds to 100 km/h, 2 grip in tonnes, 3 braking in
  /// %.
  static float ModificadoresParametrosCoche(int parametro, int coche);

  // Liveries.

  static constexpr std::array<Color, kNumeroEquipos> array_colores_carrocerias{
      Color::Hex(0x3d0203), Color::Hex(0x65400e), Color::Hex(0x223a71), Color::Hex(0x0c1b3f),
      Color::Hex(0x0d1625), Color::Hex(0x1e421d), Color::Hex(0x203532), Color::Hex(0x525252),
      Color::Hex(0x222222), Color::Hex(0x000000), Color::Hex(0x000000)};
  static inline std::array<std::shared_ptr<Texture>, kNumeroModelos> array_texturas_carrocerias_predeterminadas;
  static inline std::shared_ptr<Texture> textura_halo_predeterminada_coche_3_6;
  static inline std::shared_ptr<Texture> textura_halo_predeterminada_coche_11;
  /// By model, filled by start-up: a record for each team, or for each driver on the stock car.
  static inline std::array<std::vector<Coche>, kNumeroModelos> array_coches_modelo;

  /// Empty for a model that does not exist.
  static std::span<Coche> ObtenerArrayModeloCoches(int indice_coche);
  static void InicializarTexturasPredeterminadas();
  /// Gives every record its model's default textures, or the player's pictures where it has them.
  static void ReestablecerTexturasCoches();

  // Physics.

  /// Degrees.
  static constexpr int giro_maximo_ia = 18;
  static constexpr std::array<int, kNumeroModelos> array_engine_torque_coches{2500, 2500, 2500, 2500, 2500, 2500,
                                                                              2500, 2500, 2500, 2500, 2100, 2500};
  /// How hard this session's circuit is on tyres.
  static inline float factor_desgaste = 0;

  /// The rear-wing factor up to 150 km/h, rising to 1 at 300 km/h.
  static float DownForce(float velocidad_km_h, float factor_aleron_trasero);
  /// The largest steering input allowed, 0.1..1; both speeds in one unit.
  static float GetInputGiroMaximo(float velocidad, float velocidad_comienzo_reduccion);
  static void CalcularFactorAjustesDesgasteNeumatico();
  /// Draws the seconds that a computer car stands in its box.
  static float GetTiempoParada(int dificultad);
};

}  // namespace pelvanto
