#include "rig/lib/duel.hpp"

#include <gmock/gmock.h>

#include "menus/shell/escenas.hpp"
#include "multiplayer/cars/packed_car_state.hpp"
#include "multiplayer/cars/sincronizacion_coche.hpp"
#include "multiplayer/lobby/menu_multijugador.hpp"
#include "multiplayer/lobby/ping_menu_ui.hpp"
#include "multiplayer/race/gamelogic_multijugador.hpp"
#include "platform/net/message_kind.hpp"
#include "platform/net/network.hpp"
#include "platform/services/online_services.hpp"
#include "platform/ui/label.hpp"
#include "race/hud/gui_carrera.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/local_server.hpp"
#include "rig/lib/race_road.hpp"
#include "state/referencias.hpp"
#include "state/variables_globales.hpp"
#include "support/mutation.hpp"

namespace pelvanto::rig {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(PackedCarState, IsTwentyFiveBytesInItsFixedOrder) {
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
    ASSERT_GT(std::abs(glm::dot(back.rot, state.rot)), 0.99999f);
    ASSERT_NEAR(back.speed, 380 / 3.6f, 0.01f);
  }
  EXPECT_EQ(PackedCarState::Pack({.rot = Quat(0, 0, 0, 0)}, 1).UnpackToState().rot, Quat());
}

TEST(Duel, SendTiersMoveOneStepWithHysteresisAndJitterRoundsToEven) {
  using Tier = SincronizacionCoche::LodTier;
  EXPECT_EQ(SincronizacionCoche::GetLodTier(230, Tier::Near), Tier::Near);
  EXPECT_EQ(SincronizacionCoche::GetLodTier(5000, Tier::Near), Tier::Mid);
  EXPECT_EQ(SincronizacionCoche::GetLodTier(71, Tier::Mid), Tier::Mid);
  EXPECT_EQ(SincronizacionCoche::GetLodTier(519, Tier::VeryFar), Tier::Far);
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
  }

  std::string AwaitError() {
    const Label& line = *session.world().FindComponent<MenuMultijugador>()->textoError;
    session.RunUntil([&] { return !line.empty(); }, 30, "an error");
    return line.text();
  }

  /// Starts a session as host. With `opponent`, a bare transport joins it, to say whatever the test likes.
  void HostRace(bool opponent) {
    RelayAllocation own, other;
    const auto await = [&](Routine routine) { session.RunUntil([&] { return !routine.Advance(); }, 30, "the server"); };
    await(session.world().Use<OnlineServices>().AllocateRelay(1, own));
    network.StartHost(own.ticket);
    if (opponent) {
      await(session.world().Use<OnlineServices>().JoinRelay(own.join_code, other));
      guest.emplace(other.ticket, false);
      session.RunUntil([&] { return guest->Poll(), network.clients().size() == 2; }, 30, "the guest");
    }
    network.LoadScene(VariablesGlobales::array_nombres_escenas_circuitos[0]);
    session.Run(0.1f);
  }

  LocalServer server;
  Session session;
  Network& network = session.world().Use<Network>();
  std::optional<Transport> guest;
};

TEST_F(DuelMenu, AWrongCodeOrAnAbsentServerShowsAnErrorAndLetsThePlayerTryAgain) {
  Press(session, "BotonPanelUnirse");
  Press(session, "BotonUnirse");
  EXPECT_EQ(AwaitError(), "⚠️ Enter the lobby code.");
  TypeInto(session, "CampoCodigo", "ZZZZZZ");
  EXPECT_EQ(AwaitError(), "❌ No lobby has that code.");
  server.Kill();
  Press(session, "BotonUnirse");
  EXPECT_THAT(AwaitError(), HasSubstr("connect"));
  EXPECT_TRUE(CanPress(session, "BotonUnirse"));
  PressFor(session, "BotonAtras", escenas::kMenuPrincipal);
}

TEST_F(DuelMenu, AHostAloneOnTheGridWinsAndGoesHome) {
  HostRace(false);
  EXPECT_EQ(Referencias::script_gui_carrera->tiempos_mensaje_central_multijugador->text(),
            "Best lap: <color=yellow>—</color>");
  session.FollowRealTime(false);
  session.AwaitScene(escenas::kMenuPrincipal);
  EXPECT_FALSE(network.listening());
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

TEST_F(DuelMenu, AGuestCanNeitherWinByAskingNorHarmTheHostWithAnyMessage) {
  HostRace(true);
  session.FollowRealTime(false);
  const NetworkId referee = Referencias::script_gamelogic_multijugador->network_object()->id();
  const NetworkId hosts_car = network.PlayerObject(kServerClientId)->id(), guests_car = network.PlayerObject(1)->id();

  // Every call of every component, with each kind of argument that the duel uses.
  std::vector<std::vector<std::uint8_t>> samples;
  const auto add = [&](const WireWriter& message) {
    samples.emplace_back(message.bytes().begin(), message.bytes().end());
  };
  for (const NetworkId object : {referee, hosts_car, guests_car}) {
    for (std::uint8_t component = 0; component < 4; ++component) {
      for (std::uint8_t call = 0; call < 7; ++call) {
        const WireWriter head = WireWriter().Write(MessageKind::kCall, object, component, call);
        add(head);
        add(WireWriter(head).Write(61.5f));
        add(WireWriter(head).Write(hosts_car));
        add(WireWriter(head).Write(2, std::string("<b>"), std::string("x")));
        add(WireWriter(head).Write(PackedCarState::Pack({Referencias::player->position(), {}, 50, 1}, 1)));
      }
    }
  }
  add(WireWriter().Write(MessageKind::kLoad, 9, std::string(escenas::kIntermedia)));
  add(WireWriter().Write(MessageKind::kDespawn, hosts_car));
  add(WireWriter().Write(MessageKind::kPong, 0.0, 1e6));

  Random random(9);
  for (const auto& sample : samples) network.Receive(1, sample);
  for (int i = 0; i < 100'000; ++i) {
    network.Receive(1, Mutate(random.Pick(samples), random));
    if (i % 500 != 0) continue;
    guest->Poll();
    guest->Send(kHostSeat, samples.back(), Delivery::kUnreliable);
    session.Tick();
  }
  EXPECT_FALSE(GamelogicMultijugador::final_carrera);
  EXPECT_TRUE(network.FindSpawned(hosts_car) && network.FindSpawned(referee));
  EXPECT_THAT(session.log_errors(), IsEmpty());
}

TEST(SlowDuel, TwoPlayersOnABadLineAgreeOnTheWinnerAfterEarlierDuelsAndThenRaceAlone) {
  const Report duel = Duel({}, {.delay_ms = 100, .loss = 0.1f, .endings = "guest-quits,flag", .then_race = true});
  EXPECT_EQ(duel["host"]["position"].get<int>() + duel["guest"]["position"].get<int>(), 3) << duel;
  EXPECT_EQ(duel["guest"]["names"], "Invitado Vs Anfitriona");
  EXPECT_LT(duel["follow_error_m_p99"], 1);
  for (const char* side : {"host", "guest"}) {
    EXPECT_THAT(duel[side]["best_lap_s"].get<double>(), testing::AllOf(testing::Gt(55), testing::Lt(120)));
    EXPECT_GT(duel[side]["checkpoints_in_next_race"], 0);
  }
  EXPECT_THAT(duel["log_errors"], IsEmpty());
}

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
    EXPECT_EQ(duel[side]["position"], std::string_view(GetParam().name).starts_with(side) ? 2 : 1);
    EXPECT_EQ(duel[side]["final_scene"], escenas::kMenuPrincipal);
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
