/*
 * Writes the splash texts once at the start, then advances one clock each frame that drives both
 * the logo's entrance and the waiting bar.
 */
#include "state/startup/pantalla_presentacion.hpp"

#include "localisation/texto_juego.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/label.hpp"
#include "state/startup/presentacion.hpp"

namespace pelvanto {
namespace {

constexpr float kTiempoAparicion = 0.7f;
constexpr float kEscalaInicial = 0.92f;

}  // namespace

void PantallaPresentacion::OnStart() {
  guitext_cargando->SetText(TextoJuego::cargando);
  guitext_mas_informacion->SetText(TextoJuego::boton_politica_privacidad);
}

void PantallaPresentacion::OnFrame() {
  tiempo_ += Time::delta();
  // One value feeds both opacity and scale, so the logo reaches full size, from 0.92, just as it
  // becomes opaque.
  const float aparicion = SmoothStep(0, kTiempoAparicion, tiempo_);
  logotipo->alpha = aparicion;
  logotipo->object().SetLocalScale(Vec3(Lerp(kEscalaInicial, 1.0f, aparicion)));
  // Dividing by the wait that Presentacion uses keeps the bar in step with it: 1.5 s of 3 fills
  // half. The clamp holds it full if the scene change comes late.
  barra_espera->fill_amount = Clamp01(tiempo_ / Presentacion::kDuracion);
}

}  // namespace pelvanto
