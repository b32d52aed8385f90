/*
 * Plays races through a session and checks what the display on top of them shows, with keys, with
 * touch and at several screen sizes. The tests place cars, set game state directly or press
 * controls by their object names, then let the session tick or run so that the display catches up
 * before it is read. The language and the drivers' names are set before a race starts. The tests
 * of HudOnDisplay run once for each display listed at the end.
 */
#include "driving/computer/control_monoplaza_ia.hpp"
#include "driving/controls/controles.hpp"
#include "driving/pits/entrada_pit_stop.hpp"
#include "driving/player/control_coche_player.hpp"
#include "driving/tyres/neumaticos.hpp"
#include "localisation/texto_juego.hpp"
#include "localisation/texto_voces.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/screen.hpp"
#include "platform/render/post_processing.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/markup.hpp"
#include "presentation/cameras/cambio_camara.hpp"
#include "presentation/quality/gestion_calidad_grafica.hpp"
#include "race/interface_fixture.hpp"

namespace pelvanto {
namespace {

using enum TipoModoJuego;
using Opciones = VariablesGlobalesOpciones;
using testing::ElementsAre;
using testing::IsEmpty;

ControlCochePlayer& Car() { return *Referencias::script_coche_player; }

class Hud : public RaceInterfaceFixture {
 protected:
  static std::vector<std::string> TopFour(const GUICarrera::Filas<Label>& column) {
    return {column[0]->text(), column[1]->text(), column[2]->text(), column[3]->text()};
  }
  static const std::string& Name(int index) { return driver(index).nombre_piloto_adbreviado; }
};

TEST_F(Hud, TheStandingsFollowTheRaceInTimesOrGapsAndRestWhileFolded) {
  Enter(CarreraRapida);
  // The order must come from the calls to Pass below, and not from cars that drive off at the
  // start.
  HoldCars();
  rig::AwaitLightsOut(session);
  for (const int index : {7, 0, 3, 12}) Pass(index, 1);
  EXPECT_THAT(TopFour(hud().array_textos_listado_nombres), ElementsAre(Name(7), Name(0), Name(3), Name(12)));
  EXPECT_THAT(TopFour(hud().array_textos_listado_tiempos), testing::Each("No Time"));
  // Driver 0 passed second and so stands in row 1, the only row whose background may be on.
  for (int row = 0; row < kNumeroPilotos; ++row)
    EXPECT_EQ(hud().array_fondos_listado_tiempos[row]->enabled(), row == 1);

  driver(0).tiempo_gap = 1.25f;
  // Driver 3 stands behind driver 0 but has the smaller gap, 0.75 against 1.25, and its row shows
  // dashes instead of a time.
  driver(3).tiempo_gap = 0.75f;
  driver(12).tiempo_gap = 2;
  Press("BotonGap");
  session.Tick();
  EXPECT_THAT(TopFour(hud().array_textos_listado_tiempos), ElementsAre("Leader", "+1.25", "---", "+2.00"));

  Press("BotonOcultarListado");
  // Driver 0 takes the lead while the list is folded. The lap counter moves on, but the first row
  // keeps the old leader until the list is opened again.
  Pass(0, 10);
  session.Tick();
  EXPECT_EQ(hud().array_textos_listado_nombres[0]->text(), Name(7));
  EXPECT_EQ(hud().texto_vuelta->text(), "Lap <b>2</b>/3");
  Press("BotonOcultarListado");
  session.Tick();
  EXPECT_EQ(hud().array_textos_listado_nombres[0]->text(), Name(0));
}

// What a label shows once its markup is read.
std::string Seen(const Label& label) {
  std::vector<StyledCharacter> characters;
  ReadMarkup(label.text(), true, false, characters);
  std::string seen;
  // Cut down to one byte, which is enough for the ASCII names compared here.
  for (const StyledCharacter& character : characters) seen.push_back(char(character.code));
  return seen;
}

TEST_F(Hud, NamesThatLookLikeMarkupAreShownAsTheyStand) {
  // A tag put into a label as it stands would be read as markup and be gone from what Seen
  // returns, leaving Ana without the characters in front.
  driver(0).SetNombrePiloto("<i>Ana");
  VariablesGlobales::nombre_rival_multijugador = "<b>Bo";
  Start(CarreraRapida);
  hud().MostrarMensajePitstopIA("<color=#FF0000>Rai", 1, nullptr, nullptr);
  EXPECT_EQ(Seen(*hud().texto_nombre_piloto), "<color=#FF0000>Rai");
  hud().MostrarPosicionFinalMultijugador("", "", 1);
  EXPECT_EQ(Seen(*hud().nombres_jugadores), "<i>Ana Vs <b>Bo");
}

TEST_F(Hud, TheKeysStayUntilTheCarIsUnderWayAndWornTyresBringTheWayToThePits) {
  Start(CarreraRapida);
  // Six seconds without throttle show that time alone does not take the help away.
  session.Run(6);
  EXPECT_TRUE(Shown("AyudaTeclas"));
  InputFeed::SetKey(Key::kUp, true);
  session.Run(6);
  EXPECT_FALSE(Shown("AyudaTeclas"));
  // Converts metres a second to kilometres an hour, so 50 has to read about 180. The margin of 4
  // leaves room for rounding and for a label slightly behind the car.
  EXPECT_NEAR(std::stoi(hud().texto_velocimetro->text()), Car().velocidad_rigidbody * 3.6f, 4);

  EXPECT_FALSE(Shown("AvisoParada"));
  Referencias::script_neumaticos_player->estado_agarre_neumatico = 20;
  session.Run(0.1f);
  EXPECT_TRUE(Shown("AvisoParada"));
  // The tyres are still at 20, so it is the lap alone that takes the warning away.
  referee().lap = referee().numero_vueltas_carrera;
  session.Tick();
  EXPECT_FALSE(Shown("AvisoParada")) << "nobody stops on the last lap";
}

TEST_F(Hud, ThePitMarkerFadesWhereItWouldCoverTheNameOfANearerCar) {
  Enter(CarreraRapida);
  HoldCars();
  rig::AwaitLightsOut(session);
  // The distance along the track at which the first box has its stop; the cars are placed by their
  // distance before it.
  const float box = layout.track.Locate(OnMap(layout.pit.boxes[0].stop.position)).distance;
  const auto in_lane = [&](Object& car, float distance, float aside) {
    // The last part shifts the car sideways from the middle of the pit lane at that distance, so 0
    // keeps it in the lane.
    Place(car, distance, layout.PitLaneOffset(distance) + aside, 0);
    session.Run(1);
  };
  // Looked up afresh at each call, so a marker that has gone shows as null instead of as an old
  // pointer.
  const auto marker = [&] { return session.world().Find<CanvasGroup>("IndicadorPitlane"); };
  const Object& tag = *rival(1).Get<ControlMonoplazaIA>()->indicador;

  in_lane(player(), box - 80, 0);
  ASSERT_TRUE(marker());
  EXPECT_EQ(marker()->alpha, 1);
  // At 65 before the box the rival is 15 ahead of the player, who waits at 80, and so stands on
  // the way to the marker.
  in_lane(rival(1), box - 65, 0);
  ASSERT_TRUE(tag.active());
  ASSERT_TRUE(marker()) << "the way to the box stays in sight";
  EXPECT_LE(marker()->alpha, 0.25f);

  // Beside the lane its tag stands clear of the marker.
  in_lane(rival(1), box - 65, -std::copysign(6.0f, layout.PitLaneOffset(box - 65)));
  ASSERT_TRUE(tag.active());
  EXPECT_EQ(marker()->alpha, 1);
}

TEST_F(Hud, PausingStopsTimeAndSoundAndItsSettingsReachTheCar) {
  Start(Entrenamiento);
  InputFeed::SetKey(Key::kUp, true);
  // The car has to be moving, or standing still during the pause would prove nothing.
  session.Run(2);
  session.PressKey(Key::kEscape);
  const Vec3 place = player().position();
  session.Run(1);
  EXPECT_EQ(player().position(), place);
  EXPECT_EQ(AudioListener::volume, 0);
  EXPECT_EQ(session.world().Find<Label>("TituloPausa")->text(), TextoJuego::titulo_pausa);

  Press("SliderSensibilidad");  // In its middle.
  EXPECT_EQ(Car().sensibilidad_controles, Opciones::array_valores_sensibilidad_controles[1]);
  // The new value has to reach both the running car and the stored settings, so that it holds now
  // and in later races.
  EXPECT_EQ(Opciones::GetSensibilidadControlesGuardado(), Car().sensibilidad_controles);
  Press("BotonAsistenciaFrenado");
  EXPECT_EQ(Opciones::GetAsistenciaFrenado(), 0);
  // The braking aid was just switched off and its icon must be fainter than that of the steering
  // aid, which was left on.
  EXPECT_LT(hud().icono_asistencia_frenado->color.a, hud().icono_asistencia_direccion->color.a);
  // The control schemes that TouchHud picks from this menu cannot be chosen when playing with
  // keys.
  EXPECT_FALSE(rig::CanPress(session, "BotonControl1"));

  session.PressKey(Key::kEscape);
  session.Run(0.2f);
  // The throttle key was never released, so the car moves on as soon as the pause ends.
  EXPECT_NE(player().position(), place);
  EXPECT_EQ(AudioListener::volume, 1);
}

TEST_F(Hud, TheViewKeyGoesRoundTheFiveViewsAndTheMirrorLooksBackWhileHeld) {
  struct View {
    const char* camera;
    float shutter_angle;
  };
  Start(Entrenamiento);
  std::vector<Vec3> eyes;
  // The views in the order the key brings them up, starting with the one after the view the race
  // opens with.
  for (const auto& [name, shutter_angle] :
       {View{"ObjetoCamaraCabina", 15}, View{"ObjetoCamaraCabina", 10}, View{"ObjetoCamaraExterior", 25},
        View{"ObjetoCamaraExterior", 25}, View{"ObjetoCamaraCabina", 15}}) {
    SCOPED_TRACE(eyes.size());
    session.PressKey(Key::kC);
    // The mirror is held straight after the change of view, so the new view stays hidden until the
    // key is let go.
    InputFeed::SetKey(Key::kB, true);
    session.Run(0.1f);
    ASSERT_TRUE(Shown("ObjetoCamaraRetrovisor"));
    EXPECT_FALSE(Shown(name));
    // A product below -0.9 means that the mirror looks within about 26 degrees of straight back.
    EXPECT_LT(glm::dot(session.world().Find("ObjetoCamaraRetrovisor")->forward(), player().forward()), -0.9f);
    InputFeed::SetKey(Key::kB, false);
    session.Run(1);

    EXPECT_FALSE(Shown("ObjetoCamaraRetrovisor"));
    ASSERT_TRUE(Shown(name));
    const Object& eye = *session.world().Find(name);
    EXPECT_GT(glm::dot(eye.forward(), player().forward()), 0.9f);
    // Camera names repeat in the list, so position tells the views apart. This works because the
    // car is not driven, and a view that came round too early would land on an eye already stored.
    for (const Vec3& other : eyes) EXPECT_GT(glm::distance(other, eye.position()), 0.1f);
    eyes.push_back(eye.position());
    EXPECT_EQ(Referencias::script_calidad_grafica->volume->motion_blur->shutter_angle, shutter_angle);
  }
}

class TouchHud : public RaceInterfaceFixture {
 protected:
  TouchHud() : RaceInterfaceFixture({.touch = true}) {}

