#pragma once

namespace pelvanto {

inline constexpr int kNumeroPilotos = 22;
inline constexpr int kNumeroEquipos = 11;
inline constexpr int kNumeroCircuitos = 25;
/// The calendar is circuits 0..19, in order.
inline constexpr int kRondasCampeonato = 20;
inline constexpr int kCarrerasTorneo = 5;
inline constexpr int kNumeroDificultades = 4;
inline constexpr int kNumeroLogros = 40;

inline constexpr int kNumeroModelos = 12;
/// The stock car: five gears, one tyre, no boost, and a livery for each driver.
inline constexpr int kModeloNascar = 10;
inline constexpr int kNumeroMejoras = 5;
inline constexpr int kNivelMaximoMejora = 10;

/// Values of the driving option.
inline constexpr int kConduccionStandard = 0;
inline constexpr int kConduccionSimulacion = 1;

/// The state of a championship or a tournament.
inline constexpr int kEstadoEnCurso = 1;
inline constexpr int kEstadoSinEmpezar = 2;

/// Seconds that stand for "no lap set" and "no sector set".
inline constexpr float kSinTiempo = 1000;
inline constexpr float kSinTiempoSector = 200;

/// Whether `indice` addresses a table of `total` entries.
constexpr bool IndiceValido(int indice, int total) { return indice >= 0 && indice < total; }

constexpr bool ModeloTieneHalo(int modelo) { return modelo == 3 || modelo == 6 || modelo == 11; }

}  // namespace pelvanto
