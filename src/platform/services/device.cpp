#include "platform/services/device.hpp"

#include <cstdlib>

#include "platform/input/input.hpp"

namespace pelvanto {

std::string Device::Language() {
  // The order in which a desktop's other programs choose their language.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (!value || !*value) continue;
    const std::string locale = value;
    const std::string language = locale.substr(0, locale.find_first_of("_.@:"));
    return language == "C" || language == "POSIX" ? "" : language;
  }
  return {};
}

bool Device::HasFeature(std::string_view feature) {
  return feature == kPersonalComputerFeature && !Input::MouseIsFinger();
}

}  // namespace pelvanto
