#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pelvanto {

struct ConsentRequest {
  enum class Geography { kOwn, kEuropeanEconomicArea };
  /// Treats the player as living there.
  Geography debug_geography = Geography::kOwn;
};

/// Knows whether the player must be asked about personalised advertising, and asks.
class ConsentService {
 public:
  using Done = std::function<void(const std::optional<std::string>& error)>;

  virtual ~ConsentService() = default;
  virtual void UpdateInformation(const ConsentRequest& request, Done done) = 0;
  /// Done once the form has been dismissed, or at once when none is needed.
  virtual void ShowFormIfRequired(Done done) = 0;
};

/// The service that needs no network: it asks everyone once, wherever they live, and remembers the answer.
class HouseConsent : public ConsentService {
 public:
  /// `show_form` puts the question on the screen; the form then calls Answer.
  explicit HouseConsent(std::function<void()> show_form) : show_form_(std::move(show_form)) {}

  void UpdateInformation(const ConsentRequest&, Done done) override { done({}); }
  void ShowFormIfRequired(Done done) override;
  void Answer(bool agreed);

  static void Remember(bool agreed);

 private:
  std::function<void()> show_form_;
  Done on_dismissed_;
};

}  // namespace pelvanto
