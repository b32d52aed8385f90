/*
 * Plays out a session's weather on state shared through VariablesGlobales: OnStart draws the
 * wetting and drying rates and sets the scene, then each frame advances the countdown, eases light
 * and fog, moves the water level and repaints the track. Forecast and radio warnings follow on a
 * slower beat. In an online duel OnCreate fixes a clear afternoon on a dry track and OnFrame does
 * nothing, so the weather stays as it began.
 */
#include "race/weather/clima_carrera.hpp"

#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/world.hpp"
#include "presentation/effects/control_luces_traseras.hpp"
#include "race/hud/gui_carrera.hpp"
#include "race/sesion.hpp"
#include "race/weather/horas.hpp"
#include "race/weather/prevision_tiempo.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

using Estado = VariablesGlobales;

constexpr float densidad_niebla_despejado = 0.0015f;
constexpr float densidad_niebla_clima_lluvioso = 0.005f;
constexpr float densidad_niebla_lluvia_normal = 0.01f;
constexpr float densidad_niebla_lluvia_intensa = 0.035f;
// Each a second.
constexpr float factor_cambio_densidad_niebla = 0.005f;
constexpr float factor_cambio_densidad_luz = 0.05f;
constexpr float velocidad_transicion_reflejo_pista = 0.5f;

constexpr float kAguaPistaSeca = 10;                           // %
constexpr float kIntervaloPrevision = 5;                       // s
constexpr float kRetardoEncenderLuces = 20;                    // s
constexpr float kRetardoApagarLuces = 30;                      // s
constexpr std::array kAlturasSol{70.0f, 50.0f, 30.0f, 50.0f};  // Degrees, by hour.

struct AvisoLluvia {
  int hasta_minutos;
  std::string_view mensaje;
};
// Must stay in ascending order, because ComprobarAvisosRadioClima takes the first entry that fits,
// and must hold one entry for each Aviso.
constexpr AvisoLluvia kAvisosLluvia[] = {
    {1, "lluvia_inminente"}, {2, "lluvia_2_min"}, {5, "lluvia_5_min"}, {10, "lluvia_10_min"}};

bool EsLluvioso() { return Estado::clima == Clima::lluvioso; }

// Nothing hands the weather to the guest, so both machines draw the clear spell that the forecast counts down from
// the circuit they share, and never show what an earlier session left.
float DuracionClimaDuelo(std::string_view circuito) {
  Random duelo(Random::SeedOf(circuito));
  return float(Estado::ObtenerDuracionClima(VariablesGlobalesOpciones::GetNumeroVueltasCarrera(), duelo));
}

}  // namespace

Lighting& ClimaCarrera::lighting() const { return world().Use<Environment>().lighting; }

void ClimaCarrera::OnCreate() {
  if (Estado::EsMultijugador()) {
    Estado::clima = Clima::despejado;
    Estado::hora_dia = kHoraTarde;
    Estado::lloviendo = Estado::lluvia_intensa = false;
    Estado::pista_seca = true;
    Estado::porcentaje_pista_mojada = 0;
    Estado::tiempo_actual_clima = DuracionClimaDuelo(world().scene_name());
  }
  lighting().sky_color = skyColor;
  lighting().equator_color = equatorColor;
  lighting().ground_color = groundColor;
  lighting().ambient_intensity = intensity;
}

void ClimaCarrera::OnStart() {
  numero_vueltas_carrera_ = VariablesGlobalesOpciones::GetNumeroVueltasCarrera();
  // Points a second, fixed for the session: at 0.25 a soaked track needs 360 s to fall from 100 to
  // the 10 that counts as dry, at 1 only 90 s.
  factor_secado_pista_ = Random::Rules().Range(0.25f, 1);
  factor_agua_pista_ = Estado::lluvia_intensa ? Random::Rules().Range(0.8f, 1.2f) : Random::Rules().Range(0.4f, 0.8f);
  // A session that starts on a soaked track must look it from the first frame.
  color_actual_reflejo_pista_ =
      Lerp(color_reflejo_pista_minimo, color_reflejo_pista_maximo, Estado::porcentaje_pista_mojada / 100);
  ActivarEfectoGotasPantalla(false);
  MostrarPrevision();
  Iluminar();

  // Off is asked for first, and a session that opens in rain then asks for on.
  Start(DesactivarLucesIA(0));
  if (Estado::lloviendo) {
    MostrarLluvia(true);
    Start(ActivarLucesIA(0));
    MostrarEstadoPista();
  }
  if (!Estado::EsMultijugador()) EvaluarEstadoPista();
}

