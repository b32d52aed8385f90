#pragma once

#include <string>
#include <string_view>

namespace pelvanto {

/// An outside address or identifier: the environment variable of that name when it is set, else the default that the
/// game was built with. cmake/settings.cmake lists them all; any other name throws std::invalid_argument.
std::string Setting(std::string_view name);

}  // namespace pelvanto
