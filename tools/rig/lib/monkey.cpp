/*
 * Plays the game with random input and reports where it got to and which errors it logged. Player
 * draws one weighted action per event, usually lets a frame run after it, and sorts the new log
 * errors into refusals by a server and faults. Its random choices come from one generator seeded
 * from the options. Pointer actions that aim at a control also keep the record of when something
 * could last be pressed, from which a dead end is recognised.
 */
#include "rig/lib/monkey.hpp"

#include <fmt/core.h>

#include <chrono>
#include <map>
#include <set>

#include "driving/pits/entrada_pit_stop.hpp"
#include "menus/shell/escenas.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/control.hpp"
#include "platform/ui/interface.hpp"
#include "race/referee/game_logic.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/local_server.hpp"
#include "rig/lib/stored_career.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_torneos.hpp"

namespace pelvanto::rig {
namespace {

using Phase = PointerEvent::Phase;

constexpr int kWealth = 200'000'000;
constexpr int kFingers = 3;
constexpr int kCandidates = 3;  // Of which it taps the one that it knows least.
constexpr int kEventsPerPaint = 40;
constexpr float kLongestDrive = 150;   // s
constexpr float kLongestDeadEnd = 90;  // s on one screen with nothing to press.
// A screen that awaits a server waits in real time, however fast the frames run, and never for longer than this.
constexpr std::chrono::seconds kLongestWaitForAServer{30};
constexpr std::size_t kMostErrors = 50;

// Up stands here three times to raise its odds of being picked.
constexpr Key kUsefulKeys[] = {Key::kUp,     Key::kUp,    Key::kUp,    Key::kDown,     Key::kLeft,    Key::kRight,
                               Key::kEscape, Key::kEnter, Key::kSpace, Key::kPadStart, Key::kPadSouth};
constexpr IVec2 kSizes[] = {{1280, 720}, {1280, 720}, {1024, 768}, {2560, 1080}, {640, 1100}, {640, 360}};
// Awkward input for a text field: blanks, other scripts, unclosed markup, format codes, control
// characters, a path, bytes that are not valid UTF-8 and a very long word.
const std::string kTexts[] = {
    "Ana",       "7",    " ",       "ABC123",       "Žofia Ñandú",        "日本語🏁", "<b><color=#f", "{} {0}",
    "%s%n\"'\\", "\n\t", "../../x", "\xC3\xFF\x80", std::string(300, 'W')};

bool IsOnline(std::string_view scene) {
  return scene == escenas::kMultijugador || scene == escenas::kGuardadoNube || scene == escenas::kRecordsOnline;
}

/// The game logs as an error a server that is absent or says no, though that is no fault of its own.
bool IsRefusal(std::string_view error, bool in_online_scene) {
  // Errors with these openings count as faults even in an online scene, where other errors pass as
  // refusals.
  const bool thrown = error.starts_with("pelvanto::") || error.starts_with("Scene ");
  return (in_online_scene && !thrown) || error.starts_with("Error sending time");
}

/// With no PATH there is no browser and no file picker.
void ShutOutTheWorld() {
  setenv("PATH", "/nonexistent", true);
  setenv("PELVANTO_SERVER", "https://127.0.0.1:1", true);
  setenv("PELVANTO_RELAY", "", true);
  setenv("no_proxy", "*", true);
}

void StoreWealth() {
  StoreCareer();
  VariablesGlobales::SetCreditos(kWealth);
  // The reset comes first, since it would otherwise undo the race number set next.
  VariablesGlobalesTorneos::ReiniciarTorneo();
  VariablesGlobalesTorneos::SetCarreraActualTorneo(kCarrerasTorneo - 1);
}

class Player {
 public:
  Player(const Options& options, const MonkeyOptions& monkey)
      : session_(options, monkey.draw ? Session::Picture::kOffscreen : Session::Picture::kNone),
        monkey_(monkey),
        random_(~options.seed) {
    if (monkey.rich) StoreWealth();
    // The handler below hears only of later scenes, so the first is entered by hand.
    scenes_.insert(world().scene_name());
    world().on_scene_loaded.Subscribe(&lifetime_, [this](const std::string& scene) {
      Log::Info("Event {}: {}", event_, scene);
      scenes_.insert(scene);
      NoteAWayOn();
    });
  }

  Report Play() {
    for (; event_ < monkey_.events; ++event_) {
      // Noted before the action, which may leave the scene: an error counts as online if the scene
      // before or after was.
      const bool was_online = IsOnline(world().scene_name());
      Act();
      if (random_.Chance(0.9f)) session_.Tick();  // Otherwise the next event falls in the same frame.
      if (event_ % kEventsPerPaint == 0) Paint();
      CollectErrors(was_online || IsOnline(world().scene_name()));
    }
    return {{"events", event_},         {"scenes", scenes_},
            {"controls", taps_.size()}, {"simulated_s", std::lround(Time::real_now())},
            {"refusals", refusals_},    {"log_errors", errors_}};
  }

