/*
 * Tests the two-player duel at three levels: the packed car state and small calculations alone,
 * the real game against a hand-driven peer, and whole duels judged by the report they return. In
 * the middle level the game runs against a local server while a bare transport plays the other
 * machine, as guest or as host, and sends whatever messages the test builds. That peer acts only
 * while the test runs the game through the RunWithPeer helpers, so waits that need it alive must
 * go through them. Tests that drop the peer use the session's own waits afterwards.
 */
#include "rig/lib/duel.hpp"

#include <gmock/gmock.h>

#include "localisation/texto_juego.hpp"
#include "menus/shell/escenario_menus.hpp"
#include "menus/shell/escenas.hpp"
#include "multiplayer/cars/packed_car_state.hpp"
#include "multiplayer/cars/sincronizacion_coche.hpp"
#include "multiplayer/lobby/menu_multijugador.hpp"
#include "multiplayer/lobby/ping_menu_ui.hpp"
#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "multiplayer/session/relay_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/net/message_kind.hpp"
#include "platform/net/network.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/services/online_services.hpp"
#include "platform/ui/dropdown.hpp"
#include "platform/ui/label.hpp"
#include "platform/ui/slider.hpp"
#include "race/hud/gui_carrera.hpp"
#include "rig/lib/circuit_session.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/local_server.hpp"
#include "rig/lib/race_road.hpp"
#include "state/referencias.hpp"
#include "state/setup/configuracion.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_opciones.hpp"
#include "support/mutation.hpp"

