/*
 * Declares free functions with one shared signature, a plot by const reference and no result, so
 * any of them can be called through the same type of function pointer.
 */
#pragma once

// The landmarks that are single buildings.

#include "art/circuit/landmarks.hpp"

namespace pelvanto {

void BuildBellTower(const Plot& plot);
void BuildCastle(const Plot& plot);
void BuildChapel(const Plot& plot);
void BuildDomedPalace(const Plot& plot);
void BuildGlassPyramid(const Plot& plot);
void BuildGlobe(const Plot& plot);
void BuildLighthouse(const Plot& plot);
void BuildNeedleTower(const Plot& plot);
void BuildPagoda(const Plot& plot);
void BuildSailHotel(const Plot& plot);
void BuildStepPyramid(const Plot& plot);
void BuildTwinTowers(const Plot& plot);
void BuildWaterTower(const Plot& plot);

}  // namespace pelvanto
