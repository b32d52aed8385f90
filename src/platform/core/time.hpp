#pragma once

namespace pelvanto {

/// The game's only clock, in seconds. It moves when the world runs a frame, so a run can be faster than real time.
class Time {
 public:
  static constexpr float kPhysicsStep = 0.02f;
  /// A longer frame counts as this much game time: it is capped, not caught up.
  static constexpr float kLongestFrame = 0.1f;

  /// Game time that this frame covers; kPhysicsStep inside a physics step.
  static float delta() { return in_physics_step_ ? kPhysicsStep : delta_; }
  /// Game time since the process started.
  static double now() { return now_; }
  static float since_scene_load() { return float(now_ - scene_loaded_at_); }

  /// As delta() and now(), but neither scaled nor capped.
  static float real_delta() { return real_delta_; }
  static double real_now() { return real_now_; }

  static long frame() { return frame_; }

  /// Game seconds for each real second; 0 pauses. Takes effect at the next frame.
  static inline float scale = 1;
  /// Frames a second that the window aims for.
  static inline int target_frame_rate = 60;

 private:
  friend class World;

  static inline float delta_ = 0;
  static inline float real_delta_ = 0;
  static inline double now_ = 0;
  static inline double real_now_ = 0;
  static inline double scene_loaded_at_ = 0;
  static inline long frame_ = 0;
  static inline bool in_physics_step_ = false;
};

}  // namespace pelvanto
