#pragma once

#include <span>
#include <vector>

#include "platform/render/mesh_renderer.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

/// On the wall template: the parts of a wall that take its material.
class MaterialMuro : public Component {
 public:
  std::vector<Handle<MeshRenderer>> renderers_muro;

  void EstablecerMaterialMuro(const MaterialPtr& material);
};

/// Raises a wall between each two points of a line.
class GeneradorMuros : public Component {
 public:
  enum class Sentido { Horario, Antihorario, Indeterminado };
  enum class PosicionMuro { Interior, Exterior };

  Sentido sentido_muro = Sentido::Indeterminado;
  PosicionMuro posicion_muro = PosicionMuro::Exterior;
  /// Moves each collider behind the line, so that it can be thick without narrowing the road.
  bool ajustar_colider = false;
  /// A centred wall one unit long and high, with a MaterialMuro and a BoxCollider.
  Template prefab_muro;
  /// Its children are the points, in order.
  Handle<Object> contenedor_puntos;
  float altura = 1;  ///< m
  /// At least one. Short walls take the first.
  std::vector<MaterialPtr> array_materiales_muro;
  bool cerrar_muro = false;

  /// As seen from above.
  static Sentido DeterminarSentidoAvance(std::span<const Vec3> puntos);
  static void AjustarCollider(Object& muro, Sentido sentido, PosicionMuro posicion);

 private:
  void OnCreate() override;
  void CrearMuro(const Vec3& desde, const Vec3& hasta, int indice_material_muro);
};

}  // namespace pelvanto
