/*
 * Plays the race one frame at a time: it measures the cars against the track, picks a line and
 * turns it into steering and pedal keys. The keys decided in a frame join the back of a queue and
 * the front of the queue is what gets pressed, so steering has to reckon with decisions still
 * waiting there. The pit flags and the chosen line persist between frames and bend the target that
 * the steering aims at. During a tyre stop the menus take over and the queue is emptied.
 */
#include "rig/lib/autopilot.hpp"

#include "driving/computer/waypoint.hpp"
#include "driving/controls/logica_boton.hpp"
#include "driving/pits/entrada_pit_stop.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "platform/physics/body.hpp"
#include "platform/ui/rect.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "race/sesion.hpp"
#include "rig/lib/hands.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto::rig {
namespace {

// Steering. It aims at a point ahead, from where it expects to be once the keys on their way have acted.
constexpr float kLookAhead = 8, kLookAheadSeconds = 0.35f;
constexpr float kSteeringDeadZone = 1.5f;  // Degrees
constexpr float kYawLag = 0.05f;           // s
constexpr float kCorneringGrip = 40;       // m/s²
// Yaw rate is this times speed until grip caps it at kCorneringGrip / speed. With a grip modifier
// of 1 the two meet near 22 m/s: at 20 m/s full lock turns 1.6 rad/s, while at 30 m/s grip allows
// 1.33 instead of 2.4.
constexpr float kCurvatureAtFullLock = 0.08f;

// Traffic.
constexpr float kLanes[] = {0, -4, 4};
constexpr float kLaneChangeRate = 3;  // m/s
constexpr float kCarWidth = 2.6f, kCarLength = 6;
constexpr float kHorizon = 2;  // s to a car ahead from which the road counts as clear.
// Seconds to contact under which it brakes. It is well below kHorizon, so a change of lane is
// tried first.
constexpr float kBrakingHorizon = 0.55f;

// The pits.
constexpr float kPitDecision = 60;    // m before the entry
constexpr float kBoxApproach = 30;    // m over which it leaves the through lane.
constexpr float kBoxSpeed = 20;       // m/s
constexpr float kPitBraking = 0.35f;  // m/s for each metre to the box.

constexpr float kStuckSpeed = 2, kStuckSeconds = 1.5f, kReverseSeconds = 1.5f;

TipoNeumatico WantedTyres() {
  constexpr int kLapsOnMediums = 8;
  if (Referencias::script_neumaticos_player->neumaticos_optimos == TipoNeumaticoOptimo::lluvia)
    return TipoNeumatico::lluvia_intermedios;
  const GameLogic& referee = *Referencias::script_gamelogic;
  // In a 12-lap race, lap 3 leaves 9 laps and takes duros; lap 4 leaves 8 and takes medios.
  return referee.numero_vueltas_carrera - referee.lap > kLapsOnMediums ? TipoNeumatico::duros : TipoNeumatico::medios;
}

// Radians from +z, growing towards +x. DirectionOf is its inverse on the ground plane.
float HeadingOf(const Vec3& direction) { return std::atan2(direction.x, direction.z); }
Vec3 DirectionOf(float heading) { return {std::sin(heading), 0, std::cos(heading)}; }

}  // namespace

Autopilot::Autopilot(Session& session, const CircuitLayout& layout) : session_(session), layout_(layout) {
  const auto sight = [&](Object& car) {
    const Track::Place place = layout.track.Locate(OnMap(car.position()));
    return Sighting{car, place.distance, place.lateral};
  };
  own_ = sight(*Referencias::player);
  // Starting from where the car stands lets ChooseLine ease it into a lane rather than swerve on
  // the first frame.
  line_ = own_.lateral;
  for (const std::string& tag : VariablesGlobales::array_tags_ia) {
    if (Object* car = session.world().FindWithTag(tag)) rivals_.push_back(sight(*car));
  }
}

Autopilot::~Autopilot() { Hold({}); }