 private:
  World& world() { return session_.world(); }

  void Act() {
    struct Action {
      int per_mille;
      void (Player::*run)();
    };
    static constexpr Action kActions[] = {
        {380, &Player::TapAControl}, {80, &Player::TapAnywhere}, {70, &Player::Drag},      {50, &Player::StrayPointer},
        {120, &Player::StrikeKey},   {110, &Player::HoldKey},    {50, &Player::Type},      {30, &Player::Scroll},
        {30, &Player::MoveAxes},     {15, &Player::Resize},      {15, &Player::LoseFocus}, {45, &Player::Wait},
        {5, &Player::DriveProperly}};
    // The weights add up to 1000, so any roll from 0 to 999 finds an action. A roll of 500 falls
    // to 120 after the first, to 40 after the second and below zero at the third, which is Drag.
    int roll = random_.Int(0, 1000);
    for (const Action& action : kActions) {
      if ((roll -= action.per_mille) < 0) return (this->*action.run)();
    }
  }

  // Pointers.

  int AnyPointer() { return random_.Chance(0.7f) ? kMousePointer : random_.Int(0, kFingers); }
  Vec2 AnySpot() { return Vec2{random_.Range(-0.05f, 1.05f), random_.Range(-0.05f, 1.05f)} * Vec2(Screen::size); }

  /// A place on a control that can be worked now; little-used controls are favoured, so that it gets everywhere.
  std::optional<Vec2> AimAtAControl() {
    std::vector<Control*> controls = world().FindComponents<Control>();
    random_.Shuffle(controls);
    std::optional<Vec2> aim;
    // Only controls that can be reached use up a candidate. With three that were tapped 4, 0 and 2
    // times, the second is chosen and its count becomes 1.
    int candidates = random_.Int(1, kCandidates + 1);
    for (const Control* control : controls) {
      const auto spot = control->usable() ? world().Use<Interface>().Reach(control->object()) : std::nullopt;
      if (!spot) continue;
      const std::string& name = control->object().name();
      // Counts go by name, so controls that share one are treated as the same. A name not met
      // before starts at 0.
      if (!aim || taps_[name] < taps_[last_control_]) aim = spot, last_control_ = name;
      if (--candidates == 0) break;
    }
    if (aim) {
      ++taps_[last_control_];
      NoteAWayOn();
    } else if (AtADeadEnd()) {
      NoteError("nothing can be pressed after " + last_control_);
      // Loading the menu also restarts the dead-end clocks, through the handler set in the
      // constructor.
      world().LoadScene(escenas::kMenuPrincipal);
    }
    return aim;
  }

  void NoteAWayOn() {
    last_way_on_ = Time::real_now();
    last_way_on_in_real_time_ = std::chrono::steady_clock::now();
  }

  // Both clocks must run out. Ninety simulated seconds may pass in a moment of real time, in which
  // a server has had no chance to answer.
  bool AtADeadEnd() const {
    return Time::real_now() - last_way_on_ > kLongestDeadEnd &&
           std::chrono::steady_clock::now() - last_way_on_in_real_time_ > kLongestWaitForAServer;
  }

  void Tap(const Vec2& spot) {
    // Chosen once, so that the press and the release belong to the same pointer.
    const int pointer = AnyPointer();
    InputFeed::Point({Phase::kDown, pointer, spot});
    // Without this tick the press and the release reach the game in the same frame.
    if (random_.Chance(0.5f)) session_.Tick();
    InputFeed::Point({Phase::kUp, pointer, spot});
  }

  void TapAControl() { Tap(AimAtAControl().value_or(AnySpot())); }
  void TapAnywhere() { Tap(AnySpot()); }

  void Drag() {
    const int pointer = AnyPointer();
    Vec2 spot = random_.Chance(0.6f) ? AimAtAControl().value_or(AnySpot()) : AnySpot();
    InputFeed::Point({Phase::kDown, pointer, spot});
    for (int moves = random_.Int(1, 5); moves > 0; --moves) {
      session_.Tick();
      // Goes three tenths of the way to a new random spot: from x 100 towards 200 it reaches 130.
      spot += (AnySpot() - spot) * 0.3f;
      InputFeed::Point({Phase::kMove, pointer, spot});
    }
    InputFeed::Point({random_.Chance(0.9f) ? Phase::kUp : Phase::kCancel, pointer, spot});
  }

  /// Half a gesture: a press that stays down, or a release that nothing began.
  void StrayPointer() { InputFeed::Point({Phase(random_.Int(0, 4)), AnyPointer(), AnySpot()}); }
  void Scroll() { InputFeed::Scroll(random_.Range(-8, 8)); }

