#include "scenes/race/race_radio.hpp"

#include "art/sound/speech.hpp"
#include "race/intro/intro_carrera.hpp"
#include "race/radio/gestionador_radio.hpp"
#include "scenes/kit/screen.hpp"

namespace pelvanto {
namespace {

struct Call {
  const char* id;
  int priority;
  float cooldown;  // s
  float lifetime;  // Seconds after which it is no longer news.
  bool urgent;     // Spoken at once and to its end.
};

constexpr Call kCalls[] = {
    {"final_p1", 100, 30, 15, true},
    {"final_p2", 100, 30, 15, true},
    {"final_p3", 100, 30, 15, true},
    {"final_fuera_podio", 100, 30, 15, true},
    {"abandono", 100, 30, 15, true},
    {"mensaje_salida", 90, 30, 5, true},
    {"ultima_vuelta", 85, 30, 15, false},
    {"sin_grip", 80, 45, 20, false},
    {"neumaticos_lluvia", 75, 60, 20, false},
    {"lluvia_comienza", 70, 60, 15, false},
    {"neumaticos_seco_pista_seca", 70, 60, 20, false},
    {"lluvia_inminente", 65, 60, 8, false},
    {"grip_bajo", 60, 60, 20, false},
    {"neumaticos_seco_pista_secandose", 60, 60, 20, false},
    {"limites_pista", 55, 30, 8, false},
    {"lluvia_2_min", 50, 60, 10, false},
    {"lluvia_5_min", 45, 60, 15, false},
    {"lluvia_10_min", 45, 60, 15, false},
    {"grip_reducido", 40, 90, 20, false},
    {"posicion_ganada", 30, 35, 4, false},
    {"posicion_perdida", 30, 45, 4, false},
    {"gap_delante_1s", 20, 60, 4, false},
    {"gap_detras_1s", 20, 60, 4, false},
};

}  // namespace

void AddTeamRadio(Object& game_logic) {
  auto& radio = game_logic.Add<GestionadorRadio>();
  radio.radioAudioSource = game_logic.AddChild("SonidoRadio").Add<AudioSource>();
  for (const Call& call : kCalls) {
    auto& message = radio.messages.emplace_back();
    message.id = message.debugText = call.id;
    message.audioClips = RadioClips(call.id);
    message.priority = call.priority;
    message.cooldown = call.cooldown;
    message.maxQueueTime = call.lifetime;
    message.interruptible = !call.urgent;
    if (call.urgent) message.minDelay = message.maxDelay = 0.3f;
  }
}

void AddRaceIntro(Object& game_logic) {
  constexpr int kOverEverything = 50;
  auto& intro = game_logic.Add<IntroCarrera>();
  intro.audio_comentarista = game_logic.AddChild("SonidoComentarista").Add<AudioSource>();
  intro.clips_comentario_ronda = CommentaryClips("round_intros");
  intro.clips_condiciones = CommentaryClips("condition_intros");
  intro.pantalla_negra =
      kit::Paint(kit::AddCanvas(game_logic.world(), "CanvasIntro", kOverEverything), kBlack).Hidden();
  // Close enough to stay between the walls of a street circuit.
  intro.distancia_camara = 7.5f;
  intro.altura_camara = 2.2f;
  intro.velocidad_rotacion = 14;
}

}  // namespace pelvanto
