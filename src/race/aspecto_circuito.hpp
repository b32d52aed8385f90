#pragma once

#include <optional>
#include <string_view>

namespace pelvanto {

/// Which of the shared pieces of scenery a circuit takes. Without one it keeps what its scene was built with.
struct AspectoCircuito {
  std::string_view escena;
  std::optional<int> torre_pitlane, base_focos, asfalto;
};

AspectoCircuito AspectoDe(std::string_view escena);

}  // namespace pelvanto
