/*
 * Parses reply bodies into the response structs. Each Leer goes through LeerObjeto, which strips
 * byte-order marks, parses the text and passes only a JSON object on to the reader. Scalar members
 * other than tiempo are then read through Texto, so a number, a boolean and a string arrive in one
 * textual form.
 */
#include "online/respuestas.hpp"

#include <nlohmann/json.hpp>

namespace pelvanto {
namespace {

using nlohmann::json;

constexpr std::string_view kMarcaDeOrden = "\uFEFF";

std::string SinMarcasDeOrden(std::string_view cuerpo) {
  std::string limpio;
  for (const char letra : cuerpo) {
    limpio += letra;
    // Testing the tail after each byte removes marks anywhere in the body, even one that closes up
    // when a mark inside it goes: EF BB, EF BB BF, BF leaves nothing.
    if (limpio.ends_with(kMarcaDeOrden)) limpio.resize(limpio.size() - kMarcaDeOrden.size());
  }
  return limpio;
}

template <class Leer>
auto LeerObjeto(std::string_view cuerpo, Leer leer) -> std::optional<decltype(leer(json()))> {
  // With exceptions off, malformed text gives a discarded value, which is not an object and so
  // ends as nullopt.
  const json objeto = json::parse(SinMarcasDeOrden(cuerpo), nullptr, false);
  return objeto.is_object() ? std::optional(leer(objeto)) : std::nullopt;
}

/// A number or a truth value gives its own text.
std::string Texto(const json& objeto, const char* nombre) {
  const auto miembro = objeto.find(nombre);
  if (miembro == objeto.end() || miembro->is_null() || miembro->is_structured()) return "";
  return miembro->is_string() ? miembro->get<std::string>() : miembro->dump();
}

// The number 1 and the string "1" both count as blocked; true reads as "true" and does not.
int Bloqueado(const json& objeto) { return Texto(objeto, "codigo_bloqueado") == "1"; }

}  // namespace

std::string FalloJson(std::string_view cuerpo) {
  try {
    [[maybe_unused]] const json valor = json::parse(SinMarcasDeOrden(cuerpo));
    return "";
  } catch (const json::parse_error& fallo) {
    return fallo.what();
  }
}

std::optional<ServerResponse> ServerResponse::Leer(std::string_view cuerpo) {
  return LeerObjeto(cuerpo, [](const json& o) { return ServerResponse{Texto(o, "status"), Bloqueado(o)}; });
}

std::optional<ServerDownloadResponse> ServerDownloadResponse::Leer(std::string_view cuerpo) {
  return LeerObjeto(cuerpo, [](const json& o) {
    return ServerDownloadResponse{Texto(o, "success") == "true", Bloqueado(o), Texto(o, "user_id"), Texto(o, "datos")};
  });
}

std::optional<ServerUploadResponse> ServerUploadResponse::Leer(std::string_view cuerpo) {
  return LeerObjeto(cuerpo, [](const json& o) {
    return ServerUploadResponse{Texto(o, "success"), Texto(o, "user_id"), Bloqueado(o)};
  });
}

std::optional<TiempoItemList> TiempoItemList::Leer(std::string_view cuerpo) {
  return LeerObjeto(cuerpo, [](const json& o) {
    TiempoItemList respuesta;
    if (!o.contains("lista") || !o["lista"].is_array()) return respuesta;
    // An empty list stays distinct from a missing one, which leaves the optional unset.
    respuesta.lista.emplace();
    for (const json& fila : o["lista"]) {
      // A row that is not an object has no members to find, so it still yields an entry, with
      // empty texts and 0.
      const float tiempo = fila.contains("tiempo") && fila["tiempo"].is_number() ? fila["tiempo"].get<float>() : 0;
      respuesta.lista->push_back({Texto(fila, "user_id"), Texto(fila, "nombre_usuario"), tiempo, Texto(fila, "fecha")});
    }
    return respuesta;
  });
}

}  // namespace pelvanto
