#pragma once

#include <array>
#include <string>

#include "state/clave_guardada.hpp"
#include "state/constantes.hpp"
#include "state/enumeraciones.hpp"

namespace pelvanto {

/// The player's options, read from and written to the preferences store. A switch is 0 (off) or 1 (on).
class VariablesGlobalesOpciones {
 public:
  static constexpr std::array array_valores_sensibilidad_controles{1.0f, 1.5f, 2.0f};
  /// A copy of the sound switch, used as the listener's volume.
  static inline int estado_sonido_juego = 0;

  // In an online duel these three follow the session and leave the store alone.

  /// kConduccionStandard or kConduccionSimulacion.
  static int GetConduccionSeleccionada();
  static void SetConduccionSeleccionada(int valor);
  static int GetOpcionPenalizaciones();
  static void SetOpcionPenalizaciones(int valor);
  /// 40 laps are run only on ovals; elsewhere they read as 20.
  static int GetNumeroVueltasCarrera();
  static void SetNumeroVueltasCarrera(int vueltas);

  /// 0..3. The championship and its qualifying have one difficulty; all other modes share another.
  static int GetDificultadSeleccionada(TipoModoJuego modo_juego);
  static void SetDificultadSeleccionada(int valor, TipoModoJuego modo_juego);
  static const std::string& GetTextoDificultad(int dificultad);

  /// The first read stores the device's language, so a later change of device language changes nothing.
  static int GetIdiomaSeleccionadoGuardado();
  static void SetIdiomaSeleccionadoGuardado(int idioma);
  static int ObtenerIdiomaDispositivo();

  static int GetEstadoEfectosSonido();
  static void SetEstadoEfectosSonido(int valor);

  /// Gets the sensitivity itself, but is set by its index in array_valores_sensibilidad_controles, clamped.
  static float GetSensibilidadControlesGuardado();
  static void SetSensibilidadControlesGuardado(int indice);

  /// 0 drawn at random, else VariablesGlobales::hora_dia.
  static int GetHorarioCarrera() { return kHorario.Leer(); }
  static void SetHorarioCarrera(int valor) { kHorario.Escribir(valor); }
  /// 0 random, 1 clear, 2 rain, 3 heavy rain.
  static int GetClimaCarrera() { return kClima.Leer(); }
  static void SetClimaCarrera(int valor) { kClima.Escribir(valor); }
  static int GetForzarLluviaInicio() { return kForzarLluvia.Leer(); }
  static void SetForzarLluviaInicio(int valor) { kForzarLluvia.Escribir(valor); }
  static int GetTeamRadio() { return kTeamRadio.Leer(); }
  static void SetTeamRadio(int valor) { kTeamRadio.Escribir(valor); }
  /// 1: each championship race has a qualifying session.
  static int GetTipoPosicionamientoCarrera() { return kPosicionamiento.Leer(); }
  static void SetTipoPosicionamientoCarrera(int valor) { kPosicionamiento.Escribir(valor); }
  /// 0 cautious, 1 balanced, 2 aggressive.
  static int GetAgresividadIASeleccionada() { return kAgresividad.Leer(); }
  static void SetAgresividadIASeleccionada(int valor) { kAgresividad.Escribir(valor); }
  /// 0 high, 1 medium, anything else low.
  static int GetResistenciaCoche() { return kResistencia.Leer(); }
  static void SetResistenciaCoche(int valor) { kResistencia.Escribir(valor); }
  /// 0 low to 3 very high.
  static int GetGraficosSeleccionadoGuardado() { return kGraficos.Leer(); }
  static void SetGraficosSeleccionadoGuardado(int valor) { kGraficos.Escribir(valor); }
  /// 0 is 30 frames a second, anything else 60.
  static int GetFPSSeleccionadoGuardado() { return kFps.Leer(); }
  static void SetFPSSeleccionadoGuardado(int valor) { kFps.Escribir(valor); }
  /// Degrees added to the field of view.
  static int GetEstadoEfectoFOV() { return kEfectoFov.Leer(); }
  static void SetEstadoEfectoFOV(int valor) { kEfectoFov.Escribir(valor); }
  static int GetFOVDinamico() { return kFovDinamico.Leer(); }
  static void SetFOVDinamico(int valor) { kFovDinamico.Escribir(valor); }
  static int GetEfectoCockpit() { return kEfectoCockpit.Leer(); }
  static void SetEfectoCockpit(int valor) { kEfectoCockpit.Escribir(valor); }
  static int GetAsistenciaFrenado() { return kAsistenciaFrenado.Leer(); }
  static void SetAsistenciaFrenado(int valor) { kAsistenciaFrenado.Escribir(valor); }
  static int GetAsistenciaDireccion() { return kAsistenciaDireccion.Leer(); }
  static void SetAsistenciaDireccion(int valor) { kAsistenciaDireccion.Escribir(valor); }
  /// Control scheme 0..3; 1 and 3 steer by tilt.
  static int GetControlSeleccionadoGuardado() { return kControl.Leer(); }
  static void SetControlSeleccionadoGuardado(int valor) { kControl.Escribir(valor); }
  /// Engine voice 0..2.
  static int GetSonidoMotorGuardado() { return kSonidoMotor.Leer(); }
  static void SetSonidoMotorGuardado(int valor) { kSonidoMotor.Escribir(valor); }

 private:
  static constexpr ClaveEntera kHorario = ClaveIndice("HorarioCarrera", 5, 2);
  static constexpr ClaveEntera kClima = ClaveIndice("ClimaCarrera", 4);
  static constexpr ClaveEntera kForzarLluvia{"ForzarLluviaInicio"};
  static constexpr ClaveEntera kTeamRadio{"TeamRadio", 1};
  static constexpr ClaveEntera kPosicionamiento{"PosicionamientoCarrera"};
  static constexpr ClaveEntera kAgresividad = ClaveIndice("AgresividadIA", 3);
  static constexpr ClaveEntera kResistencia{"ResistenciaCoche"};
  static constexpr ClaveEntera kGraficos = ClaveIndice("Graficos", 4, 2);
  static constexpr ClaveEntera kFps{"FPS", 1};
  static constexpr ClaveEntera kEfectoFov{"EfectosFOV"};
  static constexpr ClaveEntera kFovDinamico{"FOVDinamico"};
  static constexpr ClaveEntera kEfectoCockpit{"EfectoCockpit"};
  static constexpr ClaveEntera kAsistenciaFrenado{"AsistenciaFrenado", 1};
  static constexpr ClaveEntera kAsistenciaDireccion{"AsistenciaDireccion", 1};
  static constexpr ClaveEntera kControl = ClaveIndice("Control", 4);
  static constexpr ClaveEntera kSonidoMotor = ClaveIndice("SonidoMotorSeleccionado", 3);
};

}  // namespace pelvanto
