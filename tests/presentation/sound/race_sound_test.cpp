/*
 * Drives whole races through a session and measures the sound they make, partly from the mixed
 * samples and partly from whether single sources are playing. Hear advances the session tick by
 * tick and pulls a piece of the mix after each tick, and Loudness and Crossings boil what it
 * returns down to one number. Solo mutes the other sources, so it has to run before a measurement
 * that is meant to speak for one engine.
 */
#include <numeric>

#include "driving/player/rpm.hpp"
#include "platform/audio/audio.hpp"
#include "presentation/sound/gestion_sonidos_escena.hpp"
#include "presentation/sound/gestionador_sonidos_ia.hpp"
#include "presentation/sound/sonido_motor.hpp"
#include "race/radio/gestionador_radio.hpp"
#include "race/sesion.hpp"
#include "support/circuit_fixture.hpp"

namespace pelvanto {
namespace {

using enum TipoModoJuego;

class RaceSound : public CircuitFixture {
 protected:
  // The rival engines need a level above the lowest, at which the last test finds them silent.
  RaceSound() : CircuitFixture({.graphics = 2}) {}

  /// The left channel of the mix, while so many seconds pass.
  std::vector<float> Hear(float seconds) {
    Mixer& mixer = session.world().Use<Audio>().Listen();
    // Holds a sixtieth of a second of interleaved samples, to go with one tick.
    std::vector<float> left, frame(std::size_t(kSampleRate / 60 * Mixer::kChannels));
    // Only whole frames are added, so the result can run over the time asked for by less than one
    // frame.
    while (float(left.size()) < seconds * kSampleRate) {
      session.Tick();
      mixer.Pull(frame);
      for (std::size_t i = 0; i < frame.size(); i += Mixer::kChannels) left.push_back(frame[i]);
    }
    return left;
  }

  float Loudness(float seconds) {
    Hear(0.05f);  // Whatever has just changed fades first.
    const std::vector<float> mix = Hear(seconds);
    // The root of the mean square, so a steady signal of 0.5 or of -0.5 gives 0.5, and silence
    // gives 0.
    return std::sqrt(std::inner_product(mix.begin(), mix.end(), mix.begin(), 0.0f) / float(mix.size()));
  }

  /// Zero crossings a second, which rise with the pitch.
  float Crossings(float seconds) {
    const std::vector<float> mix = Hear(seconds);
    float count = 0;
    // A zero sample counts as positive, so silence has no crossings. A plain sine crosses twice in
    // a cycle, which cancels out where two counts are divided by each other.
    for (std::size_t i = 1; i < mix.size(); ++i) count += (mix[i] < 0) != (mix[i - 1] < 0);
    return count / seconds;
  }

  // The muted sources go on playing, and game code that sets a volume later makes them heard
  // again.
  void Solo(const AudioSource& heard) {
    for (AudioSource* source : session.world().FindComponents<AudioSource>()) {
      if (source != &heard) source->volume = 0;
    }
  }

