/*
 * Works the interface by object name, as a hand on the mouse and keyboard would, and looks over
 * its labels. Press is the base of the other gestures: it runs the session until SpotOf finds a
 * reachable point on a usable control, scrolling between tries, and then clicks there. Input goes
 * through InputFeed and the session rather than to the controls themselves.
 */
#include "rig/lib/hands.hpp"

#include <fmt/core.h>

#include "platform/ui/control.hpp"
#include "platform/ui/interface.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/scroll_list.hpp"

namespace pelvanto::rig {
namespace {

std::vector<Control*> UsableControls(World& world, std::string_view name) {
  std::vector<Control*> controls = world.FindComponents<Control>();
  std::erase_if(controls,
                [&](const Control* control) { return control->object().name() != name || !control->usable(); });
  return controls;
}

// Several controls may share a name; the first with a reachable point wins, and an empty result
// means that none has one now.
std::optional<Vec2> SpotOf(World& world, std::string_view name) {
  for (const Control* control : UsableControls(world, name)) {
    if (auto spot = world.Use<Interface>().Reach(control->object())) return spot;
  }
  return {};
}

// Turns the wheel one step per call, for the first match that lies in a list. The pointer goes to
// the list's middle beforehand, so that it is over the list when the wheel turns.
void ScrollTowards(World& world, std::string_view name) {
  for (const Control* control : UsableControls(world, name)) {
    const ScrollList* list = control->object().GetInParents<ScrollList>();
    if (!list) continue;
    const Vec2 middle = PlacementOf(list->object()).bounds().centre();
    InputFeed::Point({PointerEvent::Phase::kMove, kMousePointer, middle});
    InputFeed::Scroll(PlacementOf(control->object()).bounds().centre().y > middle.y ? 1 : -1);
    return;
  }
}

// Recurses up to the root, which the scene's name precedes. Nameless objects are left out: Panel,
// a nameless child and Label in scene Menu give Menu/Panel/Label.
std::string PathOf(const Object& object) {
  const std::string above = object.parent() ? PathOf(*object.parent()) : object.world().scene_name();
  return object.name().empty() ? above : above + "/" + object.name();
}

}  // namespace

bool CanPress(Session& session, std::string_view name) { return SpotOf(session.world(), name).has_value(); }

void Press(Session& session, std::string_view name, float most_seconds) {
  // Asked again as the session runs, so each failed try also scrolls a step further.
  const auto within_reach = [&] {
    if (CanPress(session, name)) return true;
    ScrollTowards(session.world(), name);
    return false;
  };
  session.RunUntil(within_reach, most_seconds, fmt::format("a control called {}", name));
  session.Click(*SpotOf(session.world(), name));
}

void PressFor(Session& session, std::string_view name, std::string_view scene) {
  Press(session, name);
  session.AwaitScene(scene);
}

void TypeInto(Session& session, std::string_view name, std::string text) {
  Press(session, name);
  // Control and A select the old text and Backspace removes it, so Control must be up again before
  // Backspace is struck.
  InputFeed::SetKey(Key::kLeftControl, true);
  session.PressKey(Key::kA);
  InputFeed::SetKey(Key::kLeftControl, false);
  session.PressKey(Key::kBackspace);
  InputFeed::Type(std::move(text));
  session.PressKey(Key::kEnter);
}

LabelFaults FindLabelFaults(World& world) {
  LabelFaults faults;
  // A label can land in both lists, as the two tests are independent.
  for (const Label* label : world.FindComponents<Label>()) {
    if (!label->running()) continue;
    if (label->clipped()) faults.clipped.push_back(PathOf(label->object()) + ": " + label->text());
    if (label->empty() && !label->may_be_empty) faults.empty.push_back(PathOf(label->object()));
  }
  return faults;
}

}  // namespace pelvanto::rig
