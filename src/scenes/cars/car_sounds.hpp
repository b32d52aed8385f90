#pragma once

#include "platform/audio/audio_source.hpp"

namespace pelvanto {

/// The child "SonidosPlayer", with the engine's three voices and the sounds of tyres and impacts. The car has its
/// Colisionador and its EfectosCoche already.
void AddPlayerSounds(Object& car, int model);
void AddComputerSounds(Object& car, int model);

/// A child that plays `clip` round and round, once it is told to.
AudioSource& AddLoop(Object& parent, std::string name, AudioClipPtr clip);

}  // namespace pelvanto
