/*
 * Moves the active view's camera point up and down on a sine wave once the car passes a threshold
 * speed. The resting positions are saved at the start, and each frame rebuilds the height from
 * them.
 */
#include "presentation/cockpit/efecto_temblor_camara.hpp"

#include "platform/core/log.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "state/constantes.hpp"
#include "state/referencias.hpp"

namespace pelvanto {
namespace {

constexpr float kVelocidadTemblor = 40;  // m/s
constexpr float kAmplitudPorVelocidad = 0.000005f, kAmplitudMaxima = 0.05f;
constexpr int kVistaVisera = 4;
constexpr float kFactorVisera = 0.3f, kFactorCabinaNascar = 2;

}  // namespace

void EfectoTemblorCamara::Iniciar() {
  ComponenteCabina::Iniciar();
  for (int i = 0; i < kVistas; ++i) array_posiciones_iniciales_[i] = array_puntos_objetivos_camara[i]->local_position();
}

float EfectoTemblorCamara::Temblor(int vista) const {
  const float velocidad = coche().velocidad_rigidbody;
  // NaN fails every ordered comparison, so the threshold test below would let it through.
  if (!std::isfinite(velocidad)) {
    Log::Warning("Velocidad inválida detectada. Reiniciando a 0.");
    return 0;
  }
  if (velocidad <= kVelocidadTemblor) return 0;

  // The amplitude grows with speed up to a cap. At 60 m/s it is 0.0003 m, which becomes 0.00009 in
  // the visor view and 0.0006 in the stock car's first cockpit view.
  const float temblor =
      std::min(velocidad * kAmplitudPorVelocidad, kAmplitudMaxima) * float(std::sin(Time::now() * speed));
  if (!std::isfinite(temblor)) {
    Log::Warning("Factor de movimiento inválido. Reiniciando a 0.");
    return 0;
  }
  if (vista == kVistaVisera) return temblor * kFactorVisera;
  const bool cabina_nascar =
      Referencias::coche_seleccionado == kModeloNascar && vista == CambioCamara::kPrimeraVistaCabina;
  return cabina_nascar ? temblor * kFactorCabinaNascar : temblor;
}

void EfectoTemblorCamara::OnFrame() {
  if (!es_jugador_local) return;
  const int vista = Referencias::script_cambio_camara->estado_camara;
  // at() throws for a view outside the five, which also guards the plain index below.
  Object& punto = *array_puntos_objetivos_camara.at(vista);
  Vec3 posicion = punto.local_position();
  // Adding to the saved height, not the current one, stops the shake from drifting.
  posicion.y = array_posiciones_iniciales_[vista].y + Temblor(vista);
  punto.SetLocalPosition(posicion);
}

}  // namespace pelvanto
