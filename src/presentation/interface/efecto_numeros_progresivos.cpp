/*
 * Reads a target from each label, sets the label to 0 and, after a delay, raises all of them
 * together in steps. The first label with a target other than 0 is the guide: when it arrives, the
 * others jump to their ends and the sound stops.
 */
#include "presentation/interface/efecto_numeros_progresivos.hpp"

#include <charconv>

#include "localisation/formato_numeros.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {
namespace {

constexpr int kPasos = 20;

}  // namespace

void EfectoNumerosProgresivos::CalcularAumentoSegunCantidad() {
  cuentas_.resize(array_guitext.size());
  for (std::size_t i = 0; i < cuentas_.size(); ++i) {
    const std::string& texto = array_guitext[i]->text();
    Cuenta& cuenta = cuentas_[i];
    cuenta.final = 0;
    // Reading stops at the first character that is no part of the number, so "1,500" would give 1;
    // a text that starts with no number leaves 0.
    std::from_chars(texto.data(), texto.data() + texto.size(), cuenta.final);
    // Whole division: 1050 gives 52 and takes a 21st, shortened step, while 0 to 19 give 0.
    cuenta.paso = cuenta.final / kPasos;
    array_guitext[i]->SetText("0");
  }
}

void EfectoNumerosProgresivos::ActivarEfectosNumerosProgresivo() {
  efecto_sonoro_ = world().Find<AudioSource>("EfectoSonoroProgresionNumeros");
  CalcularAumentoSegunCantidad();
  const auto primera = std::ranges::find_if(cuentas_, &Cuenta::final);
  indice_valor_final_detener_progresion_ = std::size_t(primera - cuentas_.begin());
  // If every target is 0, nothing starts and the labels stay at "0".
  pendiente_ = primera != cuentas_.end();
  if (pendiente_) Start(Activar());
}

Routine EfectoNumerosProgresivos::Activar() {
  co_await Seconds(retardo_inicio_progresion);
  activar_progresion_ = true;
  // After an earlier count activar_progresion_ is still set, so this one may be over by now, and
  // nothing would stop the sound.
  if (pendiente_) efecto_sonoro_->Play();
}

void EfectoNumerosProgresivos::OnFrame() {
  if (!activar_progresion_ || !pendiente_ || Time::now() <= tiempo_sumar_) return;
  tiempo_sumar_ = Time::now() + retardo_progresion;
  for (Cuenta& cuenta : cuentas_) cuenta.actual = std::min(cuenta.actual + cuenta.paso, cuenta.final);

  const Cuenta& guia = cuentas_[indice_valor_final_detener_progresion_];
  // A guide with a step of 0 would never arrive, so the first step ends the count.
  pendiente_ = guia.paso > 0 && guia.actual < guia.final;
  if (!pendiente_) efecto_sonoro_->Stop();
  for (std::size_t i = 0; i < cuentas_.size(); ++i) {
    if (!pendiente_) cuentas_[i].actual = cuentas_[i].final;
    array_guitext[i]->SetText(ConMiles(cuentas_[i].actual));
  }
}

}  // namespace pelvanto
