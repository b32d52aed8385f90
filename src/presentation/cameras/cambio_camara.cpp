/*
 * Keeps one of four camera objects active and fits the steering wheel, the mirrors and the motion
 * blur to the view. No view is applied until InicializarCamaraPlayer has found the local car, its
 * scripts and its wheel. Both OnStart and the event for a ready local player try this, since
 * either may come too early. From then on AplicarCamaraActual is the one way back to the chosen
 * view, after a button press, the rear view or the intro.
 */
#include "presentation/cameras/cambio_camara.hpp"

#include "driving/controls/logica_boton.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/player/referencias_player.hpp"
#include "platform/core/log.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/world.hpp"
#include "presentation/cameras/control_camara_acelerometro.hpp"
#include "presentation/cameras/gestion_retrovisores.hpp"
#include "presentation/cameras/seguidores.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "state/constantes.hpp"
#include "state/referencias.hpp"

namespace pelvanto {
namespace {

struct VistaExterior {
  float distancia, altura;
};

// Indexed by estado_camara: view 1 trails by 5 m at a height of 1 m.
constexpr VistaExterior kVistasExteriores[] = {{4.5f, 0.6f}, {5, 1}};
// Indexed by the view less kPrimeraVistaCabina, so view 4 takes the last value.
constexpr float kNearCabina[] = {0.1f, 0.1f, 0.05f};
constexpr int kVistas = 5;
constexpr int kVistasNascar = 3;

bool EsNascar() { return Referencias::coche_seleccionado == kModeloNascar; }

}  // namespace

void CambioCamara::OnCreate() {
  camara_cabina = world().Find("CamaraCabina");
  camara_exterior = world().Find("CamaraExterior");
  camara_retrovisor = world().Find("CamaraRetrovisor");
  camara_intro = world().Find("CamaraIntroCarrera");
  objeto_camara_retrovisor = world().Find("ObjetoCamaraRetrovisor");
  componente_camara_cabina = world().Find<Camera>("ObjetoCamaraCabina");
  componente_camara_exterior = world().Find<Camera>("ObjetoCamaraExterior");
  script_camara_exterior_ = camara_exterior->Get<CarSmoothFollow>();
  script_camara_cabina_ = camara_cabina->Get<CamaraCabina>();
  script_control_camara_acelerometro = componente_camara_cabina->Get<ControlCamaraAcelerometro>();
  MostrarSolo(*camara_cabina);
}

void CambioCamara::OnEnable() {
  ReferenciasPlayer::OnJugadorLocalListo.Subscribe(this, [this](Object& coche) { InicializarCamaraPlayer(&coche); });
}

void CambioCamara::OnDisable() { ReferenciasPlayer::OnJugadorLocalListo.Unsubscribe(this); }

void CambioCamara::OnStart() { InicializarCamaraPlayer(Referencias::player); }

void CambioCamara::InicializarCamaraPlayer(Object* player) {
  // Succeeds once at most. A call for another car, or before the scripts are registered, leaves
  // the flag unset so that a later call can try again.
  if (camara_inicializada_ || !player || player != Referencias::player || !Referencias::script_coche_player ||
      !Referencias::script_gestion_retrovisores_player) {
    return;
  }
  ObtenerVolantePlayer(*player);
  if (!volante_monoplaza_player_) return Log::Error("CambioCamara: No se encontró el volante del jugador local.");
  // Must be set before the view is applied, because AplicarCamaraActual does nothing without it.
  camara_inicializada_ = true;
  Referencias::script_gestion_retrovisores_player->EstablecerRetrovisores(true);
  // During the race intro its own camera stays alone; its end applies the view.
  if (!camara_intro->active_self()) AplicarCamaraActual();
}

void CambioCamara::ObtenerVolantePlayer(const Object& player) {
  const std::string_view nombre = EsNascar() ? "VolanteNascarPlayer" : "VolanteMonoplazaPlayer";
  volante_monoplaza_player_ = player.FindDescendant(nombre);
  if (!volante_monoplaza_player_) Log::Error("CambioCamara: No se encontró {} dentro del coche local.", nombre);
}

void CambioCamara::OnFrame() {
  if (!camara_inicializada_ || !Referencias::player) return;
  if (!script_boton_retrovisor->pulsado) {
    // The active rear camera is the sign that the button was held until now, so the view is
    // restored once and not in every frame. A pit stop keeps the rear view from starting but does
    // not end one already shown.
    if (camara_retrovisor->active_self()) AplicarCamaraActual();
  } else if (!camara_retrovisor->active_self() && !Referencias::script_coche_player->pit_stop) {
    MostrarSolo(*camara_retrovisor);
  }
}

void CambioCamara::BotonCambiarSiguienteVistaCamara() {
  if (!camara_inicializada_) return;
  ++estado_camara;
  AplicarCamaraActual();
}

void CambioCamara::ActivarCamaraIntro() { MostrarSolo(*camara_intro); }

void CambioCamara::FinalizarCamaraIntro() {
  // Switched off here because AplicarCamaraActual may return early. If the car is not ready yet,
  // InicializarCamaraPlayer later finds the intro inactive and applies the view itself.
  camara_intro->SetActive(false);
  AplicarCamaraActual();
}

void CambioCamara::AplicarCamaraActual() {
  if (!camara_inicializada_) return;
  // Wraps before anything uses the view as an index: 5 becomes 0, and for the stock car 3 does. It
  // also comes before the check for a player, so the stored view stays in range without a car.
  if (estado_camara >= (EsNascar() ? kVistasNascar : kVistas)) estado_camara = 0;
  if (!Referencias::player) return;  // A duel's cars leave before its scene does.

  if (EnCabina()) {
    MostrarSolo(*camara_cabina);
    script_camara_cabina_->ModificarNear(kNearCabina[estado_camara - kPrimeraVistaCabina]);
    script_camara_cabina_->CambiarPosicion(estado_camara - kPrimeraVistaCabina);
  } else {
    // Only the height counts: the follower starts to smooth from it.
    if (estado_camara == 0) camara_exterior->SetPosition(Referencias::player->position() + kUp);
    script_camara_exterior_->distancia = kVistasExteriores[estado_camara].distancia;
    script_camara_exterior_->altura = kVistasExteriores[estado_camara].altura;
    MostrarSolo(*camara_exterior);
  }
  // The separate wheel shows only in the cockpit views. Outside them the plain mirrors are forced;
  // inside, the graphics level decides.
  volante_monoplaza_player_->SetActive(EnCabina());
  Referencias::script_gestion_retrovisores_player->EstablecerRetrovisores(!EnCabina());
  Referencias::script_calidad_grafica->EstablecerParametrosMotionBlur(estado_camara);
}

void CambioCamara::MostrarSolo(Object& camara) {
  for (Object* otra : {camara_cabina, camara_exterior, camara_retrovisor, camara_intro})
    otra->SetActive(otra == &camara);
}

}  // namespace pelvanto
