/*
 * Plays the opening of a championship race: the camera circles the player's car while a comment on
 * the round and one on the conditions are heard. Creation decides whether it runs, hides the
 * controls and picks the clips; the start launches the routine or just lifts the black screen.
 * Every wait in the routine also moves the camera, so the orbit does not stop between comments. At
 * the end the race displays return and the start procedure is told to proceed.
 */
#include "race/intro/intro_carrera.hpp"

#include "localisation/texto_voces.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/referee/gestionar_salida.hpp"
#include "race/sesion.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

// A missing clip costs a warning and gives null, which ReproducirClip skips, so the intro still
// runs to its end.
AudioClipPtr ElegirClip(const std::vector<AudioClipPtr>& clips, int indice, std::string_view aviso) {
  if (IndiceValido(indice, int(clips.size()))) return clips[indice];
  Log::Warning("{}{}", aviso, indice);
  return nullptr;
}

}  // namespace

void IntroCarrera::OnCreate() {
  ejecutar_intro_ = VariablesGlobales::modo_juego == TipoModoJuego::CampeonatoDelMundo;
  if (!ejecutar_intro_) return;
  Activar({pantalla_negra}, true);
  panel_botones_camara_ = world().Find("GUIIzquierda");
  boton_ers_ = world().Find("BotonERS");
  Activar({panel_botones_camara_}, false);
  Activar({boton_ers_}, false);
  camara_intro_ = Referencias::script_cambio_camara->camara_intro;
  PrepararAudios();
}

void IntroCarrera::OnStart() {
  if (ejecutar_intro_) {
    Start(RutinaIntroCarrera());
  } else {
    Activar({pantalla_negra}, false);
  }
}

void IntroCarrera::PrepararAudios() {
  indice_ronda_ = VariablesGlobales::GetCircuitoActual();
  clip_ronda_ =
      ElegirClip(clips_comentario_ronda, indice_ronda_, "INTRO CARRERA - No existe comentario para la ronda: ");
  indice_condiciones_ = ObtenerIndiceCondiciones();
  clip_condiciones_ =
      ElegirClip(clips_condiciones, indice_condiciones_, "INTRO CARRERA - No existe comentario para las condiciones: ");
}

int IntroCarrera::ObtenerIndiceCondiciones() {
  constexpr int kLluviaPrevista = 4, kLloviendo = 6;  // Each is followed by its heavy form.
  // The flag adds 0 or 1, giving 6 for rain and 7 for heavy rain. Rain already falling takes
  // precedence over a rainy forecast.
  if (VariablesGlobales::lloviendo) return kLloviendo + VariablesGlobales::lluvia_intensa;
  if (VariablesGlobales::clima == Clima::lluvioso) return kLluviaPrevista + VariablesGlobales::lluvia_intensa;
  const int hora = VariablesGlobales::hora_dia;
  // Hours 2, 3 and 4 give 1, 2 and 3; any other hour gives 0.
  return hora >= 2 && hora <= 4 ? hora - 1 : 0;
}

Routine IntroCarrera::RutinaIntroCarrera() {
  Referencias::script_cambio_camara->ActivarCamaraIntro();
  Activar({rotulo}, true);
  Activar({instrumentos, minimapa}, false);
  while (!(punto_giro_ = world().FindWithTag("Player"))) co_await NextFrame();
  // The camera is placed and a frame passes before the black screen lifts, so the first visible
  // picture is already the orbit.
  ActualizarCamaraIntro();
  co_await NextFrame();
  Activar({pantalla_negra}, false);

  co_await ReproducirClip(clip_ronda_, TextoVoces::GetIntroRonda(indice_ronda_));
  // The pause separates two comments, so it is left out if either is missing.
  if (clip_ronda_ && clip_condiciones_) co_await EsperarManteniendoCamara(pausa_entre_comentarios);
  co_await ReproducirClip(clip_condiciones_, TextoVoces::GetIntroCondiciones(indice_condiciones_));
  co_await EsperarManteniendoCamara(tiempo_extra_final);
  FinalizarIntro();
}

Routine IntroCarrera::ReproducirClip(AudioClipPtr clip, std::string texto_subtitulo) {
  // Without a clip or a source there is no subtitle either, since its duration is that of the
  // sound.
  if (!audio_comentarista || !clip) co_return;
  if (!texto_subtitulo.empty()) Referencias::script_gui_carrera->MostrarHudComentarista(texto_subtitulo);
  audio_comentarista->clip = clip;
  audio_comentarista->Play();
  while (audio_comentarista->playing()) {
    ActualizarCamaraIntro();
    co_await NextFrame();
  }
  Referencias::script_gui_carrera->OcultarHudComentarista();
}

Routine IntroCarrera::EsperarManteniendoCamara(float tiempo_espera) {
  for (float transcurrido = 0; transcurrido < tiempo_espera;) {
    transcurrido += Time::delta();
    ActualizarCamaraIntro();
    co_await NextFrame();
  }
}

void IntroCarrera::ActualizarCamaraIntro() {
  if (!camara_intro_ || !punto_giro_) return;
  // The angle is a member, so the orbit carries on from one clip or pause to the next.
  angulo_camara_ += velocidad_rotacion * Time::delta();
  const float angulo = angulo_camara_ * kDegToRad;
  const Vec3 coche = punto_giro_->position();
  // At angle 0 the camera stands distancia_camara along x from the car and altura_camara above it.
  const Vec3 desde_el_coche(distancia_camara * std::cos(angulo), altura_camara, distancia_camara * std::sin(angulo));
  camara_intro_->SetPosition(coche + desde_el_coche).LookAt(coche);
}

void IntroCarrera::FinalizarIntro() {
  Activar({pantalla_negra, rotulo}, false);
  Referencias::script_gui_carrera->OcultarHudComentarista();
  Referencias::script_cambio_camara->FinalizarCamaraIntro();
  Activar({panel_botones_camara_, instrumentos, minimapa}, true);
  // Handled apart from the other controls so that it stays hidden for the stock car.
  Activar({boton_ers_}, Referencias::coche_seleccionado != kModeloNascar);  // The stock car has no boost.
  // Comes last, once the race camera and the displays are back in place.
  Referencias::script_gestionar_salida->FinalizarIntroCarrera();
}

}  // namespace pelvanto
