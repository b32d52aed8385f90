/*
 * Sets up a canvas and turns positions and keys into input events, with a tick after each so that
 * widgets react before the next one is sent.
 */
#pragma once

#include "platform/ui/interface.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {

/// A canvas on a screen of 1920 by 1080, so that a unit is a pixel.
class InterfaceFixture : public EngineFixture {
 protected:
  using Phase = PointerEvent::Phase;

  explicit InterfaceFixture(EngineOptions::Display display = EngineOptions::Display::kNone)
      : EngineFixture(display, {1920, 1080}) {
    canvas.Add<Canvas>();
  }

  /// A child whose bottom left corner is `corner` from its parent's.
  static Rect& AddRect(Object& parent, const Vec2& corner, const Vec2& size) {
    Rect& rect = parent.AddChild({}).Add<Rect>();
    // With anchors and pivot all at the corner, position and size read as plain pixels from the
    // parent's bottom left.
    rect.anchor_min = rect.anchor_max = rect.pivot = Vec2(0);
    rect.position = corner;
    rect.size_delta = size;
    return rect;
  }

  template <class T>
  static T& Add(Object& parent, const Vec2& corner, const Vec2& size) {
    return AddRect(parent, corner, size).object().Add<T>();
  }

  void Point(Phase phase, const Vec2& position, int id = kMousePointer) {
    InputFeed::Point({phase, id, position});
    Tick();
  }

  void Drag(const Vec2& from, const Vec2& to) {
    Point(Phase::kDown, from);
    Point(Phase::kMove, to);
    Point(Phase::kUp, to);
  }
  void Click(const Vec2& position) { Drag(position, position); }

  void Press(Key key, Key modifier = Key::kNone) {
    // Press and release get a tick each, as a key that went down and up within one frame might not
    // be seen held. The modifier goes first, so it is already down when the key arrives.
    for (const bool down : {true, false}) {
      InputFeed::SetKey(modifier, down);
      InputFeed::SetKey(key, down);
      Tick();
    }
  }

  Object& canvas = world.AddObject("Canvas");
};

}  // namespace pelvanto
