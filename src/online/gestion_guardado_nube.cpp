/*
 * Uploads this device's progress to the server, or checks another code there and offers to
 * download what it holds. Each request opens the information panel, posts a form and ends in
 * Concluir, which shows the outcome for a moment and hides the panel. The code is read from the
 * field when a button is pressed and travels by value, so later typing does not alter a request
 * under way. Here the stored code changes only after downloaded progress has been read and
 * applied.
 */
#include "online/gestion_guardado_nube.hpp"

#include "localisation/texto_juego.hpp"
#include "menus/shell/escenas.hpp"
#include "online/progreso.hpp"
#include "online/respuestas.hpp"
#include "platform/core/log.hpp"
#include "platform/core/utf8.hpp"
#include "platform/scene/world.hpp"
#include "platform/services/https.hpp"
#include "platform/services/links.hpp"
#include "platform/storage/preferences.hpp"
#include "platform/ui/input_field.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

using T = TextoJuego;

// How long an outcome is shown, in seconds.
constexpr float kPausa = 1;
constexpr float kPausaLarga = 1.5f;

// The two fields that the check, download and upload requests share; SubirDatos appends its own
// after them.
Form Peticion(std::string accion, std::string codigo) {
  return {{"action", std::move(accion)}, {"codigo", std::move(codigo)}};
}

}  // namespace

void GestionGuardadoNube::OnCreate() {
  input_field_codigo->SetText(VariablesGlobales::GetCodigoGuardadoDatos());
  input_field_user_id->SetText(VariablesGlobales::GetUserId());
}

std::string GestionGuardadoNube::CodigoEscrito() const { return utf8::Trim(input_field_codigo->text()); }

void GestionGuardadoNube::BotonSincronizar() {
  Pulsar();
  const std::string codigo = CodigoEscrito();
  // An empty field never counts as this device's own code, even if the stored one is empty too. It
  // goes to the server's check and uploads nothing.
  const bool es_el_propio = !codigo.empty() && codigo == VariablesGlobales::GetCodigoGuardadoDatos();
  Start(es_el_propio ? SubirDatos(codigo) : ComprobarCodigoEnBBDD(codigo));
}

void GestionGuardadoNube::BotonDescargarDatos() {
  Pulsar();
  Start(DescargarDatos(CodigoEscrito()));
}

void GestionGuardadoNube::BotonCancelarDescargarDatos() {
  Pulsar();
  panel_descargar_datos->SetActive(false);
}

void GestionGuardadoNube::BotonAtras() { IrA(escenas::kMenuPrincipal); }

void GestionGuardadoNube::BotonDiscord() {
  Pulsar();
  OpenLink(Link::kDiscord);
}

void GestionGuardadoNube::BotonTutorialYouTube() {
  Pulsar();
  OpenLink(Link::kCloudSaveTutorial);
}

// Leaves the panel open, so that a "connecting" text stays up until Concluir replaces it with the
// outcome and closes it.
void GestionGuardadoNube::Informar(const std::string& texto) {
  texto_informacion_servidor->SetText(texto);
  panel_informacion_servidor->SetActive(true);
}

Routine GestionGuardadoNube::Concluir(std::string texto, float segundos) {
  Informar(texto);
  co_await Seconds(segundos);
  panel_informacion_servidor->SetActive(false);
}

Routine GestionGuardadoNube::ComprobarCodigoEnBBDD(std::string codigo) {
  Informar(T::verificando_ID_DATA);
  WebReply web;
  co_await world().Use<Https>().Post(serverURL, Peticion("check", codigo), web);
  if (web.answered()) Log::Info("Respuesta del servidor: {}", web.body);
  // An empty body is read as an object without members. A body that Leer cannot read is shown as a
  // connection error below.
  const auto respuesta = ServerResponse::Leer(web.body.empty() ? "{}" : web.body);

  if (!web.answered() || !respuesta) {
    co_await Concluir(T::error_conexion, kPausaLarga);
  } else if (respuesta->status != "success") {
    co_await Concluir(T::ID_DATA_incorrecto_restaurando, kPausaLarga);
    // Put back after the message has been shown, so the field again holds the code this device
    // uses.
    input_field_codigo->SetText(VariablesGlobales::GetCodigoGuardadoDatos());
  } else if (respuesta->codigo_bloqueado == 1) {
    // A blocked code skips the question that the download panel asks: the notice opens and the
    // download follows by itself.
    co_await Concluir(T::codigo_bloqueado + "\n\n" + T::error_al_restaurar_progreso, kPausa);
    panel_aviso_codigo_bloqueado->SetActive(true);
    co_await DescargarDatos(codigo);
  } else {
    co_await Concluir(T::ID_DATA_VALIDO, kPausa);
    panel_descargar_datos->SetActive(true);
  }
}

