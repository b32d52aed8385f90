#pragma once

#include <string>
#include <string_view>

namespace pelvanto {

/// What the game asks about the machine it runs on.
class Device {
 public:
  /// The system feature that marks the personal-computer edition.
  static constexpr std::string_view kPersonalComputerFeature = "com.google.android.play.feature.HPE_EXPERIENCE";

  /// The locale's language code, such as "pt" for pt_BR.UTF-8; empty when it names none.
  static std::string Language();
  /// A desktop is a personal computer unless its mouse stands in for a finger.
  static bool HasFeature(std::string_view feature);
};

}  // namespace pelvanto