  static AudioSource& Engine(int voice) {
    return *player().FindDescendant(fmt::format("Sonido_Motor_{}", voice))->Get<AudioSource>();
  }
  static AudioSource& EngineOf(const Object& rival) { return *rival.FindChild("SonidoMotorIA")->Get<AudioSource>(); }
  bool CrowdIsHeard() {
    return std::ranges::any_of(session.world().FindAllWithTag(kTagSonidoGente),
                               [](const Object* crowd) { return crowd->Get<AudioSource>()->playing(); });
  }
  bool GridIsHeard() { return session.world().FindComponent<GestionSonidosEscena>()->audio_parrilla_salida->playing(); }
};

TEST_F(RaceSound, AFullGridGetsAwayWithoutReachingTheLimiter) {
  Enter(CarreraRapida);
  EXPECT_TRUE(GridIsHeard());
  InputFeed::SetKey(Key::kUp, true);
  const std::vector<float> mix = Hear(13);
  EXPECT_FALSE(GridIsHeard());
  EXPECT_TRUE(CrowdIsHeard());
  // The peak is taken on both sides of zero: a lowest sample of -0.97 fails just as a highest of
  // 0.97 does.
  EXPECT_LT(std::max(std::ranges::max(mix), -std::ranges::min(mix)), 0.96f);
  // A silent mix would pass the check on the peak.
  EXPECT_GT(Loudness(1), 0.03f);
}

TEST_F(RaceSound, TheEngineWaitsForLightsOutIsDuckedUnderTheRadioAndItsPitchFollowsTheRevs) {
  VariablesGlobalesOpciones::SetSonidoMotorGuardado(1);
  Enter(Clasificacion);
  EXPECT_FALSE(GridIsHeard());
  session.Run(3);
  EXPECT_FALSE(Engine(1).playing());
  rig::AwaitLightsOut(session);
  session.Run(1);
  Solo(Engine(1));
  // Both idling values are the yardstick for the ratios below, so they are taken before the radio
  // speaks and before the throttle opens.
  const float idling_loudness = Loudness(0.5f);
  const float idling = Crossings(0.5f);

  const auto radio_speaks = [] { return Referencias::script_gestionador_radio->radioAudioSource->playing(); };
  AvisarPorRadio("limites_pista");
  session.RunUntil(radio_speaks, 5, "the radio");
  session.Run(0.4f);
  EXPECT_NEAR(Loudness(0.1f) / idling_loudness, 0.2f, 0.05f);
  session.RunUntil([&] { return !radio_speaks(); }, 10, "silence");
  session.Run(1);
  EXPECT_NEAR(Loudness(0.5f) / idling_loudness, 1, 0.05f);

  // The wave repeats as often as the engine fires, and so more often the higher the revs.
  const SonidoMotor& engine = *Engine(1).Get<SonidoMotor>();
  const auto pitch = [&] { return engine.min_pitch + Referencias::player->Get<RPM>()->rpm / engine.divisor_pitch; };
  const float idling_pitch = pitch();
  InputFeed::SetKey(Key::kUp, true);
  Hear(3);
  const float racing_pitch = pitch();
  EXPECT_GT(racing_pitch, 2 * idling_pitch);
  // The tolerance is 15 percent of the expected ratio: if the pitch triples, the crossings may
  // grow by 2.55 to 3.45 times.
  EXPECT_NEAR(Crossings(0.25f) / idling, racing_pitch / idling_pitch, 0.15f * racing_pitch / idling_pitch);
}

TEST_F(RaceSound, AnotherVoiceSilencesTheOldAtOnceAndStartsHalfASecondLater) {
  Start(Entrenamiento);
  session.Run(1);
  EXPECT_TRUE(Engine(0).playing());
  session.world().FindComponent<GestionSonidosEscena>()->SetSonidoMotor(2);
  // The two runs add up to 0.6 seconds and so put the half second between them: silence at 0.4,
  // the new voice at 0.6.
  session.Run(0.4f);
  EXPECT_FALSE(Engine(0).playing() || Engine(1).playing() || Engine(2).playing());
  session.Run(0.2f);
  EXPECT_TRUE(Engine(2).playing());
}

TEST_F(RaceSound, ARivalFadesWithDistanceAndStopsOutOfEarshot) {
  Enter(CarreraRapida);
  player().FindChild("SonidosPlayer")->SetActive(false);  // The radio would turn its engine up again.
  Solo(EngineOf(rival(7)));
  Place(player(), 200, 0, 0);
  float nearer = kInfinity;
  for (const float gap : {6, 11, 17, 25}) {
    Place(rival(7), 200 + gap, 0, 0);
    const float loudness = Loudness(0.3f);
    // Infinity lets the first gap pass. After that each loudness must be under 70 percent of the
    // one before, so 0.10 at 6 asks for less than 0.07 at 11. As the comparison is strict, the
    // engine must still be heard at 17 for the step to 25 to pass.
    EXPECT_LT(loudness, 0.7f * nearer) << gap;
    EXPECT_EQ(EngineOf(rival(7)).playing(), gap < 20) << gap;
    nearer = loudness;
  }
  EXPECT_FLOAT_EQ(session.world().FindComponent<GestionadorSonidosIA>()->DistanciaAudible(45), 27.5f);
}

TEST_F(RaceSound, TheLowestGraphicsLevelHasNoRivalEngines) {
  // Stored before the race is entered, so that it takes the place of the fixture's level while the
  // race is set up.
  VariablesGlobalesOpciones::SetGraficosSeleccionadoGuardado(0);
  Enter(CarreraRapida);
  session.Run(0.5f);
  for (int i = 1; i < kNumeroPilotos; ++i) EXPECT_FALSE(EngineOf(rival(i)).playing());
}

}  // namespace

}  // namespace pelvanto
