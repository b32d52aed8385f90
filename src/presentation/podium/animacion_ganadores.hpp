#pragma once

#include "platform/core/log.hpp"
#include "platform/scene/component.hpp"

namespace pelvanto {

/// A driver on the podium puts the trophy down and takes up the bottle.
class AnimacionGanadores : public Component {
 public:
  Handle<Object> copaMano, botellaMano, copaSuelo, botellaSuelo;
  float tiempoCambio = 2.5f;  ///< s

 private:
  void OnStart() override {
    Sostener(true);
    CallLater(tiempoCambio, [this] { CambiarObjetos(); });
  }

  void CambiarObjetos() {
    Sostener(false);
    Log::Info("Cambio realizado: Copa y botella intercambiadas.");
  }

  void Sostener(bool copa) {
    copaMano->SetActive(copa);
    botellaSuelo->SetActive(copa);
    botellaMano->SetActive(!copa);
    copaSuelo->SetActive(!copa);
  }
};

}  // namespace pelvanto
