/*
 * Starts the advertising service and, when its answer comes back through the queue, marks it ready
 * and has AdVideo load an advert.
 */
#include "ads/ad_manager.hpp"

#include "ads/ad_video.hpp"
#include "platform/core/log.hpp"

namespace pelvanto {

void AdManager::OnCreate() {
  if (Instance) return object().SetActive(false).Destroy();
  Instance = this;
  object().KeepAcrossScenes();
}

void AdManager::InicializarPublicidad() {
  // The exchange marks the start as under way, so a second call before the answer does nothing.
  if (PublicidadInicializada || std::exchange(inicializandoPublicidad_, true)) return;
  servicio->Start([this, cola = cola_] { cola->Encolar([this] { PublicidadLista(); }); });
}

void AdManager::PublicidadLista() {
  inicializandoPublicidad_ = false;
  PublicidadInicializada = true;
  Log::Info("Pelvanto: publicidad inicializada.");
  if (AdVideo::Instance) AdVideo::Instance->PrepararSiguienteVideo();
}

}  // namespace pelvanto
