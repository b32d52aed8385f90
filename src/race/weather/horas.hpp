#pragma once

namespace pelvanto {

// The values of VariablesGlobales::hora_dia.
inline constexpr int kHoraMediodia = 1;
inline constexpr int kHoraTarde = 2;
inline constexpr int kHoraAtardecer = 3;
inline constexpr int kHoraNoche = 4;

}  // namespace pelvanto
