/*
 * Asks the consent service to update its information for the European Economic Area, then to show
 * its form if required. An error at either step is logged, and one in the update skips the form.
 */
#include "ads/gestion_gdpr.hpp"

#include "platform/core/log.hpp"

namespace pelvanto {
namespace {

void RegistrarError(const std::optional<std::string>& error) {
  if (error) Log::Error("{}", *error);
}

void OnConsentInfoUpdated(ConsentService& servicio, const std::optional<std::string>& error) {
  RegistrarError(error);
  if (!error) servicio.ShowFormIfRequired(RegistrarError);
}

}  // namespace

void GestionGDPR::OnStart() {
  servicio->UpdateInformation({ConsentRequest::Geography::kEuropeanEconomicArea},
                              std::bind_front(OnConsentInfoUpdated, std::ref(*servicio)));
}

}  // namespace pelvanto
