/*
 * Sets up what is heard and seen around the race itself: the team radio and the opening sequence.
 * A fixed table of calls is copied into messages of the radio component, which picks from them
 * later by priority and age. For the intro, the finished interface is handed to another component
 * along with commentary, a black cover and the camera's path. That second step reads the minimap
 * and the instruments, so it has to follow the building of the HUD, while the radio needs only the
 * game object.
 */
#include "scenes/race/race_radio.hpp"

#include <fmt/core.h>

#include "art/sound/speech.hpp"
#include "localisation/texto_juego.hpp"
#include "race/intro/intro_carrera.hpp"
#include "race/radio/gestionador_radio.hpp"
#include "race/referee/game_logic.hpp"
#include "race/referee/gestionador_modos_juego.hpp"
#include "scenes/menus/menu_parts.hpp"
#include "scenes/race/race_interface.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

struct Call {
  const char* id;
  int priority;
  float cooldown;  // s
  float lifetime;  // Seconds after which it is no longer news.
  bool urgent;     // Spoken at once and to its end.
};

// The id is also the key under which RadioClips finds the recordings, so renaming one here means
// renaming it there. The rows are sorted by falling priority for the reader; the number is what
// gets copied.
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

kit::Box AddRoundCaption(kit::Box hud) {
  using namespace kit;
  // Counts from zero, so round 0 is shown as 1. The same index picks the card and the circuit's
  // name, and `at` throws if there is no such name.
  const int round = VariablesGlobales::GetCircuitoActual();
  const auto card = CardOf(round);
  const Box plate = Plate(hud).Named("RotuloRonda").At(kTopRight, {760, 176}, Vec2(RaceInterface::kEdge)).Hidden();
  FadeIn(plate);
  Paint(plate, kAccent).Top(4);
  const Box line = Row(plate, kGap + kTightGap).Inset(kGap + kTightGap, kGap);
  Flag(line, card->flag, 128);
  const Box words = Column(line, 0).Set(&Stack::justify, 0.5f);
  Text(words, kCaption.Tinted(kSoftInk),
       fmt::format("{} {}/{}  ·  {}", TextoJuego::carrera, round + 1, kRondasCampeonato, LengthOf(*card)));
  Text(words, kDisplay.Sized(60), VariablesGlobales::array_nombres_texto_circuitos.at(round));
  Picture(line, card->large_outline).Size(192, 128);
  return plate;
}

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
    // The flag is turned round here: an urgent call is one that may not be interrupted.
    message.interruptible = !call.urgent;
    // Equal limits make the delay a fixed 0.3 s. Other calls keep the defaults of the message.
    if (call.urgent) message.minDelay = message.maxDelay = 0.3f;
  }
}

void AddRaceIntro(const RaceInterface& ui) {
  // The race canvas is created with 1, so the black cover lies above it.
  constexpr int kOverEverything = 50;
  Object& game_logic = ui.referee.object();
  auto& intro = game_logic.Add<IntroCarrera>();
  // In other modes `rotulo` stays unset, so the intro has to cope without a caption.
  if (VariablesGlobales::modo_juego == TipoModoJuego::CampeonatoDelMundo) intro.rotulo = AddRoundCaption(ui.hud);
  intro.instrumentos = ui.instruments;
  // Takes just this child of the minimap, not the whole of it.
  intro.minimapa = ui.modes.minimap->FindChild("Capas");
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
