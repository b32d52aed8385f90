#pragma once

#include "platform/scene/component.hpp"
#include "platform/services/consent.hpp"

namespace pelvanto {

/// Lets the consent service show its form when it has to. The game does not read the answer, and runs on after any
/// failure.
class GestionGDPR : public Component {
 public:
  std::shared_ptr<ConsentService> servicio;

 private:
  void OnStart() override;
};

}  // namespace pelvanto
