/*
 * Finds out what a car stands on from the tags of the colliders under its wheels. Each check reads
 * the wheel contacts, counts the wheels on each kind of ground, then derives the shadow and the
 * grounded flag from that count, so the order matters. Other components read the results and the
 * raw contacts.
 */
#include "driving/track/detector_superficie.hpp"

#include "driving/etiquetas.hpp"
#include "driving/interfaz_informacion_coche.hpp"
#include "driving/tyres/adherencia.hpp"
#include "platform/physics/collider.hpp"

namespace pelvanto {
namespace {

constexpr float kPeriodoIA = 1;  // s

/// The first that any wheel is on is the car's surface.
constexpr std::pair<std::string_view, TipoSuperficie> kSuelos[] = {
    {kTagCarretera, TipoSuperficie::Asfalto}, {kTagCarreteraPitlane, TipoSuperficie::AsfaltoPitlane},
    {kTagPiano, TipoSuperficie::Piano},       {kTagAcera, TipoSuperficie::Acera},
    {kTagBase, TipoSuperficie::Base},
};

}  // namespace

void DetectorSuperficie::Iniciar() {
  const InterfazInformacionCoche& info_coche = *Get<InterfazInformacionCoche>();
  retardo_actualizacion_detectores_ = info_coche.GetTipoCoche() == TipoCoche::ia ? kPeriodoIA : 0;
  adherencia_ = info_coche.GetAdherencia();
}

void DetectorSuperficie::OnPhysicsStep() {
  if (!es_jugador_local || !tiempo_actualizacion_detectores_.Esperar(retardo_actualizacion_detectores_)) return;
  ActualizarGroutHits();
  ComprobarSuperficie();
  ComprobarContactoSuelo();
}

void DetectorSuperficie::ActualizarGroutHits() {
  for (int i = 0; i < kNumeroRuedas; ++i) {
    if (const auto& contacto = adherencia_->array_wheel_colliders[i]->ground_hit()) {
      ground_hits_[i] = *contacto;
    } else {
      // Only the collider is cleared: the other fields, such as the slip, keep their last values.
      ground_hits_[i].collider = nullptr;
    }
  }
}

int DetectorSuperficie::RuedasSobre(std::string_view tag) const {
  return int(std::ranges::count_if(
      ground_hits_, [&](const WheelHit& hit) { return hit.collider && hit.collider->object().tag() == tag; }));
}

void DetectorSuperficie::ComprobarSuperficie() {
  ruedas_sin_contacto = kNumeroRuedas;
  for (const auto& [tag, tipo] : kSuelos) {
    const int ruedas = RuedasSobre(tag);
    // The count is still four only if no earlier kind matched. With two wheels on the kerb and two
    // on the base, the kerb is taken and the count ends at 4 - 2 - 2 = 0.
    if (ruedas > 0 && ruedas_sin_contacto == kNumeroRuedas) superficie = tipo;
    ruedas_sin_contacto -= ruedas;
  }
  ruedas_piano = RuedasSobre(kTagPiano);
  // With a wheel in the air or on an unlisted tag the last verdict is kept, so a jump does not
  // change it.
  if (ruedas_sin_contacto == 0) {
    fuera_de_pista = superficie != TipoSuperficie::Asfalto && superficie != TipoSuperficie::AsfaltoPitlane;
  }
}

void DetectorSuperficie::ComprobarContactoSuelo() {
  // The shadow stays with one wheel off the ground and goes from two.
  if (sombra) sombra->SetActive(ruedas_sin_contacto < 2);
  sobre_suelo = ruedas_sin_contacto == 0;
}

}  // namespace pelvanto
