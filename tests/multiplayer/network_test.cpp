/*
 * Runs a host world and a guest world in one process and checks calls, shared variables, scenes
 * and spawned players between them. Their traffic goes through a real local relay, with the
 * guest's side passing over a line that delays, loses and records datagrams. The host listens from
 * the start, while the guest joins only when a test calls Connect, so state can be set before it
 * arrives. Both worlds must be ticked together for anything to get across.
 */
#include "platform/net/network.hpp"

#include "platform/core/random.hpp"
#include "platform/scene/resources.hpp"
#include "platform/services/online_services.hpp"
#include "rig/lib/bad_line.hpp"
#include "rig/lib/local_server.hpp"
#include "support/engine_fixture.hpp"
#include "support/mutation.hpp"

namespace pelvanto {
namespace {

using testing::ElementsAre;

class Talker : public NetworkComponent {
 public:
  // Shares its handler with the call below; the two differ only in who may make them. Without the
  // caller argument, only the owner of the object is heard.
  ServerRpc<std::string> Say{this, &Talker::HearClient, Caller::kAnyClient};
  ServerRpc<std::string> SayAsOwner{this, &Talker::HearClient};
  ClientRpc<std::string> Announce{this, &Talker::HearServer};
  NetworkVariable<int> score{this};
  std::vector<std::string> heard;

 private:
  void HearClient(ClientId sender, const std::string& text) { heard.push_back(std::to_string(sender) + " " + text); }
  void HearServer(const std::string& text) { heard.push_back(text); }
};

void AddTalker(Object& object) {
  object.Add<NetworkObject>();
  object.Add<Talker>();
}

/// Two worlds in one process, joined through the real server and a line that delays and loses datagrams.
class NetworkTest : public EngineFixture {
 protected:
  NetworkTest() {
    Resources::Register<Template>("pawn", [] { return std::make_shared<Template>(AddTalker); });
    for (World* each : {&world, &guest_world}) {
      each->RegisterScene("arena", [](World& empty) { AddTalker(empty.AddObject("talker")); });
      each->Use<Network>().shared_scenes = {"arena"};
      each->Use<Network>().shared_templates = {"pawn"};
      AddTalker(each->AddObject("talker"));
    }
    Await(world.Use<OnlineServices>().AllocateRelay(1, hosts));
    Await(guest_world.Use<OnlineServices>().JoinRelay(hosts.join_code, guests));
    // Sends only the guest's traffic through the bad line; the host talks to the relay directly.
    // It has to be set before the guest starts.
    guests.ticket.relay = line.endpoint();
    host.StartHost(hosts.ticket);
  }

  void Connect() {
    guest.StartClient(guests.ticket);
    RunUntil([&] { return guest.is_connected(); });
  }

  void TickBoth() {
    Tick();
    guest_world.RunFrame(kFrame);
    // Pauses for 2 ms of real time, since the server and the line do not run on the worlds'
    // frames.
    usleep(2000);
  }

  // Tests the condition before the first tick, and throws after 40 seconds so that a lost message
  // fails the test instead of hanging it.
  void RunUntil(const std::function<bool()>& done) {
    for (const double deadline = NetworkClock() + 40; !done(); TickBoth()) {
      if (NetworkClock() > deadline) throw std::runtime_error("it never happened");
    }
  }

  void Await(Routine routine) {
    RunUntil([&] { return !routine.Advance(); });
  }

  Talker& hosts_talker() { return *world.Find<Talker>("talker"); }
  Talker& guests_talker() { return *guest_world.Find<Talker>("talker"); }

