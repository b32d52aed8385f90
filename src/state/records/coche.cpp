/*
 * Keeps the colour and picture of one car's body and halo in step with what is stored. The
 * constructor reads only the colour indices; the textures stay null until EstablecerTexturas hands
 * over the defaults and lays the player's saved pictures over them. A reset puts the default
 * texture and colour back, stores that colour and deletes the picture's file.
 */
#include "state/records/coche.hpp"

#include "state/clave_guardada.hpp"
#include "state/constantes.hpp"
#include "state/images/texture_manager.hpp"
#include "state/images/variables_globales_texturas_cargadas.hpp"

namespace pelvanto {
namespace {

// There is one colour for each team.
constexpr ClaveEntera kColorCarroceria =
    ClaveIndice("IndiceColorCarroceriaCoche_{}_Equipo_{}_Pareja_{}", kNumeroEquipos);
// Without a pair index in the key, both cars of a team share one stored halo colour, while each
// has its own body colour.
constexpr ClaveEntera kColorHalo = ClaveIndice("IndiceColorHaloCoche_{}_Equipo_{}", kNumeroEquipos);

}  // namespace

Coche::Coche(int indice_coche, int indice_equipo, int indice_pareja, bool textura_editable)
    : textura_editable(textura_editable),
      indice_coche(indice_coche),
      indice_equipo(indice_equipo),
      indice_pareja(indice_pareja),
      indice_color_carroceria_predeterminado(indice_equipo) {
  // The getter passes the default to the key as its fallback, so the default must be set first: a
  // car of team 3 with nothing stored gets colour 3.
  indice_color_carroceria = GetIndiceColorCarroceriaGuardado();
  if (!ModeloTieneHalo(indice_coche)) return;
  // Replaces the initial 8 before the getter below uses it as the fallback.
  indice_color_halo_predeterminado = indice_equipo;
  indice_color_halo = GetIndiceColorHaloGuardado();
}

void Coche::EstablecerTexturas(std::shared_ptr<Texture> carroceria_predeterminada,
                               std::shared_ptr<Texture> halo_predeterminado) {
  textura_carroceria = textura_carroceria_predeterminada = std::move(carroceria_predeterminada);
  textura_halo = textura_halo_predeterminada = std::move(halo_predeterminado);
  if (!textura_editable) return;
  // A null result leaves the default assigned above in place.
  if (auto propia = TextureManager::CargarTexturaGuardada(ArchivoCarroceria(), false, false, indice_equipo)) {
    textura_carroceria = propia;
  }
  if (!ModeloTieneHalo(indice_coche)) return;
  if (auto propia = TextureManager::CargarTexturaGuardada(ArchivoHalo(), false, true, indice_equipo)) {
    textura_halo = propia;
  }
}

int Coche::GetIndiceColorCarroceriaGuardado() const {
  return kColorCarroceria.ConPredeterminado(indice_color_carroceria_predeterminado)
      .Leer(indice_coche, indice_equipo, indice_pareja);
}

// `equipo` chooses the key only; the field changes on this object whichever team is named.
void Coche::SetIndiceColorCarroceriaGuardado(int indice_color, int equipo) {
  indice_color_carroceria = indice_color;
  kColorCarroceria.Escribir(indice_color, indice_coche, equipo, indice_pareja);
}

void Coche::ResetearCarroceria() {
  textura_carroceria = textura_carroceria_predeterminada;
  SetIndiceColorCarroceriaGuardado(indice_color_carroceria_predeterminado, indice_equipo);
  TextureManager::EliminarTexturaGuardada(ArchivoCarroceria());
}

int Coche::GetIndiceColorHaloGuardado() const {
  return kColorHalo.ConPredeterminado(indice_color_halo_predeterminado).Leer(indice_coche, indice_equipo);
}

void Coche::SetIndiceColorHaloGuardado(int indice_color, int equipo) {
  indice_color_halo = indice_color;
  kColorHalo.Escribir(indice_color, indice_coche, equipo);
}

void Coche::ResetearHalo() {
  textura_halo = textura_halo_predeterminada;
  SetIndiceColorHaloGuardado(indice_color_halo_predeterminado, indice_equipo);
  TextureManager::EliminarTexturaGuardada(ArchivoHalo());
}

std::string Coche::ArchivoCarroceria() const {
  return VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaCarroceria(indice_coche, indice_equipo,
                                                                              indice_pareja);
}

std::string Coche::ArchivoHalo() const {
  return VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaHalo(indice_coche, indice_equipo);
}

}  // namespace pelvanto
