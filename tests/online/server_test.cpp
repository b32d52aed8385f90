#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/services/https.hpp"
#include "platform/storage/data_folder.hpp"
#include "rig/lib/local_server.hpp"
#include "server/lib/lobbies.hpp"
#include "state/constantes.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

using nlohmann::json;
using testing::HasSubstr;
using testing::Not;

constexpr char kCloud[] = "/Ostrel3D/server_new.php";
constexpr char kLaps[] = "/Ostrel3D/tiempos.php";

class ServerTest : public EngineFixture {
 protected:
  WebReply Post(const std::string& path, const Form& form) {
    const auto reply = world.Use<Https>().Begin(path, form);
    for (; !reply->done; usleep(500)) Tick();
    return *reply;
  }
  json Ask(const std::string& path, const Form& form) { return json::parse(Post(path, form).body); }

  json Upload(const std::string& code, const std::string& progress = "{}", const std::string& name = "Ana") {
    return Ask(kCloud, {{"action", "upload"}, {"codigo", code}, {"datos", progress}, {"nombre_usuario", name}});
  }
  json Download(const std::string& code) { return Ask(kCloud, {{"action", "download"}, {"codigo", code}}); }
  std::string SendLap(const std::string& user, const std::string& code, const std::string& time,
                      const std::string& circuit = "3") {
    return Post(kLaps, {{"action", "subir_tiempo"},
                        {"user_id", user},
                        {"codigo", code},
                        {"tiempo", time},
                        {"circuito", circuit},
                        {"penalizaciones_activadas", "true"}})
        .body;
  }
  json Top(const char* penalties = "true") {
    return Ask(kLaps, {{"action", "get_top"}, {"circuito", "3"}, {"penalizaciones", penalties}})["lista"];
  }

  /// What the curl program prints: the body, then the status.
  std::string Curl(const std::string& path, std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(),
                     {"curl", "-s", "--noproxy", "*", "-w", " %{http_code}", "--cacert", server.folder() / "cert.pem",
                      "https://localhost:" + std::to_string(server.port()) + path});
    ChildProcess curl(arguments, ChildProcess::Kind::kOwned);
    rig::AwaitExit(curl);
    return curl.output();
  }

  rig::LocalServer server;
};

