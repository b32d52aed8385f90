// One player of the rig's duel.

#include <fmt/core.h>

#include <csignal>
#include <regex>
#include <sstream>

#include "menus/shell/escenas.hpp"
#include "multiplayer/lobby/menu_multijugador.hpp"
#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "platform/net/transport.hpp"
#include "platform/storage/data_folder.hpp"
#include "platform/ui/label.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/circuit_session.hpp"
#include "rig/lib/duel.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/race_road.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto::rig {
namespace {

// Seconds.
constexpr float kLongestWait = 90;
constexpr float kLongestRace = 600;

// One side of the duel, kept in a single session across all its duels. The record is rebuilt for
// each race, filled in on the way back to the menu and written out by Finish.
class Player {
 public:
  Player(const Options& options, const DuelOptions& duel, bool is_host, std::filesystem::path meeting)
      : session_(options, duel.out.empty() ? Session::Picture::kNone : Session::Picture::kOffscreen),
        pictures_(duel.out),
        role_(is_host ? "host" : "guest"),
        meeting_(std::move(meeting)) {
    Jugador().SetNombrePiloto(is_host ? "Anfitriona" : "Invitado");
    ReachMainMenu(session_);
    // Two processes share each race, so both must keep to the clock. RaceAlone turns this off
    // again.
    session_.FollowRealTime(true);
  }

  void PlayDuel(int number, const std::string& ending) {
    PressFor(session_, "BotonMultiplayer", escenas::kMultijugador);
    // Numbered per duel, so the guest cannot pick up the code of an earlier lobby.
    const std::filesystem::path code_file = meeting_ / fmt::format("code-{}", number);
    role_ == "host" ? Host(code_file) : Join(code_file);
    session_.RunUntil([] { return Referencias::player.get() != nullptr; }, kLongestWait, "the circuit");
    Picture("grid");
    Race(ending);
    NoteResult();
    session_.AwaitScene(escenas::kMenuPrincipal, kLongestWait);
    record_["final_scene"] = session_.world().scene_name();
    record_["lights_out_to_menu_s"] = NetworkClock() - record_["lights_out_s"].get<double>();
  }

  void RaceAlone() {
    constexpr int kFrames = 1200;
    session_.FollowRealTime(false);
    const CircuitLayout layout = ChosenCircuit(session_.options());
    EnterCircuit(session_, layout);
    Autopilot autopilot(session_, layout);
    for (int frame = 0; frame < kFrames; ++frame) autopilot.Drive();
    record_["checkpoints_in_next_race"] = Jugador().contador_posicionadores;
  }

  Report Finish() {
    record_["log_errors"] = session_.log_errors();
    // Duel looks for a file named after the role once this process has exited.
    WriteFileAtomically(meeting_ / role_, record_.dump());
    return {{"log_errors", session_.log_errors()}};
  }

 private:
  void Choose(std::string_view dropdown, int index) {
    Press(session_, dropdown);
    Press(session_, fmt::format("Item {}", index));
  }

  void Host(const std::filesystem::path& code_file) {
    constexpr int kDefaultCar = 11;
    Press(session_, "BotonPanelCrear");
    Choose("DropCircuitos", session_.options().circuit.value_or(0));
    Choose("DropCoches", session_.options().car.value_or(kDefaultCar));
    Choose("DropConduccion", session_.options().driving.value_or(0));
    Press(session_, "BotonCrear");
    const Label& shown = *session_.world().FindComponent<MenuMultijugador>()->codigoTexto;
    std::smatch code;
    // The code is the run of capitals and digits between two tags: ">AB12<" yields "AB12". The
    // match points into the label's own text, so it is read right after the wait.
    session_.RunUntil([&] { return std::regex_search(shown.text(), code, std::regex(">([0-9A-Z]+)<")); }, kLongestWait,
                      "a lobby");
    // The guest waits only for the file to exist, so it must appear with its content complete.
    WriteFileAtomically(code_file, code.str(1));
    // The long wait gives the guest time to join before the button can be pressed.
    Press(session_, "BotonIniciarDuelo", kLongestWait);
  }

