#pragma once

#include "ads/cola_hilo_principal.hpp"
#include "platform/scene/component.hpp"
#include "platform/services/advertising.hpp"

namespace pelvanto {

class GestionadorRecompensaVideo;

/// Keeps one rewarded advert loaded, shows it on request and hands its reward to the summary, once for each showing.
/// The first one outlives its scene; later ones destroy themselves.
class AdVideo : public Component {
 public:
  static inline Handle<AdVideo> Instance;

  /// The pause after a failed load doubles from the first of these up to the second.
  float segundosReintentoInicial = 5;
  float segundosReintentoMaximo = 60;

  bool HayVideoDisponible() const { return !mostrandoAnuncio_ && AnuncioListo(); }
  /// Loads an advert, unless there is one or a retry is waiting.
  void PrepararSiguienteVideo();
  void ShowAd();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { EscenaCargada(); }
  void OnFrame() override { cola_->Vaciar(); }
  void OnPause(bool paused) override;

  bool AnuncioListo() const { return anuncio_ && anuncio_->CanShow(); }
  float PrimerReintento() const { return std::max(1.0f, segundosReintentoInicial); }
  void EscenaCargada();
  void LoadAd();
  void CargaTerminada(RewardedAdPtr anuncio, const std::string& error);
  Routine ProgramarReintento();
  void RegisterEventHandlers(RewardedAd& anuncio);
  void AnuncioTerminado(const RewardedAd* anuncio);
  void BuscarGestionadorRecompensa();
  void ConcederRecompensa();

  Handle<GestionadorRecompensaVideo> gestionador_recompensa_video_;
  RewardedAdPtr anuncio_;
  bool cargandoAnuncio_ = false;
  bool mostrandoAnuncio_ = false;
  bool reintento_pendiente_ = false;
  float segundosReintentoActual_ = 0;
  std::shared_ptr<ColaHiloPrincipal> cola_ = std::make_shared<ColaHiloPrincipal>();
};

}  // namespace pelvanto
