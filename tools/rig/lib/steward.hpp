#pragma once

#include <optional>
#include <vector>

#include "platform/scene/component.hpp"
#include "rig/lib/report.hpp"

namespace pelvanto {
class Adherencia;
class Body;
class Piloto;
}  // namespace pelvanto

namespace pelvanto::rig {

/// Rides on a car and writes down how its race goes.
class Steward : public Component {
 public:
  /// Puts one on every car of the circuit scene, and returns them in roster order.
  static std::vector<Handle<Steward>> Board(World& world);

  Report Write() const;
  /// The cars that it has passed on the track between two checkpoints.
  int CountOvertakes(const Steward& other) const;

 private:
  struct Pass {
    double time;
    bool through_pits;  // Since the pass before.
  };

  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnLateFrame() override { NoteProgress(); }
  void OnDisable() override { NoteProgress(); }
  void OnContactBegin(const Contact& contact) override;
  void NoteProgress();
  int WheelsOn(std::string_view tag) const;

  const Piloto* driver_ = nullptr;
  Handle<Body> body_;
  Handle<Adherencia> wheels_;
  std::vector<Pass> passes_;
  std::optional<float> best_lap_;
  Vec3 last_position_{};
  double last_wall_contact_ = -kInfinity;
  bool in_pits_ = false;
  bool was_frozen_ = false;
  float top_speed_ = 0;
  float stall_ = 0, longest_stall_ = 0;
  long steps_ = 0, steps_off_track_ = 0;
  int wall_hits_ = 0, recoveries_ = 0, pit_stops_ = 0;
};

/// No car retired, was put back, stalled or fell more than a lap behind, and the computer cars kept to the track.
bool IsClean(const Report& cars, int laps);

}  // namespace pelvanto::rig
