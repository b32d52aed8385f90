/*
 * Scores the machine by hardware thresholds, with no state kept between calls.
 */
#pragma once

#include "platform/services/device.hpp"

namespace pelvanto {

struct PuntuacionRendimientoDispositivo {
  /// 0 for a modest machine, up to 6.
  static int ObtenerPuntuacionHardware(const Device::Hardware& equipo = Device::DescribeHardware()) {
    // Core count weighs double, so the five tests can reach six.
    return 2 * (equipo.cores >= 8) + (equipo.memory_mb >= 7000) + (equipo.refresh_rate >= 60) +
           (equipo.largest_texture >= 4096) + (equipo.screen_width >= 2000);
  }
};

}  // namespace pelvanto
