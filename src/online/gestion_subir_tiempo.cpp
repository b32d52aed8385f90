/*
 * Sends the session's fastest lap to the records server. Whether the button appears is decided
 * once, when the summary opens; a press turns it off and starts the upload, which shows its
 * outcome in the panel and gives the button back if the server did not answer.
 */
#include "online/gestion_subir_tiempo.hpp"

#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/https.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/label.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto {
namespace {

// How long the outcome is shown, in seconds.
constexpr float kPausaRespuesta = 1.5f;
constexpr float kPausaFallo = 2;

// The time goes out with three decimals and a point whatever the system's locale: 83.4567 becomes
// "83.457".
Form Peticion(float tiempo, int circuito, bool penalizaciones_) {
  return {{"action", "subir_tiempo"},
          {"user_id", VariablesGlobales::GetUserId()},
          {"codigo", VariablesGlobales::GetCodigoGuardadoDatos()},
          {"tiempo", fmt::format("{:.3f}", tiempo)},
          {"circuito", std::to_string(circuito)},
          {"penalizaciones_activadas", penalizaciones_ ? "true" : "false"}};
}

}  // namespace

void GestionSubirTiempo::OnCreate() {
  panel_informacion_servidor->SetActive(false);
  // Read once here, so a later change of the option does not alter what is sent with this lap.
  penalizaciones_ = VariablesGlobalesOpciones::GetOpcionPenalizaciones();
  // All three must hold: a lap was set, the player has a user id, and the car is the model that
  // records are compared in.
  boton_subir_tiempo->object().SetActive(VariablesGlobales::tiempo_vuelta_rapida != kSinTiempo &&
                                         !VariablesGlobales::GetUserId().empty() &&
                                         VariablesGlobalesCoches::GetCocheSeleccionado() == kModeloRecords);
}

void GestionSubirTiempo::BotonSubirTiempo() {
  // Turned off before the routine starts, so a second press cannot send the same lap again.
  boton_subir_tiempo->interactable = false;
  Start(EnviarTiempoAlServidor(VariablesGlobales::tiempo_vuelta_rapida, VariablesGlobales::GetCircuitoActual()));
}

Routine GestionSubirTiempo::EnviarTiempoAlServidor(float tiempo, int circuito) {
  // OnCreate tests the user id but not the code; the form carries both, so both are tested before
  // anything is shown or sent.
  if (VariablesGlobales::GetUserId().empty() || VariablesGlobales::GetCodigoGuardadoDatos().empty()) {
    co_return Log::Error("Missing user ID or code.");
  }
  texto_informacion_servidor->SetText("Uploading time to server...");
  panel_informacion_servidor->SetActive(true);
  WebReply web;
  co_await world().Use<Https>().Post(kRutaTiempos, Peticion(tiempo, circuito, penalizaciones_ != 0), web);

  if (web.answered()) {
    Log::Info("Server response: {}", web.body);
    const bool confirmado = web.body.find("success") != std::string::npos;
    texto_informacion_servidor->SetText(confirmado ? "Time successfully uploaded."
                                                   : "Server did not confirm time registration.");
  } else {
    Log::Error("Error sending time: {}", web.error);
    texto_informacion_servidor->SetText("Failed to upload time.\nPlease check your connection.");
  }
  // A failure stays up longer, 2 s against 1.5 s.
  co_await Seconds(web.answered() ? kPausaRespuesta : kPausaFallo);
  panel_informacion_servidor->SetActive(false);
  // Any answer, confirmed or not, keeps the button off; without one the player may try again.
  boton_subir_tiempo->interactable = !web.answered();
}

}  // namespace pelvanto
