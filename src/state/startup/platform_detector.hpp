#pragma once

#include "platform/services/device.hpp"

namespace pelvanto {

class PlatformDetector {
 public:
  /// Whether this is the personal-computer edition. Cheap enough for every frame.
  static bool IsGooglePlayGamesPC() { return Device::HasFeature(Device::kPersonalComputerFeature); }
};

}  // namespace pelvanto
