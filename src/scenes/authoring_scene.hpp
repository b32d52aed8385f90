#pragma once

namespace pelvanto {

class World;

inline constexpr char kAuthoringScene[] = "ESCENA_HERRAMIENTAS";

/// The first circuit from above, with the tools that place points on it. No menu leads here.
void BuildAuthoringScene(World& world);

}  // namespace pelvanto
