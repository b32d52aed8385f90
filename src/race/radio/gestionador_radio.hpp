#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.hpp"
#include "platform/core/string_map.hpp"

namespace pelvanto {

/// The team radio. Anyone asks for a call by its identifier; this decides whether it plays now, later or not at all.
/// All its times are seconds of game time.
class GestionadorRadio : public Component {
 public:
  struct RadioMessage {
    std::string id;
    /// The subtitle when the table has none.
    std::string debugText;
    /// One is drawn for each play; its index also chooses the subtitle.
    std::vector<AudioClipPtr> audioClips;
    /// Higher plays first, and may cut off a lower one that is interruptible.
    int priority = 50;
    float cooldown = 30;
    float minDelay = 0.8f;
    float maxDelay = 2;
    bool interruptible = true;
    float maxQueueTime = 15;
  };

  Handle<AudioSource> radioAudioSource;
  /// Fixed once it has been created.
  std::vector<RadioMessage> messages;
  /// From the end of one call to the start of the next.
  float cooldown_global = 4;

  void TriggerMessage(std::string_view message_id);

 private:
  struct QueuedRadioMessage {
    const RadioMessage* message;
    double requestTime;
  };

  void OnCreate() override;

  bool IsOnCooldown(const RadioMessage& message) const;
  float GapLeft() const;
  void RequestMessage(const RadioMessage& message);
  void StartMessage(const RadioMessage& message);
  void AddToQueue(const RadioMessage& message);
  void InterruptCurrentMessage();
  void FinishCurrentMessage();
  void StartQueueRoutine();
  void PlayNextQueuedMessage();
  Routine PlayMessageRoutine(const RadioMessage* message);
  Routine PlayNextAfterDelay();

  bool team_radio_activado_ = false;
  StringMap<const RadioMessage*> message_dictionary_;
  StringMap<double> last_played_times_;
  const RadioMessage* current_message_ = nullptr;
  RoutineId current_routine_ = 0;
  bool queue_routine_running_ = false;
  double tiempo_ultimo_mensaje_finalizado_ = -999;
  std::vector<QueuedRadioMessage> message_queue_;  // Highest priority first.
};

}  // namespace pelvanto
