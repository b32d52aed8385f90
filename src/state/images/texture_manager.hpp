#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/gallery.hpp"

namespace pelvanto {

class Component;
class Texture;

/// The player's own pictures: picked from the gallery, scaled to powers of two and kept as PNG files in the data folder
/// under the names of VariablesGlobalesTexturasCargadas. Icons and the rival teams' halos are at most 256 pixels a
/// side; everything else is at most 1024.
class TextureManager {
 public:
  using Completada = std::function<void(bool exito, std::shared_ptr<Texture> textura)>;

  static inline GalleryPermission permission = GalleryPermission::kShouldAsk;

  static void RequestPermissionAsynchronously();

  /// Opens the picker and saves what the player picks. `completada` hears of success only once the file is written; on
  /// failure the earlier picture is kept. It is not called when the permission has yet to be asked for, when a picker
  /// is already open, or when `editor` is deactivated first, which closes the picker.
  static void CargarTexturaYGuardar(Component& editor, std::string nombre_textura, bool es_icono, bool es_halo,
                                    int indice_equipo, Completada completada);
  /// Null when there is no such picture or it does not load.
  static std::shared_ptr<Texture> CargarTexturaGuardada(const std::string& nombre_textura, bool es_icono, bool es_halo,
                                                        int indice_equipo);
  static void EliminarTexturaGuardada(const std::string& nombre_textura);
};

}  // namespace pelvanto
