#include "platform/services/advertising.hpp"

#include <thread>
#include <utility>

namespace pelvanto {
namespace {

/// On a thread of its own, as a network's service would, so that no caller comes to rely on the main one. Waiting for
/// that thread keeps a run repeatable.
template <class Event, class... Arguments>
void Raise(const Event& event, Arguments... arguments) {
  if (event) std::thread(event, std::move(arguments)...).join();
}

class HouseAd : public RewardedAd {
 public:
  explicit HouseAd(SpotPlayer player) : player_(std::move(player)) {}

  bool CanShow() const override { return !shown_; }
  std::string response_info() const override { return "house spot"; }

  void Show(RewardListener on_reward) override {
    if (std::exchange(shown_, true)) return Raise(events.on_failed, "the advert has been shown already");
    Raise(events.on_opened);
    Raise(events.on_impression);
    player_([on_reward = std::move(on_reward), on_closed = events.on_closed](bool watched_to_the_end) {
      if (watched_to_the_end) Raise(on_reward, 1, "bonus");
      Raise(on_closed);
    });
  }

 private:
  SpotPlayer player_;
  bool shown_ = false;
};

class HouseAdService : public AdService {
 public:
  explicit HouseAdService(SpotPlayer player) : player_(std::move(player)) {}

  void Start(std::function<void()> on_started) override { Raise(on_started); }
  void LoadRewarded(std::string_view placement, LoadListener on_loaded) override {
    if (placement.empty()) return Raise(on_loaded, nullptr, "no placement is set");
    Raise(on_loaded, std::make_shared<HouseAd>(player_), "");
  }

 private:
  SpotPlayer player_;
};

}  // namespace

std::shared_ptr<AdService> MakeHouseAdService(SpotPlayer player) {
  return std::make_shared<HouseAdService>(std::move(player));
}

}  // namespace pelvanto