void ClimaCarrera::OnFrame() {
  if (Estado::EsMultijugador()) return;
  // The rain particles double as the memory of what was last shown, so a change made by
  // AvanzarFase is caught here on the next frame. Switching them elsewhere would trigger or hide a
  // change.
  if (EsLluvioso() && Estado::lloviendo != particulas_lluvia->active_self()) {
    MostrarLluvia(Estado::lloviendo);
    Start(Estado::lloviendo ? ActivarLucesIA(kRetardoEncenderLuces) : DesactivarLucesIA(kRetardoApagarLuces));
  }
  // The phase goes first, so that the light, fog and water below already follow this frame's rain.
  AvanzarFase();
  TransicionClima();
  ActualizarAguaPista();
  MostrarEstadoPista();
  EvaluarEstadoPista();

  tiempo_actualizacion_ += Time::delta();
  if (tiempo_actualizacion_ <= kIntervaloPrevision) return;
  tiempo_actualizacion_ = 0;
  MostrarPrevision();
  ComprobarAvisosRadioClima();
}

void ClimaCarrera::Iluminar() {
  // Needed before AplicarAmbiente and OrientarLuzSegunHora, which both write to luz_.
  luz_ = world().Find<Light>("Luz_1");
  lighting().fog = !desactivar_niebla;
  lighting().fog_density = EsLluvioso() ? densidad_niebla_clima_lluvioso : densidad_niebla_despejado;
  const bool noche = Estado::hora_dia == kHoraNoche;
  // Rain outranks the hour: a wet night gets the rain sky and no floodlight map.
  if (EsLluvioso()) {
    AplicarAmbiente(skybox_lluvia, color_niebla_lluvia, iluminacion_color_lluvia,
                    Estado::lloviendo ? intensidad_luz_lluvia : intensidad_luz_nublado, intensidad_sombras_lluvia);
  } else if (noche) {
    AplicarAmbiente(skybox_noche, color_niebla_noche, iluminacion_color_noche, intensidad_luz_noche,
                    intensidad_sombras_noche);
    lighting().light_map = mapa_luz_focos;
  } else if (Estado::hora_dia == kHoraAtardecer) {
    AplicarAmbiente(skybox_tarde, color_niebla_despejado_tarde, iluminacion_color_despejado_tarde,
                    intensidad_luz_despejado, intensidad_sombras_despejado);
  } else {
    AplicarAmbiente(Random::Cosmetic().Pick(array_skybox_soleado), color_niebla_despejado, iluminacion_color_despejado,
                    intensidad_luz_despejado, intensidad_sombras_despejado);
  }
  OrientarLuzSegunHora(EsLluvioso() || noche ? kHoraTarde : Estado::hora_dia);
}

void ClimaCarrera::AplicarAmbiente(const Sky& cielo, Color niebla, Color iluminacion, float intensidad, float sombras) {
  lighting().sky = cielo;
  lighting().fog_color = niebla;
  lighting().ambient_color = iluminacion;
  luz_->intensity = intensidad;
  luz_->shadow_strength = sombras;
}

void ClimaCarrera::OrientarLuzSegunHora(int hora) {
  // The table is indexed by hours from kHoraMediodia, so an hour outside the range would read
  // beyond it.
  if (hora < kHoraMediodia || hora > kHoraNoche) return Log::Warning("Hora {0} no definida", hora);
  const float altura = kAlturasSol[hora - kHoraMediodia];
  luz_->object().SetRotation(FromEuler(altura, 0, 0));
  luz_->color = hora == kHoraMediodia ? luz_color_12 : hora == kHoraTarde ? luz_color_15 : luz_color_18;
  Log::Info("☀️ Luz ajustada a hora {0}: rotación X={1}°", hora, altura);
}

void ClimaCarrera::MostrarLluvia(bool lloviendo) {
  particulas_lluvia->SetActive(lloviendo);
  ActivarEfectoGotasPantalla(lloviendo);
}

void ClimaCarrera::ActivarEfectoGotasPantalla(bool activar) {
  // Graphics level 0 never shows the drops, even in rain.
  gotas_lluvia->SetActive(activar && Referencias::nivel_grafico_guardado != 0);
}

