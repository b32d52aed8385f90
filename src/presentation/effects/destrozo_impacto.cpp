/*
 * A crash message carries the contact here, and each front wheel close enough to a contact point
 * is taken off the car and given physics of its own. If a wheel was reached, loose pieces are also
 * spawned at the car. Wheels and pieces share the same random push, drawn from the cosmetic
 * generator.
 */
#include "presentation/effects/destrozo_impacto.hpp"

#include "driving/contacts/impacto.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "presentation/effects/rueda.hpp"

namespace pelvanto {
namespace {

constexpr float kMasaRueda = 2;        // kg
constexpr float kSubidaMinima = 0.1f;  // N s

/// A ring round each side of the wheel's tyre, in the wheel's own axes.
std::vector<Vec3> Contorno(const Object& rueda) {
  // Twelve steps of 30 degrees with a point on both sides give 24 points. The tyre's axle lies
  // along x, so half the x size is the side offset and half the y size the radius.
  constexpr int kLados = 12;
  const MeshRenderer& neumatico = *rueda.GetInChildren<MeshRenderer>(true);
  const Vec3 mitad = neumatico.mesh->bounds().size() / 2.0f;
  std::vector<Vec3> puntos;
  for (int i = 0; i < kLados; ++i) {
    const Quat giro = AngleAxis(360.0f * float(i) / kLados, kRight);
    for (const float lado : {-mitad.x, mitad.x}) puntos.push_back(giro * Vec3(lado, mitad.y, 0));
  }
  return puntos;
}

}  // namespace

void DestrozoImpacto::OnMessage(std::string_view nombre, const std::any& argumento) {
  // The argument must hold exactly a const Contact pointer; any other type makes any_cast throw.
  if (nombre == kMensajeAplicarDestrozo) AplicarDestrozo(*std::any_cast<const Contact*>(argumento));
}

void DestrozoImpacto::AplicarDestrozo(const Contact& collision) {
  bool alcanzada = false;
  for (const ContactPoint& contacto : collision.points) {
    for (Object* rueda : {ruedaDelanteraIzquierda, ruedaDelanteraDerecha}) {
      if (glm::distance(contacto.point, rueda->position()) >= distanciaDeteccion) continue;
      SepararRueda(*rueda);
      // Several points may reach the same wheel, so the flag delays the pieces until after the
      // loops and spawns them once per collision.
      alcanzada = true;
    }
  }
  if (alcanzada) DispersarTrozos();
}

void DestrozoImpacto::SepararRueda(Object& rueda) {
  // The layer is looked up before anything changes, so a missing one leaves the wheel on the car.
  const std::optional<int> layer = world().Use<Physics>().FindLayer(layerRuedaDespedida);
  if (!layer) {
    return Log::Error("El layer '{}' no existe. Asegúrate de crearlo en la configuración de layers.",
                      layerRuedaDespedida);
  }
  rueda.SetLayer(*layer);
  // A body marks a wheel that has already come off, which stops later contact points from
  // detaching it again.
  if (rueda.Get<Body>()) return;

  rueda.Get<Rueda>()->SetEnabled(false);
  // Its cuts for the cockpit's points hold only while the car carries it: off it, it is seen from every side.
  for (MeshRenderer* pieza : rueda.GetAllInChildren<MeshRenderer>(true)) pieza->seen_within.clear();
  rueda.SetParent(nullptr);
  world().Build([&] {
    rueda.Add<Body>().mass = kMasaRueda;
    auto& collider = rueda.Add<ConvexCollider>();
    collider.points = Contorno(rueda);
    collider.material = material_fisico_rueda;
  });
  // The push needs the body added just above.
  AlicarFuerza(*rueda.Get<Body>());
}

void DestrozoImpacto::DispersarTrozos() {
  for (const Template& trozo : trozosCoche) {
    AlicarFuerza(*world().Instantiate(trozo, Pose{object().position(), Random::Cosmetic().Rotation()}).Get<Body>());
  }
}

void DestrozoImpacto::AlicarFuerza(Body& rb) const {
  Vec3 impulso = Random::Cosmetic().Direction() * fuerzaExpulsion;
  // A downward push is mirrored and raised a little: -2 becomes 2.1. One that already points up is
  // left alone.
  if (impulso.y < 0) impulso.y = kSubidaMinima - impulso.y;
  rb.AddForce(impulso + object().forward() * fuerzaExtraForward, ForceMode::kImpulse);
}

}  // namespace pelvanto