  void Touch(int finger, std::string_view control) {
    ASSERT_TRUE(Shown(control)) << control;
    // Sends only the press, so the finger stays down until ReleaseAll. Different finger numbers
    // let throttle and steering be held together.
    InputFeed::Point({PointerEvent::Phase::kDown, finger, session.world().Find<Rect>(control)->screen_area().centre()});
  }
};

TEST_F(TouchHud, EachSchemeChosenInMidRaceDrivesAndTurnsTheCar) {
  struct Scheme {
    int index;
    std::string_view throttle, right;  // With no button it is steered by tilt.
  };
  // With the steering aid off, a turn has to come from the control under test.
  Opciones::SetAsistenciaDireccion(0);
  Start(Entrenamiento);
  EXPECT_FALSE(Shown("AyudaTeclas"));
  for (const auto& [index, throttle, right] :
       {Scheme{3, "BotonAceleradorAcelerometro", ""}, Scheme{2, "BotonAcelerador", "BotonDerechaVolante"},
        Scheme{1, "BotonAcelerador", ""}, Scheme{0, "BotonAcelerador", "BotonDerecha"}}) {
    SCOPED_TRACE(index);
    Press("BotonPausa");
    Press("BotonControl" + std::to_string(index));
    Press("BotonContinuar");
    EXPECT_EQ(Opciones::GetControlSeleccionadoGuardado(), index);
    // The wheel may be on screen only in its own scheme, so it also has to go away when the next
    // one is chosen.
    EXPECT_EQ(Referencias::script_controles->volante->active(), index == kControlVolante);

    Place(player(), 20, 0, 0);
    // Taken before the car drives off. The product with the forward axis starts at 0 and grows as
    // the car turns right; 0.1 is a turn of about 6 degrees.
    const Vec3 side = player().right();
    Touch(0, throttle);
    session.Run(1);
    EXPECT_GT(Car().velocidad_rigidbody, 5);
    right.empty() ? InputFeed::SetTilt({0.5f, 0, 0}) : Touch(1, right);
    session.Run(0.7f);
    EXPECT_GT(glm::dot(player().forward(), side), 0.1f);
    // Fingers and tilt are cleared, and a tick lets that sink in, or they would still drive the
    // car in the next round.
    InputFeed::ReleaseAll();
    InputFeed::SetTilt({});
    session.Tick();
  }
}

struct Display {
  IVec2 size;
  bool touch;
};

class HudOnDisplay : public RaceInterfaceFixture, public testing::WithParamInterface<Display> {
 protected:
  HudOnDisplay() : RaceInterfaceFixture({.size = GetParam().size, .touch = GetParam().touch}) {}

