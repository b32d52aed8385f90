/*
 * Keeps a running log of one car's race and turns it into a report. Physics steps sample speed,
 * ground and position, contacts give the wall hits, and late frames copy lap times and checkpoint
 * passes from the driver's record. The pit lane flag set by the steps is handed to the next pass,
 * which lets CountOvertakes() leave out places gained while the other car was in the pits.
 * IsClean() judges the written reports together.
 */
#include "rig/lib/steward.hpp"

#include "driving/control_coche.hpp"
#include "driving/etiquetas.hpp"
#include "driving/tyres/adherencia.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/world.hpp"
#include "race/checkpoints/creador_posicionadores.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto::rig {
namespace {

constexpr float kStallSpeed = 5;  // m/s
constexpr float kJump = 4;        // m in one step: further than any car drives.
constexpr float kOneHit = 0.5f;   // s within which contacts with a wall are the same hit.

constexpr float kLongestCleanStall = 5;
constexpr float kMostCleanOffTrack = 0.02f;

double Rounded(double value) { return std::round(value * 1e4) / 1e4; }

}  // namespace

std::vector<Handle<Steward>> Steward::Board(World& world) {
  std::vector<Handle<Steward>> stewards;
  for (const Piloto& driver : VariablesGlobales::array_pilotos) {
    // A driver whose tag finds no car is left out, so an index here need not match one in
    // array_pilotos.
    if (Object* car = world.FindWithTag(driver.tag_piloto)) stewards.emplace_back(car->Add<Steward>());
  }
  return stewards;
}

void Steward::OnCreate() {
  driver_ = VariablesGlobales::GetPilotoSegunTag(object().tag());
  body_ = Get<Body>();
  wheels_ = Get<Adherencia>();
  last_position_ = object().position();
  passes_.reserve(Referencias::script_gamelogic->numero_vueltas_carrera * kNumeroPosicionadores + 1);
}

int Steward::WheelsOn(std::string_view tag) const {
  return int(std::ranges::count_if(wheels_->array_wheel_colliders, [&](const WheelCollider* wheel) {
    return wheel->grounded() && wheel->ground_hit()->collider->object().tag() == tag;
  }));
}

void Steward::OnPhysicsStep() {
  if (!Referencias::script_gestionar_salida->salidaPermitida) return;
  const float speed = glm::length(body_->velocity());
  const float moved = glm::distance(object().position(), std::exchange(last_position_, object().position()));
  const bool in_box = body_->frozen();

  ++steps_;
  // One wheel on the road is enough to count as on the track.
  if (WheelsOn(kTagCarretera) == 0) {
    const bool in_pit_lane = WheelsOn(kTagCarreteraPitlane) > 0;
    // Stays set until NoteProgress() hands it to the next pass and clears it.
    in_pits_ |= in_pit_lane;
    steps_off_track_ += !in_pit_lane;
  }
  top_speed_ = std::max(top_speed_, speed);
  stall_ = speed < kStallSpeed && !in_box ? stall_ + Time::kPhysicsStep : 0;
  longest_stall_ = std::max(longest_stall_, stall_);
  recoveries_ += moved > kJump && !in_box;
  // The exchange stands first so that it runs on every step. Behind in_box it would miss the
  // release, and a second stop would not count.
  pit_stops_ += !std::exchange(was_frozen_, in_box) && in_box;
}

void Steward::NoteProgress() {
  const float lap = driver_->tiempo_ultima_vuelta_carrera;
  if (lap > 0) best_lap_ = std::min(best_lap_.value_or(lap), lap);
  // Adds one pass per call at most: if the counter goes from 3 to 5 within a frame, the second
  // pass is noted a call later.
  if (driver_->contador_posicionadores > std::ssize(passes_))
    passes_.push_back({Time::now(), std::exchange(in_pits_, false)});
}

void Steward::OnContactBegin(const Contact& contact) {
  if (contact.other->tag() != kTagMuro) return;
  // Each contact restarts the interval, so touches at 10.0, 10.4 and 10.8 s are one hit and the
  // next at 11.5 s is another.
  wall_hits_ += Time::now() - std::exchange(last_wall_contact_, Time::now()) > kOneHit;
}

int Steward::CountOvertakes(const Steward& other) const {
  int overtakes = 0;
  for (std::size_t i = 1; i < std::min(passes_.size(), other.passes_.size()); ++i) {
    // Behind at one checkpoint and ahead at the next: 31.2 s against 30.9, then 36.0 against 36.1,
    // is one overtake. Equal times count for neither car.
    overtakes += passes_[i - 1].time > other.passes_[i - 1].time && passes_[i].time < other.passes_[i].time &&
                 !other.passes_[i].through_pits;
  }
  return overtakes;
}

// Before the start is allowed steps_ is 0, and the divisor of at least 1 then gives a share of 0
// instead of 0/0. Without a timed lap best_lap_s is null.
Report Steward::Write() const {
  return {{"tag", driver_->tag_piloto},
          {"position", driver_->posicion_carrera + 1},
          {"laps", driver_->lap_actual - 1},
          {"best_lap_s", best_lap_ ? Report(Rounded(*best_lap_)) : Report()},
          {"top_speed_kmh", Rounded(top_speed_ * kMsAKmH)},
          {"off_track_share", Rounded(double(steps_off_track_) / double(std::max(steps_, 1L)))},
          {"wall_hits", wall_hits_},
          {"recoveries", recoveries_},
          {"longest_stall_s", Rounded(longest_stall_)},
          {"pit_stops", pit_stops_},
          {"retired", driver_->abandono}};
}

bool IsClean(const Report& cars, int laps) {
  double off_track = 0;
  for (const Report& car : cars) {
    // In a race of 5 laps, 4 completed are enough and 3 are not.
    if (car["retired"] || car["recoveries"] > 0 || car["longest_stall_s"] > kLongestCleanStall ||
        car["laps"] < laps - 1)
      return false;
    if (car["tag"] != kTagPlayer) off_track += car["off_track_share"].get<double>();
  }
  return off_track / (kNumeroPilotos - 1) < kMostCleanOffTrack;
}

}  // namespace pelvanto::rig
