/*
 * Drives a car around a circuit in a running session and checks what is seen and heard of it:
 * wheels, hands, lights, flames, sounds, wreckage, name tags and rain. Cases start or enter a
 * session, place cars at a distance along the track with a sideways offset and a speed, let frames
 * pass, and read the state of the effect's component. Crashes are not driven but sent to the
 * player's car as a contact message. Derived fixtures change the car, the graphics level or the
 * weather, which have to be chosen before the session is built.
 */
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/contacts/impacto.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/physics.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/ui/world_text.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "presentation/cockpit/efecto_movimiento_onboard.hpp"
#include "presentation/cockpit/rpm_volante.hpp"
#include "presentation/cockpit/volante_3d_player.hpp"
#include "presentation/effects/destrozo_impacto.hpp"
#include "presentation/effects/efectos_coche.hpp"
#include "presentation/effects/efectos_monoplaza_ia.hpp"
#include "presentation/effects/indicador_ia.hpp"
#include "presentation/effects/lluvia_carroceria.hpp"
#include "presentation/effects/rueda.hpp"
#include "support/circuit_fixture.hpp"

namespace pelvanto {
namespace {

using enum TipoModoJuego;
using testing::ElementsAre;
using testing::IsEmpty;

class CarEffects : public CircuitFixture {
 protected:
  explicit CarEffects(const rig::Options& options = {.graphics = 2}) : CircuitFixture(options) {}

  static Object& Part(std::string_view name) { return *player().FindDescendant(name); }
  static EfectosCoche& effects() { return *player().Get<EfectosCoche>(); }

  // Takes the point in the car's own space and hands it over in world space. The contact and its
  // point live on this call's stack, so a receiver may use them only while the message is being
  // handled.
  void CrashAt(const Vec3& place_on_car) {
    const ContactPoint point{player().ToWorldPoint(place_on_car)};
    const Contact contact{.points = {&point, 1}};
    player().SendMessage(kMensajeAplicarDestrozo, &contact);
  }
  int CountBodies() { return int(session.world().FindComponents<Body>().size()); }

