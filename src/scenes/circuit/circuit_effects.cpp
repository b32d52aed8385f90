/*
 * Adds the circuit's sounds and the helpers for a field of cars, then wires them into components
 * that "GameLogic" already carries. Those are fetched by type and used at once, so the rules, the
 * weather and the pause menu must have been added before. Some helpers have two users: the scene
 * sounds go to both the start and the pause menu, and the rain lights to both the weather and the
 * game mode.
 */
#include "scenes/circuit/circuit_effects.hpp"

#include "art/sound/engine_sounds.hpp"
#include "art/sound/track_sounds.hpp"
#include "driving/pits/entrada_pit_stop.hpp"
#include "platform/core/random.hpp"
#include "presentation/effects/control_luces_traseras.hpp"
#include "presentation/effects/gestionador_indicador_vehiculos_ia.hpp"
#include "presentation/sound/gestion_audio_gente.hpp"
#include "presentation/sound/gestion_sonidos_escena.hpp"
#include "presentation/sound/gestionador_sonidos_ia.hpp"
#include "race/grid/gestionador_parrilla.hpp"
#include "race/hud/menu_ajustes_pausa.hpp"
#include "race/referee/gestionador_modos_juego.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "race/weather/clima_carrera.hpp"
#include "scenes/cars/car_effects.hpp"
#include "scenes/cars/car_sounds.hpp"

namespace pelvanto {
namespace {

/// Stands that are close together share one sound.
void AddCrowds(Object& sounds, const std::vector<Vec3>& stands) {
  constexpr float kApart = 110;     // m
  constexpr float kStagger = 0.7f;  // s
  std::vector<Vec3> heard;
  for (const Vec3& stand : stands) {
    // Compares with the stands that already have a sound, not with those skipped, so the order of
    // the list matters. For stands in a line at 0, 100 and 200 m, the second is dropped, being 100
    // m from the first, and the third is kept, being 200 m from it.
    if (std::ranges::any_of(heard, [&](const Vec3& other) { return glm::distance(stand, other) < kApart; })) continue;
    heard.push_back(stand);

    AudioSource& crowd = AddLoop(sounds, "SonidoGente", CrowdSound());
    crowd.volume = 0.2f;
    crowd.pitch = Random::Cosmetic().Range(0.9f, 1.1f);
    crowd.spatial_blend = 1;
    crowd.min_distance = 35;
    crowd.max_distance = 200;
    Object& place = crowd.object().SetTag(kTagSonidoGente).SetPosition(stand);
    // The stand is already in the list, hence the minus one: the first crowd waits 0 s, the second
    // 0.7 s and the third 1.4 s, so the equal loops do not run in step.
    place.Add<GestionAudioGente>().retardo_inicio = kStagger * float(heard.size() - 1);
  }
}

void AddSounds(Object& game_logic, const CircuitWorld& circuit) {
  Object& sounds = game_logic.world().AddObject("Sonidos");
  AddCrowds(sounds, circuit.crowds);
  auto& wheel_gun = sounds.AddChild("SonidoAtornillador").Add<AudioSource>(WheelGunSound());
  wheel_gun.volume = 0.7f;
  game_logic.Get<EntradaPitStop>()->sound_atornillador = wheel_gun;

  auto& scene = sounds.Add<GestionSonidosEscena>();
  scene.audio_parrilla_salida = AddLoop(sounds, "SonidoParrillaSalida", GridSound());
  scene.audio_parrilla_salida->volume = 0.16f;
  game_logic.Get<GestionarSalida>()->script_sonidos_escena = scene;
  game_logic.Get<MenuAjustesPausa>()->script_sonidos_escena = scene;
}

/// What only a full field needs. The game mode switches it off in the other sessions.
void AddFieldEffects(Object& game_logic) {
  auto& rain_lights = game_logic.Add<ControlLucesTraseras>();
  game_logic.Get<ClimaCarrera>()->script_luces_traseras = rain_lights;
  auto& name_tags = game_logic.Add<GestionadorIndicadorVehiculosIA>();
  name_tags.script_gestionador_parrilla = game_logic.Get<GestionadorParrilla>();

  // The mode needs a handle to each of the three helpers to be able to switch them.
  auto& mode = *game_logic.Get<GestionadorModosJuego>();
  mode.script_gestionador_sonidos_ia = game_logic.Add<GestionadorSonidosIA>();
  mode.script_control_luces_traseras = rain_lights;
  mode.script_indicador_vehiculos_ia = name_tags;
}

}  // namespace

void AddCircuitEffects(Object& game_logic, const CircuitWorld& circuit) {
  AddSounds(game_logic, circuit);
  AddWreckageLayer(game_logic.world());
  AddFieldEffects(game_logic);
}

}  // namespace pelvanto