  void Join(const std::filesystem::path& code_file) {
    Press(session_, "BotonPanelUnirse");
    session_.RunUntil([&] { return exists(code_file); }, kLongestWait, "the host's code");
    TypeInto(session_, "CampoCodigo", ReadFile(code_file).value());
    Picture("lobby");
  }

  void Race(const std::string& ending) {
    session_.RunUntil([] { return LightsAreOut(); }, kLongestWait, "the start");
    const double lights_out = NetworkClock();
    // Replaces the whole record, which is why only the last duel is reported. PlayDuel later needs
    // lights_out_s from it.
    record_ = {{"lights_out_s", lights_out}, {"own_path", Report::array()}, {"rival_path", Report::array()}};
    const CircuitLayout layout = ChosenCircuit(session_.options());
    Autopilot autopilot(session_, layout);
    const Handle<Object> rival = session_.world().FindWithTag(VariablesGlobales::array_tags_ia[0]);
    // A car that has gone is skipped, so the two paths may differ in length.
    const auto trace = [this](const char* path, const Object* car) {
      if (car) record_[path].push_back({car->position().x, car->position().y, car->position().z});
    };

    while (!GamelogicMultijugador::final_carrera) {
      const double elapsed = NetworkClock() - lights_out;
      if (elapsed > kLongestRace) throw std::runtime_error("the duel did not end");
      // SIGKILL cannot be caught: no destructor runs and no record is written, which is how Duel
      // sees a player vanish.
      if (elapsed > kEarlyEnd && ending == role_ + "-killed") std::raise(SIGKILL);
      if (elapsed > kEarlyEnd && ending == role_ + "-quits") {
        session_.PressKey(Key::kEscape);
        // Leaves the race loop early; PlayDuel still notes the result and waits for the main menu.
        return Press(session_, "BotonAbandonar");
      }
      trace("own_path", Referencias::player);
      trace("rival_path", rival);
      autopilot.Drive();
    }
  }

  /// As the player reads it off the result panel.
  void NoteResult() {
    const GUICarrera& hud = *Referencias::script_gui_carrera;
    const std::string& times = hud.tiempos_mensaje_central_multijugador->text();
    std::smatch lap;
    const bool has_lap = std::regex_search(times, lap, std::regex("Best lap: <color=yellow>(\\d+):([0-9.]+)"));
    // Any other text counts as second place.
    record_["position"] = hud.texto_posicion_multijugador->text() == "P 1/2" ? 1 : 2;
    // "1:23.4" becomes 83.4 s. Without a lap time the value is null.
    record_["best_lap_s"] = has_lap ? Report(std::stod(lap[1]) * 60 + std::stod(lap[2])) : Report();
    record_["names"] = hud.nombres_jugadores->text();
    record_["disconnection"] = hud.info_desconexion_mensaje_central_multijugador->text();
    Picture("result");
  }

  void Picture(const std::string& name) {
    if (pictures_.empty()) return;
    // Lets the screen move on for a moment before the picture is taken.
    session_.Run(0.2f);
    create_directories(pictures_);
    session_.SavePicture(pictures_ / (name + ".png"));
  }

  static bool LightsAreOut() { return Referencias::script_gestionar_salida->salidaPermitida; }

  Session session_;
  std::filesystem::path pictures_;
  std::string role_;
  std::filesystem::path meeting_;
  Report record_;
};

}  // namespace

Report Duellist(const Options& options, const DuelOptions& duel, bool is_host, const std::string& meeting_folder) {
  Player player(options, duel, is_host, meeting_folder);
  std::istringstream endings(duel.endings);
  int number = 0;
  // "flag,host-quits" plays duel 1 to the flag and ends duel 2 by the host quitting. Both
  // processes get the same list, so their numbers agree.
  for (std::string ending; std::getline(endings, ending, ',');) player.PlayDuel(++number, ending);
  // A player killed in a duel never gets here, so only a surviving game goes on to race alone.
  if (duel.then_race) player.RaceAlone();
  return player.Finish();
}

}  // namespace pelvanto::rig
