#pragma once

#include "platform/scene/component.hpp"

namespace pelvanto {

/// The splash: applies the sound option and the language, then opens the main menu.
class Presentacion : public Component {
 public:
  static constexpr float kDuracion = 3;  ///< s

  /// Opens the privacy policy.
  void BotonMasInformacion();

 private:
  void OnCreate() override;
  void OnStart() override { Start(Iniciar()); }
  Routine Iniciar();
};

}  // namespace pelvanto
