/*
 * Reads the command line, sets up the engine and the game's scenes, and runs until the engine
 * stops. A standard exception on the way is printed and gives exit code 1.
 */
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <iostream>
#include <random>

#include "art/brand.hpp"
#include "platform/engine/engine.hpp"
#include "platform/storage/data_folder.hpp"
#include "scenes/catalog.hpp"

int main(int argc, char** argv) try {
  using namespace pelvanto;

  bool touch = false;
  std::string scene;
  CLI::App command_line("Pelvanto, a single-seater racing game.");
  command_line.add_flag("--touch", touch, "Play the phone edition: on-screen controls, with the mouse as a finger");
  command_line.add_option("--scene", scene, "Go straight to a scene, such as ESCENA_HERRAMIENTAS");
  // On a bad option or a request for help this returns from main with the parser's own exit code,
  // before any engine exists.
  CLI11_PARSE(command_line, argc, argv);

  Engine engine({.display = EngineOptions::Display::kWindow,
                 .data_folder = DataFolder::DefaultPath(),
                 .seed = std::random_device()(),
                 .mouse_is_finger = touch});
  engine.SetIcon(AppIcon());
  RegisterGame(engine.world());
  engine.world().LoadScene(kFirstScene);
  if (!scene.empty()) {
    // Scenes are known only after RegisterGame, so the name is checked here and not by the parser.
    if (!engine.world().HasScene(scene)) throw std::runtime_error("there is no scene " + scene);
    engine.Tick(0);  // The first scene sets the game up.
    engine.world().LoadScene(scene);
  }
  engine.Run();
  return 0;
} catch (const std::exception& failure) {
  std::cerr << failure.what() << '\n';
  return 1;
}