void Autopilot::DriveToTheFlag() {
  constexpr float kSlowestPace = 20, kGrace = 200;  // m/s, s
  const int laps = EsModoContrarreloj() ? VariablesGlobales::numero_vueltas_clasificacion
                                        : Referencias::script_gamelogic->numero_vueltas_carrera;
  // Three laps of 5000 m allow 200 + 750 = 950 s.
  const double deadline = Time::real_now() + kGrace + float(laps) * layout_.track.length / kSlowestPace;
  while (!Referencias::script_gamelogic->final_carrera) {
    if (Time::real_now() > deadline) {
      throw std::runtime_error(fmt::format("the autopilot is still on lap {}, {:.0f} m from the line",
                                           Referencias::script_gamelogic->lap, own_.distance));
    }
    Drive();
  }
}

void Autopilot::Drive() {
  if (Referencias::script_entrada_pitstop->en_parada) return ChangeTyres();
  if (Time::scale == 0 && CanPress(session_, kAssistsNotice)) Press(session_, kAssistsNotice);
  Look();
  // Decide has to run before the queue shifts: Steer replays all nine waiting entries, including
  // the one pressed just below. What is decided here is pressed nine calls later.
  const Keys decided = Decide();
  Hold(on_the_way_.front());
  std::shift_left(on_the_way_.begin(), on_the_way_.end(), 1);
  on_the_way_.back() = decided;
  session_.Tick();
}

void Autopilot::Hold(const Keys& keys) {
  if (!VariablesGlobales::google_pc) {
    constexpr int kPedalFinger = 1, kSteeringFinger = 2;
    // Each thumb keeps its own finger number, so changing the pedal leaves the steering touch
    // down. An empty name just lifts the thumb.
    Touch(kPedalFinger, keys.pedal > 0 ? "BotonAcelerador" : keys.pedal < 0 ? "BotonFrenar" : "", pedal_thumb_);
    Touch(kSteeringFinger, keys.steer > 0 ? "BotonDerecha" : keys.steer < 0 ? "BotonIzquierda" : "", steering_thumb_);
    return;
  }
  InputFeed::SetKey(Key::kLeft, keys.steer < 0);
  InputFeed::SetKey(Key::kRight, keys.steer > 0);
  InputFeed::SetKey(Key::kDown, keys.pedal < 0);
  InputFeed::SetKey(Key::kUp, keys.pedal > 0);
}

/// Lifts the thumb from what it holds unless that is the control wanted, and puts it down on that one. It presses again
/// a control that let go by itself, as every control does while the race hides it.
void Autopilot::Touch(int finger, std::string_view control, Thumb& thumb) {
  using enum PointerEvent::Phase;
  const LogicaBoton* button = control.empty() ? nullptr : session_.world().Find<LogicaBoton>(control);
  if (button && button->pulsado && thumb.control == control) return;
  if (!thumb.control.empty()) InputFeed::Point({kUp, finger, thumb.spot});
  // Cleared before the early return, so a thumb whose button is hidden counts as free and tries
  // again on the next frame.
  thumb.control.clear();
  if (!button || !button->running()) return;
  thumb = {std::string(control), button->object().Get<Rect>()->screen_area().centre()};
  InputFeed::Point({kDown, finger, thumb.spot});
}

void Autopilot::Look() {
  const auto follow = [&](Sighting& seen) {
    const TrackSample near = layout_.track.At(seen.distance);
    const Vec3 offset = seen.car->position() - near.position;
    // Moves the last known distance by the step along the track, instead of searching the whole
    // circuit again. Repeat carries it over the line: on a 5000 m lap, 4999.5 plus 1 becomes 0.5.
    seen.distance = Repeat(seen.distance + glm::dot(offset, near.forward()), layout_.track.length);
    seen.lateral = glm::dot(offset, near.right);
    seen.speed = glm::length(seen.car->Get<Body>()->velocity());
  };
  // Must come before the loop below, which dereferences every car.
  std::erase_if(rivals_, [](const Sighting& rival) { return !rival.car || !rival.car->active(); });
  follow(own_);
  std::ranges::for_each(rivals_, follow);
}