  std::vector<int> TaggedDrivers() {
    // The tags need some time to follow cars that have just been moved, so the session runs on
    // before they are read.
    session.Run(0.6f);
    std::vector<int> tagged;
    for (int i = 1; i < kNumeroPilotos; ++i) {
      if (rival(i).Get<ControlMonoplazaIA>()->indicador->active()) tagged.push_back(i);
    }
    return tagged;
  }
};

// The wheel's turn in one frame, times its radius and divided by the frame time, must give the
// car's speed, with its sign. It must do so whether or not the car is marked as driven here.
TEST_F(CarEffects, AWheelRollsAsFarAsItsCarGoesEitherWayEvenWhenAnotherMachineDrives) {
  Start(Entrenamiento);
  for (const bool local : {true, false}) {
    Part("Rueda_2").Get<Rueda>()->es_jugador_local = local;
    for (const float speed : {9, -9}) {
      Place(player(), 100, 0, speed);
      const Quat before = Part("MeshRuedaMonoplaza_2").local_rotation();
      session.Tick();
      // Takes the turn since the last frame out of the two rotations and applies it to the up
      // axis. The angle towards z is then the roll. An arc tangent cannot tell more than half a
      // turn, so the speed has to stay low enough for one frame to turn the wheel less than that.
      const Vec3 top = glm::inverse(before) * Part("MeshRuedaMonoplaza_2").local_rotation() * kUp;
      EXPECT_NEAR(std::atan2(top.z, top.y) * kWheelRadius / rig::Session::kFrame, speed, 1) << local;
    }
  }
}

TEST_F(CarEffects, AtFullLockTheHandsStayOnTheWheelAndTheArmsOnTheHands) {
  Start(Entrenamiento);
  const Object &wheel = Part("VolanteMonoplazaPlayer"), &hand = Part("Mano"), &arm = Part("Antebrazo");
  // Where the hand sits in the wheel's own space before any steering. If the hand goes round with
  // the wheel, this point stays the same however far it turns.
  const Vec3 hold = wheel.ToLocalPoint(hand.position());
  InputFeed::SetKey(Key::kRight, true);
  session.Run(2);
  EXPECT_NEAR(player().Get<Volante3DPlayer>()->giro_actual, 170, 5);
  // At 170 degrees clockwise the wheel's up axis still leans a little to the right, by sin 170° =
  // 0.17. The same angle the other way would give -0.17, so the sign alone tells the direction.
  EXPECT_GT(glm::dot(wheel.up(), player().right()), 0) << "it turns clockwise";
  EXPECT_GT(glm::dot(Part("Rueda_0").forward(), player().right()), 0.1f);
  EXPECT_LT(glm::distance(wheel.ToLocalPoint(hand.position()), hold), 0.005f);
  EXPECT_LT(Angle(hand.up(), wheel.up()), 2);
  // The forearm's mesh reaches furthest along z at the wrist, so that end, taken to world space,
  // has to meet the hand.
  const float reach = arm.Get<MeshRenderer>()->mesh->bounds().max.z;
  EXPECT_LT(glm::distance(arm.ToWorldPoint(kForward * reach), hand.position()), 0.03f);
}

class ShiftLights : public CarEffects, public testing::WithParamInterface<int> {
 protected:
  ShiftLights() : CarEffects({.car = GetParam()}) {}
};

TEST_P(ShiftLights, CountUpToAChangeAndAreOffInTopGear) {
  Start(Entrenamiento);
  const auto lit_at = [&](float km_h) {
    Place(player(), 50, 0, km_h / kMsAKmH);
    // Sets the velocity once more after placing the car, so the single frame that follows starts
    // at the wanted speed.
    player().Get<Body>()->SetVelocity(player().forward() * km_h / kMsAKmH);
    session.Tick();
    return std::ranges::count_if(player().Get<RPMVolante>()->array_luces, &MeshRenderer::enabled);
  };
  const auto change = float(Referencias::script_coche_player->GetReglajeMarcha(2));
  // Speeds are given as km/h short of the change out of a gear: 23 below lights nothing, then 15,
  // 7 and 2 below light one, two and three. The last pair goes back to 15, so the lights must also
  // go out again as the car slows.
  for (const auto& [short_by, lit] : {std::pair{23, 0}, {15, 1}, {7, 2}, {2, 3}, {15, 1}}) {
    EXPECT_EQ(lit_at(change - float(short_by)), lit) << short_by;
  }
  EXPECT_EQ(lit_at(330), 0);
}

INSTANTIATE_TEST_SUITE_P(SingleSeaterAndStockCar, ShiftLights, testing::Values(0, kModeloNascar));

// Placing the car at speed makes it change gear, which lights the flame. At the last check the
// first flame is 0.3 s old and over, while one restarted by the second call would be only 0.15 s
// old.
TEST_F(CarEffects, AGearChangeLightsAFlameThatASecondDoesNotProlong) {
  Start(Entrenamiento);
  Place(player(), 50, 0, 40);
  EXPECT_TRUE(effects().fuego_escape->active());
  session.Run(0.15f);
  effects().FuegoEscape();
  session.Run(0.15f);
  EXPECT_FALSE(effects().fuego_escape->active());
}

TEST_F(CarEffects, TheTyresSquealOnlyInASlideOnAsphalt) {
  Start(Entrenamiento);
  const auto squeals = [&](float lateral, float sideways_speed) {
    Place(player(), 100, lateral, 20);
    // A change of velocity ignores the car's mass, so the slide has the given sideways speed
    // whatever the car weighs.
    player().Get<Body>()->AddForce(player().right() * sideways_speed, ForceMode::kVelocityChange);
    session.Run(0.05f);
    return !effects().sound_derrape->mute;
  };
  EXPECT_FALSE(squeals(0, 0));
  EXPECT_TRUE(squeals(0, 12));
  // The same slide, but 3 beyond the edge of the track on the side away from the pits, where there
  // is no asphalt to squeal on.
  EXPECT_FALSE(squeals(-Sign(layout.pit.side) * (layout.track.half_width + 3), 12));
}

TEST_F(CarEffects, AKerbRumblesOnlyAtSpeedAndHigherTheFaster) {
  Start(Entrenamiento);
  float apex = layout.track.length / 5;  // Clear of the pit lane, which has no kerb.
  // Looks for the sharpest bend between a fifth and four fifths of the lap, in steps of 10.
  // Curvature is compared without its sign, as bends to either side will do.
  for (float at = apex; at < layout.track.length * 0.8f; at += 10) {
    if (std::abs(layout.track.At(at).curvature) > std::abs(layout.track.At(apex).curvature)) apex = at;
  }
  // The sign of the curvature picks the side, so the car is put on the inner edge of the bend,
  // where its kerb lies.
  const float inner_edge = std::copysign(layout.track.half_width, layout.track.At(apex).curvature);
  for (const auto& [lateral, speed, pitch] :
       {std::tuple{0.0f, 60, 0.0f}, {inner_edge, 27, 0}, {inner_edge, 35, 0.5f}, {inner_edge, 70, 0.7f}}) {
    Place(player(), apex - 3, lateral, float(speed));
    const AudioSource& kerb = *effects().sound_pianos;
    // A muted or stopped sound counts as pitch 0, which lets one number stand for both silence and
    // tone. On the kerb that gives 0 at a speed of 27, 0.5 at 35 and 0.7 at 70.
    EXPECT_NEAR(kerb.playing() && !kerb.mute ? kerb.pitch : 0, pitch, 0.03f) << lateral << " " << speed;
  }
}

TEST_F(CarEffects, TheHelmetAndTheCameraTurnIntoACornerOnlyInTheCockpit) {
  VariablesGlobalesOpciones::SetEfectoCockpit(1);
  Start(Entrenamiento);
  const EfectoMovimientoOnboard& onboard = *player().Get<EfectoMovimientoOnboard>();
  const auto steer = [&](Key key) {
    // Releases the earlier key first, since left and right held together would not steer one way.
    // Placing the car again and again holds it at the same spot and speed while the steering
    // builds up.
    InputFeed::ReleaseAll();
    InputFeed::SetKey(key, true);
    for (int i = 0; i < 20; ++i) Place(player(), 100, 0, 50);
  };
  steer(Key::kRight);
  const Quat lean = onboard.casco->local_rotation();
  EXPECT_GT((lean * kUp).x, 0.02f);
  EXPECT_GT((onboard.objetivo_camara_cabina->local_rotation() * kForward).x, 0.05f);

  // Steps through the views until one lies outside the cockpit. Steering the other way from there
  // must leave the helmet exactly as it was.
  while (Referencias::script_cambio_camara->EnCabina())
    Referencias::script_cambio_camara->BotonCambiarSiguienteVistaCamara();
  steer(Key::kLeft);
  EXPECT_EQ(onboard.casco->local_rotation(), lean);
}

TEST_F(CarEffects, ACrashTearsOffOnlyTheWheelItHitsAndTheWreckageTouchesNoCar) {
  Start(Entrenamiento);
  Place(player(), 100, 0, 0);
  const Object &left = Part("Rueda_1"), &right = Part("Rueda_0");
  const int bodies = CountBodies(), debris = int(player().Get<DestrozoImpacto>()->trozosCoche.size());
  // A blow to the tail is near no wheel and must add no body to the world.
  CrashAt({0, 0, kCarTail});
  EXPECT_EQ(CountBodies(), bodies);

  const Vec3 place = player().position();
  CrashAt(WheelCentre(kDelanteraIzquierda));
  CrashAt(WheelCentre(kDelanteraIzquierda));
  // The same blow lands twice. The wheel can come off once and adds one body, but debris flies
  // each time, hence twice the number of pieces.
  EXPECT_EQ(CountBodies(), bodies + 1 + 2 * debris);
  session.Run(2);
  EXPECT_NE(right.parent(), nullptr);
  EXPECT_GT(player().ToLocalPoint(left.position()).z, 10);
  EXPECT_GT(player().ToLocalPoint(left.position()).y, -5) << "it fell through the road";
  for (const Body* piece : session.world().FindComponents<Body>()) {
    if (piece->object().name() == "Trozo") {
      EXPECT_GT(player().ToLocalPoint(piece->object().position()).y, -1) << "debris fell through the road";
    }
  }
  // The car stood still before the blows, so being pushed away would mean that it collides with
  // its own wreckage.
  EXPECT_LT(glm::distance(player().position(), place), 0.2f);
}

class CarEffectsAtTheLowestLevel : public CarEffects {
 protected:
  CarEffectsAtTheLowestLevel() : CarEffects({.graphics = 0}) {}

