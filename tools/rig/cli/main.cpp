/*
 * Puts together the rig's commands, runs the one named on the command line and prints its report
 * as JSON on standard output. Main first declares every command with its options, bound to local
 * structs, and hands over to CommandLine::Run last. Parsing fills the structs, and the command's
 * lambda then reads them by reference. All commands share one Options, while extra settings have
 * structs or variables of their own.
 */
#include <iostream>

#include "rig/cli/command_line.hpp"
#include "rig/lib/duel.hpp"
#include "rig/lib/frames.hpp"
#include "rig/lib/listen.hpp"
#include "rig/lib/monkey.hpp"
#include "rig/lib/portrait.hpp"
#include "rig/lib/race.hpp"
#include "rig/lib/season.hpp"
#include "rig/lib/shot.hpp"
#include "rig/lib/survey.hpp"
#include "rig/lib/tour.hpp"
#include "state/constantes.hpp"

namespace pelvanto::rig {
namespace {

/// Adds a command that takes the shared options and prints the report of `run`.
Command AddCommand(CommandLine& line, Options& options, const std::string& name, const std::string& help,
                   const std::function<Report()>& run) {
  // Holds a copy of `run`, because it is called long after AddCommand has returned. The replace
  // handler puts a substitute character where text is not valid UTF-8; by default dump would throw
  // and the report would be lost.
  const auto print = [run] { std::cout << run().dump(2, ' ', false, Report::error_handler_t::replace) << '\n'; };
  // The shared options belong to each command, not to the line as a whole, so they follow its
  // name, as in "race --laps 3". Range ends are inclusive, hence the "- 1" on counts of things
  // numbered from 0. Returning the Command lets the caller chain further options.
  return line.Add(name, help, print)
      .Option("--seed", &options.seed, "Decides every random choice")
      .Option("--circuit", &options.circuit, 0, kNumeroCircuitos - 1, "A circuit of the game")
      .Option("--circuit-file", &options.circuit_file, "A circuit file in its place")
      .Option("--car", &options.car, 0, kNumeroModelos - 1, "The car model")
      .Option("--upgraded", &options.upgraded, "Models 0 to 10 have every upgrade")
      .Option("--laps", &options.laps, 1, 99, "The length of a race")
      .Option("--difficulty", &options.difficulty, 0, 3, "Of the computer drivers")
      .Option("--driving", &options.driving, 0, 1, "0 standard, 1 simulation")
      .Option("--weather", &options.weather, 1, 3, "1 clear, 2 rain, 3 heavy rain")
      .Option("--wet-start", &options.wet_start, "It rains from the start")
      .Option("--hour", &options.hour, 1, 4, "1 noon, 2 afternoon, 3 sunset, 4 night")
      .Option("--graphics", &options.graphics, 0, 3, "The graphics level")
      .Option("--language", &options.language, 0, 6, "es, en, pt, id, fr, it, de")
      .Option("--size", &options.size, "Of the screen, as 1280x720")
      .Option("--touch", &options.touch, "The phone edition")
      .Option("--data-dir", &options.data_dir, "In place of a fresh data folder");
}

int Main(int argc, char** argv) {
  CommandLine line("Runs Pelvanto without a person and prints one JSON object.");
  // Declared outside the lambdas and captured by reference, since nothing is parsed until the end
  // of Main. A copy taken while the commands are being added would hold the defaults.
  Options options;

  AddCommand(line, options, "straight", "Full throttle from rest", [&] { return Straight(options); });
  AddCommand(line, options, "race", "One quick race to the flag", [&] { return Race(options); });

  AddCommand(line, options, "season", "A whole championship and a whole tournament", [&] { return Season(options); });

  std::string tour_folder;
  AddCommand(line, options, "tour", "Visits every screen", [&] {
    return Tour(options, tour_folder);
  }).Option("--out", &tour_folder, "The folder to write a picture of each to");

  MonkeyOptions monkey;
  // Without --events parsing fails, so Monkey is not called and the exit status is 2.
  AddCommand(line, options, "monkey", "Random input of every kind", [&] { return Monkey(options, monkey); })
      .Required("--events", &monkey.events, "How many")
      .Option("--rich", &monkey.rich, "Start late in a wealthy career")
      .Option("--online", &monkey.online, "With a server of its own on loopback")
      .Option("--draw", &monkey.draw, "Draw a frame now and then");

  ShotOptions shot;
  AddCommand(line, options, "shot", "One picture of a scene", [&] { return Shot(options, shot); })
      .Required("--scene", &shot.scene, "Its name")
      .Required("--out", &shot.out, "The PNG file to write")
      .Option("--at", &shot.at, 0, 36000, "Seconds after it loads")
      .Option("--view", &shot.view, 0, 4, "The race view");

  FramesOptions frames;
  AddCommand(line, options, "frames", "Draws a race and measures its frames", [&] { return Frames(options, frames); })
      .Option("--seconds", &frames.seconds, 0.1, 3600, "Of the race, from lights out")
      .Option("--out", &frames.out, "A PNG file for the last frame");

  ListenOptions listen;
  AddCommand(line, options, "listen", "Hears a race start and measures the mix",
             [&] { return Listen(options, listen); })
      .Option("--seconds", &listen.seconds, 1, 600, "Of the race, from lights out")
      .Option("--out", &listen.out, "A WAV file of the mix");

  SurveyOptions survey;
  // Distances may be negative: --from -50 puts the first picture 50 metres before the start line.
  AddCommand(line, options, "survey", "Pictures all round a circuit", [&] { return Survey(options, survey); })
      .Required("--out", &survey.out, "The folder to write them to")
      .Option("--pictures", &survey.pictures, 1, 99, "How many")
      .Option("--from", &survey.from, -20000, 20000, "Metres from the start line to the first")
      .Option("--height", &survey.height, 0.5, 1000, "Of the camera, in metres")
      .Option("--turn", &survey.turn, -180, 180, "Degrees to the right");

  PortraitOptions portrait;
  AddCommand(line, options, "portrait", "Pictures of a car model from all sides",
             [&] { return Portrait(options, portrait); })
      .Required("--out", &portrait.out, "The folder to write them to")
      .Option("--team", &portrait.team, 0, kNumeroEquipos - 1, "Whose colours it wears")
      .Option("--views", &portrait.views, "Only these, as front,side,cockpit0")
      .Option("--studio", &portrait.studio, "Under the garage's lights");

  DuelOptions duel;
  // Both duel commands bind the same DuelOptions, which is harmless because one run of the program
  // accepts exactly one command. The lambda returns the Command so that each can add what the
  // other does not take.
  const auto add_duel = [&](const std::string& name, const std::string& help, const std::function<Report()>& run) {
    return AddCommand(line, options, name, help, run)
        .Option("--endings", &duel.endings,
                "Of each duel in turn: flag, host-quits, guest-quits, host-killed, guest-killed")
        .Option("--then-race", &duel.then_race, "Start a single-player race afterwards")
        .Option("--out", &duel.out, "A folder for the guest's pictures");
  };
  // The two network settings exist on this command alone; a duellist started by hand keeps the
  // defaults of DuelOptions for them. Delay counts each way, so 100 adds 200 ms to a round trip.
  // Loss is a fraction: 0.1 is one datagram in ten.
  add_duel("duel", "Two game processes meet by code and race", [&] { return Duel(options, duel); })
      .Option("--delay-ms", &duel.delay_ms, 0, 2000, "Each way")
      .Option("--loss", &duel.loss, 0, 1, "The share of datagrams lost each way");
  // These two stay outside DuelOptions because they differ between the two processes or matter to
  // them alone. --host is a plain flag, so a duellist started without it is the one that does not
  // create the lobby.
  bool is_host = false;
  std::string meeting;
  add_duel("duellist", "One of those processes", [&] { return Duellist(options, duel, is_host, meeting); })
      .Option("--host", &is_host, "It creates the lobby")
      .Required("--meeting", &meeting, "A folder that both can reach");

  // Has to come last: it parses, and runs the command before it returns, while all the locals
  // above are still alive.
  return line.Run(argc, argv);
}

}  // namespace
}  // namespace pelvanto::rig

// The exit status tells a script what happened. 0 is a finished command or a request for help, 2
// is a bad command line such as "race --laps 0", and 1 is an exception from the command itself. In
// that last case the message goes to standard error and no JSON is printed, because the report is
// complete before its first byte is written.
int main(int argc, char** argv) {
  try {
    return pelvanto::rig::Main(argc, argv);
  } catch (const std::exception& failure) {
    std::cerr << "pelvanto-rig: " << failure.what() << '\n';
    return 1;
  }
}
