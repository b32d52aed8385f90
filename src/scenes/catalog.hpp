#pragma once

#include <string_view>

namespace pelvanto {

class World;

/// The scene that a process starts in.
inline constexpr std::string_view kFirstScene = "ESCENA_PRESENTACION";

/// Makes every scene, resource and physics layer of the game known to a fresh world.
void RegisterGame(World& world);

}  // namespace pelvanto