  void ExpectLabelsFit() {
    const rig::LabelFaults faults = rig::FindLabelFaults(session.world());
    EXPECT_THAT(faults.clipped, IsEmpty());
    EXPECT_THAT(faults.empty, IsEmpty());
  }

  void ExpectOnScreenAndApart(const std::vector<const Object*>& parts) {
    std::vector<Area> areas;
    for (const Object* part : parts) {
      // Callers pass in parts that a display may not have, such as the touch buttons where there
      // is no touch.
      if (!part) continue;
      SCOPED_TRACE(part->name());
      const Area area = PlacementOf(*part).bounds();
      const Area screen{{}, Vec2(Screen::size)};
      EXPECT_TRUE(screen.Contains(area.min) && screen.Contains(area.max));
      for (const Area& other : areas) {
        // The width and height that two areas share, negative where they lie apart. Contact of
        // less than one pixel in either direction passes: 10 by 0.5 is accepted, 10 by 3 is not.
        const Vec2 shared = glm::min(area.max, other.max) - glm::max(area.min, other.min);
        EXPECT_LT(std::min(shared.x, shared.y), 1);
      }
      areas.push_back(area);
    }
  }
};

TEST_P(HudOnDisplay, EverythingFitsAtOnceInGerman) {
  TextoJuego::EstablecerIdioma(6);
  Opciones::SetOpcionPenalizaciones(1);
  Start(CarreraRapida);
  // Tyres this worn call up the pit warning, so it has to find room beside the messages that
  // follow.
  Referencias::script_neumaticos_player->estado_agarre_neumatico = 5;
  hud().MostrarHudRadio(TablaTextos::De(6).intro_ronda[11]);
  hud().MostrarMensajePenalizacionCarrera("12 (+20s)", false);
  hud().MostrarMensajePitstopIA("Maximiliane", 2, nullptr, nullptr);
  hud().ActivarHUDFinalCarrera(21, false);
  // The messages are raised together and measured after a short run, while they are on screen at
  // the same time.
  session.Run(0.1f);
  ExpectLabelsFit();

  std::vector<const Object*> parts{
      hud().hud_radio,       hud().hud_texto_voces,   hud().panel_mensaje_pitstop_ia,
      hud().mensaje_central, hud().panel_asistencias, &hud().panel_listado_tiempos->object()};
  for (const char* name : {"GUIIzquierda", "AvisoParada", "AyudaTeclas", "Salpicadero", "BotonAcelerador",
                           "BotonFrenar", "BotonIzquierda", "BotonDerecha"}) {
    parts.push_back(session.world().Find(name));
  }
  ExpectOnScreenAndApart(parts);
  Press("BotonPausa");
  ExpectLabelsFit();
}

TEST_P(HudOnDisplay, APitStopByPointerFitsTheChosenTyresFromEveryView) {
  TextoJuego::EstablecerIdioma(6);
  Start(Entrenamiento);
  const EntradaPitStop& stop = *Referencias::script_entrada_pitstop;
  for (int tyre = 0; tyre < 5; ++tyre) {
    SCOPED_TRACE(Referencias::script_cambio_camara->estado_camara);
    // Worn tyres at the start of each round make the later check for 100 prove that a new set was
    // fitted.
    Referencias::script_neumaticos_player->estado_agarre_neumatico = 30;
    EnterPitBox();
    Press("BotonNeumatico" + std::to_string(tyre));
    Press("BotonAceptarNeumaticos");
    session.Run(2.1f);
    ExpectLabelsFit();
    ExpectOnScreenAndApart(
        {stop.array_gui_quitar_rueda_monoplaza.begin(), stop.array_gui_quitar_rueda_monoplaza.end()});
    for (const char* step : {"BotonQuitarRueda", "BotonColocarRueda"}) {
      // Holds before the wheels come off and again before they go on, so taking them off does not
      // end the stop. The last wheel fitted does.
      EXPECT_TRUE(stop.en_parada);
      for (int wheel = 0; wheel < kNumeroRuedas; ++wheel) Press(step + std::to_string(wheel));
    }
    EXPECT_FALSE(stop.en_parada);
    EXPECT_EQ(Referencias::script_neumaticos_player->neumaticos_montados, TipoNeumatico(tyre));
    EXPECT_EQ(Referencias::script_neumaticos_player->GetEstadoNeumaticos(), 100);
    EXPECT_EQ(hud().imagen_tipo_neumatico_montado->texture, hud().array_texturas_tipo_neumatico_montado[tyre]);

    // Moves on to the next view, so the five rounds, one for each tyre, also cover the five views.
    Press("BotonCamara");
    Place(player(), 20, 0, 0);
    session.Run(20);  // Until the box takes a car again.
  }
}

// Two displays are 16:9, and the others are 4:3, upright and extra wide. Touch is on for two of
// them and off for three, so both layouts are measured in more than one shape.
INSTANTIATE_TEST_SUITE_P(Sizes, HudOnDisplay,
                         testing::Values(Display{{1280, 720}, true}, Display{{1024, 768}, false},
                                         Display{{640, 1100}, false}, Display{{2560, 1080}, true},
                                         Display{{3840, 2160}, false}));

}  // namespace
}  // namespace pelvanto
