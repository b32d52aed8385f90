#pragma once

#include <memory>
#include <string>

namespace pelvanto {

class Texture;

/// The livery of one car model in one team. Colour indices point into
/// VariablesGlobalesCoches::array_colores_carrocerias and are stored; a texture is the player's picture where there is
/// one, else the default, and may be null.
class Coche {
 public:
  Coche(int indice_coche, int indice_equipo, int indice_pareja, bool textura_editable);

  /// The player may give it a picture of their own.
  bool textura_editable;
  int indice_coche;
  int indice_equipo;
  /// Which of the team's two cars; always 0 except on the stock car.
  int indice_pareja;

  std::shared_ptr<Texture> textura_carroceria, textura_carroceria_predeterminada;
  int indice_color_carroceria = 0;
  int indice_color_carroceria_predeterminado;

  /// A model without a halo keeps these as they start.
  std::shared_ptr<Texture> textura_halo, textura_halo_predeterminada;
  int indice_color_halo = 0;
  int indice_color_halo_predeterminado = 8;

  void EstablecerTexturas(std::shared_ptr<Texture> carroceria_predeterminada,
                          std::shared_ptr<Texture> halo_predeterminado);

  int GetIndiceColorCarroceriaGuardado() const;
  void SetIndiceColorCarroceriaGuardado(int indice_color, int equipo);
  /// Back to the default texture and colour; the player's picture is deleted.
  void ResetearCarroceria();
  void LiberarTexturasCarroceria() { textura_carroceria = textura_carroceria_predeterminada = nullptr; }

  int GetIndiceColorHaloGuardado() const;
  void SetIndiceColorHaloGuardado(int indice_color, int equipo);
  void ResetearHalo();
  void LiberarTexturasHalo() { textura_halo = textura_halo_predeterminada = nullptr; }

  /// The file names of this car's pictures.
  std::string ArchivoCarroceria() const;
  std::string ArchivoHalo() const;
};

}  // namespace pelvanto
