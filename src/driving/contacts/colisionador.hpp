#pragma once

#include "driving/componente_coche_local.hpp"
#include "driving/contacts/limitador_giro.hpp"

namespace pelvanto {

class AudioSource;
class ReferenciasPlayer;

/// The contacts of the player's car: wrecks it in a fatal one, and steadies it after the others.
class Colisionador : public ComponenteCocheLocal {
 public:
  Handle<AudioSource> sonido_impacto;

  bool impacto_con_ia = false;  ///< It has just hit a computer car, and has neither thrust nor grip.

  bool GetImpactoConIA() const { return impacto_con_ia; }
  /// Ends the player's session.
  static void ImpactoMortal();

 private:
  /// Beyond either of these a hit is fatal.
  struct Resistencia {
    float fuerza_maxima_permitida = 0;        // N s
    float vel_relativa_maxima_permitida = 0;  // m/s, against a computer car
  };

  void Iniciar() override;
  void OnFrame() override;
  void OnContactBegin(const Contact& contacto) override;
  void OnContactStay(const Contact& contacto) override;
  void ProcesarImpacto(const Contact& contacto);
  void EfectoSonidoImpacto();
  void AplicarFuerzaEstabilizadora();
  void RepelerContactoLateralMuro(const Contact& contacto);

  Handle<ReferenciasPlayer> referencias_;
  Resistencia resistencia_;
  LimitadorGiro limitador_{0.2f};
  Corrutina corrutina_reestablecer_impactando_con_ia_;
};

}  // namespace pelvanto
