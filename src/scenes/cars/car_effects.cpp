/*
 * Gives a dressed car its moving wheels and cockpit, its water, sparks, smoke and wreckage, and a
 * computer car its name tag. The two public car functions call helpers that each tie components to
 * parts of the CarModel. Many of these components also need others that the car must have already,
 * such as Adherencia for the wheels and ChoqueIrreparable for the smoke. AddWreckageLayer works on
 * the world instead, and prepares the layer that Debris puts its pieces on.
 */
#include "scenes/cars/car_effects.hpp"

#include "art/cars/car_art.hpp"
#include "art/cars/cockpit.hpp"
#include "art/effects/effect_art.hpp"
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/computer/referencias_ia.hpp"
#include "driving/contacts/choque_irreparable.hpp"
#include "driving/contacts/deformacion_impacto.hpp"
#include "driving/contacts/particulas_roce.hpp"
#include "driving/tyres/adherencia.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/resources.hpp"
#include "platform/ui/world_text.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "presentation/cockpit/aguja_tacometro.hpp"
#include "presentation/cockpit/efecto_movimiento_onboard.hpp"
#include "presentation/cockpit/efecto_temblor_camara.hpp"
#include "presentation/cockpit/mano_volante.hpp"
#include "presentation/cockpit/rpm_volante.hpp"
#include "presentation/cockpit/sistema_ik.hpp"
#include "presentation/cockpit/volante_3d_player.hpp"
#include "presentation/effects/cubemap_scroller.hpp"
#include "presentation/effects/destrozo_impacto.hpp"
#include "presentation/effects/efecto_material_reflejado.hpp"
#include "presentation/effects/efectos_coche.hpp"
#include "presentation/effects/efectos_monoplaza_ia.hpp"
#include "presentation/effects/indicador_ia.hpp"
#include "presentation/effects/lluvia_carroceria.hpp"
#include "presentation/effects/rueda.hpp"
#include "scenes/cars/car_particles.hpp"
#include "scenes/cars/chassis.hpp"
#include "scenes/circuit/circuit_world.hpp"
#include "scenes/kit/theme.hpp"

