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
  struct Hardware {
    int cores = 0;
    int memory_mb = 0;
    // These three are 0 without a display.
    int refresh_rate = 0;
    int largest_texture = 0;
    int screen_width = 0;
  };
  static Hardware DescribeHardware();
  /// A desktop is a personal computer unless its mouse stands in for a finger.
  static bool HasFeature(std::string_view feature);
  /// Holds the screen saver off, or leaves it to the system again.
  static void KeepScreenAwake(bool awake);
};

}  // namespace pelvanto
