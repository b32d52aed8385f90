/*
 * Carries a rewarded advert from loading to reward. PrepararSiguienteVideo is the gate to loading:
 * scene changes, the return from a pause, the end of a showing, a spent retry and AdManager's
 * readiness lead to it, and it lets nothing through while an advert is loading, ready or showing,
 * or a retry waits. The service's answers that change state are queued on `cola_` and run from
 * OnFrame, so the flags need no lock.
 */
#include "ads/ad_video.hpp"

#include "ads/ad_manager.hpp"
#include "ads/gestionador_recompensa_video.hpp"
#include "menus/shell/escenas.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/settings.hpp"

namespace pelvanto {

void AdVideo::OnCreate() {
  if (Instance) return object().SetActive(false).Destroy();
  Instance = this;
  object().KeepAcrossScenes();
  // At least one second, since a pause of 0 would stay 0 however often it was doubled.
  segundosReintentoActual_ = PrimerReintento();
}

void AdVideo::OnEnable() {
  world().on_scene_loaded.Subscribe(this, [this](const std::string&) { EscenaCargada(); });
}

void AdVideo::OnDisable() { world().on_scene_loaded.Unsubscribe(this); }

void AdVideo::OnPause(bool paused) {
  if (!paused) PrepararSiguienteVideo();
}

void AdVideo::EscenaCargada() {
  BuscarGestionadorRecompensa();
  PrepararSiguienteVideo();
}

void AdVideo::PrepararSiguienteVideo() {
  if (!AdManager::Instance || !AdManager::Instance->PublicidadInicializada) return;
  // AnuncioListo also asks CanShow, so an advert that is held but can no longer be shown is
  // replaced.
  if (!mostrandoAnuncio_ && !cargandoAnuncio_ && !AnuncioListo() && !reintento_pendiente_) LoadAd();
}

void AdVideo::LoadAd() {
  cargandoAnuncio_ = true;
  anuncio_ = nullptr;
  Log::Info("Pelvanto: cargando anuncio recompensado.");
  AdManager::Instance->servicio->LoadRewarded(
      Setting("PELVANTO_AD_PLACEMENT"), [this, cola = cola_](RewardedAdPtr anuncio, const std::string& error) {
        // The action takes copies because `error` is a reference that need not outlast the
        // callback, while the action waits for OnFrame.
        cola->Encolar([this, anuncio, error] { CargaTerminada(anuncio, error); });
      });
}

void AdVideo::CargaTerminada(RewardedAdPtr anuncio, const std::string& error) {
  cargandoAnuncio_ = false;
  if (!anuncio || !error.empty()) {
    Log::Warning("Pelvanto: no se pudo cargar el anuncio: {}", error);
    // One retry at a time: a second would double the pause twice for a single round of failures.
    if (!mostrandoAnuncio_ && !AnuncioListo() && !reintento_pendiente_) Start(ProgramarReintento());
    return;
  }
  // The advert on screen stays in `anuncio_` until AnuncioTerminado; a newcomer must not replace
  // it.
  if (mostrandoAnuncio_) return;
  anuncio_ = std::move(anuncio);
  RegisterEventHandlers(*anuncio_);
  segundosReintentoActual_ = PrimerReintento();
  Log::Info("Pelvanto: anuncio cargado: {}", anuncio_->response_info());
}

Routine AdVideo::ProgramarReintento() {
  reintento_pendiente_ = true;
  Log::Info("Pelvanto: nuevo intento en {} s.", segundosReintentoActual_);
  co_await RealSeconds(segundosReintentoActual_);
  reintento_pendiente_ = false;
  // With the defaults the pauses are 5, 10, 20, 40 and then 60 s, as 80 is cut to the maximum. If
  // the maximum is set below the initial pause, the initial one is the limit. The flag is cleared
  // before PrepararSiguienteVideo, which would otherwise refuse to load.
  segundosReintentoActual_ =
      std::min(2 * segundosReintentoActual_, std::max(segundosReintentoInicial, segundosReintentoMaximo));
  PrepararSiguienteVideo();
}

void AdVideo::RegisterEventHandlers(RewardedAd& anuncio) {
  // Closing and failing to show end the same way. The address only identifies the advert and is
  // never followed, so it may outlive it.
  const auto terminar = [this, cola = cola_, cual = &anuncio] {
    cola->Encolar([this, cual] { AnuncioTerminado(cual); });
  };
  anuncio.events = {
      .on_paid = [](long valor,
                    const std::string& moneda) { Log::Info("Pelvanto: anuncio pagado: {} {}.", valor, moneda); },
      .on_impression = [] { Log::Info("Pelvanto: impresión registrada."); },
      .on_click = [] { Log::Info("Pelvanto: anuncio pulsado."); },
      .on_opened = [] { Log::Info("Pelvanto: anuncio abierto."); },
      .on_closed = terminar,
      .on_failed =
          [terminar](const std::string& error) {
            Log::Error("Pelvanto: no se pudo mostrar el anuncio: {}", error);
            terminar();
          },
  };
}

void AdVideo::AnuncioTerminado(const RewardedAd* anuncio) {
  mostrandoAnuncio_ = false;
  // Lets go of the advert only if it is still the one that ended, not a newer one.
  if (anuncio_.get() == anuncio) anuncio_ = nullptr;
  Log::Info("Pelvanto: anuncio cerrado.");
  PrepararSiguienteVideo();
}

void AdVideo::ShowAd() {
  if (mostrandoAnuncio_) return;
  if (!AnuncioListo()) {
    Log::Warning("Pelvanto: no hay ningún anuncio recompensado disponible.");
    return PrepararSiguienteVideo();
  }
  // Set before Show, so that HayVideoDisponible turns false at once and another ShowAd does
  // nothing.
  mostrandoAnuncio_ = true;
  Log::Info("Pelvanto: mostrando anuncio recompensado.");
  anuncio_->Show(
      [this, cola = cola_, recompensaConcedida = std::make_shared<bool>()](int cantidad, const std::string& tipo) {
        cola->Encolar([=, this] {
          // Copies of the callback share this flag, which starts false, so a reward reported twice
          // for one showing is granted once.
          if (std::exchange(*recompensaConcedida, true)) return;
          Log::Info("Pelvanto: recompensa ganada: {} {}.", cantidad, tipo);
          ConcederRecompensa();
        });
      });
}

void AdVideo::BuscarGestionadorRecompensa() {
  // Cleared first, so that no scene but the summary is left with a handle from an earlier one.
  gestionador_recompensa_video_ = nullptr;
  if (world().scene_name() != escenas::kResumen) return;
  gestionador_recompensa_video_ = world().Find<GestionadorRecompensaVideo>("GestionadorRecompensaVideo");
  if (!gestionador_recompensa_video_) Log::Warning("Pelvanto: no se encontró GestionadorRecompensaVideo.");
}

void AdVideo::ConcederRecompensa() {
  if (!gestionador_recompensa_video_) BuscarGestionadorRecompensa();
  if (!gestionador_recompensa_video_)
    return Log::Error("Pelvanto: no se puede conceder la recompensa. GestionadorRecompensaVideo es NULL.");
  // On the summary's own component, so that it ends with that scene.
  gestionador_recompensa_video_->Start(gestionador_recompensa_video_->Recompensar());
  Log::Info("Pelvanto: recompensa concedida.");
}

}  // namespace pelvanto