TEST_F(ServerTest, CurlSpeaksAllFiveActions) {
  EXPECT_THAT(Curl(kCloud, {"-d", R"(action=upload&codigo=abc&datos={"a":1}&nombre_usuario=Ana+B)"}),
              HasSubstr(R"("success":"true","user_id":"1")"));
  EXPECT_THAT(Curl(kCloud, {"-d", "action=check&codigo=abc"}), HasSubstr(R"("status":"success")"));
  EXPECT_THAT(Curl(kCloud, {"-d", "action=download&codigo=abc"}), HasSubstr(R"("datos":"{\"a\":1}","success":true)"));
  EXPECT_EQ(
      Curl(kLaps,
           {"-d", "action=subir_tiempo&user_id=1&codigo=abc&tiempo=83.250&circuito=24&penalizaciones_activadas=false"}),
      "success 200");
  EXPECT_THAT(Curl(kLaps, {"-d", "action=get_top&circuito=24&penalizaciones=false"}),
              HasSubstr(R"("nombre_usuario":"Ana B","tiempo":83.25)"));
}

TEST_F(ServerTest, EachUserKeepsOneBestLapAndOnlySoundLapsCount) {
  const std::string ana = Upload("ana")["user_id"], bea = Upload("bea", "{}", "Bea")["user_id"];
  for (const char* time : {"80.5", "70.25", "75"}) EXPECT_EQ(SendLap(ana, "ana", time), "success");
  EXPECT_EQ(SendLap(bea, "bea", "69"), "success");

  for (const char* time : {"0", "-3", "nan", "inf", "1e999", "60s", "", "success"})
    EXPECT_THAT(SendLap(ana, "ana", time), Not(HasSubstr("success")));
  EXPECT_EQ(SendLap(ana, "ana", "90", std::to_string(kNumeroCircuitos - 1)), "success") << "the game's last circuit";
  for (const std::string& circuit : {std::string("-1"), std::to_string(kNumeroCircuitos), std::string("3 OR 1")})
    EXPECT_THAT(SendLap(ana, "ana", "1", circuit), Not(HasSubstr("success")));
  EXPECT_THAT(SendLap(ana, "bea", "1"), Not(HasSubstr("success")));

  const json top = Top();
  ASSERT_EQ(top.size(), 2u);
  EXPECT_EQ(top[0]["nombre_usuario"], "Bea");
  EXPECT_EQ(top[1]["tiempo"], 70.25);
  EXPECT_TRUE(Top("false").empty());
}

TEST_F(ServerTest, HostileFieldsAreRefusedOrKeptAsTextAndCodesAreNotStored) {
  const std::string sql = "x'); DROP TABLE accounts; -- my-secret-code";
  const std::string user = Upload(sql, "{}", "'); DELETE FROM laps; \xFF")["user_id"];
  EXPECT_THAT(SendLap("0' OR '1'='1", sql, "60"), Not(HasSubstr("success")));
  EXPECT_EQ(SendLap(user, sql, "60"), "success");
  EXPECT_EQ(Top()[0]["nombre_usuario"], "'); DELETE FROM laps; \uFFFD");
  EXPECT_EQ(Download("' OR 1=1 --")["success"], false);
  for (const char* progress : {"", "[1]", "{", "{\"a\":\"\xFF\"}"})
    EXPECT_EQ(Upload("other", progress)["success"], "false");
  const std::string progress = R"({"a":"'); DROP TABLE accounts; --"})";
  EXPECT_EQ(Upload(sql, progress)["success"], "true");
  EXPECT_EQ(Download(sql)["datos"], progress);
  EXPECT_THAT(SendLap(user, sql, "1); DELETE FROM laps; --"), Not(HasSubstr("success")));
  for (const Form& form : {Form{{"action", "check' OR '1'='1"}, {"codigo", sql}},
                           Form{{"action", "get_top"}, {"circuito", "3 OR 1=1"}, {"penalizaciones", "true"}},
                           Form{{"action", "get_top"}, {"circuito", "3"}, {"penalizaciones", "true' --"}}}) {
    EXPECT_EQ(Post(form[0].second == "get_top" ? kLaps : kCloud, form).status, 400) << form[0].second;
  }
  EXPECT_EQ(Top().size(), 1u);

  const std::string huge = folder.path() / "huge";
  std::ofstream(huge) << "action=check&codigo=" << std::string(1 << 20, 'x');
  EXPECT_THAT(Curl(kCloud, {"--data-binary", "@" + huge}), Not(HasSubstr("200")));
  EXPECT_THAT(Curl(kCloud, {"-H", "Transfer-Encoding: chunked", "-d", "action=check&codigo=a"}), Not(HasSubstr("200")));
  EXPECT_EQ(Download(sql)["success"], true);

  for (const auto& file : std::filesystem::directory_iterator(server.folder())) {
    EXPECT_EQ(ReadFile(file)->find("my-secret-code"), std::string::npos) << file;
  }
}

TEST_F(ServerTest, KilledDuringManyUploadsItHasLostNoneThatItConfirmed) {
  constexpr int kClients = 64;
  std::vector<std::shared_ptr<const WebReply>> replies;
  replies.reserve(kClients);
  for (int client = 0; client < kClients; ++client) {
    replies.push_back(
        world.Use<Https>().Begin(kCloud, {{"action", "upload"}, {"codigo", std::to_string(client)}, {"datos", "{}"}}));
  }
  const auto finished = [&] { return std::ranges::count_if(replies, [](const auto& reply) { return reply->done; }); };
  while (finished() < 8) Tick();
  server.Kill();
  while (finished() < kClients) Tick();

  server.Start();
  int confirmed = 0;
  for (int client = 0; client < kClients; ++client) {
    if (!replies[client]->answered()) continue;
    ++confirmed;
    EXPECT_EQ(Download(std::to_string(client))["success"], true) << client;
  }
  EXPECT_GE(confirmed, 8);
}

TEST_F(ServerTest, OnlyMembersReadALobbyOnlyItsHostChangesItAndGuessingIsSlowed) {
  const auto sign_in = [&] { return Ask("/duel/sign_in", {})["token"].get<std::string>(); };
  const std::string host = sign_in(), guest = sign_in(), third = sign_in();
  const json lobby = Ask("/duel/create_lobby", {{"token", host}, {"capacity", "2"}, {"key", "k"}});
  const auto status = [&](const std::string& action, const std::string& token, const std::string& code = "") {
    return Post("/duel/" + action, {{"token", token}, {"id", lobby["id"]}, {"code", code}, {"key", "k"}}).status;
  };

  EXPECT_EQ(status("get_lobby", "made up"), 401);
  EXPECT_EQ(status("get_lobby", guest), 404);
  EXPECT_EQ(status("join_lobby", guest, lobby["code"]), 200);
  EXPECT_EQ(status("get_lobby", guest), 200);
  for (const char* action : {"update_lobby", "delete_lobby", "heartbeat"}) EXPECT_EQ(status(action, guest), 403);
  EXPECT_EQ(status("join_lobby", third, lobby["code"]), 409);

  const std::string relay = Ask("/duel/allocate_relay", {{"token", host}, {"connections", "1"}})["join_code"];
  EXPECT_EQ(status("join_relay", guest, relay), 200);
  EXPECT_EQ(status("join_relay", third, relay), 409);

  EXPECT_EQ(status("delete_lobby", host), 200);
  int guesses = 0;
  while (guesses < 30 && status("join_lobby", sign_in(), lobby["code"]) == 404) ++guesses;
  EXPECT_LT(guesses, 10);
}

TEST(Lobbies, ALobbyLivesOnlyWhileItsHostSendsHeartbeats) {
  server::Relay relay(Endpoint::Parse("127.0.0.1", 0));
  server::Lobbies lobbies(relay);
  server::Request request{{{"capacity", "2"}}};
  request.fields["token"] = lobbies.Handle("sign_in", request)["token"];
  request.fields["id"] = lobbies.Handle("create_lobby", request)["id"];
  const auto after_half_a_minute = [&](const char* action) {
    request.time += std::chrono::seconds(30);
    lobbies.Handle(action, request);
  };
  EXPECT_NO_THROW(after_half_a_minute("heartbeat"));
  EXPECT_NO_THROW(after_half_a_minute("get_lobby"));
  EXPECT_THROW(after_half_a_minute("get_lobby"), server::Refusal);
}

}  // namespace
}  // namespace pelvanto