  // Keys and text.

  Key AnyKey() { return random_.Chance(0.4f) ? random_.Pick(kUsefulKeys) : Key(random_.Int(1, int(Key::kCount))); }

  void StrikeKey() {
    const Key key = AnyKey();
    InputFeed::SetKey(key, true);
    session_.Tick();
    if (random_.Chance(0.2f)) InputFeed::RepeatKey(key);
    InputFeed::SetKey(key, false);
  }

  // Presses or releases at random, so a key can stay down through many later events.
  void HoldKey() { InputFeed::SetKey(AnyKey(), random_.Chance(0.5f)); }

  void Type() {
    const std::string& text = random_.Pick(kTexts);
    random_.Chance(0.8f) ? InputFeed::Type(text) : Input::SetClipboard(text);
  }

  void MoveAxes() {
    InputFeed::SetPadAxis(PadAxis(random_.Int(0, int(PadAxis::kCount))), random_.Range(-1, 1));
    InputFeed::SetTilt(random_.Direction());
  }

  // The window and the clock.

  void Resize() { session_.engine().Resize(random_.Pick(kSizes)); }

  void LoseFocus() {
    session_.engine().SetFocused(false);
    // A frame has to run while the focus is away, or the game would see no time pass without it.
    session_.Tick();
    session_.engine().SetFocused(true);
  }

  /// In a few long frames, as on a machine that stalls.
  void Wait() {
    // Ticks the engine directly, in order to choose the length of the frame, up to half a second.
    for (int frames = random_.Int(1, 5); frames > 0; --frames) session_.engine().Tick(random_.Range(0, 0.5f));
  }

  /// Chance alone never finishes a lap, so the autopilot takes a turn, until something needs a hand.
  void DriveProperly() {
    const Handle<GameLogic> referee = world().FindComponent<GameLogic>();
    const auto racing = [&] {
      // The checks run from left to right, so the pit stop script is consulted only once there is
      // a referee and a player and time is moving.
      return referee && Referencias::player && Time::scale > 0 && !Referencias::script_entrada_pitstop->en_parada;
    };
    if (!racing()) return;
    // Keys left down by earlier events would otherwise act alongside the autopilot.
    InputFeed::ReleaseAll();
    // Read only after the check above, because the path is made from the current scene's name,
    // which has to be a circuit.
    const CircuitLayout layout = LayOutCircuit(ReadCircuit(CircuitPath(world().scene_name())));
    Autopilot autopilot(session_, layout);
    // Simulated seconds, so the turn covers the same stretch of race however fast the machine is.
    const double end = Time::real_now() + random_.Range(0, kLongestDrive);
    while (racing() && Time::real_now() < end) referee->final_carrera ? session_.Tick() : autopilot.Drive();
    // The drive may last longer than kLongestDeadEnd without a tap, and must not be taken for a
    // dead end.
    NoteAWayOn();
  }

  /// Even with no display the interface lays out and paints its text.
  void Paint() { monkey_.draw ? session_.engine().Draw() : world().Use<Interface>().Draw(overlay_); }

  void CollectErrors(bool in_online_scene) {
    for (const std::string& error : session_.TakeLogErrors()) {
      if (IsRefusal(error, in_online_scene)) {
        refusals_.insert(error);
      } else {
        NoteError(error);
      }
    }
  }

  void NoteError(const std::string& error) {
    // Repeats are recognised by the bare text, without event or scene, so an error is listed where
    // it first appeared. Once the list is full, nothing more is remembered.
    if (errors_.size() == kMostErrors || !seen_errors_.insert(error).second) return;
    errors_.push_back(fmt::format("event {} in {}: {}", event_, world().scene_name(), error));
  }

  Session session_;
  // A reference, so the options must outlive the player.
  const MonkeyOptions& monkey_;
  Random random_;
  Overlay overlay_;
  int event_ = 0;
  double last_way_on_ = 0;
  std::chrono::steady_clock::time_point last_way_on_in_real_time_ = std::chrono::steady_clock::now();
  std::string last_control_;
  std::map<std::string, int> taps_;
  std::set<std::string> scenes_, refusals_, seen_errors_;
  std::vector<std::string> errors_;
  // Declared last and so destroyed first, while the session and the sets that the scene handler
  // fills still exist.
  Tracked lifetime_;
};

}  // namespace

Report Monkey(const Options& options, const MonkeyOptions& monkey) {
  // Must come before the server starts, because LocalServer then overwrites the unreachable
  // address set here.
  ShutOutTheWorld();
  // Declared outside the condition so that it outlives the player, a temporary that is gone before
  // the server is.
  std::optional<LocalServer> server;
  if (monkey.online) server.emplace();
  return Player(options, monkey).Play();
}

}  // namespace pelvanto::rig
