#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace pelvanto {

// Any callback here may come on another thread.

/// An advert that pays for being watched. It can be shown once; dropping it releases it.
class RewardedAd {
 public:
  using RewardListener = std::function<void(int amount, const std::string& type)>;

  /// Set them before it is shown. A showing ends in `on_closed` or `on_failed`.
  struct Events {
    std::function<void(long value, const std::string& currency)> on_paid;
    std::function<void()> on_impression, on_click, on_opened, on_closed;
    std::function<void(const std::string& error)> on_failed;
  } events;

  virtual ~RewardedAd() = default;
  virtual bool CanShow() const = 0;
  virtual void Show(RewardListener on_reward) = 0;
  /// Where it came from, for the log.
  virtual std::string response_info() const = 0;
};
using RewardedAdPtr = std::shared_ptr<RewardedAd>;

class AdService {
 public:
  /// Hears of an advert, or of an error.
  using LoadListener = std::function<void(RewardedAdPtr ad, const std::string& error)>;

  virtual ~AdService() = default;
  virtual void Start(std::function<void()> on_started) = 0;
  virtual void LoadRewarded(std::string_view placement, LoadListener on_loaded) = 0;
};

/// Puts the game's own spot on the screen, and calls `ended` once, when it leaves.
using SpotPlayer = std::function<void(std::function<void(bool watched_to_the_end)> ended)>;
/// The service that needs no network: its every advert is that spot. It has none for an empty placement.
std::shared_ptr<AdService> MakeHouseAdService(SpotPlayer player);

}  // namespace pelvanto
