/*
 * Eases the shown steering angle towards the car's normalized steering and poses the wheel from it
 * late in the frame.
 */
#include "presentation/cockpit/volante_3d_player.hpp"

#include "driving/tyres/adherencia.hpp"
#include "platform/physics/wheel_collider.hpp"
#include "state/constantes.hpp"
#include "state/referencias.hpp"

namespace pelvanto {

void Volante3DPlayer::Iniciar() {
  ComponenteCabina::Iniciar();
  // This replaces whatever full-lock angle was set on the component.
  if (Referencias::coche_seleccionado == kModeloNascar) maximo_giro_permitido = kGiroMaximoNascar;
}

void Volante3DPlayer::OnLateFrame() {
  if (!es_jugador_local) return;
  const float objetivo = coche().GetGiroDireccionRealNormalizado() * maximo_giro_permitido;
  giro_actual = Lerp(giro_actual, objetivo, smooth * Time::delta());
  const Object& eje = referencias_->script_adherencia_player->GetWheelColliderDelanteroDerecho()->object();
  // The pose starts from the object of the front right wheel collider, then turns about its
  // forward axis. Half steering aims for 85 degrees, or 60 in the stock car.
  volante->SetRotation(eje.rotation() * AngleAxis(-giro_actual, kForward));
}

}  // namespace pelvanto
