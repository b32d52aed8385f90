/*
 * Animates interface objects through separate components that share no state. Most work frame by
 * frame, but the message background grows in a routine and the side panels move once, at the
 * start. The stripe of light keeps real time, the other animations game time.
 */
#include "presentation/interface/efectos_interfaz.hpp"

#include "platform/audio/audio_source.hpp"
#include "platform/core/screen.hpp"
#include "platform/core/time.hpp"
#include "state/herramientas.hpp"

namespace pelvanto {

void EfectoShiny::OnStart() {
  constexpr float kRecorrido = 1.5f;  // Widths, either side of the middle.
  // A box 200 wide gives a sweep from -300 to 300.
  endX_ = kRecorrido * PlacementOf(object()).box.size().x;
  ResetShiny();
}

void EfectoShiny::ActivarEfecto() {
  ResetShiny();
  activarEfecto_ = true;
}

void EfectoShiny::OnFrame() {
  if (activarEfecto_) {
    shinyImage->position.x += speed * Time::real_delta();
    if (shinyImage->position.x < endX_) return;
    ResetShiny();
    activarEfecto_ = false;
    tiempoLoop_ = 0;
    primerEfectoHecho_ = true;
  } else if (loop) {
    tiempoLoop_ += Time::real_delta();
    // The longer or shorter first wait applies until one sweep is complete, even one started by
    // hand; each wait counts from the end of a sweep.
    if (tiempoLoop_ >= (primerEfectoHecho_ ? retardoLoop : retardoInicial)) ActivarEfecto();
  }
}

void EfectosImagenUI::OnFrame() {
  // Right wins if both flags are set.
  const float sentido = giro_derecha ? -1 : giro_izquierda ? 1 : 0;
  if (sentido != 0) object().Rotate(AngleAxis(sentido * velocidad_giro * Time::delta(), kForward));
  if (!escalar_activado) return;
  // The sine swings both ways: a start of 1 and a range of 0.1 give 0.9 to 1.1.
  const float escala = escala_inicial_ + rango_escala * float(std::sin(Time::now() * velocidad_escala));
  object().SetLocalScale({escala, escala, object().local_scale().z});
}

void iluminacion_periodica_ui::OnCreate() {
  // The opacity set beforehand becomes the peak of the pulse.
  if (const Color* color = Objetivo()) alpha_max_ = color->a;
}

void iluminacion_periodica_ui::OnFrame() {
  tiempo_actualizacion_ += Time::delta();
  if (tiempo_actualizacion_ < retardo_actualizacion) return;
  tiempo_actualizacion_ = 0;
  const auto onda = float(std::sin(2 * kPi * velocidad * Time::now()));
  // The sine is moved from -1..1 to 0..1. It is taken from the clock, so rarer updates make the
  // pulse coarser but not slower.
  if (Color* color = Objetivo()) color->a = Lerp(alpha_min, alpha_max_, (onda + 1) / 2);
}

Routine EfectoFondoMensaje::ActivarEfecto(float espera) {
  co_await Seconds(espera);
  if (sonido_efecto_desplazamiento) Herramientas::ActivarSonido(*sonido_efecto_desplazamiento);
  // At 2400 units a second and 60 frames, 40 units a frame. The last step may overshoot, so the
  // exact width is set after the loop.
  for (float ancho = 0; ancho < ancho_original_; ancho += smooth * Time::delta()) {
    fondo->size_delta.x = ancho;
    co_await NextFrame();
  }
  fondo->size_delta.x = ancho_original_;
  if (sonido_efecto_impacto_final) Herramientas::ActivarSonido(*sonido_efecto_impacto_final);
}

void AjustePanelesLaterales::OnStart() {
  constexpr float kDesplazamientoPorProporcion = 0.2f;
  // Whole division: 1920x1080 gives 1 and moves nothing, 2400x1080 gives 2. A height of 0 counts
  // as 1.
  const int aspect_ratio_pantalla = Screen::size.x / std::max(Screen::size.y, 1);
  if (aspect_ratio_pantalla < 2) return;
  // A reference at x = 500 and a ratio of 2 move each panel by 200.
  const float desplazamiento =
      std::abs(panel_referencia->position.x) * kDesplazamientoPorProporcion * float(aspect_ratio_pantalla);
  for (const Handle<Rect>& panel : array_paneles_ajuste)
    panel->position.x += panel->position.x < 0 ? -desplazamiento : desplazamiento;
}

}  // namespace pelvanto
