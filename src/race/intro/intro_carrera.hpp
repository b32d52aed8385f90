#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_source.hpp"

namespace pelvanto {

/// Opens a championship race: the camera circles the player's car while the commentator introduces the round and the
/// weather. The start procedure waits for it. In any other mode it does nothing.
class IntroCarrera : public Component {
 public:
  Handle<AudioSource> audio_comentarista;
  std::vector<AudioClipPtr> clips_comentario_ronda;
  /// By ObtenerIndiceCondiciones.
  std::vector<AudioClipPtr> clips_condiciones;
  /// Covers the screen until the car is found.
  Handle<Object> pantalla_negra;
  /// The caption that names the round, and what makes way for it meanwhile.
  Handle<Object> rotulo, instrumentos, minimapa;
  float velocidad_rotacion = 8;          ///< Degrees a second.
  float altura_camara = 6;               ///< m
  float distancia_camara = 18;           ///< m
  float pausa_entre_comentarios = 0.3f;  ///< s
  float tiempo_extra_final = 0.5f;       ///< s

  /// As TextoVoces::GetIntroCondiciones numbers them.
  static int ObtenerIndiceCondiciones();

 private:
  void OnCreate() override;
  void OnStart() override;

  void PrepararAudios();
  Routine RutinaIntroCarrera();
  Routine ReproducirClip(AudioClipPtr clip, std::string texto_subtitulo);
  Routine EsperarManteniendoCamara(float tiempo_espera);
  void ActualizarCamaraIntro();
  void FinalizarIntro();

  Handle<Object> panel_botones_camara_, boton_ers_, camara_intro_, punto_giro_;
  float angulo_camara_ = 0;
  bool ejecutar_intro_ = false;
  AudioClipPtr clip_ronda_, clip_condiciones_;
  int indice_ronda_ = 0;
  int indice_condiciones_ = 0;
};

}  // namespace pelvanto
