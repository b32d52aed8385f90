#pragma once

#include "ads/cola_hilo_principal.hpp"
#include "platform/scene/component.hpp"
#include "platform/services/advertising.hpp"

namespace pelvanto {

/// Starts the advertising service, once. The first one outlives its scene; later ones destroy themselves.
class AdManager : public Component {
 public:
  static inline Handle<AdManager> Instance;

  std::shared_ptr<AdService> servicio;
  bool PublicidadInicializada = false;

  void InicializarPublicidad();

 private:
  void OnCreate() override;
  void OnStart() override { InicializarPublicidad(); }
  void OnFrame() override { cola_->Vaciar(); }
  void PublicidadLista();

  bool inicializandoPublicidad_ = false;
  std::shared_ptr<ColaHiloPrincipal> cola_ = std::make_shared<ColaHiloPrincipal>();
};

}  // namespace pelvanto