  // Must come before the line, which asks it for the relay's port.
  rig::LocalServer server;
  rig::BadLine line{server.relay_port(), {.delay = 0.03f, .loss = 0.15f}};
  World guest_world;
  Network &host = world.Use<Network>(), &guest = guest_world.Use<Network>();
  RelayAllocation hosts, guests;
};

TEST_F(NetworkTest, ReliableCallsArriveInOrderOverALossyLineAndCannotBeOverheard) {
  // Set before the guest joins, so the guest has to be given the current value and not just later
  // changes.
  hosts_talker().score.Set(7);
  Connect();
  std::vector<std::string> expected;
  for (int i = 0; i < 50; ++i, TickBoth()) {
    guests_talker().Say("Valentina " + std::to_string(i));
    expected.push_back("1 Valentina " + std::to_string(i));
  }
  RunUntil([&] {
    return hosts_talker().heard.size() >= expected.size() && guests_talker().score.value() == 7 && guest.round_trip();
  });
  EXPECT_EQ(hosts_talker().heard, expected);
  // The line holds each datagram for 0.03 seconds, so there and back takes at least 0.06.
  EXPECT_GE(*guest.round_trip(), 0.06);
  for (const auto& datagram : line.Overheard()) {
    EXPECT_EQ(std::string(datagram.begin(), datagram.end()).find("Valentina"), std::string::npos);
  }
}

TEST_F(NetworkTest, ASceneAndItsPlayersAreSharedAndOnlyTheRightCallerIsHeard) {
  Connect();
  host.LoadScene("arena");
  TickBoth();
  const Talker& pawn = *host.SpawnPlayer("pawn", {{1, 2, 3}}, 1).Get<Talker>();
  RunUntil([&] { return guest.PlayerObject(1); });
  EXPECT_EQ(guest_world.scene_name(), "arena");
  EXPECT_TRUE(guest.PlayerObject(1)->is_local_player());
  EXPECT_EQ(guest.PlayerObject(1)->object().position(), Vec3(1, 2, 3));

  // The three things that the guest may not do come first and the permitted call last. Calls
  // arrive in order, so once "mine" is heard the forbidden calls have had their chance, and the
  // empty list below means that they were refused.
  guests_talker().SayAsOwner("not mine");
  guests_talker().Announce.To(kServerClientId, "I am the server");
  guests_talker().score.Set(99);
  guest.PlayerObject(1)->Get<Talker>()->SayAsOwner("mine");
  RunUntil([&] { return !pawn.heard.empty(); });
  EXPECT_THAT(pawn.heard, ElementsAre("1 mine"));
  EXPECT_THAT(hosts_talker().heard, ElementsAre());
  EXPECT_EQ(hosts_talker().score.value(), 0);

  host.Disconnect(1, "Goodnight");
  RunUntil([&] { return !guest.listening(); });
  EXPECT_EQ(guest.disconnect_reason(), "Goodnight");
  EXPECT_FALSE(host.PlayerObject(1) || guest.PlayerObject(1));
}

TEST_F(NetworkTest, ASessionOutlivesAHundredThousandRandomAndMutatedDatagrams) {
  Connect();
  const auto samples = line.Overheard();
  const Endpoint relay = hosts.ticket.relay;
  const UdpSocket stranger = UdpSocket::Towards(relay);
  Random random(5);
  DatagramBuffer buffer;
  for (int i = 0; i < 100'000; ++i) {
    const std::vector<std::uint8_t> rubbish = Mutate(random.Pick(samples), random);
    // Even rounds reach the relay from an unknown socket; odd ones carry the guest's credentials.
    if (i % 2 == 0) {
      stranger.Send(relay, rubbish);
    } else {
      // Under the guest's own seal and from the guest's own address, so that it gets as far as the host's DTLS.
      const Bytes inner = RelayEnvelope::Peek(rubbish).value_or(RelayEnvelope()).payload;
      // A datagram too damaged to be read as an envelope goes out with an empty payload.
      line.Inject(RelayEnvelope{guests.ticket.member, 1, kHostSeat, inner}.Seal(guests.ticket.member_key, buffer));
    }
    if (i % 100 == 0) TickBoth();
  }
  guests_talker().Say("still here");
  RunUntil([&] { return !hosts_talker().heard.empty(); });
  // The exact match also shows that none of the rubbish was taken for a call.
  EXPECT_THAT(hosts_talker().heard, ElementsAre("1 still here"));
}

}  // namespace
}  // namespace pelvanto
