#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include <future>

#include "localisation/texto_juego.hpp"
#include "menus/career/gestionador_logros_desbloqueados.hpp"
#include "menus/shell/escenas.hpp"
#include "online/gestion_guardado_nube.hpp"
#include "online/gestion_subir_tiempo.hpp"
#include "online/listado_records_online.hpp"
#include "online/progreso.hpp"
#include "online/respuestas.hpp"
#include "platform/services/https.hpp"
#include "platform/ui/input_field.hpp"
#include "rig/lib/hands.hpp"
#include "rig/lib/local_server.hpp"
#include "rig/lib/race_road.hpp"
#include "state/cronometro.hpp"
#include "state/enumeraciones.hpp"
#include "state/variables_globales.hpp"
#include "state/variables_globales_coches.hpp"
#include "state/variables_globales_estadisticas.hpp"
#include "state/variables_globales_opciones.hpp"

namespace pelvanto::rig {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using T = TextoJuego;

/// Takes the place of `real`, under its certificate, and answers whatever the test likes.
class FalseServer {
 public:
  FalseServer(const LocalServer& real, std::function<std::string(const httplib::Request&)> answer)
      : https_((real.folder() / "cert.pem").c_str(), (real.folder() / "key.pem").c_str()) {
    https_.set_keep_alive_max_count(1).Post(".*", [answer](const httplib::Request& request, httplib::Response& reply) {
      reply.set_content(answer(request), "text/plain");
    });
    setenv("PELVANTO_SERVER", ("https://127.0.0.1:" + std::to_string(https_.bind_to_any_port("127.0.0.1"))).c_str(),
           true);
    thread_ = std::jthread([this] { https_.listen_after_bind(); });
    while (!https_.is_running()) std::this_thread::yield();
  }
  ~FalseServer() { https_.stop(); }

 private:
  httplib::SSLServer https_;
  std::jthread thread_;
};

class CloudSave : public testing::Test {
 protected:
  /// A fresh installation, on the cloud-save screen.
  void StartDevice() {
    session.reset();
    session.emplace(Options{.car = GestionSubirTiempo::kModeloRecords, .language = 1});
    ReachMainMenu(*session);
    PressFor(*session, "BotonGuardadoNube", escenas::kGuardadoNube);
    session->FollowRealTime(true);
  }

  GestionGuardadoNube& screen() { return *session->world().FindComponent<GestionGuardadoNube>(); }

  /// Presses a button, and returns the last thing that the status panel said before it closed.
  std::string Outcome(std::string_view button) {
    Press(*session, button);
    EXPECT_FALSE(CanPress(*session, button) || CanPress(*session, "BotonAtras"));
    session->RunUntil([&] { return !screen().panel_informacion_servidor->active(); }, 30, "the reply");
    return screen().texto_informacion_servidor->text();
  }

  std::string Sync(const std::string& code) {
    TypeInto(*session, "CampoCodigo", code);
    return Outcome("BotonSincronizar");
  }

