#pragma once

#include <string>
#include <type_traits>

#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/stack.hpp"
#include "scenes/kit/theme.hpp"

namespace pelvanto::kit {

/// Places within a parent, for Widget::At.
inline const Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline const Vec2 kLeftSide{0, 0.5f}, kMiddle{0.5f, 0.5f}, kRightSide{1, 0.5f};
inline const Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};

namespace detail {

/// Gives `rect` a fixed length along an axis (0 is x), at `anchor`, and `margin` inside that edge.
void Pin(Rect& rect, int axis, float anchor, float length, float margin);
void Inset(Rect& rect, float left, float top, float right, float bottom);

}  // namespace detail

/// An interface object while its scene is being built, with `->` leading to its `T`.
///
/// A new one fills its parent or, in a row or column, takes an equal share of the room. The calls below change that,
/// and chain. It converts to a Handle of its object or of any of its components, to wire a field:
///
///     const Box list = Column(Panel(screen.body, "Lista").Left(600).Padded());
///     logica.guitext_vueltas = Text(list, kHeading).Centred();
///     TextButton(list, "BotonTorneo", TextoJuego::titulo_torneo, "emoji_events").OnClick(logica,
///     &Logica::BotonTorneo);
template <class T>
class Widget {
 public:
  Widget() = default;
  Widget(T& part) : part_(&part), rect_(part.template Get<Rect>()) {}
  /// Any widget will do as a Box.
  template <class U>
  requires std::is_same_v<T, Rect> Widget(const Widget<U>& other) : Widget(other.rect()) {}

  T* operator->() const { return part_; }
  T& operator*() const { return *part_; }
  Object& object() const { return part_->object(); }
  Rect& rect() const { return *rect_; }
  template <class U>
  operator Handle<U>() const {
    if constexpr (std::is_same_v<U, Object>) {
      return object();
    } else {
      return object().template Get<U>();
    }
  }
  /// Adds a component to its object.
  template <class U>
  U& Add() const {
    return object().template Add<U>();
  }

  // Size and place.

  /// Keeps its anchor along that axis, which for a new widget is the middle.
  Widget Width(float width) const { return Pin(0, rect_->pivot.x, width, 0); }
  Widget Height(float height) const { return Pin(1, rect_->pivot.y, height, 0); }
  Widget Size(float width, float height) const { return Width(width).Height(height); }
  /// A strip along one side of the parent, `margin` inside it.
  Widget Left(float width, float margin = 0) const { return Pin(0, 0, width, margin); }
  Widget Right(float width, float margin = 0) const { return Pin(0, 1, width, margin); }
  Widget Top(float height, float margin = 0) const { return Pin(1, 1, height, margin); }
  Widget Bottom(float height, float margin = 0) const { return Pin(1, 0, height, margin); }
  /// A fixed size at a corner, a side or the middle. `margin` leads inwards; from the middle, right and up.
  Widget At(const Vec2& place, const Vec2& size, const Vec2& margin = {}) const {
    return Pin(0, place.x, size.x, margin.x).Pin(1, place.y, size.y, margin.y);
  }
  /// Stretches between two points of the parent, each 0..1.
  Widget Span(const Vec2& from = Vec2(0), const Vec2& to = Vec2(1)) const {
    rect_->anchor_min = from;
    rect_->anchor_max = to;
    rect_->position = rect_->size_delta = {};
    return *this;
  }
  /// Moves its sides inwards.
  Widget Inset(float left, float top, float right, float bottom) const {
    detail::Inset(*rect_, left, top, right, bottom);
    return *this;
  }
  Widget Inset(float across, float down) const { return Inset(across, down, across, down); }
  /// In a row or column: so many shares of the room that fixed lengths leave.
  Widget Flex(float shares = 1) const {
    rect_->flex = shares;
    return *this;
  }

  Widget Named(std::string name) const {
    object().SetName(std::move(name));
    return *this;
  }
  Widget Hidden(bool hidden = true) const {
    object().SetActive(!hidden);
    return *this;
  }

  /// A new child that fills it.
  Widget<Rect> Child(std::string name = {}) const {
    return Widget<Rect>(object().AddChild(std::move(name)).template Add<Rect>()).Span().Flex();
  }
  /// A new child that fills it but for a rim.
  Widget<Rect> Padded(float across = kPadding, float down = kPadding) const { return Child().Inset(across, down); }

  // Labels.

  Widget Centred() const { return Set(&T::align, Label::Align::kCentre); }
  Widget AlignedRight() const { return Set(&T::align, Label::Align::kEnd); }
  Widget Wrapped() const { return Set(&T::wrap, true); }
  Widget MayBeEmpty() const { return Set(&T::may_be_empty, true); }
  Widget WithIcon(std::string_view icon, std::optional<Color> color = {}) const {
    part_->SetIcon(icon);
    return Set(&T::icon_color, color);
  }

  // Images, and the faces of buttons.

  Widget Rounded(float radius = kCorner) const { return Set(&Image::corner_radius, radius); }
  Widget Slanted() const { return Set(&Image::slant, kSlant); }
  Widget Outlined(float width) const { return Set(&Image::outline, width); }
  Widget FadingRight(const Color& to) const { return Set(&Image::fade_to, to); }
  Widget FadingDown(const Color& to) const { return FadingRight(to).Set(&Image::fades_down, true); }

  // Buttons.

  /// Calls `(owner.*handler)(arguments...)`.
  template <class Owner, class Handler, class... Arguments>
  Widget OnClick(Owner& owner, Handler handler, Arguments... arguments) const {
    part_->on_click.Subscribe(&owner, [&owner, handler, arguments...] { std::invoke(handler, owner, arguments...); });
    return *this;
  }
  template <class Key>
  Widget OnKey(Key key) const {
    return Set(&T::key, key);
  }
  /// The first label within it.
  Widget<Label> caption() const { return *object().template GetInChildren<Label>(true); }

  /// Any other field of any of its components: `.Set(&Label::shadow, true)`.
  template <class Part, class Field, class Value>
  Widget Set(Field Part::*field, const Value& value) const {
    object().template Get<Part>()->*field = value;
    return *this;
  }

 private:
  Widget Pin(int axis, float anchor, float length, float margin) const {
    detail::Pin(*rect_, axis, anchor, length, margin);
    return *this;
  }

  T* part_ = nullptr;
  Rect* rect_ = nullptr;
};

using Box = Widget<Rect>;

/// A root that fills the screen.
Box AddCanvas(World& world, std::string name = "Canvas", int order = 0);
/// A new child of `parent` that lines up its own active children.
Widget<Stack> Row(Box parent, float gap = kGap);
Widget<Stack> Column(Box parent, float gap = kGap);
/// Empty room in a row or column: a share of what is left, or a fixed length.
Box Spacer(Box stack);
Box Spacer(Box stack, float length);

}  // namespace pelvanto::kit