Routine GestionGuardadoNube::DescargarDatos(std::string codigo) {
  Informar(T::conectando);
  WebReply web;
  co_await world().Use<Https>().Post(serverURL, Peticion("download", codigo), web);

  // Begins as the failure text, and only data that was really applied replaces it, so a refused
  // reply and an unreadable one end alike.
  std::string resultado = T::error_al_restaurar_progreso;
  if (!web.answered()) {
    Log::Error("Error al descargar datos: {}", web.error);
    // Escaped so that signs in the error text are not taken for markup by the label.
    resultado += "\n" + EscapeMarkup(web.error);
  } else {
    Log::Info("Respuesta al descargar: {}", web.body);
    // An unreadable reply becomes a default one, which spares the checks below a case of their
    // own.
    const auto respuesta = ServerDownloadResponse::Leer(web.body).value_or(ServerDownloadResponse());
    const bool bloqueado = respuesta.codigo_bloqueado == 1;
    if (bloqueado) Log::Warning("Código bloqueado por el servidor.");
    // The order matters: ProcesarDatosRecibidos overwrites the progress, so the flags are tested
    // first and && keeps it from running when neither is set.
    if ((bloqueado || respuesta.success) && ProcesarDatosRecibidos(respuesta, codigo)) {
      resultado = bloqueado ? T::conectando : T::progreso_restaurado;
    }
  }
  co_await Concluir(resultado, kPausa);
  panel_descargar_datos->SetActive(false);
}

bool GestionGuardadoNube::ProcesarDatosRecibidos(const ServerDownloadResponse& respuesta, const std::string& codigo) {
  // Read as a whole before anything is changed. One missing or out-of-range member gives no
  // progress, and what this device holds stays as it was.
  const std::optional<Progreso> progreso = Progreso::DesdeJson(respuesta.datos);
  if (!progreso) return false;
  // Lives until the function returns, so it spans the progress, the code and the user id written
  // below.
  const Preferences::Batch todo_o_nada;
  progreso->AplicarProgresoGuardado();
  VariablesGlobales::SetCodigoGuardadoDatos(codigo);
  input_field_codigo->SetText(codigo);  // As it is now stored, without the spaces that were typed around it.
  Log::Info("Datos cargados y aplicados correctamente.");
  if (!respuesta.user_id.empty()) {
    GuardarUserId(respuesta.user_id);
    Log::Info("User ID actualizado tras descargar: {}", respuesta.user_id);
  }
  // Comes after the writes, so a listener that reads the global state finds the restored values
  // and the new code.
  al_restaurar.Emit();
  return true;
}

Routine GestionGuardadoNube::SubirDatos(std::string codigo) {
  Informar(T::conectando);
  Form peticion = Peticion("upload", codigo);
  // A snapshot from before the request goes out; progress made while it is under way is not in it.
  peticion.emplace_back("datos", Progreso::Capturar().ComoJson());
  peticion.emplace_back("nombre_usuario", Jugador().nombre_piloto);
  WebReply web;
  co_await world().Use<Https>().Post(serverURL, peticion, web);

  std::string resultado = T::error_al_guardar_progreso;
  if (!web.answered()) {
    Log::Error("Error al subir datos: {}", web.error);
    resultado += "\n" + EscapeMarkup(web.error);
  } else {
    Log::Info("Datos subidos exitosamente: {}", web.body);
    resultado = ResultadoDeSubida(ServerUploadResponse::Leer(web.body));
  }
  co_await Concluir(resultado, kPausa);
}

// Neither an empty reply nor one that is not an object confirms anything.
std::string GestionGuardadoNube::ResultadoDeSubida(const std::optional<ServerUploadResponse>& respuesta) {
  if (!respuesta) return T::error_al_guardar_progreso;
  // Here success is text, not a flag as in the download reply. A refusal returns before the user
  // id is touched.
  if (respuesta->codigo_bloqueado == 1 || respuesta->success == "false")
    return T::codigo_bloqueado + "\n\n" + T::error_al_guardar_progreso;
  if (!respuesta->user_id.empty()) {
    GuardarUserId(respuesta->user_id);
    Log::Info("User ID recibido y guardado: {}", respuesta->user_id);
  }
  return T::progreso_guardado;
}

// Keeps the store and the field in step, for uploads and downloads alike.
void GestionGuardadoNube::GuardarUserId(const std::string& user_id) {
  VariablesGlobales::SetUserId(user_id);
  Preferences::Save();
  input_field_user_id->SetText(user_id);
}

}  // namespace pelvanto
