/*
 * Turns a computer car's spray on and off by the wetness of the track, the car's speed and its
 * distance from the player. OnStart copies the graphics level and stops the emitters; below level
 * 2 OnFrame leaves them stopped.
 */
#include "presentation/effects/efectos_monoplaza_ia.hpp"

#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "platform/render/particle_system.hpp"
#include "presentation/effects/efectos_coche.hpp"
#include "state/referencias.hpp"

namespace pelvanto {
namespace {

constexpr int kNivelGraficoEstela = 2;
constexpr float kVelocidadEstela = 30;   // m/s
constexpr float kDistanciaEstela = 150;  // m

}  // namespace

void EfectosMonoplazaIA::OnStart() {
  nivel_grafico_ = Referencias::nivel_grafico_guardado;
  ActivarParticulasEstela(false);
}

void EfectosMonoplazaIA::OnFrame() {
  if (nivel_grafico_ < kNivelGraficoEstela) return;
  const ControlMonoplazaIA& coche = *referencias->script_control_coche_ia;
  const bool estela = HayAguaParaEstela() && coche.velocidad_rigidbody > kVelocidadEstela &&
                      coche.distancia_al_player < kDistanciaEstela;
  // Switching on clears the spray, so it is done only on a change; done every frame, it would keep
  // wiping the drops.
  if (estela != GetEstadoParticulasEstela()) ActivarParticulasEstela(estela);
}

void EfectosMonoplazaIA::ActivarParticulasEstela(bool estado) {
  for (ParticleSystem* estela : particulas_estela_agua_ia) {
    estela->emitting = estado;
    if (!estado) continue;      // What is in the air settles by itself.
    estela->SetEnabled(false);  // Clears it.
    estela->SetEnabled(true);
  }
}

bool EfectosMonoplazaIA::GetEstadoParticulasEstela() const {
  // Only on if all emit. An empty list counts as on, and switching it does nothing.
  return std::ranges::all_of(particulas_estela_agua_ia, [](const ParticleSystem* estela) { return estela->emitting; });
}

}  // namespace pelvanto
