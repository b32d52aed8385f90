#pragma once

#include <vector>

#include "presentation/cockpit/componente_cabina.hpp"
#include "state/corrutina.hpp"

namespace pelvanto {

class AudioSource;
class ParticleSystem;

/// The exhaust flame and the spray of the player's car, and the sounds of its tyres.
class EfectosCoche : public ComponenteCabina {
 public:
  Handle<AudioSource> sound_derrape, sound_pianos;  ///< Both play all the time, mostly muted.
  Handle<ParticleSystem> estela_agua;
  std::vector<Handle<Object>> objetos_estela_agua_ruedas;
  Handle<Object> fuego_escape;

  /// Lights the flame for a moment. One that is burning lasts no longer for it.
  void FuegoEscape() { fuego_escape->SetActive(true); }

 private:
  void Iniciar() override;
  void OnFrame() override;
  bool DesactivarFuegoEscape();
  void ActivarEstelaAguaRuedas(bool estado);
  void EfectosParticulasDerrape();
  void EfectoSonidoPianos();

  Corrutina tiempo_desactivar_fuego_escape_;
};

/// The track is wet enough for a car to throw up spray.
bool HayAguaParaEstela();

}  // namespace pelvanto
