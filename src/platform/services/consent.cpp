/*
 * Asks the player once and keeps the answer in Preferences, where its mere presence, yes or no,
 * spares the form.
 */
#include "platform/services/consent.hpp"

#include <utility>

#include "platform/storage/preferences.hpp"

namespace pelvanto {
namespace {

constexpr char kAnswerKey[] = "AdConsent";

}  // namespace

void HouseConsent::ShowFormIfRequired(Done done) {
  if (Preferences::Has(kAnswerKey)) return done({});
  on_dismissed_ = std::move(done);
  show_form_();
}

void HouseConsent::Answer(bool agreed) {
  Remember(agreed);
  // Emptied before the call, so a second Answer calls nothing.
  if (on_dismissed_) std::exchange(on_dismissed_, nullptr)({});
}

void HouseConsent::Remember(bool agreed) { Preferences::SetInt(kAnswerKey, agreed); }

}  // namespace pelvanto