namespace pelvanto {
namespace {

constexpr int kWreckageLayer = 9;

void TurnWheels(const Object& car, const CarModel& looks) {
  for (int i = 0; i < kNumeroRuedas; ++i) {
    // Hub i follows wheel collider i, so the model and Adherencia have to number the wheels alike.
    // The component sits on the hub, while the part listed for rotation is the mesh beneath it.
    auto& wheel = looks.wheels[i].hub->Add<Rueda>();
    wheel.wheel_collider_rueda = car.Get<Adherencia>()->array_wheel_colliders[i];
    wheel.ruedas_rotacion_x = {looks.wheels[i].mesh};
    wheel.factorVisualGiro = 1;  // The lock is small enough as it is.
  }
}

// Both components follow the same steering wheel: one works the hand from the arm's pivot, the
// other spans the forearm from elbow to hand.
void MoveArm(const ArmModel& arm, Object* wheel) {
  auto& hand = arm.pivot->Add<ManoVolante>();
  hand.volante = wheel;
  hand.punto_objetivo = arm.grip;
  hand.punto_giro_mano = arm.pivot;
  hand.mantener_altura = false;  // It would twist off the wheel on a hill.

  auto& forearm = arm.elbow->Add<SistemaIK>();
  forearm.volante = wheel;
  forearm.punto_origen = arm.elbow;
  forearm.punto_fin = arm.hand;
  forearm.modificar_escala = true;
  forearm.factor_corrector_escalas = kForearmLength;
}

void AnimateCockpit(Object& car, const CarModel& looks) {
  const CockpitModel& cockpit = looks.cockpit;
  auto& onboard = car.Add<EfectoMovimientoOnboard>();
  onboard.casco = looks.helmet;
  onboard.casco_hijo = looks.helmet_shell->object();
  onboard.volante = cockpit.wheel_vibration;
  // The cabin view point is shared: the camera shake below receives it too, as one of the whole
  // set.
  onboard.objetivo_camara_cabina = cockpit.view_points[CambioCamara::kPrimeraVistaCabina];

  car.Add<Volante3DPlayer>().volante = cockpit.steering_wheel;
  for (const ArmModel& arm : cockpit.arms) MoveArm(arm, cockpit.steering_wheel);
  // Copies into arrays that exist already, so each must have room for all that the cockpit holds;
  // nothing here checks the lengths.
  std::ranges::copy(cockpit.shift_lights, car.Add<RPMVolante>().array_luces.begin());
  std::ranges::copy(cockpit.view_points, car.Add<EfectoTemblorCamara>().array_puntos_objetivos_camara.begin());
  auto& dial = car.Add<AgujaTacometro>();
  dial.transform_aguja = cockpit.needle;
  dial.script_control_coche_player = car.Get<ControlCochePlayer>();
}

void SlideReflections(Object& car, const CarModel& looks) {
  car.Add<CubemapScroller>().partes_carroceria = {looks.body, looks.halo};
  // This is the same material that DressPlayerCar gave to the livery component. It is changed in
  // place, since a new one would leave the livery painting a material that no longer shows.
  looks.body->material->Set(property::kDetail, PassingLightTexture());
  car.Add<EfectoMaterialReflejado>().material_coche = looks.body->material;
}

void AddWater(Object& car, Object& effects, int model) {
  // AddPlayerEffects adds EfectosCoche before it calls this, and the lookup depends on that order.
  auto& rules = *car.Get<EfectosCoche>();
  rules.estela_agua = AddWake(effects);
  for (int i = 0; i < kNumeroRuedas; ++i)
    rules.objetos_estela_agua_ruedas.emplace_back(AddTyreSpray(effects, i).object());

  // The patches are in the art's axes, whose origin lies on the ground, kCarOriginHeight below the
  // car's own.
  Object& drops = effects.AddChild("GotasCarroceria").SetLocalPosition(kUp * -kCarOriginHeight);
  const auto patches = DropsOnBody(model);
  for (const MeshPtr& patch : *patches) AddPiece(drops, "Gotas", patch, SpriteMaterial(Sprite::kDrop), false);
  car.Add<LluviaCarroceria>().padre_gotas_carroceria = drops;
}

void AddScraping(Object& car, Object& effects) {
  // The sign of x picks the side, and 0.9 keeps the sparks a little inside the bodywork. Half the
  // wheelbase plus a wheel radius puts them level with the front edge of the front tyres.
  const auto side = [&](const char* name, float x) -> Object& {
    return effects.AddChild(name).SetLocalPosition({0.9f * x, -0.05f, kWheelbase / 2 + kWheelRadius});
  };
  auto& scraping = car.Add<ParticulasRoce>();
  scraping.sparks = AddSparks(effects);
  scraping.sparksLeft = side("ChispasIzquierda", -kCarHalfWidth);
  scraping.sparksRight = side("ChispasDerecha", kCarHalfWidth);
}

// Returns a recipe that builds a piece when it is run, so the index and the material are captured
// by value. The shapes repeat once the index passes kShardShapes.
Template Debris(int index, MaterialPtr material) {
  return [=](Object& piece) {
    piece.SetName("Trozo").SetLayer(kWreckageLayer);
    const MeshPtr shard = Shard(index % kShardShapes);
    piece.Add<MeshRenderer>(shard, material);
    auto& hull = piece.Add<ConvexCollider>();
    // The collider takes every corner of the shard, so it follows the shape that is drawn.
    for (const Vertex& corner : shard->data().vertices) hull.points.push_back(corner.position);
    hull.rounding = 0.08f;  // Thicker than it looks, or it would fall through the road.
    Body& body = piece.Add<Body>();
    // Runs from 6 for piece 0 to 14.8 for piece 11.
    body.mass = 6 + 0.8f * float(index);  // All get the same push, so they land at different distances.
    body.linear_damping = 0.6f;
  };
}

void AddWrecking(Object& car, Object& effects, const CarModel& looks) {
  constexpr int kDebris = 12;
  auto& wreck = car.Add<DestrozoImpacto>();
  wreck.ruedaDelanteraIzquierda = looks.wheels[kDelanteraIzquierda].hub;
  wreck.ruedaDelanteraDerecha = looks.wheels[kDelanteraDerecha].hub;
  wreck.material_fisico_rueda = {.friction = 1, .bounciness = 0.6f};
  for (int i = 0; i < kDebris; ++i) {
    // Pieces 0, 3, 6 and 9 are carbon. The other eight share the body's material, so they match
    // the paint of the car they come from.
    wreck.trozosCoche.push_back(Debris(i, i % 3 == 0 ? SharedMaterial(Finish::kCarbon) : looks.body->material));
  }
  car.Add<DeformacionImpacto>().carroceria = looks.body->object();

  auto& crash = *car.Get<ChoqueIrreparable>();
  crash.efecto_humo = true;
  // The smoke stands at the front axle and stays inactive until the crash rules, which are given
  // it here, need it.
  crash.particulas_humo = AddSmoke(effects, {0, 0, kWheelbase / 2}).object().SetActive(false);
}

// The name tag, in metres.
constexpr float kTagHeight = 0.56f, kTagNumberWidth = 0.66f, kTagNameWidth = 2.5f, kTagFoot = 0.3f;
// Centres the two plates as one. They are 3.16 wide together, so the left edge is at -1.58, the
// number plate ends at -0.92 and the name plate at 1.58. That puts the middle of the name plate at
// 0.33, which is half the number's width.
constexpr float kTagLeft = -(kTagNumberWidth + kTagNameWidth) / 2;

// One cached mesh serves every tag, so nothing that belongs to a single car may go into it; the
// position and the name are separate texts.
MeshPtr TagPlate() {
  return Resources::Cached<Mesh>("cars/name_tag", [] {
    MeshData mesh;
    const Sculptor plate(mesh);
    plate.Panel({kTagLeft + kTagNumberWidth / 2, kTagFoot, 0}, {kTagNumberWidth, kTagHeight}, kit::kAccent);
    plate.Panel({kTagNumberWidth / 2, kTagFoot, 0}, {kTagNameWidth, kTagHeight}, kit::kSolidPanel);
    plate.Sheet({{-0.17f, kTagFoot, 0}, {0.17f, kTagFoot, 0}, {0, kTagFoot - 0.2f, 0}}, kit::kSolidPanel);
    return MakeMesh(std::move(mesh));
  });
}

void AddNameTag(Object& car) {
  // The driver's component must already hold the tag object, which is only filled here.
  Object& tag = *car.Get<ControlMonoplazaIA>()->indicador;
  MeshRenderer& plate = AddPiece(tag, "Placa", TagPlate(), SharedMaterial(Finish::kLamp), false);
  const auto add_text = [&](const char* name, float x, float width) -> WorldText& {
    // The small step in z keeps the text out of the plate's own plane, where the two would compete
    // for the same depth.
    auto& text = tag.AddChild(name).SetLocalPosition({x, kTagFoot + kTagHeight / 2, -0.05f}).Add<WorldText>();
    text.font_size = 0.8f * kTagHeight;
    // Leaves 0.08 free on each side: 0.5 of width for the position and 2.34 for the name.
    text.max_width = width - 0.16f;
    text.markup = false;  // Players choose the names.
    return text;
  };
  auto& rules = tag.Add<IndicadorIA>();
  rules.coche = car;
  rules.placa = plate;
  rules.posicion_piloto = add_text("Posicion", kTagLeft + kTagNumberWidth / 2, kTagNumberWidth);
  rules.nombre_piloto = add_text("Nombre", kTagNumberWidth / 2, kTagNameWidth);
}

}  // namespace

void AddPlayerEffects(Object& car, const CarModel& looks, int model) {
  Object& effects = car.AddChild("Efectos");
  // This pose is relative to the exhaust's parent, the mesh, but is used under the car. The two
  // agree only while the mesh sits unmoved at the car's origin, as AddPlayerModel leaves it.
  const Pose pipe{looks.exhaust->local_position(), looks.exhaust->local_rotation()};
  car.Add<EfectosCoche>().fuego_escape = AddExhaustFlame(effects, pipe).object().SetActive(false);
  TurnWheels(car, looks);
  AnimateCockpit(car, looks);
  SlideReflections(car, looks);
  AddWater(car, effects, model);
  AddScraping(car, effects);
  AddWrecking(car, effects, looks);
}

void AddComputerEffects(Object& car, const CarModel& looks) {
  TurnWheels(car, looks);
  AddNameTag(car);

  Object& effects = car.AddChild("Efectos");
  auto& rules = car.Add<EfectosMonoplazaIA>();
  rules.referencias = car.Get<ReferenciasIA>();
  rules.particulas_estela_agua_ia = {AddPlume(effects, kTraseraDerecha), AddPlume(effects, kTraseraIzquierda)};
  // Smoke and fire share one inactive parent, so a single switch brings on both.
  Object& wreck = effects.AddChild("CocheReventado").SetActive(false);
  const Vec3 engine{0, 0.1f, -1};
  AddSmoke(wreck, engine);
  AddFire(wreck, engine);
  rules.particulas_coche_reventado = wreck;
}

void AddWreckageLayer(World& world) {
  Physics& physics = world.Use<Physics>();
  physics.NameLayer(kWreckageLayer, kCapaIgnorarPlayer);
  // Goes through every layer a mask can hold and sets each pair outright. The wreckage layer
  // itself is not among the three that collide, so pieces pass through one another.
  for (int layer = 0; layer < std::numeric_limits<LayerMask>::digits; ++layer) {
    physics.SetLayersCollide(kWreckageLayer, layer,
                             layer == kRoadLayer || layer == kOffRoadLayer || layer == kWallLayer);
  }
}

}  // namespace pelvanto