Autopilot::Keys Autopilot::Decide() {
  if (!Referencias::script_gestionar_salida->salidaPermitida) return {.pedal = 1};
  // In reverse the same lock swings the nose the other way, hence the negated steering.
  if (BackOut()) return {-Steer(), -1};
  // Goes before ChooseLine, which reads pitting_.
  PlanPitStop();
  ChooseLine();
  return {Steer(), Pedal()};
}

bool Autopilot::BackOut() {
  // Time below kStuckSpeed adds up only while not reversing. Past 1.5 s it starts a 1.5 s
  // countdown, and the next frame resets stuck_for_ because that countdown is running. Once it has
  // run out, reversing_for_ simply drifts below zero.
  stuck_for_ = own_.speed < kStuckSpeed && reversing_for_ <= 0 ? stuck_for_ + Session::kFrame : 0;
  reversing_for_ = stuck_for_ > kStuckSeconds ? kReverseSeconds : reversing_for_ - Session::kFrame;
  return reversing_for_ > 0;
}

// The line.

void Autopilot::PlanPitStop() {
  const float along = layout_.track.FromStart(own_.distance);
  if (along > PitLane::kEntry - kPitDecision && along < PitLane::kEntry) {
    const GameLogic& referee = *Referencias::script_gamelogic;
    // Rewritten on every frame of the last 60 m before the entry, then left alone, so a change of
    // mind after the entry has no effect. No stop is made on the final lap.
    pitting_ = stop_due_ = EsModoCarrera() && Referencias::script_neumaticos_player->efectuar_parada &&
                           referee.lap < referee.numero_vueltas_carrera;
  }
  // The two flags end separately: past the box the car returns to the through lane, but it stays
  // on the pit lane's line until the exit.
  if (along > PitLane::BoxDistance(0) + PitLane::kBoxSpacing) stop_due_ = false;
  if (along > PitLane::kExit) pitting_ = false;
}

/// From its own nose to the rival's, along the track.
float Autopilot::GapTo(const Sighting& rival) const { return layout_.track.FromStart(rival.distance - own_.distance); }

/// The seconds before it would run into a car on that line.
float Autopilot::ClearRoad(float lateral) const {
  float seconds = kHorizon;
  for (const Sighting& rival : rivals_) {
    const float gap = GapTo(rival), closing = own_.speed - rival.speed;
    if (gap < 0 || std::abs(rival.lateral - lateral) > kCarWidth) continue;
    // A car 16 m ahead, closed on at 10 m/s, gives (16 - 6) / 10 = 1 s. The result turns negative
    // once the lengths overlap. Cars behind or pulling away don't count.
    if (closing > 0) seconds = std::min(seconds, (gap - kCarLength) / closing);
  }
  return seconds;
}

void Autopilot::ChooseLine() {
  const auto crosses_a_car = [&](float lane) {
    return std::ranges::any_of(rivals_, [&](const Sighting& rival) {
      // A lane is ruled out when a car within 8 m lengthwise lies on the way to it or beside it.
      // The product is positive only if car and lane are on the same side.
      const bool that_side = (rival.lateral - own_.lateral) * (lane - own_.lateral) > 0;
      return std::abs(GapTo(rival)) < kCarLength + 2 && that_side &&
             std::abs(rival.lateral - own_.lateral) < std::abs(lane - own_.lateral) + kCarWidth;
    });
  };
  float best = line_, most_room = -kInfinity;
  for (const float lane : kLanes) {
    constexpr float kCostOfMoving = 0.02f, kCostOffCentre = 0.04f;  // s for each metre
    const float room = ClearRoad(lane) - kCostOfMoving * std::abs(lane - line_) - kCostOffCentre * std::abs(lane);
    // With 1 s of road in lane 0 and the others clear, -4 scores 2 - 0.08 - 0.16 = 1.76 from the
    // centre. Lane 4 ties and loses, being listed later. If every lane is ruled out, the line
    // stays as it is.
    if (room <= most_room || crosses_a_car(lane)) continue;
    best = lane;
    most_room = room;
  }
  // In the pits the target is 0 because LineAt adds the pit lane's offset to line_.
  line_ = MoveTowards(line_, pitting_ ? 0 : best, kLaneChangeRate * Session::kFrame);
}

