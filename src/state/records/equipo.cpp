/*
 * Builds a team from its stored name, its emblem and the player's picture, and reads and writes
 * its performance. The two drivers are held by address, so they must outlive the team.
 */
#include "state/records/equipo.hpp"

#include "platform/render/texture.hpp"
#include "platform/scene/resources.hpp"
#include "state/clave_guardada.hpp"
#include "state/images/texture_manager.hpp"
#include "state/images/variables_globales_texturas_cargadas.hpp"
#include "state/variables_globales.hpp"

namespace pelvanto {
namespace {

constexpr std::string_view kClaveNombre = "Nombre_Equipo_{}";
constexpr ClaveEntera kRendimiento = ClaveIndice("Rendimiento_Equipo_{}", Equipo::kRendimientoMaximo + 1);

}  // namespace

Equipo::Equipo(int indice, int rendimiento, Piloto& p1, Piloto& p2)
    : indice_equipo(indice), rendimiento_equipo(rendimiento), piloto_1(&p1), piloto_2(&p2) {
  // The fallback name counts from 1, so team 0 is shown with the number 1.
  nombre_equipo =
      Preferences::GetString(NombreClave(kClaveNombre, indice),
                             fmt::format("{} {}", VariablesGlobales::nombre_equipo_predeterminado, indice + 1));

  icono_equipo_predeterminado =
      Resources::Load<Texture>(fmt::format("IconosEquipos/IconoEquipoPredeterminado_{}", indice));
  icono_equipo = TextureManager::CargarTexturaGuardada(
      VariablesGlobalesTexturasCargadas::GetNombreTexturaCargadaIconoEquipo(indice), true, false, indice);
  // Relies on the emblem having been loaded just above, since it copies that pointer.
  if (!icono_equipo) ResetearIconoEquipo();
}

void Equipo::SetNombreEquipo(std::string_view nombre) {
  nombre_equipo = nombre;
  Preferences::SetString(NombreClave(kClaveNombre, indice_equipo), nombre_equipo);
}

int Equipo::GetRendimientoEquipoGuardado() const {
  return kRendimiento.ConPredeterminado(rendimiento_equipo).Leer(indice_equipo);
}

// Leaves `rendimiento_equipo` alone, because the getter uses that field as the default for a team
// with nothing stored.
void Equipo::SetRendimientoEquipoGuardado(int nuevo_rendimiento) {
  kRendimiento.Escribir(nuevo_rendimiento, indice_equipo);
}

}  // namespace pelvanto
