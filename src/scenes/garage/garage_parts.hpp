#pragma once

#include "presentation/cameras/camara_orbital.hpp"
#include "scenes/kit/screen.hpp"

namespace pelvanto {

// What the garage, the team editor and the set-up panels share. All keep to a column at the left, beside the exhibit.

inline constexpr float kSideWidth = 680;
/// Where the exhibit stands on the screen.
inline const Vec2 kExhibitAt{0.68f, 0.48f};

/// Takes the screen's place, with a top bar of its own, and leaves the set in view. It starts hidden.
struct View {
  kit::Box root;
  kit::Box top_row;
  kit::Widget<Button> back;  ///< On Esc; named `name` + "Cerrar".
  kit::Widget<Label> title;
  kit::Box body;  ///< Down to the foot of the screen: keep clear of the primary action's corner.
};
View AddView(kit::Box parent, const std::string& name);

/// A panel under a heading, `height` high in a column. Returns the column within it.
kit::Box AddSection(kit::Box column, std::string_view heading, float height, std::string name = {});
/// A lesser action, for a row within a section.
kit::Widget<Button> SmallButton(kit::Box row, std::string name, std::string_view text, std::string_view icon);
/// A player's own words: they may be empty, or too long for their room.
kit::Widget<Label> NameText(kit::Box parent, const kit::TextStyle& style);

/// Says that a picture could not be used. Wire `close`: the dialog's other button presses it.
kit::Dialog AddPictureWarning(kit::Box canvas, const std::string& name);

/// Gives `orbit` a camera, and starts it on a view of `target` from `yaw` degrees.
void AddOrbitingCamera(CamaraOrbital& orbit, Object& target, float yaw, float pitch);

}  // namespace pelvanto
