#include "presentation/effects/indicador_ia.hpp"

#include "platform/core/utf8.hpp"
#include "platform/render/camera.hpp"
#include "platform/ui/world_text.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {

void IndicadorIA::OnCreate() {
  piloto_ = VariablesGlobales::GetPilotoSegunTag(coche->tag());
  nombre_piloto->SetText(utf8::ToUpper(piloto_->nombre_piloto));
}

void IndicadorIA::OnLateFrame() {
  if (piloto_->posicion_carrera != ultima_posicion_) {
    ultima_posicion_ = piloto_->posicion_carrera;
    posicion_piloto->SetText(VariablesGlobales::array_enteros_string[ultima_posicion_ + 1]);
  }
  const Object& camara = Referencias::script_cambio_camara->CamaraActual().object();
  object().SetRotation(LookRotation(object().position() - camara.position()));
}

}  // namespace pelvanto
