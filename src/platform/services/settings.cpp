/*
 * Finds a setting's name in the built-in table, then prefers the environment's value to the
 * table's.
 */
#include "platform/services/settings.hpp"

#include <cstdlib>
#include <stdexcept>

#include "platform/services/setting_defaults.hpp"

namespace pelvanto {

std::string Setting(std::string_view name) {
  for (const auto& [known, built_in] : kSettingDefaults) {
    if (name != known) continue;
    const char* value = std::getenv(known);
    // A variable that is set but empty still replaces the default.
    return value ? value : built_in;
  }
  throw std::invalid_argument("there is no setting called " + std::string(name));
}

}  // namespace pelvanto
