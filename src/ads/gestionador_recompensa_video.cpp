/*
 * Keeps the watch-video button in step with AdVideo and delivers the reward. A routine started in
 * OnStart polls for an advert, BotonVerVideo asks for a showing, and AdVideo later starts
 * Recompensar on this component.
 */
#include "ads/gestionador_recompensa_video.hpp"

#include "ads/ad_video.hpp"
#include "menus/results/logica_escena_resumen_carrera.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas.hpp"

namespace pelvanto {
namespace {

constexpr float kSegundosEntreConsultas = 0.5f;
constexpr float kSegundosHastaRecompensa = 0.5f;
constexpr float kOpacidadDesactivado = 0.4f;

}  // namespace

void GestionadorRecompensaVideo::OnCreate() {
  // Dimmed until the first poll finds an advert.
  EstablecerTexturaBotonDesactivado(true);
  if (Object* objeto = world().Find("AdVideo"); !objeto) {
    Log::Error("No se ha encontrado el objeto AdVideo.");
  } else if (!(adVideo_ = objeto->Get<AdVideo>())) {
    Log::Error("El objeto AdVideo existe pero no tiene el componente AdVideo.");
  }
  if (!script_resumen_carrera) script_resumen_carrera = world().FindComponent<LogicaEscenaResumenCarrera>();
  if (!script_resumen_carrera) Log::Error("No se ha encontrado LogicaEscenaResumenCarrera.");
}

void GestionadorRecompensaVideo::EstablecerTexturaBotonDesactivado(bool desactivado) {
  if (boton_ver_video) boton_ver_video->alpha = desactivado ? kOpacidadDesactivado : 1;
}

// Has no end of its own and runs as long as the component does. Without AdVideo the button stays
// dimmed.
Routine GestionadorRecompensaVideo::ComprobarDisponibilidadVideo() {
  while (true) {
    EstablecerTexturaBotonDesactivado(!adVideo_ || !adVideo_->HayVideoDisponible());
    co_await RealSeconds(kSegundosEntreConsultas);
  }
}

void GestionadorRecompensaVideo::BotonVerVideo() {
  if (!adVideo_) return Log::Warning("AdVideo es NULL.");
  // Dims at once instead of up to half a second later. The poll keeps it so during the showing,
  // when HayVideoDisponible is false.
  EstablecerTexturaBotonDesactivado(true);
  if (!adVideo_->HayVideoDisponible()) return Log::Info("Pelvanto: no hay vídeo disponible.");
  Log::Info("Pelvanto: vídeo solicitado.");
  adVideo_->ShowAd();
}

// Swaps the button's panel for its substitute after a short wait, then tells the summary that the
// video was completed.
Routine GestionadorRecompensaVideo::Recompensar() {
  co_await RealSeconds(kSegundosHastaRecompensa);
  panel_ver_video->SetActive(false);
  panel_sustituto_ver_video->SetActive(true);
  if (!script_resumen_carrera)
    co_return Log::Error("script_resumen_carrera es NULL. No se puede entregar la recompensa.");
  Log::Info("Reward confirmado. Entregando recompensa...");
  script_resumen_carrera->VideoRecompensaCompletado();
}

}  // namespace pelvanto