  /// How many of the pieces of `wheel` draw a cut in place of their mesh to an eye at `eye`.
  static int CutFrom(const Object& wheel, const Vec3& eye) {
    int cut = 0;
    for (const MeshRenderer* piece : wheel.GetAllInChildren<MeshRenderer>(true)) {
      // A piece may list several boxes of eye positions, each in the space of a given frame or,
      // without one, of the piece itself. It counts once if the eye is inside a box whose entry
      // replaces the mesh the piece has now.
      cut += std::ranges::any_of(piece->seen_within, [&](const MeshRenderer::Within& within) {
        const Vec3 at = (within.frame ? *within.frame : piece->object()).ToLocalPoint(eye);
        return within.whole == piece->mesh && glm::all(glm::greaterThanEqual(at, within.eyes.min)) &&
               glm::all(glm::lessThanEqual(at, within.eyes.max));
      });
    }
    return cut;
  }
};

// The seat sees the front wheels from inboard only while they are on the car.
TEST_F(CarEffectsAtTheLowestLevel, AWheelTornOffIsDrawnWholeFromTheSeat) {
  Start(Entrenamiento);
  Place(player(), 100, 0, 0);
  const Object &left = Part("Rueda_1"), &right = Part("Rueda_0");
  // Taken in world space before the crash, so the wheel is looked at from the same point on the
  // car and off it. The other front wheel is the control: it stays on and keeps its two cut
  // pieces.
  const Vec3 eye = Part("ObjetivoCamaraCabina_0").position();
  ASSERT_EQ(CutFrom(left, eye), 2);
  CrashAt(WheelCentre(kDelanteraIzquierda));
  ASSERT_EQ(left.parent(), nullptr);
  EXPECT_EQ(CutFrom(left, eye), 0);
  EXPECT_EQ(CutFrom(right, eye), 2);
}

TEST_F(CarEffects, WithoutTheLayerOfWreckageAWheelStaysOnAndTheErrorSaysWhy) {
  Start(Entrenamiento);
  Place(player(), 100, 0, 0);
  // Names a layer that the project does not have. The wheel has to stay attached, and exactly one
  // error has to be logged, with the missing name in it.
  player().Get<DestrozoImpacto>()->layerRuedaDespedida = "Chatarra";
  CrashAt(WheelCentre(kDelanteraIzquierda));
  EXPECT_NE(Part("Rueda_1").parent(), nullptr);
  EXPECT_THAT(session.TakeLogErrors(), ElementsAre(testing::HasSubstr(
                                           "El layer 'Chatarra' no existe. Asegúrate de crearlo en la configuración de "
                                           "layers.")));
}

// The player is at 200, so a rival at 235 is too far ahead and one at 208 too near to wear a tag.
// Driver 3 at 218 gets it, and loses it to driver 4 at 212, who is nearer but still far enough
// ahead.
TEST_F(CarEffects, OnlyTheNearestCarWellAheadWearsItsName) {
  Enter(CarreraRapida);
  Place(player(), 200, 0, 0);
  Place(rival(1), 235, 0, 0);
  Place(rival(2), 208, 4, 0);
  EXPECT_THAT(TaggedDrivers(), IsEmpty());
  Place(rival(3), 218, 0, 0);
  EXPECT_THAT(TaggedDrivers(), ElementsAre(3));
  driver(4).SetNombrePiloto("Ana Núñez");
  Place(rival(4), 212, -3, 0);
  EXPECT_THAT(TaggedDrivers(), ElementsAre(4));
  const IndicadorIA& tag = *rival(4).GetInChildren<IndicadorIA>();
  // Capitals have to reach accented letters too, which a conversion of plain ASCII would leave
  // small.
  EXPECT_EQ(tag.nombre_piloto->text(), "ANA NÚÑEZ");
  // Race positions count from 0 and are shown from 1.
  EXPECT_EQ(tag.posicion_piloto->text(), std::to_string(driver(4).posicion_carrera + 1));
}

class CarEffectsInRain : public CarEffects {
 protected:
  CarEffectsInRain() : CarEffects({.weather = 3, .wet_start = true, .graphics = 2}) {}
};

TEST_F(CarEffectsInRain, DropsComeAndGoAndTheRearLightsBlink) {
  Enter(CarreraRapida);
  const LluviaCarroceria& rain = *player().Get<LluviaCarroceria>();
  const int drops = int(rain.padre_gotas_carroceria->children().size());
  session.Run(4.8f);
  EXPECT_EQ(rain.ContarGotasActivas(), drops);

  const MeshRenderer& light = *Part("LuzTrasera").Get<MeshRenderer>();
  int flashes = 0;
  for (int frame = 0; frame < 5 * 60; ++frame) {
    // Only a change from dark to lit counts as a flash. Twelve in 300 frames is one every 25, and
    // one more or less is allowed for where in its cycle the light was caught.
    const bool was_lit = light.running();
    session.Tick();
    flashes += light.running() && !was_lit;
  }
  EXPECT_NEAR(flashes, 12, 1);
  // Half of the drops have gone by now, after all of them were there at 4.8 s, so the number falls
  // again while the rain goes on.
  EXPECT_EQ(rain.ContarGotasActivas(), drops / 2);
}

TEST_F(CarEffectsInRain, SprayNeedsSpeedAndARivalsNeedsThePlayerNear) {
  Start(CarreraRapida);
  // At 8 neither car throws spray, and at 27 only the player's does. At 35 the rival's shows as
  // well when 30 ahead, but not when 170 ahead.
  for (const auto& [speed, gap, own, rivals] :
       {std::tuple{8, 30, false, false}, {27, 30, true, false}, {35, 30, true, true}, {35, 170, true, false}}) {
    Place(player(), 100, -3, float(speed));
    Place(rival(1), float(100 + gap), 3, float(speed));
    EXPECT_EQ(effects().objetos_estela_agua_ruedas[0]->active(), own) << speed;
    EXPECT_EQ(rival(1).Get<EfectosMonoplazaIA>()->GetEstadoParticulasEstela(), rivals) << speed << " " << gap;
  }
}

}  // namespace

}  // namespace pelvanto
