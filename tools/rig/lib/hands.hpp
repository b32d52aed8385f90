#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rig/lib/session.hpp"

namespace pelvanto::rig {

/// Whether a pointer could work a control on an object of that name right now.
bool CanPress(Session& session, std::string_view name);

/// Clicks the control of that name at its place on the screen, first scrolling to it with the wheel if need be. Throws
/// when none comes within reach in `most_seconds`.
void Press(Session& session, std::string_view name, float most_seconds = 5);
/// Presses it, and waits for the scene that it leads to.
void PressFor(Session& session, std::string_view name, std::string_view scene);
/// Clicks a field, replaces its text and presses Enter.
void TypeInto(Session& session, std::string_view name, std::string text);

/// The labels on show that are cut short, or that say nothing when they should, each by its path and text.
struct LabelFaults {
  std::vector<std::string> clipped;
  std::vector<std::string> empty;
};
LabelFaults FindLabelFaults(World& world);

}  // namespace pelvanto::rig