float Autopilot::LineAt(float distance) const {
  if (!pitting_) return line_;
  // Rises from 0 at 30 m before the box to 1 at 6 m before it, blending the through lane into the
  // box.
  const float into_box = stop_due_ ? SmoothStep(PitLane::BoxDistance(0) - kBoxApproach,
                                                PitLane::BoxDistance(0) - kCarLength, layout_.track.FromStart(distance))
                                   : 0;
  return line_ + Sign(layout_.pit.side) *
                     Lerp(layout_.PitLaneOffset(distance), layout_.track.half_width + PitLane::kBoxOffset, into_box);
}

// The keys.

int Autopilot::Steer() const {
  const ControlCochePlayer& car = *Referencias::script_coche_player;
  const float speed = std::max(own_.speed, 1.0f);
  const float most_yaw = kCorneringGrip * Referencias::script_neumaticos_player->modificador_agarre / speed;
  // A maximum of 0 stands for full lock.
  const float lock = car.input_giro_maximo == 0 ? 1 : std::abs(car.input_giro_maximo);

  Vec3 position = own_.car->position();
  float heading = HeadingOf(own_.car->forward()) + Referencias::rigidbody_player->angular_velocity().y * kYawLag;
  float wheel = car.input_giro;
  // Plays the waiting keys forward to find where the car will be when today's decision acts.
  // Steering from the present position would keep correcting errors that are already being
  // corrected.
  for (const Keys& keys : on_the_way_) {
    const float turn = float(keys.steer) * car.sensibilidad_controles * Session::kFrame;
    // The wheel centres at once when no key is held or the key opposes it: from 0.5, a left key
    // gives 0 on that frame and only then turns left.
    wheel = keys.steer == 0 || wheel * turn < 0 ? 0 : std::clamp(wheel + turn, -lock, lock);
    heading += std::clamp(wheel * kCurvatureAtFullLock * speed, -most_yaw, most_yaw) * Session::kFrame;
    position += DirectionOf(heading) * speed * Session::kFrame;
  }

  // At 40 m/s, with nine frames making 0.15 s, this is 8 + 40 * 0.5 = 28 m ahead.
  const float ahead = own_.distance + kLookAhead + speed * (kLookAheadSeconds + kDelayFrames * Session::kFrame);
  const Vec3 target = layout_.track.Point(ahead, LineAt(ahead));
  const float error = DeltaAngle(heading * kRadToDeg, HeadingOf(target - position) * kRadToDeg);
  return (error > kSteeringDeadZone) - (error < -kSteeringDeadZone);
}

int Autopilot::Pedal() const {
  constexpr float kSlowestBraking = 10, kSlowestCorner = 42;  // m/s
  const ControlCochePlayer& car = *Referencias::script_coche_player;
  if (own_.speed > kSlowestBraking && ClearRoad(own_.lateral) < kBrakingHorizon) return -1;

  const float to_box = PitLane::BoxDistance(0) - kBoxApproach - layout_.track.FromStart(own_.distance);
  // Allowed speed falls as the box nears: 60 m before the approach it is 20 + 0.35 * 60 = 41 m/s,
  // and within the approach 20.
  if (stop_due_ && own_.speed > kBoxSpeed + kPitBraking * std::max(to_box, 0.0f)) return -1;

  const bool assisted = car.asistencia_frenado && !VariablesGlobales::es_circuito_nascar;
  return !assisted && own_.speed > kSlowestCorner && car.waypoint_activo->waypoint_punto_frenada ? -1 : 1;
}

void Autopilot::ChangeTyres() {
  // Keys decided before the stop would otherwise still act after it.
  on_the_way_ = {};
  Hold({});
  stop_due_ = false;
  if (Referencias::coche_seleccionado != kModeloNascar) {
    Press(session_, fmt::format("BotonNeumatico{}", int(WantedTyres())));
    session_.PressKey(Key::kEnter);
  }
  for (int wheel = 0; wheel < kNumeroRuedas; ++wheel) {
    Press(session_, fmt::format("BotonQuitarRueda{}", wheel));
    Press(session_, fmt::format("BotonColocarRueda{}", wheel));
  }
}

}  // namespace pelvanto::rig
