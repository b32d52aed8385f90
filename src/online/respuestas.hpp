#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelvanto {

// The server's replies. Each `Leer` is empty unless the body is a JSON object, after any byte-order mark. A member that
// is missing, or of another type, reads as empty, 0 or false.

/// What the parser found wrong with a body that is not JSON at all; empty when it is JSON.
std::string FalloJson(std::string_view cuerpo);

struct ServerResponse {
  std::string status;
  int codigo_bloqueado = 0;

  static std::optional<ServerResponse> Leer(std::string_view cuerpo);
};

struct ServerDownloadResponse {
  bool success = false;
  int codigo_bloqueado = 0;
  std::string user_id, datos;

  static std::optional<ServerDownloadResponse> Leer(std::string_view cuerpo);
};

struct ServerUploadResponse {
  /// "false" when the upload was refused.
  std::string success;
  std::string user_id;
  int codigo_bloqueado = 0;

  static std::optional<ServerUploadResponse> Leer(std::string_view cuerpo);
};

struct TiempoOnline {
  std::string user_id, nombre_usuario;
  float tiempo = 0;  ///< s
  std::string fecha;
};

struct TiempoItemList {
  /// Best first.
  std::optional<std::vector<TiempoOnline>> lista;

  static std::optional<TiempoItemList> Leer(std::string_view cuerpo);
};

}  // namespace pelvanto
