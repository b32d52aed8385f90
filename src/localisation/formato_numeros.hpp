#pragma once

#include <cstdint>
#include <string>

namespace pelvanto {

/// With its digits in threes, as the chosen language writes them: "1,250,000", "1.250.000".
std::string ConMiles(std::int64_t cantidad);

}  // namespace pelvanto
