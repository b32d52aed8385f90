#pragma once

#include "platform/render/camera.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

struct ShowroomOptions {
  /// Where on the screen the car stands, each 0..1 from the bottom left.
  Vec2 car_at{0.5f, 0.5f};
  /// From the camera, in metres.
  float distance = 11.5f;
  bool with_car = true;
};

/// What stands behind a menu: the studio, its light, the selected car and a camera that circles it.
Camera& AddShowroom(World& world, const ShowroomOptions& options = {});

/// The studio and its light alone, for a scene with a camera and exhibits of its own.
void AddStudio(World& world);

/// A child of `turntable` that holds a model in the player's livery. Each time it is shown, the car swings round to
/// offer `viewer` its best side.
Object& AddExhibit(Object& turntable, int model, Object& viewer);

/// A camera whose `field_of_view` holds at 16:9 and wider; on a narrower screen it keeps its width, as the canvas does.
/// What lies along the object's forward axis is seen at `subject_at`.
Camera& AddMenuCamera(Object& holder, float field_of_view, const Vec2& subject_at = Vec2(0.5f));

/// The menus' music, unless it exists already.
void AddMenuMusic(World& world);

}  // namespace pelvanto
