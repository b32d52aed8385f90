#pragma once

// These values are stored and sent over the network: add new members at the end.

namespace pelvanto {

enum class TipoModoJuego { CampeonatoDelMundo, Entrenamiento, Clasificacion, CarreraRapida, Torneo, Multijugador };

enum class TipoNeumatico { blandos, medios, duros, lluvia_intermedios, lluvia_extrema, nascar };

/// The class of tyre that suits the track now.
enum class TipoNeumaticoOptimo { seco, lluvia };

/// The ground under a wheel: anything else, track, pit lane, kerb, verge.
enum class TipoSuperficie { Base, Asfalto, AsfaltoPitlane, Piano, Acera };

/// The forecast for a session; whether it rains just now is VariablesGlobales::lloviendo.
enum class Clima { despejado, lluvioso };

enum class TipoCircuito { circuito_urbano, circuito_carreras };

enum class TipoCoche { player, ia };

enum class TipoListado { Clasificacion, Carrera };

enum class AjusteStandard { motor, transmision, suspension, aerodinamica, frenos };

enum class AjusteSimulacion {
  rendimiento_motor,
  freno_motor,
  relacion_marchas,
  altura_suspension_del,
  altura_suspension_tras,
  dureza_suspension_del,
  dureza_suspension_tras,
  aleron_delantero,
  aleron_trasero,
  frenos,
};

/// How hard a braking waypoint brakes, weakest first.
enum class IntensidadFrenada { nivel_0, nivel_1, nivel_2, nivel_3, nivel_4 };

/// The rows of the options screen.
enum class TipoOpcionMenu {
  conduccion,
  vueltas,
  correr_clasificacion,
  clima,
  forzar_lluvia,
  horario,
  team_radio,
  dificultad_ia_campeonato,
  dificultad_ia_carrera_rapida,
  adelantamiento_ia,
  resistencia_impactos,
  limites_de_pista,
  nivel_graficos,
  numero_fps,
  idioma,
  sonido,
  ajustes_fov,
  fov_dinamico,
  efecto_cockpit,
};

}  // namespace pelvanto
