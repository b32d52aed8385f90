/*
 * Gives a car its audio sources and wires them to the components that play them. The player's car
 * gets a group of loops and an impact sound under one child, while a computer car gets a single
 * engine loop placed in the world. Sources are created first and then handed to components already
 * on the car, so those must be added before these functions run.
 */
#include "scenes/cars/car_sounds.hpp"

#include <fmt/core.h>

#include "art/sound/engine_sounds.hpp"
#include "art/sound/track_sounds.hpp"
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/contacts/colisionador.hpp"
#include "platform/core/random.hpp"
#include "presentation/effects/efectos_coche.hpp"
#include "presentation/sound/amplificador_audio.hpp"
#include "presentation/sound/gestionador_sonidos_ia.hpp"
#include "presentation/sound/sonido_motor.hpp"
#include "presentation/sound/sonido_motor_ia.hpp"
#include "race/radio/gestionador_sonidos_player.hpp"
#include "state/constantes.hpp"

namespace pelvanto {
namespace {

constexpr float kIdlePitch = 0.22f;

SonidoMotor& AddEngineVoice(Object& engines, int voice, int model) {
  const int first = model == kModeloNascar ? kBurblingV8 : kScreamingV10;
  // The model's own engine comes first and the others follow, wrapping round, so each voice has a
  // different sound: were `first` 2 of three, the voices would take 2, 0 and 1.
  AudioSource& source =
      AddLoop(engines, fmt::format("Sonido_Motor_{}", voice), EngineSound((first + voice) % kEngineVoices));
  auto& engine = source.object().Add<SonidoMotor>();
  engine.audio_comp = source;
  engine.min_pitch = kIdlePitch;
  engine.max_pitch = 1;
  engine.volumen = 0.44f;
  return engine;
}

AudioSource& AddTyreSound(Object& sounds, std::string name, AudioClipPtr clip) {
  AudioSource& source = AddLoop(sounds, std::move(name), std::move(clip));
  // The loop starts along with its parent but silent, so whoever holds the source has only to
  // unmute it.
  source.play_on_enable = source.mute = true;
  return source;
}

}  // namespace

AudioSource& AddLoop(Object& parent, std::string name, AudioClipPtr clip) {
  auto& source = parent.AddChild(std::move(name)).Add<AudioSource>(std::move(clip));
  source.loop = true;
  return source;
}

void AddPlayerSounds(Object& car, int model) {
  Object& sounds = car.AddChild("SonidosPlayer").SetActive(false);  // The start switches it on at lights out.
  Object& engines = sounds.AddChild("SonidosMotor");
  // This sits on the car itself, not under the child that starts switched off.
  auto& ducking = car.Add<GestionadorSonidosPlayer>();
  for (int voice = 0; voice < kEngineVoices; ++voice)
    ducking.audios_motor_player.emplace_back(AddEngineVoice(engines, voice, model));

  auto& effects = *car.Get<EfectosCoche>();
  effects.sound_derrape = AddTyreSound(sounds, "SonidoDerrape", SkidSound());
  effects.sound_pianos = AddTyreSound(sounds, "SonidoPianos", KerbSound());

  Object& impact = sounds.AddChild("SonidoImpacto");
  car.Get<Colisionador>()->sonido_impacto = impact.Add<AudioSource>(ImpactSound());
  impact.Add<AmplificadorAudio>();
}

void AddComputerSounds(Object& car, int model) {
  AudioSource& source =
      AddLoop(car, "SonidoMotorIA", model == kModeloNascar ? EngineSound(kBurblingV8) : RivalEngineSound());
  // Fully positional, so a rival is heard from where it is. Its lowest pitch falls between 0.22
  // and 0.30.
  source.spatial_blend = 1;
  source.min_distance = 3;

  auto& engine = source.object().SetTag(kTagSonidoMotorIA).Add<SonidoMotorIA>();
  engine.script_control_monoplaza_ia = car.Get<ControlMonoplazaIA>();
  engine.audio_comp = source;
  // No two alike, or a pack would sound like one loud car.
  engine.min_pitch = kIdlePitch + Random::Cosmetic().Range(0, 0.08f);
  engine.divisor_pitch = 14000;
  engine.volumen = 0.3f;
}

}  // namespace pelvanto