namespace pelvanto::rig {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(PackedCarState, IsTwentyFiveBytesInItsFixedOrder) {
  // The x of -0.5 lies in the sector below the middle one, 32768 - 1 = 32767, at 255.5 of its 256
  // metres: 255.5 / 256 * 65535 - 32768 = 32639. The z of 0 is the very start of sector 32768,
  // hence -32768. Each kept rotation part is 0.5 / 0.7071 * 32767 = 23170, and the speed is sent
  // in hundredths, 55.5556 becoming 5556 or 0x15B4. Then come the second argument and the time as
  // a float, low byte first.
  const auto packed = PackedCarState::Pack({{-0.5f, 0, 0}, Quat(0.5f, 0.5f, 0.5f, 0.5f), 55.5556f, 1.5}, 0x0102);
  WireWriter writer;
  const Bytes bytes = writer.Write(packed).bytes();
  EXPECT_THAT(std::vector(bytes.begin(), bytes.end()),
              ElementsAre(0xFF, 0x7F, 0x00, 0x80,                    // Sectors 32767 and 32768.
                          0x7F, 0x7F, 0x55, 0xD5, 0x00, 0x80,        // 32639, -10923, -32768.
                          0x82, 0x5A, 0x82, 0x5A, 0x82, 0x5A, 0x00,  // 23170 three times; x is dropped.
                          0xB4, 0x15, 0x02, 0x01, 0x00, 0x00, 0xC0, 0x3F));
}

TEST(PackedCarState, KeepsAnyPoseToAFewMillimetres) {
  Random random(3);
  for (int i = 0; i < 500; ++i) {
    const CarState state{
        {random.Range(-3000, 3000), random.Range(-50, 100), random.Range(-3000, 3000)}, random.Rotation(), 500};
    const CarState back = PackedCarState::Pack(state, 1).UnpackToState();
    ASSERT_LT(glm::distance(back.pos, state.pos), 0.005f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product does not
    // matter.
    ASSERT_GT(std::abs(glm::dot(back.rot, state.rot)), 0.99999f);
    // The 500 put in is above the limit and comes back as 380 km/h, which is 105.56 m/s.
    ASSERT_NEAR(back.speed, 380 / 3.6f, 0.01f);
  }
  // An all-zero rotation cannot be normalised, so it has to come back as the default one instead
  // of as NaN.
  EXPECT_EQ(PackedCarState::Pack({.rot = Quat(0, 0, 0, 0)}, 1).UnpackToState().rot, Quat());
}

TEST(Duel, SendTiersMoveOneStepWithHysteresisAndJitterRoundsToEven) {
  using Tier = SincronizacionCoche::LodTier;
  EXPECT_EQ(SincronizacionCoche::GetLodTier(230, Tier::Near), Tier::Near);
  // Far enough for the last tier, yet one call moves only one step, from Near to Mid.
  EXPECT_EQ(SincronizacionCoche::GetLodTier(5000, Tier::Near), Tier::Mid);
  EXPECT_EQ(SincronizacionCoche::GetLodTier(71, Tier::Mid), Tier::Mid);
  EXPECT_EQ(SincronizacionCoche::GetLodTier(519, Tier::VeryFar), Tier::Far);
  // The mean is 15 and both samples are 5 away from it. For 10 and 11 the deviation is 0.5, which
  // rounds to the even 0, not up to 1.
  EXPECT_EQ(PingMenuUI::CalcJitterMAD({10, 20}), 5);
  EXPECT_EQ(PingMenuUI::CalcJitterMAD({10, 11}), 0);
}

/// The real game on the duel menu.
class DuelMenu : public testing::Test {
 protected:
  DuelMenu() {
    ReachMainMenu(session);
    PressFor(session, "BotonMultiplayer", escenas::kMultijugador);
    session.FollowRealTime(true);
    session.RunUntil([&] { return services.signed_in(); }, 30, "the sign-in");
  }

  // Returns as soon as the line has any text. A second call therefore relies on the action before
  // it having cleared the earlier message.
  std::string AwaitError() {
    const Label& line = *menu().textoError;
    session.RunUntil([&] { return !line.empty(); }, 30, "an error");
    return line.text();
  }

  // Advances the routine once for each check of the condition, until it reports that it has
  // finished. Its results land in the variables given by reference when it was made, so read them
  // only after this returns.
  void Await(Routine routine) {
    session.RunUntil([&] { return !routine.Advance(); }, 30, "the server");
  }

  /// Runs the game with the peer alive and listening.
  void RunWithPeerUntil(const std::function<bool()>& done) {
    // Events are polled before the condition is tested, so that it sees an up-to-date
    // peer_connected. Other events are dropped, and the ping shows the game that the peer is still
    // there. The peer must exist, since the optional is dereferenced unchecked.
    const auto tended = [&] {
      for (const Transport::Event& event : peer->Poll()) {
        if (event.kind == Transport::Event::Kind::kConnected) peer_connected = true;
      }
      Say(WireWriter().Write(MessageKind::kPing, 0.0), Delivery::kUnreliable);
      return done();
    };
    session.RunUntil(tended, 30, "the peer");
  }

  void RunWithPeer(int frames) {
    // The condition is false for the given number of checks and true on the next one.
    RunWithPeerUntil([&] { return frames-- == 0; });
  }

  void Say(const WireWriter& message, Delivery delivery = Delivery::kReliable) {
    // The peer always sits opposite the game: it writes to the host's seat when the game is the
    // server, and to the guest's when the game is the client.
    peer->Send(network.is_server() ? kHostSeat : kGuest, message.bytes(), delivery);
  }

  /// Starts a session as host, with or without the peer as its guest.
  void HostRace(bool opponent) {
    RelayAllocation own, other;
    Await(services.AllocateRelay(1, own));
    network.StartHost(own.ticket);
    if (opponent) {
      Await(services.JoinRelay(own.join_code, other));
      peer.emplace(other.ticket, false);
      // The host counts as a client too, so two means that the guest is in. This comes before the
      // scene load, so that the race starts with both players.
      RunWithPeerUntil([&] { return network.clients().size() == 2; });
    }
    network.LoadScene(kCircuit);
    session.Run(0.1f);
  }

  /// Connects as the guest of the peer.
  void JoinPeer() {
    // The roles are swapped: the peer takes the allocation and the game joins it by code. The
    // game's own services make both requests, as the peer is only a transport.
    RelayAllocation own, other;
    Await(services.AllocateRelay(1, other));
    Await(services.JoinRelay(other.join_code, own));
    peer.emplace(other.ticket, true);
    network.StartClient(own.ticket);
    RunWithPeerUntil([&] { return peer_connected; });
    // The transport being connected is not enough. The game counts itself as connected only after
    // this welcome, which gives it its client id, and the peer can send it only once the link is
    // up.
    Say(WireWriter().Write(MessageKind::kWelcome, ClientId(kGuest), 0.0));
    RunWithPeerUntil([&] { return network.is_connected(); });
  }

  /// The peer loads the circuit, and hands out the cars a second later.
  void FollowPeerToTheGrid() {
    Say(WireWriter().Write(MessageKind::kLoad, 1, kCircuit));
    // SpawnMessage looks up the grid points in the current world, so the circuit has to be loaded
    // before the cars are handed out.
    RunWithPeerUntil([&] { return session.world().scene_name() == kCircuit; });
    RunWithPeer(60);
    for (const ClientId owner : {0, 1}) Say(SpawnMessage(owner));
    RunWithPeerUntil([&] { return network.PlayerObject(kGuest); });
  }

  // Object ids follow the owner: 1 for the host's car and 2 for the guest's. The last four numbers
  // are the rotation, identity with w at the end.
  WireWriter SpawnMessage(ClientId owner) {
    const Vec3 at = session.world().Find(owner == kGuest ? "Punto_2" : "Punto_1")->position();
    return WireWriter().Write(MessageKind::kSpawn, NetworkId(owner + 1), owner,
                              std::string("Coches_Player/Formula1_Player_0"), at.x, at.y, at.z, 0.f, 0.f, 0.f, 1.f);
  }

  // Builds only the head of a call, naming the object, the component on it and the call on that
  // component. Arguments are appended with further writes.
  static WireWriter Call(const NetworkObject& object, std::uint8_t component, std::uint8_t call) {
    return WireWriter().Write(MessageKind::kCall, object.id(), component, call);
  }

  /// Every call of every component with each kind of argument that the duel uses, and `others`; then 100,000 mutations.
  void Bombard(std::initializer_list<WireWriter> others) {
    std::vector<std::vector<std::uint8_t>> samples;
    // Copies the bytes out, because most of the writers are temporaries.
    const auto add = [&](const WireWriter& message) {
      samples.emplace_back(message.bytes().begin(), message.bytes().end());
    };
    // Dereferenced below, so the host's car must have been spawned before the bombardment.
    const NetworkObject* hosts_car = network.PlayerObject(kServerClientId);
    for (const NetworkObject* object : session.world().FindComponents<NetworkObject>()) {
      // Gives 4 * 7 * 6 = 168 samples for each networked object, many of them aimed at components
      // or calls that the object may not have.
      for (std::uint8_t component = 0; component < 4; ++component) {
        for (std::uint8_t call = 0; call < 7; ++call) {
          // Starts a new message each time, so that the arguments of one sample do not pile up in
          // the next.
          const auto head = [&] { return Call(*object, component, call); };
          add(head());
          add(head().Write(61.5f));
          add(head().Write(hosts_car->id()));
          add(head().Write(2, std::string("<b>"), std::string("x")));
          add(head().Write(1, true, 130.f, 61.5f, true));
          add(head().Write(PackedCarState::Pack({Referencias::player->position(), {}, 50, 1}, 1)));
        }
      }
    }
    for (const WireWriter& message : others) add(message);

    const ClientId sender = network.is_server() ? kGuest : kServerClientId;
    Random random(9);
    // Each sample goes in unaltered once before the mutations, so the well-formed calls are
    // certain to be tried.
    for (const auto& sample : samples) network.Receive(sender, sample);
    for (int i = 0; i < 100'000; ++i) {
      network.Receive(sender, Mutate(random.Pick(samples), random));
      // Runs 200 frames in all, letting the messages take effect and keeping the peer's pings
      // going.
      if (i % 500 == 0) RunWithPeer(1);
    }
  }

  // Looked up afresh on each call, because a scene change replaces the object.
  MenuMultijugador& menu() { return *session.world().FindComponent<MenuMultijugador>(); }
  static const GUICarrera& hud() { return *Referencias::script_gui_carrera; }

  static constexpr Seat kGuest = 1;
  const std::string kCircuit = VariablesGlobales::array_nombres_escenas_circuitos[0];
  // Members are built in this order and destroyed in reverse: the server is up before the session
  // starts and outlives both it and the peer. The two references below need the session.
  LocalServer server;
  Session session;
  Network& network = session.world().Use<Network>();
  OnlineServices& services = session.world().Use<OnlineServices>();
  /// The other machine: a bare transport, to say whatever the test likes.
  std::optional<Transport> peer;
  bool peer_connected = false;
};

TEST_F(DuelMenu, AWrongCodeOrAnAbsentServerShowsAnErrorAndLetsThePlayerTryAgain) {
  Press(session, "BotonPanelUnirse");
  Press(session, "BotonUnirse");
  EXPECT_EQ(AwaitError(), "⚠️ Enter the lobby code.");
  TypeInto(session, "CampoCodigo", "ZZZZZZ");
  // Typing the code is enough to send it; no second press is needed.
  EXPECT_EQ(AwaitError(), "❌ No lobby has that code.");
  server.Kill();
  Press(session, "BotonUnirse");
  EXPECT_THAT(AwaitError(), HasSubstr("connect"));
  EXPECT_TRUE(CanPress(session, "BotonUnirse"));
  PressFor(session, "BotonAtras", escenas::kMenuPrincipal);
}

TEST_F(DuelMenu, ALobbyAskedForOnTheWayOutIsNotLeftOpenBehindThePlayer) {
  Press(session, "BotonPanelCrear");
  Press(session, "BotonAtras");
  // The scene is already on its way out when the lobby is asked for. The three seconds after the
  // menu appears give a late answer time to arrive and be dealt with.
  Press(session, "BotonCrear");
  session.AwaitScene(escenas::kMenuPrincipal);
  session.Run(3);
  EXPECT_FALSE(RelayManager::Instance->CurrentLobby);
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

TEST_F(DuelMenu, TheStandShowsTheCarModelThatIsChosen) {
  Press(session, "BotonPanelCrear");
  const auto& stands = session.world().Find("Coches")->Get<EstablecerCocheMostradoMenu>()->array_coches;
  // Going back to 3 shows that a model hidden earlier is switched on again and that 10 does not
  // stay visible beside it.
  for (const int model : {3, 10, 3}) {
    menu().drop_coches->SetValue(model);
    session.Run(0.1f);
    for (int other = 0; other < int(stands.size()); ++other) EXPECT_EQ(stands[other]->active_self(), other == model);
    // An active stand with nothing to draw would pass the check above.
    EXPECT_THAT(stands[model]->GetAllInChildren<MeshRenderer>(), Not(IsEmpty()));
  }
}

TEST_F(DuelMenu, AHostAloneOnTheGridWinsAndGoesHome) {
  HostRace(false);
  EXPECT_EQ(hud().tiempos_mensaje_central_multijugador->text(), "Best lap: <color=yellow>—</color>");
  session.FollowRealTime(false);
  session.AwaitScene(escenas::kMenuPrincipal);
  EXPECT_FALSE(network.listening());
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

TEST_F(DuelMenu, TheHostWaitsForTheGuestsNameBeforeLeavingTheMenu) {
  Press(session, "BotonPanelCrear");
  Press(session, "BotonCrear");
  // A reference to the live optional, so the wait further down can see the lobby close. Its relay
  // code must be read before that happens.
  const std::optional<Lobby>& hosts_lobby = RelayManager::Instance->CurrentLobby;
  session.RunUntil([&] { return hosts_lobby.has_value(); }, 30, "the lobby");
  OnlineServices guest(session.world());
  Lobby lobby;
  Await(guest.JoinLobby(hosts_lobby->code, lobby));
  Press(session, "BotonIniciarDuelo", 30);
  session.RunUntil([&] { return network.listening(); }, 30, "the session");
  RelayAllocation seat;
  Await(guest.JoinRelay(hosts_lobby->data.at(RelayManager::kRelayJoinCodeKey), seat));
  peer.emplace(seat.ticket, false);

  RunWithPeerUntil([&] { return !hosts_lobby && peer_connected; });
  // The lobby is closed and the guest connected, but its name has not come. These frames give the
  // host the chance to leave too early, which the next check would catch.
  RunWithPeer(10);
  ASSERT_EQ(session.world().scene_name(), escenas::kMultijugador);
  Say(Call(*menu().network_object(), 0, 0).Write(std::string("<b>Bea")));
  RunWithPeerUntil([&] { return network.PlayerObject(kGuest); });
  // Dropping the peer ends the race, and the result screen then shows the name that was sent, with
  // its markup escaped.
  peer.reset();
  session.RunUntil([] { return GamelogicMultijugador::final_carrera; }, 30, "the result");
  EXPECT_THAT(hud().nombres_jugadores->text(), testing::EndsWith("Vs " + EscapeMarkup("<b>Bea")));
}

TEST_F(DuelMenu, AThirdPlayerIsTurnedAway) {
  RelayAllocation own, second, third;
  // The relay has room for two guests, so it is the game's own session that has to refuse the
  // third player.
  Await(services.AllocateRelay(2, own));
  network.StartHost(own.ticket);
  Await(services.JoinRelay(own.join_code, second));
  OnlineServices stranger(session.world());
  Await(stranger.JoinRelay(own.join_code, third));
  peer.emplace(second.ticket, false);
  RunWithPeerUntil([&] { return network.clients().size() == 2; });

  Transport latecomer(third.ticket, false);
  std::vector<Transport::Event> heard;
  // Keeps the accepted guest alive while the latecomer is polled, and ends when the latest batch
  // of events closes with a disconnection.
  RunWithPeerUntil([&] {
    heard = latecomer.Poll();
    return !heard.empty() && heard.back().kind == Transport::Event::Kind::kDisconnected;
  });
  EXPECT_THAT(network.clients(), ElementsAre(kServerClientId, kGuest));
  EXPECT_EQ(menu().textoEstado->text(), "Connected: 2/2");
}

TEST_F(DuelMenu, AGuestThatNeverFollowsTheHostOutLeavesNoSessionOrRefereeBehind) {
  HostRace(true);
  session.FollowRealTime(false);
  Referencias::script_gamelogic_multijugador->HostAbandonaPartidaDesdeUI();
  // The peer keeps pinging but never leaves, so the host has to get home without waiting for it to
  // go.
  RunWithPeerUntil([&] { return session.world().scene_name() == escenas::kMenuPrincipal; });
  session.Tick();
  EXPECT_FALSE(network.listening());
  EXPECT_FALSE(session.world().FindComponent<GamelogicMultijugador>());
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

TEST_F(DuelMenu, AGuestsCarGoesNoFartherThanACarCouldHoweverManySnapshotsItSends) {
  HostRace(true);
  const NetworkObject& car = *network.PlayerObject(kGuest);
  const Pose grid = car.object().pose();
  const double now = network.server_time();
  // Claims 300 * 10 = 3000 metres within 300 * 0.0001 = 0.03 seconds.
  for (int hop = 1; hop <= 300; ++hop) {
    const CarState state{grid.position + car.object().forward() * (10.0f * float(hop)), {}, 0, now + hop * 1e-4};
    network.Receive(kGuest, Call(car, 1, 0).Write(PackedCarState::Pack(state, 1)).bytes());
  }
  RunWithPeer(60);
  // The lower bound shows that the snapshots do move the car; without it, ignoring them all would
  // pass.
  EXPECT_THAT(glm::distance(car.object().position(), grid.position), testing::AllOf(testing::Gt(5), testing::Lt(1000)));
}

TEST_F(DuelMenu, ThePauseMenuOfADuelNeitherStopsTheRaceNorSaysItIsPaused) {
  HostRace(true);
  Press(session, "BotonPausa");
  RunWithPeer(2);
  EXPECT_EQ(Time::scale, 1);
  EXPECT_EQ(session.world().Find<Label>("TituloPausa")->text(), TextoJuego::titulo_pausa_en_linea);
}

TEST_F(DuelMenu, AGuestCanNeitherWinByAskingNorHarmTheHostWithAnyMessage) {
  HostRace(true);
  session.FollowRealTime(false);
  // Ids are kept instead of pointers, so that they can still be looked up if the objects have
  // gone.
  const NetworkId referee = Referencias::script_gamelogic_multijugador->network_object()->id();
  const NetworkId hosts_car = network.PlayerObject(kServerClientId)->id();
  // Loading a scene and despawning an object are the host's to order, so coming from a guest they
  // must have no effect.
  Bombard({WireWriter().Write(MessageKind::kLoad, 9, std::string(escenas::kIntermedia)),
           WireWriter().Write(MessageKind::kDespawn, hosts_car), WireWriter().Write(MessageKind::kPong, 0.0, 1e6)});
  EXPECT_FALSE(GamelogicMultijugador::final_carrera);
  EXPECT_TRUE(network.FindSpawned(hosts_car) && network.FindSpawned(referee));
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

TEST_F(DuelMenu, AGuestTakesOnlySoundSettingsAndNoMessageFromTheHostHarmsIt) {
  JoinPeer();
  // The first row is valid. Each of the others has one value out of range: penalties 2, car 12,
  // car -1, colour 11, driving 2. Their remaining zeros would replace car 3 and colour 10 if a row
  // were taken even in part.
  const std::array<int, 4> settings[] = {{0, 3, 10, 1}, {2, 0, 0, 0},  {0, 12, 0, 0},
                                         {0, -1, 0, 0}, {0, 0, 11, 0}, {0, 0, 0, 2}};
  for (const auto& [penalties, car, colour, driving] : settings) {
    WireWriter call = Call(*menu().network_object(), 0, 1);
    network.Receive(kServerClientId, call.Write(penalties, car, colour, driving, std::string("Ana")).bytes());
    EXPECT_EQ(VariablesGlobalesCoches::GetCocheSeleccionado(), 3);
    EXPECT_EQ(VariablesGlobalesCoches::indice_color_coche_multijugador, 10);
  }

  FollowPeerToTheGrid();
  session.FollowRealTime(false);
  // Adds a load of another scene, the removal of the host's car, and a second spawn under an id
  // already in use.
  Bombard({WireWriter().Write(MessageKind::kLoad, 9, std::string(escenas::kGuardadoNube)),
           WireWriter().Write(MessageKind::kDespawn, network.PlayerObject(kServerClientId)->id()),
           SpawnMessage(kServerClientId), WireWriter().Write(MessageKind::kPong, 0.0, 1e6)});
  EXPECT_EQ(session.world().scene_name(), kCircuit);
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

TEST_F(DuelMenu, AGuestThatIsSentAwayReadsWhyAndCanLeaveAtOnce) {
  JoinPeer();
  FollowPeerToTheGrid();
  peer->Disconnect(kGuest, "<b>Goodnight");
  session.RunUntil([] { return GamelogicMultijugador::final_carrera; }, 30, "the result");
  EXPECT_EQ(hud().info_desconexion_mensaje_central_multijugador->text(), EscapeMarkup("<b>Goodnight"));
  Press(session, "BotonSalidaCliente");
  session.AwaitScene(escenas::kIntermedia, 1);
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

/// By driving model.
class DuelSetup : public DuelMenu, public testing::WithParamInterface<int> {
 protected:
  static constexpr int kDuelCar = 0;

  DuelSetup() {
    VariablesGlobalesCoches::SetCocheSeleccionado(kDuelCar);
    menu().drop_conduccion->SetValue(GetParam());
    VariablesGlobalesOpciones::SetConduccionSeleccionada(GetParam());
    // The duel car's engine is saved as 0 for both driving models. The slider later sets 2 and the
    // career's car has 1, so the number in force tells which source it came from.
    Configuracion::SetAjustesMotorGuardado(0, kDuelCar);
    Configuracion::SetAjustesMotorSimulacionGuardado(0, kDuelCar);
  }

  int EngineInForce() const {
    return GetParam() == kConduccionStandard ? Configuracion::indice_ajustes_motor : Configuracion::potencia_motor;
  }

  // Needs a live peer, as it waits through it for the button. It also checks that the panel which
  // opened is the one for the driving model under test.
  void OpenPanel() {
    RunWithPeerUntil([&] { return CanPress(session, "BotonAjustesCoche"); });
    Press(session, "BotonAjustesCoche");
    const bool standard = GetParam() == kConduccionStandard;
    EXPECT_TRUE(CanPress(session, standard ? "MenuAjustesStandardCerrar" : "MenuAjustesSimulacionCerrar"));
  }
};

TEST_P(DuelSetup, ThePanelTunesTheDuelsCarWithTimeRunningAndLeavesTheCareersCarAlone) {
  HostRace(true);
  EXPECT_EQ(EngineInForce(), 0);
  OpenPanel();
  EXPECT_EQ(Time::scale, 1);
  session.world().Find<Slider>("SliderAjuste0")->SetValue(2);
  Press(session, "BotonGuardarAjustes");
  EXPECT_EQ(EngineInForce(), 2);

  // Opened again so that the race ends with the panel up; its save button must then be out of
  // reach.
  OpenPanel();
  peer.reset();
  session.RunUntil([] { return GamelogicMultijugador::final_carrera; }, 30, "the result");
  EXPECT_FALSE(CanPress(session, "BotonGuardarAjustes"));
  session.FollowRealTime(false);
  session.AwaitScene(escenas::kMenuPrincipal);
  EnterCircuit(session, ChosenCircuit({}));
  EXPECT_EQ(EngineInForce(), 1);
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

TEST_P(DuelSetup, AGuestsPanelOpensAndClosesBeforeItsCarExists) {
  JoinPeer();
  // The load is sent without any spawn message, so the guest stands on the circuit with no car
  // while the panel is used.
  Say(WireWriter().Write(MessageKind::kLoad, 1, kCircuit));
  OpenPanel();
  Press(session, "BotonGuardarAjustes");
  EXPECT_FALSE(Referencias::player);
  EXPECT_TRUE(CanPress(session, "BotonAjustesCoche"));
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, DuelSetup, testing::Values(kConduccionStandard, kConduccionSimulacion));

TEST(SlowDuel, TwoPlayersOnABadLineAgreeOnTheWinnerAfterEarlierDuelsAndThenRaceAlone) {
  // Two duels run in a row, the first ended by the guest quitting and the second by the flag,
  // before each side races alone.
  const Report duel = Duel({}, {.delay_ms = 100, .loss = 0.1f, .endings = "guest-quits,flag", .then_race = true});
  // Either side may win, but one must be first and the other second: 1 + 2 = 3.
  EXPECT_EQ(duel["host"]["position"].get<int>() + duel["guest"]["position"].get<int>(), 3) << duel;
  EXPECT_EQ(duel["host"]["names"], "Anfitriona Vs Invitado");
  EXPECT_EQ(duel["guest"]["names"], "Invitado Vs Anfitriona");
  EXPECT_LT(duel["follow_error_m_p99"], 1);
  for (const char* side : {"host", "guest"}) {
    EXPECT_THAT(duel[side]["best_lap_s"].get<double>(), testing::AllOf(testing::Gt(55), testing::Lt(120)));
    EXPECT_GT(duel[side]["checkpoints_in_next_race"], 0);
  }
  EXPECT_THAT(duel["log_errors"], IsEmpty());
}

// A null text marks the side that is killed, for which the test checks nothing.
struct Ending {
  const char *name, *host_reads, *guest_reads;
};

class SlowDuelEnding : public testing::TestWithParam<Ending> {};

TEST_P(SlowDuelEnding, WhoeverStaysWinsAndBothGetBackToTheMenu) {
  const Report duel = Duel({}, {.endings = GetParam().name});
  for (const auto& [side, reads] :
       {std::pair("host", GetParam().host_reads), std::pair("guest", GetParam().guest_reads)}) {
    if (!reads) continue;
    EXPECT_EQ(duel[side]["disconnection"], reads);
    // The name of the ending starts with the side that leaves. For "host-quits" the host is
    // therefore second and the guest first.
    EXPECT_EQ(duel[side]["position"], std::string_view(GetParam().name).starts_with(side) ? 2 : 1);
    EXPECT_EQ(duel[side]["final_scene"], escenas::kMenuPrincipal);
    EXPECT_LT(duel[side]["lights_out_to_menu_s"], kEarlyEnd + 30);
  }
  EXPECT_THAT(duel["log_errors"], IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, SlowDuelEnding,
                         testing::Values(Ending{"host-quits", "You have disconnected", "The host has disconnected"},
                                         Ending{"guest-quits", "Opponent has disconnected", "You have disconnected"},
                                         Ending{"host-killed", nullptr, "The host has disconnected"},
                                         Ending{"guest-killed", "Opponent has disconnected", nullptr}));

}  // namespace
}  // namespace pelvanto::rig
