/*
 * Each request passes through filters in TriggerMessage, then either starts, cuts off the current
 * call or joins a queue sorted by priority. PlayMessageRoutine carries one call from its opening
 * delay to the end of its clip, and FinishCurrentMessage then sets off the wait for the next
 * queued one. The current call, the time the last one finished and the queue are the shared state
 * that decides what may start. The engine stays lowered between queued calls and is raised again
 * once the queue is empty.
 */
#include "race/radio/gestionador_radio.hpp"

#include "driving/track/detector_superficie.hpp"
#include "localisation/texto_voces.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/radio/gestionador_sonidos_player.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

bool EnPitlane() {
  const DetectorSuperficie* detector = Referencias::script_detector_superficie_coche_player;
  return detector && detector->superficie == TipoSuperficie::AsfaltoPitlane;
}

// Before the start is allowed, other calls are dropped, not queued, so they do not pour out once
// the cars leave.
bool DebeEsperarALaSalida(std::string_view id) {
  const GestionarSalida* salida = Referencias::script_gestionar_salida;
  return salida && !salida->salidaPermitida && id != "mensaje_salida" && id != "mensaje_salida_clasificacion";
}

void BajarSonidoMotor(bool bajar) {
  if (GestionadorSonidosPlayer* sonidos = Referencias::script_sonido_motor_player) sonidos->BajarSonidoMotor(bajar);
}

}  // namespace

void GestionadorRadio::OnCreate() {
  team_radio_activado_ = VariablesGlobalesOpciones::GetTeamRadio() == 1 && !VariablesGlobales::EsMultijugador();
  for (const RadioMessage& message : messages) {
    // The map points into `messages`, so growing or reordering that vector later would leave
    // dangling pointers. With a repeated identifier the first message keeps it.
    if (!message.id.empty() && !message_dictionary_.emplace(message.id, &message).second) {
      Log::Warning("Hay dos mensajes de radio con el mismo ID: {}", message.id);
    }
  }
}

void GestionadorRadio::TriggerMessage(std::string_view message_id) {
  if (!team_radio_activado_ || EnPitlane() || DebeEsperarALaSalida(message_id)) return;
  const auto entry = message_dictionary_.find(message_id);
  if (entry == message_dictionary_.end())
    return Log::Warning("No existe ningún mensaje de radio con ID: {}", message_id);
  if (!IsOnCooldown(*entry->second)) RequestMessage(*entry->second);
}

bool GestionadorRadio::IsOnCooldown(const RadioMessage& message) const {
  const auto played = last_played_times_.find(message.id);
  return played != last_played_times_.end() && Time::now() < played->second + message.cooldown;
}

// Zero or less means a call may start. A call that ended at 100 s with a gap of 4 s leaves 2.5 at
// 101.5 s; the initial -999 lets the first call through.
float GestionadorRadio::GapLeft() const {
  return float(tiempo_ultimo_mensaje_finalizado_ + cooldown_global - Time::now());
}

void GestionadorRadio::RequestMessage(const RadioMessage& message) {
  if (current_message_ == &message) return;
  // Only a strictly higher priority cuts in; an equal one waits in the queue.
  if (current_message_ && current_message_->interruptible && current_message_->priority < message.priority) {
    InterruptCurrentMessage();
  }
  StartMessage(message);
}

void GestionadorRadio::StartMessage(const RadioMessage& message) {
  if (current_message_ || GapLeft() > 0) return AddToQueue(message);
  current_routine_ = Start(PlayMessageRoutine(&message));
}

void GestionadorRadio::AddToQueue(const RadioMessage& message) {
  if (std::ranges::count(message_queue_, &message, &QueuedRadioMessage::message) > 0) return;
  // Inserting before the first lower priority keeps equal ones in order of arrival: a 60 added to
  // 80, 50, 50 goes second, a 50 goes last.
  const auto place = std::ranges::find_if(
      message_queue_, [&](const QueuedRadioMessage& queued) { return queued.message->priority < message.priority; });
  message_queue_.insert(place, {&message, Time::now()});
  // While a call is playing no wait is needed, because FinishCurrentMessage starts it.
  if (!current_message_) StartQueueRoutine();
}

Routine GestionadorRadio::PlayMessageRoutine(const RadioMessage* message) {
  // Set before the delay, so that requests arriving during it already see the radio as busy.
  current_message_ = message;
  co_await Seconds(Random::Cosmetic().Range(message->minDelay, message->maxDelay));
  if (message->audioClips.empty()) {
    Log::Warning("El mensaje {} no tiene clips de audio.", message->id);
    co_return FinishCurrentMessage();
  }

  const int indice_clip = Random::Cosmetic().Int(0, int(message->audioClips.size()));
  const std::string& texto = TextoVoces::GetTextoRadio(message->id, indice_clip);
  const std::string& subtitulo = texto.empty() ? message->debugText : texto;
  Log::Info("[RADIO] {0} - Clip {1} - {2}", message->id, indice_clip, subtitulo);
  Referencias::script_gui_carrera->MostrarHudRadio(subtitulo);
  BajarSonidoMotor(true);
  radioAudioSource->clip = message->audioClips[indice_clip];
  radioAudioSource->Play();
  // The cooldown counts from the moment the clip starts, so a call cut off during its opening
  // delay may be asked for again at once.
  last_played_times_[message->id] = Time::now();

  co_await Until([this] { return !radioAudioSource->playing(); });
  FinishCurrentMessage();
}

void GestionadorRadio::InterruptCurrentMessage() {
  // The routine goes first: it waits for the source to fall silent, and would otherwise take the
  // interruption for a normal end.
  Stop(current_routine_);
  radioAudioSource->Stop();
  Referencias::script_gui_carrera->OcultarHudRadio();
  current_message_ = nullptr;
}

void GestionadorRadio::FinishCurrentMessage() {
  current_message_ = nullptr;
  tiempo_ultimo_mensaje_finalizado_ = Time::now();
  Referencias::script_gui_carrera->OcultarHudRadio();
  message_queue_.empty() ? BajarSonidoMotor(false) : StartQueueRoutine();
}

void GestionadorRadio::StartQueueRoutine() {
  if (!std::exchange(queue_routine_running_, true)) Start(PlayNextAfterDelay());
}

Routine GestionadorRadio::PlayNextAfterDelay() {
  co_await Until([this] { return GapLeft() <= 0; });
  // Cleared before playing, so that the next call to finish can start a new wait.
  queue_routine_running_ = false;
  PlayNextQueuedMessage();
}

void GestionadorRadio::PlayNextQueuedMessage() {
  if (current_message_) return;
  while (!message_queue_.empty()) {
    const auto [message, requestTime] = message_queue_.front();
    message_queue_.erase(message_queue_.begin());
    // Requests that waited too long or were played meanwhile are discarded until one is fit to
    // play. With a limit of 15 s, one made at 100 s is dropped after 115 s.
    if (Time::now() - requestTime <= message->maxQueueTime && !IsOnCooldown(*message)) return StartMessage(*message);
  }
  BajarSonidoMotor(false);
  Referencias::script_gui_carrera->OcultarHudRadio();
}

}  // namespace pelvanto
