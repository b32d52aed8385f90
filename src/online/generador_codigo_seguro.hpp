#pragma once

#include "platform/core/log.hpp"
#include "platform/net/secrets.hpp"
#include "platform/scene/component.hpp"
#include "platform/storage/preferences.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

/// Gives this installation its cloud-save code, once. The code is a secret: it is never logged.
class GeneradorCodigoSeguro : public Component {
 private:
  void OnCreate() override {
    if (!VariablesGlobales::GetCodigoGuardadoDatos().empty()) return Log::Info("Código existente");
    VariablesGlobales::SetCodigoGuardadoDatos(RandomUuid());
    Preferences::Save();
    Log::Info("Nuevo código generado y guardado");
  }
};

}  // namespace pelvanto
