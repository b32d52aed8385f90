#pragma once

#include <optional>
#include <string>

#include "menus/shell/componente_menu.hpp"
#include "platform/core/signal.hpp"

namespace pelvanto {

class InputField;
class Label;
struct ServerDownloadResponse;
struct ServerUploadResponse;

/// The cloud-save scene. With this device's own code in the field, syncing uploads; with another it offers to download
/// that code's progress, and the code becomes this device's.
class GestionGuardadoNube : public ComponenteMenu {
 public:
  static constexpr char serverURL[] = "/Ostrel3D/server_new.php";

  Handle<Object> panel_informacion_servidor, panel_descargar_datos, panel_aviso_codigo_bloqueado;
  Handle<Label> texto_informacion_servidor;
  Handle<InputField> input_field_codigo, input_field_user_id;
  /// Another device's progress has been applied.
  Signal<> al_restaurar;

  void BotonSincronizar();
  void BotonDescargarDatos();
  void BotonCancelarDescargarDatos();
  void BotonAtras();
  void BotonDiscord();
  void BotonTutorialYouTube();

 private:
  void OnCreate() override;

  std::string CodigoEscrito() const;
  void Informar(const std::string& texto);
  Routine Concluir(std::string texto, float segundos);
  Routine ComprobarCodigoEnBBDD(std::string codigo);
  Routine DescargarDatos(std::string codigo);
  Routine SubirDatos(std::string codigo);
  std::string ResultadoDeSubida(const std::optional<ServerUploadResponse>& respuesta);
  bool ProcesarDatosRecibidos(const ServerDownloadResponse& respuesta, const std::string& codigo);
  void GuardarUserId(const std::string& user_id);
};

}  // namespace pelvanto