  LocalServer server;
  std::optional<Session> session;
};

TEST_F(CloudSave, ACareerSavedOnOneDeviceIsRestoredOnAnother) {
  StartDevice();
  VariablesGlobales::SetCreditos(123);
  VariablesGlobalesCoches::SetNivelMejoraCoche(3, 4, 7);
  VariablesGlobalesEstadisticas::SetPuntosJugador(520);
  VariablesGlobalesEstadisticas::SetDesbloquearLogro(9);
  const std::string code = VariablesGlobales::GetCodigoGuardadoDatos(), career = Progreso::Capturar().ComoJson();
  EXPECT_THAT(code, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
  EXPECT_EQ(Outcome("BotonSincronizar"), T::progreso_guardado);

  StartDevice();
  const std::string own_code = VariablesGlobales::GetCodigoGuardadoDatos();
  EXPECT_EQ(Sync("not a code"), T::ID_DATA_incorrecto_restaurando);
  EXPECT_EQ(screen().input_field_codigo->text(), own_code);

  EXPECT_EQ(Sync("  " + code + " "), T::ID_DATA_VALIDO);
  EXPECT_EQ(VariablesGlobales::GetCreditos(), 50000);
  EXPECT_EQ(Outcome("BotonDescargarDatos"), T::progreso_restaurado);
  EXPECT_EQ(Progreso::Capturar().ComoJson(), career);
  EXPECT_EQ(VariablesGlobalesEstadisticas::GetRangoActualPiloto(), 2);
  EXPECT_EQ(GestionadorLogrosDesbloqueados::array_estado_logros[9], 1);
  EXPECT_EQ(VariablesGlobales::GetCodigoGuardadoDatos(), code);
  EXPECT_EQ(VariablesGlobales::GetUserId(), "1");
  EXPECT_THAT(session->log_errors(), testing::IsEmpty());
}

TEST_F(CloudSave, ALockedCodeIsRestoredWithoutAskingButNeverOverwritten) {
  StartDevice();
  VariablesGlobales::SetCreditos(777);
  Outcome("BotonSincronizar");
  const std::string code = VariablesGlobales::GetCodigoGuardadoDatos();
  server.Lock(code);

  StartDevice();
  Sync(code);
  EXPECT_EQ(VariablesGlobales::GetCreditos(), 777);
  Press(*session, "BotonAceptar");
  EXPECT_THAT(Outcome("BotonSincronizar"), StartsWith(T::codigo_bloqueado));
}

TEST_F(CloudSave, AServerThatIsWronglyCertifiedSilentOrDownChangesNothing) {
  StartDevice();
  const auto expect_failure = [&](const char* why) {
    EXPECT_THAT(Outcome("BotonSincronizar"), testing::AllOf(StartsWith(T::error_al_guardar_progreso), HasSubstr(why)));
    EXPECT_EQ(VariablesGlobales::GetUserId(), "");
  };
  LocalServer impostor;
  setenv("PELVANTO_CA_FILE", (server.folder() / "cert.pem").c_str(), true);
  expect_failure("certificate");
  impostor.Kill();
  expect_failure("connect");

  const int silent = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  auto* any = reinterpret_cast<sockaddr*>(&address);
  ASSERT_EQ(bind(silent, any, size) | listen(silent, 1) | getsockname(silent, any, &size), 0);
  setenv("PELVANTO_SERVER", ("https://127.0.0.1:" + std::to_string(ntohs(address.sin_port))).c_str(), true);
  session->world().Use<Https>().time_limit = 0.3;
  expect_failure("Timeout");
  close(silent);
}

TEST_F(CloudSave, AServerThatAnswersRubbishChangesNothing) {
  StartDevice();
  const std::string own_code = VariablesGlobales::GetCodigoGuardadoDatos();
  for (const std::string rubbish : {"", "<html>\xFF", R"([{"success":true,"user_id":"7"}])"}) {
    const FalseServer impostor(server, [&](const httplib::Request& request) {
      return request.get_param_value("action") == "check" ? R"({"status":"success"})" : rubbish;
    });
    EXPECT_EQ(Sync(own_code), T::error_al_guardar_progreso);
    Sync("another");
    EXPECT_EQ(Outcome("BotonDescargarDatos"), T::error_al_restaurar_progreso);
  }
  EXPECT_EQ(VariablesGlobales::GetCodigoGuardadoDatos(), own_code);
  EXPECT_EQ(VariablesGlobales::GetUserId(), "");
}

TEST_F(CloudSave, ALateReplyNeverFillsTheTableOfALaterRequest) {
  StartDevice();
  std::promise<void> second_shown;
  const FalseServer slow(server, [shown = second_shown.get_future().share()](const httplib::Request& request) {
    const std::string penalties = request.get_param_value("penalizaciones");
    if (penalties == "true") shown.wait_for(std::chrono::seconds(30));
    return R"({"lista":[{"nombre_usuario":")" + penalties + R"("}]})";
  });
  session->Load(escenas::kRecordsOnline);
  Press(*session, "BotonCircuito0");
  Press(*session, "BotonSinPenalizaciones");
  const Label& name = *session->world().FindComponent<ListadoRecordsOnline>()->matriz_textos_filas[0][1];
  session->RunUntil([&] { return !name.empty(); }, 30, "the table");
  second_shown.set_value();
  session->Run(0.5f);
  EXPECT_EQ(name.text(), "false");
}

TEST_F(CloudSave, TheTableDrawsOnlyTheRowsThatHoldALapAndSaysSoWhenAnAnswerHoldsNone) {
  StartDevice();
  const FalseServer answers(server, [](const httplib::Request& request) -> std::string {
    const std::string circuit = request.get_param_value("circuito");
    if (circuit == "0") return R"({"lista":[{"nombre_usuario":"Ana","tiempo":83.25}]})";
    return circuit == "1" ? R"({"lista":[]})" : "<html>";
  });
  session->Load(escenas::kRecordsOnline);
  const auto& table = *session->world().FindComponent<ListadoRecordsOnline>();
  const auto shows = [&](long rows, bool none) {
    return std::ranges::count_if(table.array_filas, [](const Handle<Image>& row) { return row->enabled(); }) == rows &&
           table.aviso_sin_records->active() == none;
  };
  // An answer that cannot be read is no news: it says nothing of the laps.
  for (const auto& [circuit, rows, none] : {std::tuple{1, 0L, true}, {0, 1L, false}, {2, 0L, false}}) {
    Press(*session, "BotonCircuito" + std::to_string(circuit));
    session->RunUntil([&, rows = rows, none = none] { return shows(rows, none); }, 30, "the table");
    session->Run(0.5f);
    EXPECT_TRUE(shows(rows, none)) << circuit;
    Press(*session, "PanelRecordsCerrar");
  }
}

TEST_F(CloudSave, AQualifyingLapIsUploadedOnceAndAppearsInTheTable) {
  StartDevice();
  Jugador().SetNombrePiloto("<b>Ana");
  Outcome("BotonSincronizar");
  VariablesGlobales::tiempo_vuelta_rapida = 83.25f;
  VariablesGlobales::modo_juego = TipoModoJuego::Entrenamiento;
  session->Load(escenas::kResumen);
  EXPECT_FALSE(session->world().Find("BotonSubirTiempo"));

  VariablesGlobales::modo_juego = TipoModoJuego::Clasificacion;
  session->Load(escenas::kResumen);
  Press(*session, "BotonSubirTiempo");
  const auto& upload = *session->world().FindComponent<GestionSubirTiempo>();
  session->RunUntil([&] { return !upload.panel_informacion_servidor->active(); }, 30, "the reply");
  EXPECT_EQ(upload.texto_informacion_servidor->text(), "Time successfully uploaded.");
  EXPECT_FALSE(CanPress(*session, "BotonSubirTiempo"));

  session->Load(escenas::kRecordsOnline);
  Press(*session, "BotonCircuito0");
  Press(*session, "BotonSinPenalizaciones");
  const auto& row = session->world().FindComponent<ListadoRecordsOnline>()->matriz_textos_filas[0];
  session->RunUntil([&] { return !row[0]->empty(); }, 30, "the table");
  EXPECT_EQ(row[1]->text(), EscapeMarkup("<b>Ana"));
  EXPECT_EQ(row[3]->text(), "01:23.25");
}

TEST_F(CloudSave, ALapThatNeverArrivedCanBeSentAgainButOneThatWasRefusedCannot) {
  StartDevice();
  Outcome("BotonSincronizar");
  VariablesGlobales::tiempo_vuelta_rapida = 90;
  VariablesGlobales::modo_juego = TipoModoJuego::Clasificacion;
  session->Load(escenas::kResumen);
  const auto& upload = *session->world().FindComponent<GestionSubirTiempo>();
  const auto send = [&] {
    Press(*session, "BotonSubirTiempo");
    session->RunUntil([&] { return !upload.panel_informacion_servidor->active(); }, 30, "the reply");
    return upload.texto_informacion_servidor->text();
  };

  server.Kill();
  EXPECT_EQ(send(), "Failed to upload time.\nPlease check your connection.");
  ASSERT_TRUE(CanPress(*session, "BotonSubirTiempo"));
  const FalseServer refusing(server, [](const httplib::Request&) { return "error: the code is locked"; });
  EXPECT_EQ(send(), "Server did not confirm time registration.");
  EXPECT_FALSE(CanPress(*session, "BotonSubirTiempo"));
}

using SlowLapRecords = CloudSave;

TEST_F(SlowLapRecords, ALapDrivenInQualifyingIsSentFromItsSummaryAndListedForItsCircuit) {
  StartDevice();
  Outcome("BotonSincronizar");
  session->FollowRealTime(false);
  PressFor(*session, "BotonAtras", escenas::kMenuPrincipal);
  PressFor(*session, "BotonOpciones", escenas::kOpciones);
  Press(*session, "PestanaCarrera");
  Press(*session, fmt::format("Opcion{}Derecha", int(TipoOpcionMenu::correr_clasificacion)));
  PressFor(*session, "BotonAtras", escenas::kMenuPrincipal);
  PressFor(*session, "BotonContinuarCampeonatoDelMundo", escenas::kMenuCarrera);
  RunSession(*session);
  ASSERT_EQ(VariablesGlobales::modo_juego, TipoModoJuego::Clasificacion);
  const float lap = VariablesGlobales::tiempo_vuelta_rapida;
  ASSERT_LT(lap, kSinTiempo);

  session->FollowRealTime(true);
  Press(*session, "BotonSubirTiempo");
  const auto& upload = *session->world().FindComponent<GestionSubirTiempo>();
  session->RunUntil([&] { return !upload.panel_informacion_servidor->active(); }, 30, "the reply");
  EXPECT_EQ(upload.texto_informacion_servidor->text(), "Time successfully uploaded.");

  PressFor(*session, "BotonContinuarResumen", escenas::kMenuPrincipal);
  PressFor(*session, "BotonRecordsOnline", escenas::kRecordsOnline);
  Press(*session, "BotonCircuito" + std::to_string(VariablesGlobales::GetCircuitoActual()));
  if (!VariablesGlobalesOpciones::GetOpcionPenalizaciones()) Press(*session, "BotonSinPenalizaciones");
  const auto& row = session->world().FindComponent<ListadoRecordsOnline>()->matriz_textos_filas[0];
  session->RunUntil([&] { return !row[0]->empty(); }, 30, "the table");
  EXPECT_EQ(row[1]->text(), EscapeMarkup(Jugador().nombre_piloto));
  EXPECT_EQ(row[2]->text(), VariablesGlobales::GetUserId());
  EXPECT_EQ(row[3]->text(), Cronometro::FormatearTiempo(lap));
}

TEST_F(CloudSave, ASnapshotFromTheServerThatIsNotWholeIsRefused) {
  StartDevice();
  const std::string own_code = VariablesGlobales::GetCodigoGuardadoDatos();
  const auto planted = session->world().Use<Https>().Begin(
      GestionGuardadoNube::serverURL, {{"action", "upload"}, {"codigo", "half"}, {"datos", R"({"credit":1})"}});
  session->RunUntil([&] { return planted->done; }, 30, "the upload");
  Sync("half");
  EXPECT_EQ(Outcome("BotonDescargarDatos"), T::error_al_restaurar_progreso);
  EXPECT_EQ(VariablesGlobales::GetCreditos(), 50000);
  EXPECT_EQ(VariablesGlobales::GetCodigoGuardadoDatos(), own_code);
  EXPECT_EQ(VariablesGlobales::GetUserId(), "");
}

TEST(Snapshot, EveryMemberMustHaveItsTypeLengthAndRange) {
  const std::string sound = Progreso::Capturar().ComoJson();
  EXPECT_THAT(sound, StartsWith(R"({"credit":50000,"c_compr":[0,)"));
  EXPECT_TRUE(Progreso::DesdeJson(sound));
  const std::pair<std::string, std::string> faults[] = {{"50000", "-1"},
                                                        {"50000", "\"5\""},
                                                        {"50000", "5.5"},
                                                        {"50000", "4294967296"},
                                                        {"compr\":[0,", "compr\":["},
                                                        {"compr\":[0", "compr\":[2"},
                                                        {"coches\":[0", "coches\":[11"},
                                                        {"aband", "other"},
                                                        {"}", ""}};
  for (const auto& [from, to] : faults) {
    EXPECT_FALSE(Progreso::DesdeJson(std::string(sound).replace(sound.find(from), from.size(), to))) << to;
  }
  const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
  EXPECT_FALSE(Progreso::DesdeJson(R"({"credit":)" + nested + R"(,"a":1,"b":2})"));
}

TEST(Replies, OnlyAJsonObjectIsAReply) {
  for (const char* rubbish : {"", "<html>", "[]", "\"success\"", "{"}) {
    EXPECT_FALSE(ServerUploadResponse::Leer(rubbish) || ServerDownloadResponse::Leer(rubbish) ||
                 TiempoItemList::Leer(rubbish))
        << rubbish;
  }
  EXPECT_EQ(ServerUploadResponse::Leer(" \uFEFF{\"success\":false}\n")->success, "false");
  EXPECT_EQ(TiempoItemList::Leer(R"({"lista":[7,{"tiempo":"x","fecha":[]}]})")->lista->size(), 2u);
}

}  // namespace
}  // namespace pelvanto::rig
