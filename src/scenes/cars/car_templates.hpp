#pragma once

namespace pelvanto {

/// Registers the player's and the computer's template of every model, under the paths that the grid loads.
void RegisterCarTemplates();

}  // namespace pelvanto
