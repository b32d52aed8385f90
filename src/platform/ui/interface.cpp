/*
 * Draws the canvases and hands pointer, wheel and key input to the objects on them. Drawing and
 * hit testing share one walk in drawing order, so the last object hit is the one seen on top.
 * BeginFrame runs the frame's events through Deliver and Type, refreshes what each pointer is
 * over, then handles the wheel and finally button keys. Pointers remember the object they are over
 * and the one they hold, while focus_ names the field that receives typing.
 */
#include "platform/ui/interface.hpp"

#include "platform/core/screen.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/brush.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/ui/scroll_list.hpp"

#include <typeinfo>

namespace pelvanto {
namespace {

using Phase = PointerEvent::Phase;

constexpr float kDragThreshold = 14;  // Canvas units.
constexpr int kMostAtlasAttempts = 4;

/// Visits an object with its running elements and, while `visit` returns true, its descendants, in the order they are
/// drawn. The elements are gathered into `elements`, which holds them only until the next visit.
template <class Visit>
void Walk(Object& object, Surroundings surroundings, std::vector<const Element*>& elements, Visit& visit) {
  // Surroundings come by value, so what an object changes reaches its descendants but not its
  // siblings. The wash is cleared at each object and so colours only that object's own elements.
  surroundings.wash = kTransparent;
  elements.clear();
  for (const Component* component : object.components()) {
    // Nearly every object has a Rect, which is final and no element: it needs no search of its bases.
    if (!component->running() || typeid(*component) == typeid(Rect)) continue;
    if (const auto* element = dynamic_cast<const Element*>(component)) elements.push_back(element);
  }
  // Each element has its influence before the visit, so the order of the elements on an object
  // does not decide which of them are affected.
  for (const Element* element : elements) element->Influence(surroundings);
  if (!visit(object, surroundings, std::span<const Element* const>(elements))) return;
  // Kept aside because the loop overwrites surroundings.placement for each child. A child without
  // a Rect takes this one unchanged.
  const Placement placement = surroundings.placement;
  for (Object* child : object.children()) {
    if (!child->active_self()) continue;
    // Both are final, so their types can be told apart without a search of each component's bases.
    const Rect* rect = nullptr;
    bool canvas = false;
    for (const Component* component : child->components()) {
      const std::type_info& type = typeid(*component);
      if (type == typeid(Canvas)) canvas = true;
      if (!rect && type == typeid(Rect)) rect = static_cast<const Rect*>(component);
    }
    // WalkAll starts at each added canvas itself; going on here would visit a nested one twice.
    if (canvas) continue;
    surroundings.placement = rect ? rect->PlaceIn(placement) : placement;
    Walk(*child, surroundings, elements, visit);
  }
}

template <class Visit>
void WalkAll(std::span<Canvas* const> canvases, std::vector<const Element*>& elements, Visit visit) {
  for (const Canvas* canvas : canvases) {
    Walk(canvas->object(), {Placement::OfScreen(), {{}, Screen::size}}, elements, visit);
  }
}

PointerHandler* AsHandler(Component* component) {
  return component->running() ? dynamic_cast<PointerHandler*>(component) : nullptr;
}

bool Listens(const Object& object) { return std::ranges::any_of(object.components(), AsHandler); }

void Tell(Object* object, void (PointerHandler::*hook)(const PointerEvent&), const PointerEvent& event) {
  // Goes by index and reads the size anew each time, because a hook may add or remove components.
  // A null object is simply told nothing.
  for (std::size_t i = 0; object && i < object->components().size(); ++i) {
    Component* component = object->components()[i];
    if (PointerHandler* handler = AsHandler(component))
      object->world().Call(*component, [&] { (handler->*hook)(event); });
  }
}

bool Overlap(const Area& a, const Area& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace

// Keeps the list sorted by order. Among equals the newcomer goes last and so is drawn on top.
void Interface::Add(Canvas* canvas) {
  canvases_.insert(std::ranges::upper_bound(canvases_, canvas->order, {}, &Canvas::order), canvas);
}

void Interface::Draw(Overlay& overlay) {
  if (!atlas_) atlas_.emplace();
  // A full atlas first sheds the glyphs of earlier screens, and grows only if this one alone needs more.
  for (int attempt = 0; attempt < kMostAtlasAttempts; ++attempt) {
    // The first redraw resets without growing; the third and fourth attempts may grow. If the
    // atlas is still full after the fourth, what that attempt drew stays.
    if (atlas_->full()) atlas_->Reset(attempt > 1);
    overlay.Clear();
    Brush brush(overlay, *atlas_);
    WalkAll(canvases_, elements_, [&](const Object&, const Surroundings& surroundings, const auto& elements) {
      if (surroundings.alpha <= 0) return false;
      // A box without width says nothing about where its contents end, as with the label of an
      // InputField, so it is not skipped.
      const bool unbounded = surroundings.placement.box.size().x == 0;
      // The object's own elements are skipped, but the walk goes on, since children may reach
      // outside their parent.
      if (!unbounded && !Overlap(surroundings.placement.bounds(), surroundings.clip)) return true;
      brush.SetClip(surroundings.clip);
      for (const Element* element : elements) element->Paint(brush, surroundings);
      return true;
    });
    if (!atlas_->full()) return;
  }
}

Object* Interface::ObjectAt(const Vec2& pixels) const {
  Object* topmost = nullptr;
  WalkAll(canvases_, elements_, [&](Object& object, const Surroundings& surroundings, const auto& elements) {
    // Outside the clip, or where pointers are not taken, the whole branch is passed over.
    if (!surroundings.takes_pointers || !surroundings.clip.Contains(pixels)) return false;
    // Tested in the object's own space, so turned and scaled boxes work too. Children are still
    // tried when the parent is missed.
    if (!surroundings.placement.box.Contains(surroundings.placement.FromScreen(pixels))) return true;
    bool stops = Listens(object);
    for (const Element* element : elements) stops |= element->StopsPointers();
    if (stops) topmost = &object;
    return true;
  });
  return topmost;
}

// Climbs from the topmost object to the nearest one that listens, so a press on a button's caption
// reaches the button. Something that blocks pointers and has no listening ancestor gives null,
// even with a listener behind it.
Object* Interface::ListenerAt(const Vec2& pixels) const {
  Object* object = ObjectAt(pixels);
  while (object && !Listens(*object)) object = object->parent();
  return object;
}

// Tries the centre, then spots near the top left and bottom right corners, so a partly covered
// object can still be reached. Empty when something else would get the pointer at all three.
std::optional<Vec2> Interface::Reach(const Object& object) const {
  const Placement placement = PlacementOf(object);
  for (const Vec2& share : {Vec2(0.5f), Vec2(0.02f, 0.98f), Vec2(0.98f, 0.02f)}) {
    const Vec2 spot = placement.ToScreen(placement.box.min + placement.box.size() * share);
    if (ListenerAt(spot) == &object) return spot;
  }
  return {};
}

void Interface::SetFocus(InputField* field) {
  // The focus changes before the signal, so a handler of on_end_edit already sees the new state.
  // Setting the same field again raises nothing.
  InputField* previous = std::exchange(focus_, field);
  if (previous && previous != field) world_.Call(*previous, [&] { previous->on_end_edit.Emit(previous->text()); });
}

void Interface::DropFocus(const InputField* field) {
  if (focus_ == field) focus_ = nullptr;
}

void Interface::BeginFrame() {
  // In the order they came, so that a letter typed just before a click on a button is in the field the button reads.
  const std::span<const PointerEvent> pointer_events = Input::pointer_events();
  const std::span<const TypingEvent> typing_events = Input::typing_events();
  auto typed = typing_events.begin();
  keys_taken_ = false;
  for (std::size_t i = 0; i <= pointer_events.size(); ++i) {
    // An event that came after one pointer event is typed at i = 1, between the first and the
    // second. The outer loop runs once past the last pointer event to let the remaining typing
    // through.
    for (; typed != typing_events.end() && typed->after_pointer_events <= i; ++typed) Type(*typed);
    if (i < pointer_events.size()) Deliver(pointer_events[i]);
  }
  for (Pointer& pointer : pointers_) Hover(pointer, ListenerAt(pointer.position));  // Things move under it.

  if (Input::wheel() != 0) {
    // Uses ObjectAt and not ListenerAt, so a list scrolls even when the pointer is over a part of
    // it that merely blocks.
    const Object* under = ObjectAt(Input::mouse_position());
    if (ScrollList* list = under ? under->GetInParents<ScrollList>() : nullptr) list->ScrollByWheel(Input::wheel());
  }
  DeliverKeys();
}

void Interface::Deliver(const PointerEvent& event) {
  auto pointer = std::ranges::find(pointers_, event.id, &Pointer::id);
  if (pointer == pointers_.end()) pointer = pointers_.insert(pointer, {event.id});
  pointer->position = event.position;
  // Must come before the press below, which takes its target from pointer->over.
  Hover(*pointer, ListenerAt(event.position));

  if (event.phase == Phase::kMove) return Drag(*pointer, event);
  if (event.phase == Phase::kDown) {
    // A second press without a release cancels the first, so that each press a handler was told of
    // also ends.
    Tell(pointer->held, &PointerHandler::OnPointerUp, {Phase::kCancel, event.id, event.position});
    // Comes before OnPointerDown, so a field has raised on_end_edit by the time the pressed object
    // reacts.
    if (focus_ && pointer->over != &focus_->object()) SetFocus(nullptr);
    pointer->held = pointer->over;
    pointer->pressed_at = event.position;
    return Tell(pointer->held, &PointerHandler::OnPointerDown, event);
  }
  // The release goes to the object that was pressed, even if the pointer has left it. A mouse
  // stays and keeps hovering; another pointer, or one that was cancelled, leaves its object and is
  // forgotten.
  Tell(std::exchange(pointer->held, nullptr), &PointerHandler::OnPointerUp, event);
  if (event.id == kMousePointer && event.phase == Phase::kUp) return;
  Hover(*pointer, nullptr);
  pointers_.erase(pointer);
}

void Interface::Hover(Pointer& pointer, Object* target) {
  if (pointer.over == target) return;
  const PointerEvent event{Phase::kMove, pointer.id, pointer.position};
  // The new target is stored before either hook runs, and the old object hears of the exit before
  // the new one hears of the entry.
  Tell(std::exchange(pointer.over, target), &PointerHandler::OnPointerExit, event);
  Tell(target, &PointerHandler::OnPointerEnter, event);
}

void Interface::Drag(Pointer& pointer, const PointerEvent& event) {
  if (!pointer.held) return;
  const PointerHandler* handler = pointer.held->Get<PointerHandler>();
  // Only vertical distance counts, measured from the press. At a canvas scale of 2 the threshold
  // is 28 pixels.
  const bool far = std::abs(event.position.y - pointer.pressed_at.y) > kDragThreshold * Canvas::scale();
  ScrollList* list =
      far && handler && handler->YieldsToScrolling() ? pointer.held->GetInParents<ScrollList>() : nullptr;
  // The held object is cancelled, and the list takes over as if pressed at the original spot, so
  // the distance already covered counts towards the scrolling. A list with nothing to scroll
  // leaves the press where it is.
  if (list && list->range() > 0) {
    Tell(pointer.held, &PointerHandler::OnPointerUp, {Phase::kCancel, event.id, event.position});
    pointer.held = list->object();
    Tell(pointer.held, &PointerHandler::OnPointerDown, {Phase::kDown, event.id, pointer.pressed_at});
  }
  Tell(pointer.held, &PointerHandler::OnPointerDrag, event);
}

void Interface::Type(const TypingEvent& event) {
  InputField* field = focus_;
  if (!field) return;
  // Stays set for the rest of the frame even if this event ends the editing. Otherwise the Enter
  // that submits a field could also work a button with that key.
  keys_taken_ = true;
  world_.Call(*field, [&] { field->Type(event); });
}

void Interface::DeliverKeys() {
  if (keys_taken_ || focus_) return;  // The keys are the field's.
  // One key press works one button, even if that uncovers another with the same key.
  const std::span<Button* const> buttons = world_.Use<Roster<Button>>().members();
  // Searches from the end of the roster. Reach walks the canvases and is therefore asked last; it
  // rules out buttons that are covered, for example by a panel that blocks pointers.
  const auto found = std::find_if(buttons.rbegin(), buttons.rend(), [this](const Button* button) {
    return Input::Pressed(button->key) && button->usable() && Reach(button->object());
  });
  if (found == buttons.rend()) return;
  Button& button = **found;
  world_.Call(button, [&] { button.Click(); });
}

}  // namespace pelvanto
