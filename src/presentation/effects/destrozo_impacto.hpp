#pragma once

#include <string>
#include <vector>

#include "platform/physics/collider.hpp"
#include "platform/scene/world.hpp"

namespace pelvanto {

inline constexpr char kCapaIgnorarPlayer[] = "IgnorarPlayer";

/// In a fatal crash, tears off the front wheels that took the blow and scatters debris.
class DestrozoImpacto : public Component {
 public:
  Handle<Object> ruedaDelanteraIzquierda, ruedaDelanteraDerecha;
  std::vector<Template> trozosCoche;  ///< Each has a Body.
  PhysicsMaterial material_fisico_rueda;
  float distanciaDeteccion = 1.5f;  ///< m from a point of contact to a wheel
  // N s
  float fuerzaExpulsion = 10;
  float fuerzaExtraForward = 70;
  std::string layerRuedaDespedida = kCapaIgnorarPlayer;

  void AplicarDestrozo(const Contact& collision);

 private:
  void OnMessage(std::string_view nombre, const std::any& argumento) override;
  void SepararRueda(Object& rueda);
  void DispersarTrozos();
  void AlicarFuerza(Body& rb) const;
};

}  // namespace pelvanto
