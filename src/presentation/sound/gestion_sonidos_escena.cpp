/*
 * Gathers a circuit's sound sources once the player's car exists, then switches them as the race
 * goes on. In single player the car is there at OnStart; in multiplayer the work waits for the
 * event that announces the local player. Until then there are no engine voices to choose from. The
 * grid sound plays from that moment, and the crowd and the car's sounds are started by a later
 * call.
 */
#include "presentation/sound/gestion_sonidos_escena.hpp"

#include <fmt/core.h>

#include "driving/player/referencias_player.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/scene/world.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {

void GestionSonidosEscena::OnEnable() {
  ReferenciasPlayer::OnJugadorLocalListo.Subscribe(this, &GestionSonidosEscena::IniciarSonidosEscena);
}

void GestionSonidosEscena::OnDisable() { ReferenciasPlayer::OnJugadorLocalListo.Unsubscribe(this); }

void GestionSonidosEscena::OnStart() {
  if (!VariablesGlobales::EsMultijugador()) IniciarSonidosEscena(*Referencias::player);
}

void GestionSonidosEscena::IniciarSonidosEscena(const Object& player) {
  sonidos_player_ = player.FindChild("SonidosPlayer");
  for (int i = 0; Handle<AudioSource> & motor : audiosources_motores_player_) {
    // The car must have children Sonido_Motor_0 to Sonido_Motor_2 under
    // SonidosPlayer/SonidosMotor, since their number is the index SetSonidoMotor takes.
    motor = sonidos_player_->FindChild(fmt::format("SonidosMotor/Sonido_Motor_{}", i++))->Get<AudioSource>();
  }
  // Has to follow the loop, as it switches the sources found there.
  SetSonidoMotor(VariablesGlobalesOpciones::GetSonidoMotorGuardado());

  // Emptied first, so that a second call does not list the same crowd twice.
  audiosources_sonidos_gente_.clear();
  for (const Object* gente : world().FindAllWithTag(kTagSonidoGente)) {
    audiosources_sonidos_gente_.emplace_back(gente->Get<AudioSource>());
  }
  audio_parrilla_salida->object().SetActive(!EsModoContrarreloj());
  audio_parrilla_salida->Play();
}

void GestionSonidosEscena::SetSonidoMotor(int indice) {
  if (!sonidos_player_) return;  // A duel's car may not have come yet.
  // All go off before one goes on, so a change of voice leaves a single engine sounding. An index
  // outside 0 to 2 makes at() throw.
  for (AudioSource* motor : audiosources_motores_player_) motor->object().SetActive(false);
  audiosources_motores_player_.at(indice)->object().SetActive(true);
}

void GestionSonidosEscena::DesactivarSonidoParrillaSalida() { audio_parrilla_salida->object().SetActive(false); }

void GestionSonidosEscena::ActivarSonidosEscena() {
  for (AudioSource* gente : audiosources_sonidos_gente_) {
    // The object is activated before Play, as an inactive one cannot sound.
    gente->object().SetActive(true);
    gente->Play();
  }
  Activar({sonidos_player_}, true);
}

}  // namespace pelvanto
