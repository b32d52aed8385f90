#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/circuit/circuit_layout.hpp"
#include "rig/lib/session.hpp"

namespace pelvanto::rig {

/// Drives the player's car as a person at a keyboard would: with the arrow keys alone, and 0.15 s late; on a phone with
/// one thumb on a pedal and the other on an arrow. It leaves the braking for corners to the assist where there is one,
/// goes round slower cars and stops when its tyres call for it.
class Autopilot {
 public:
  /// The button that closes the notice which stops a first race.
  static constexpr char kAssistsNotice[] = "BotonContinuarAsistencias";

  /// The session is on that circuit. Both must outlive it.
  Autopilot(Session& session, const CircuitLayout& layout);
  ~Autopilot();

  /// Runs one frame; more while it works the menus of a pit stop.
  void Drive();
  /// To the end of the session. Throws when that takes far too long.
  void DriveToTheFlag();

 private:
  static constexpr int kDelayFrames = 9;

  struct Keys {
    int steer = 0;  // -1 left, 1 right
    int pedal = 0;  // -1 brake, 1 throttle
  };

  /// What a thumb holds on the screen, and where.
  struct Thumb {
    std::string control;
    Vec2 spot{};
  };

  /// A car, in the track's terms.
  struct Sighting {
    Handle<Object> car;
    float distance = 0;
    float lateral = 0;
    float speed = 0;
  };

  void Look();
  Keys Decide();
  void Hold(const Keys& keys);
  void Touch(int finger, std::string_view control, Thumb& thumb);
  void PlanPitStop();
  void ChooseLine();
  float LineAt(float distance) const;
  float GapTo(const Sighting& rival) const;
  float ClearRoad(float lateral) const;
  int Steer() const;
  int Pedal() const;
  bool BackOut();
  void ChangeTyres();

  Session& session_;
  const CircuitLayout& layout_;
  Sighting own_;
  std::vector<Sighting> rivals_;
  std::array<Keys, kDelayFrames> on_the_way_{};  // The oldest first.
  Thumb pedal_thumb_, steering_thumb_;
  float line_ = 0;  // From the centreline.
  bool pitting_ = false;
  bool stop_due_ = false;
  float stuck_for_ = 0;
  float reversing_for_ = 0;
};

}  // namespace pelvanto::rig
