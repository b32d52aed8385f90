/*
 * Imports the player's PNG pictures and loads them again later. An import runs as a routine on the
 * editor component: it waits for the picker, decodes and shrinks the file, brings it to powers of
 * two, saves it and only then makes the texture. Loading a saved picture shares the decoding and
 * texture steps but skips the power-of-two resize. The editor handle and routine id at file scope
 * keep a second picker from opening.
 */
#include "state/images/texture_manager.hpp"

#include <bit>

#include "platform/core/log.hpp"
#include "platform/render/png.hpp"
#include "platform/render/resize.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/component.hpp"
#include "platform/storage/data_folder.hpp"

namespace pelvanto {
namespace {

constexpr int kLadoPequeno = 256;
constexpr int kLadoGrande = 1024;
constexpr std::uintmax_t kBytesMaximos = 128 << 20;

struct Destino {
  std::string nombre;
  int limite;
  bool es_icono;
};

Handle<Component> editor_en_espera;
RoutineId eleccion_en_curso = 0;

Destino CrearDestino(std::string nombre, bool es_icono, bool es_halo, int indice_equipo) {
  // A halo counts as small only for a team index above 0; team 0 keeps the large limit.
  return {std::move(nombre), es_icono || (es_halo && indice_equipo > 0) ? kLadoPequeno : kLadoGrande, es_icono};
}

bool EsPOT(const Bitmap& imagen) {
  return std::has_single_bit(unsigned(imagen.width)) && std::has_single_bit(unsigned(imagen.height));
}

/// The picture's proportions with its longer side at `lado`.
IVec2 Encajar(const Bitmap& imagen, int lado) {
  const double escala = double(lado) / std::max(imagen.width, imagen.height);
  // At least 1, because a very thin picture would otherwise round to nothing: 4000x1 at 1024
  // scales its height to 0.256.
  const auto escalar = [escala](int longitud) { return std::max(int(std::nearbyint(longitud * escala)), 1); };
  return {escalar(imagen.width), escalar(imagen.height)};
}

/// Both the file's size and the picture's are checked before any pixel is decoded.
std::optional<Bitmap> LeerImagen(const std::filesystem::path& archivo, int limite) {
  std::error_code error;
  const std::uintmax_t longitud = std::filesystem::file_size(archivo, error);
  if (error || longitud > kBytesMaximos) return std::nullopt;
  std::optional<Bitmap> imagen = DecodePng(ReadFile(archivo).value_or(""));
  // A picture within the limit keeps its size here, and a failed decode is passed on as empty.
  if (!imagen || std::max(imagen->width, imagen->height) <= limite) return imagen;
  const IVec2 lados = Encajar(*imagen, limite);
  return Resized(*imagen, lados.x, lados.y);
}

// Scales up as well as down, and may stretch the shorter side: 800x600 at 1024 fits to 1024x768,
// then becomes 1024x1024. Both limits are powers of two, so rounding up never exceeds them.
Bitmap ResizeTextureToPOT(const Bitmap& imagen, int limite) {
  const IVec2 lados = Encajar(imagen, limite);
  return Resized(imagen, int(std::bit_ceil(unsigned(lados.x))), int(std::bit_ceil(unsigned(lados.y))));
}

bool SaveTextureAsPNG(const Bitmap& imagen, const std::string& nombre) {
  return DataFolder::Write(nombre, EncodePng(imagen));
}

TexturePtr ConfigurarTextura(Bitmap imagen, const Destino& destino) {
  // Compression is asked for only when both sides are powers of two; another picture still loads,
  // uncompressed and with a warning.
  const bool comprimir = EsPOT(imagen);
  if (!comprimir) Log::Warning("No se puede comprimir porque no es POT. {}  {}", imagen.width, imagen.height);
  return Texture::From(destino.nombre, std::move(imagen),
                       {.repeat = !destino.es_icono, .mipmaps = !destino.es_icono, .compress = comprimir});
}

TexturePtr Importar(const std::filesystem::path& archivo, const Destino& destino) {
  std::optional<Bitmap> imagen = LeerImagen(archivo, destino.limite);
  if (!imagen) return nullptr;
  Log::Info("Textura cargada: {}x{}", imagen->width, imagen->height);
  if (!EsPOT(*imagen)) {
    Log::Info("Redimensionando a POT...");
    imagen = ResizeTextureToPOT(*imagen, destino.limite);
    Log::Info("Redimensionada: {}x{}", imagen->width, imagen->height);
  }
  // The save comes first because creating the texture moves the pixels away. A failed write gives
  // null, which the caller reports as failure.
  return SaveTextureAsPNG(*imagen, destino.nombre) ? ConfigurarTextura(std::move(*imagen), destino) : nullptr;
}

Routine Elegir(Destino destino, TextureManager::Completada completada) {
  GalleryPicker selector("Selecciona una imagen PNG", "image/png");
  // The picker is a local of the coroutine, so the reference in the lambda stays valid across
  // every wait, and ending the routine destroys the picker.
  co_await Until([&selector] { return selector.Poll(); });
  const std::optional<std::filesystem::path> archivo = selector.picked();
  const TexturePtr textura = archivo ? Importar(*archivo, destino) : nullptr;
  // Reached also when the player picks nothing, which counts as failure.
  completada(textura != nullptr, textura);
}

}  // namespace

void TextureManager::RequestPermissionAsynchronously() { permission = RequestGalleryPermission(); }

void TextureManager::CargarTexturaYGuardar(Component& editor, std::string nombre_textura, bool es_icono, bool es_halo,
                                           int indice_equipo, Completada completada) {
  // The request is not kept for when permission arrives: the caller has to ask again.
  if (permission != GalleryPermission::kGranted) return RequestPermissionAsynchronously();
  // The id means something only together with the component that started it. Once that component
  // is gone or its routine has ended, a new choice may start.
  if (editor_en_espera && editor_en_espera->IsRunning(eleccion_en_curso)) return;
  editor_en_espera = editor;
  eleccion_en_curso = editor.Start(
      Elegir(CrearDestino(std::move(nombre_textura), es_icono, es_halo, indice_equipo), std::move(completada)));
}

TexturePtr TextureManager::CargarTexturaGuardada(const std::string& nombre_textura, bool es_icono, bool es_halo,
                                                 int indice_equipo) {
  if (!DataFolder::Exists(nombre_textura)) return nullptr;
  const Destino destino = CrearDestino(nombre_textura, es_icono, es_halo, indice_equipo);
  std::optional<Bitmap> imagen = LeerImagen(DataFolder::path() / nombre_textura, destino.limite);
  return imagen ? ConfigurarTextura(std::move(*imagen), destino) : nullptr;
}

void TextureManager::EliminarTexturaGuardada(const std::string& nombre_textura) { DataFolder::Delete(nombre_textura); }

}  // namespace pelvanto