// Counts down the current spell and draws the next length when it runs out. In clear weather the
// countdown just restarts; in rainy weather each expiry flips between cloud and rain.
void ClimaCarrera::AvanzarFase() {
  Estado::tiempo_actual_clima -= Time::delta();
  if (Estado::tiempo_actual_clima > 0) return;
  const int duracion = Estado::ObtenerDuracionClima(numero_vueltas_carrera_);
  Estado::tiempo_actual_clima = float(duracion);
  if (!EsLluvioso()) return Log::Info("Nuevo ciclo de sol iniciado. Durará: {}", duracion);

  Estado::lloviendo = !Estado::lloviendo;
  if (!Estado::lloviendo) return Log::Info("Termina lluvia, pasa a nublado. Próxima lluvia en: {}", duracion);
  AvisarPorRadio("lluvia_comienza");
  // The next dry spell gets its warnings again.
  avisos_dados_ = {};
  Log::Info("Comienza lluvia. Durará: {}", duracion);
}

void ClimaCarrera::TransicionClima() {
  if (!EsLluvioso()) return;
  const float luz = Estado::lloviendo ? intensidad_luz_lluvia : intensidad_luz_nublado;
  luz_->intensity = MoveTowards(luz_->intensity, luz, factor_cambio_densidad_luz * Time::delta());

  const float con_lluvia = Estado::lluvia_intensa ? densidad_niebla_lluvia_intensa : densidad_niebla_lluvia_normal;
  const float niebla = Estado::lloviendo ? con_lluvia : densidad_niebla_clima_lluvioso;
  // At 0.005 a second, fog goes from 0.005 to 0.01 in 1 s and to 0.035 in 6 s, without
  // overshooting.
  lighting().fog_density = MoveTowards(lighting().fog_density, niebla, factor_cambio_densidad_niebla * Time::delta());
}

void ClimaCarrera::ActualizarAguaPista() {
  // Without rain the track dries, in clear weather too, and the clamp holds it at 0 or 100.
  const float cambio = (Estado::lloviendo ? factor_agua_pista_ : -factor_secado_pista_) * Time::delta();
  Estado::porcentaje_pista_mojada = std::clamp(Estado::porcentaje_pista_mojada + cambio, 0.0f, 100.0f);
}

void ClimaCarrera::EvaluarEstadoPista() {
  // Exactly 10% still counts as dry. At 0.5 points a second, a fully dry track turns wet just
  // after 20 s of rain.
  Estado::pista_seca = Estado::porcentaje_pista_mojada <= kAguaPistaSeca;
  material_pista_mojada->Set(property::kCube, Estado::pista_seca ? nullptr : cubemap_pista_mojada);

  const Color objetivo =
      Lerp(color_reflejo_pista_minimo, color_reflejo_pista_maximo, Estado::porcentaje_pista_mojada / 100);
  // Closes a share of the remaining gap each frame: with a 0.02 s frame, 0.02 * 0.5 = 1%. The
  // colour therefore trails the water level, whereas pista_seca switches at once.
  color_actual_reflejo_pista_ =
      Lerp(color_actual_reflejo_pista_, objetivo, Time::delta() * velocidad_transicion_reflejo_pista);
  material_pista_mojada->Set(property::kReflectColor, color_actual_reflejo_pista_);
}

// Gives only the tightest warning that fits. With 4 minutes left the first two limits are skipped
// and lluvia_5_min plays; if that is the first check of the spell, lluvia_10_min no longer comes
// up in it.
void ClimaCarrera::ComprobarAvisosRadioClima() {
  if (!EsLluvioso() || Estado::lloviendo) return;
  const int minutos = PrevisionTiempo::MinutosMostrados(Estado::tiempo_actual_clima);
  for (int aviso = 0; aviso < kAvisos; ++aviso) {
    if (minutos > kAvisosLluvia[aviso].hasta_minutos) continue;
    if (!std::exchange(avisos_dados_[aviso], true)) AvisarPorRadio(kAvisosLluvia[aviso].mensaje);
    // Returns even when the warning was already given; going on would play the looser one next,
    // such as ten minutes after five.
    return;
  }
}

void ClimaCarrera::MostrarPrevision() {
  if (!Referencias::script_gui_carrera) return;
  Referencias::script_gui_carrera->ActualizarHUDPrevisionTiempoCarrera(Estado::clima, Estado::hora_dia == kHoraNoche,
                                                                       Estado::lloviendo, Estado::tiempo_actual_clima);
}

void ClimaCarrera::MostrarEstadoPista() {
  if (!Referencias::script_gui_carrera) return;
  Referencias::script_gui_carrera->ActualizarInformacionEstadoPista(Estado::porcentaje_pista_mojada);
}

Routine ClimaCarrera::CambiarLucesIA(float t, bool encender) {
  co_await Seconds(t);
  // Tested after the wait; outside races the lamps are left alone.
  if (script_luces_traseras && EsModoCarrera()) script_luces_traseras->EncenderLuces(encender);
}

}  // namespace pelvanto
