/*
 * Drives rewarded adverts and the consent form through the game's own buttons and checks what the
 * player gains or sees. The advert tests finish a race, open its summary and compare the balance
 * before and after a spot. PatchyService stands in for the advert service to time the retries, and
 * Offline for a consent service that cannot be reached.
 */
#include <thread>

#include "ads/ad_manager.hpp"
#include "ads/ad_video.hpp"
#include "ads/gestion_gdpr.hpp"
#include "localisation/formato_numeros.hpp"
#include "menus/menu_fixture.hpp"
#include "menus/results/logica_escena_resumen_carrera.hpp"
#include "platform/core/time.hpp"
#include "scenes/ads/adverts.hpp"

namespace pelvanto {
namespace {

using namespace escenas;
using testing::ElementsAre;

constexpr float kLongerThanTheSpot = 10;

class AdvertsTest : public MenuFixture {
 protected:
  /// Returns the balance with the race's prize in it.
  int FinishRace() {
    // Each driver finishes in the place of his own index, so the result, and with it the prize,
    // does not vary between runs.
    VariablesGlobales::modo_juego = TipoModoJuego::CarreraRapida;
    for (Piloto& driver : VariablesGlobales::array_pilotos) driver.posicion_carrera = driver.indice_piloto;
    session->Load(kResumen);
    return VariablesGlobales::GetCreditos();
  }

  /// Puts another service in the game's, and uses up the advert that was loaded.
  void UseService(std::shared_ptr<AdService> service) {
    // The service is replaced before the old advert is shown, so that the load which follows it
    // goes to the new service.
    AdManager::Instance->servicio = std::move(service);
    AdVideo::Instance->ShowAd();
    session->PressKey(Key::kEscape);
  }
};

TEST_F(AdvertsTest, AWatchedAdvertPaysOnceAndOneClosedEarlyPaysNothing) {
  // This balance already holds the prize, so a difference from it can only come from the advert.
  const int before = FinishRace();
  Press("BotonVerVideo");
  session->Run(5);
  EXPECT_FALSE(CanPress("BotonContinuarResumen"));
  Press("BotonCerrarAnuncio");
  session->Run(kLongerThanTheSpot);
  EXPECT_EQ(VariablesGlobales::GetCreditos(), before);

  Press("BotonVerVideo");
  session->Run(kLongerThanTheSpot);
  Press("BotonObtenerRecompensa");
  session->Run(kLongerThanTheSpot);
  EXPECT_FALSE(CanPress("BotonVerVideo"));
  const std::string bonus = Find<LogicaEscenaResumenCarrera>().guitext_recompensa_conseguida->text();
  // The text is copied before the restart and the balance read after it, so the reward must also
  // have been saved.
  Restart();
  EXPECT_EQ("+" + ConMiles(VariablesGlobales::GetCreditos() - before), bonus);
}

TEST_F(AdvertsTest, LeavingTheSummaryDuringTheSpotOrItsHandOverLosesOnlyTheReward) {
  // The first time falls within the spot, the second in the hand-over after it.
  for (const float seconds : {3.0f, 6.25f}) {
    const int before = FinishRace();
    Press("BotonVerVideo");
    session->Run(seconds);
    session->Load(kMenuPrincipal);
    session->Run(kLongerThanTheSpot);
    EXPECT_EQ(VariablesGlobales::GetCreditos(), before);
    EXPECT_TRUE(AdVideo::Instance->HayVideoDisponible());
  }
}

TEST_F(AdvertsTest, ASecondCopyGivesWayToTheFirst) {
  const AdVideo* first = AdVideo::Instance;
  session->world().Build([&] { AddAdvertising(session->world()); });
  session->Tick();
  EXPECT_THAT(session->world().FindComponents<AdVideo>(true), ElementsAre(first));
  EXPECT_EQ(session->world().FindComponents<AdManager>(true).size(), 1u);
}

/// Fails so many loads, and notes the whole seconds between one load and the next.
struct PatchyService : AdService {
  // Loads still to fail. It drops with each load, so 6 makes six loads fail and the seventh
  // succeed.
  int failures = 0;
  std::vector<long> pauses;
  std::optional<double> last;

  void Start(std::function<void()> on_started) override { on_started(); }
  void LoadRewarded(std::string_view placement, LoadListener on_loaded) override {
    // The first load has none before it, so seven loads note six pauses. Rounding hides the tenths
    // of a second that the ticks add.
    if (last) pauses.push_back(std::lround(Time::real_now() - *last));
    last = Time::real_now();
    MakeHouseAdService([](auto ended) { ended(false); })->LoadRewarded(failures-- > 0 ? "" : placement, on_loaded);
  }
};

TEST_F(AdvertsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
  const auto service = std::make_shared<PatchyService>();
  service->failures = 6;
  UseService(service);
  const auto await_advert = [&] {
    // The limit is 3000 steps of 0.1 s, or 300 s, so a retry that never comes ends the wait. The
    // six pauses of the first round need 195 s.
    for (int step = 0; step < 3000 && !AdVideo::Instance->HayVideoDisponible(); ++step) session->engine().Tick(0.1f);
  };
  await_advert();
  service->failures = 1;
  AdVideo::Instance->ShowAd();
  await_advert();
  // The first six pauses follow the six failures, doubling from 5 s up to a ceiling of 60 s. The 0
  // is the load made as soon as the advert is shown; that one fails, and the success after it
  // shows that the pause has gone back to 5 s.
  EXPECT_THAT(service->pauses, ElementsAre(5, 10, 20, 40, 60, 60, 0, 5));
}

TEST(HouseAds, RaiseTheirEventsOnAnotherThread) {
  // Starts as this thread's id, so the test also fails if the callback is never called.
  std::thread::id heard_on = std::this_thread::get_id();
  MakeHouseAdService({})->Start([&] { heard_on = std::this_thread::get_id(); });
  EXPECT_NE(heard_on, std::this_thread::get_id());
}

TEST(Consent, IsAskedOnceWhateverTheAnswer) {
  for (const char* answer : {"BotonConsentir", "BotonNoConsentir"}) {
    // One folder serves both starts, so the second finds the answer saved by the first; the other
    // answer gets a folder of its own.
    const TemporaryFolder folder;
    for (const bool first_start : {true, false}) {
      rig::Session session({.ask_consent = true, .data_dir = folder.path()});
      session.AwaitScene(kMenuPrincipal);
      ASSERT_EQ(rig::CanPress(session, answer), first_start);
      if (first_start) rig::Press(session, answer);
      rig::ReachMainMenu(session);
      EXPECT_TRUE(rig::CanPress(session, "BotonOpciones"));
    }
  }
}

TEST(Consent, AFailedUpdateIsLoggedAndShowsNoForm) {
  struct Offline : ConsentService {
    void UpdateInformation(const ConsentRequest&, Done done) override { done("offline"); }
    void ShowFormIfRequired(Done) override { ADD_FAILURE(); }
  };
  rig::Session session;
  session.world().Build(
      [&] { session.world().AddObject("Consent").Add<GestionGDPR>().servicio = std::make_shared<Offline>(); });
  session.Tick();
  EXPECT_THAT(session.log_errors(), ElementsAre("offline"));
}

}  // namespace
}  // namespace pelvanto
