/*
 * Plays made-up tones through the engine's mixer and judges the result by its samples. Listen
 * drives the mixer by hand: for each frame it asks the Audio service for the mixer, ticks the
 * world and pulls that frame's samples, so no sound device is needed. The last left sample is kept
 * in the fixture from one Listen to the next, which lets a click between two calls be caught as
 * well.
 */
#include "platform/audio/audio.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "platform/engine/sound_device.hpp"
#include "support/engine_fixture.hpp"

namespace pelvanto {
namespace {

// The wave repeats every 480 samples and peaks at 0.5. A clip of 0.1 s holds ten whole periods at
// 48000 samples a second, so a loop of it has no seam that could pass for a click.
AudioClipPtr Tone(float seconds) {
  return AudioClip::Synthesised("tone", seconds, [](std::vector<float>& samples) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * kPi * float(i % 480) / 480);
  });
}

class AudioTest : public EngineFixture {
 protected:
  // The peak is kept for left and right apart; crossings and jumps are taken from the left channel
  // alone.
  struct Heard {
    Vec2 peak{};
    int rising_crossings = 0;
    float largest_jump = 0;
  };

  AudioSource& AddLoop(const Vec3& position = {}) {
    auto& source = world.AddObject("source").SetPosition(position).Add<AudioSource>(Tone(0.1f));
    source.loop = source.play_on_enable = true;
    return source;
  }

  Heard Listen(float seconds) {
    Heard heard;
    std::vector<float> buffer(std::size_t(kFrame * kSampleRate) * Mixer::kChannels);
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
      Mixer& mixer = world.Use<Audio>().Listen();
      Tick();
      mixer.Pull(buffer);
      for (std::size_t i = 0; i < buffer.size(); i += 2) {
        heard.peak = glm::max(heard.peak, glm::abs(Vec2(buffer[i], buffer[i + 1])));
        // This has to come before the next line, which overwrites last_ with the current sample.
        heard.rising_crossings += last_ <= 0 && buffer[i] > 0;
        heard.largest_jump = std::max(heard.largest_jump, std::abs(buffer[i] - std::exchange(last_, buffer[i])));
      }
    }
    return heard;
  }

 private:
  float last_ = 0;
};

// At pitch 2 the clip of one second lasts 0.5 s: still playing at 0.48 s, over at 0.52 s. Its
// maker fails the test if it is ever called.
TEST_F(AudioTest, AClipTakesItsLengthWithNobodyListeningAndIsNeverMade) {
  auto& source =
      world.AddObject("source").Add<AudioSource>(AudioClip::Synthesised("unheard", 1, [](auto&) { FAIL(); }));
  source.pitch = 2;
  source.Play();
  RunFor(0.48f);
  EXPECT_TRUE(source.playing());
  RunFor(0.04f);
  EXPECT_FALSE(source.playing());
}

/// What the process writes to standard error while `run` runs.
template <class Run>
std::string StandardErrorOf(Run run) {
  std::fflush(stderr);
  const int kept = dup(STDERR_FILENO);
  FILE* const caught = std::tmpfile();
  // The swap is made on the descriptor, so that text written by C libraries is caught too. Both
  // descriptors then share one file offset, from which ftell below learns the length.
  dup2(fileno(caught), STDERR_FILENO);
  run();
  std::fflush(stderr);
  dup2(kept, STDERR_FILENO);
  close(kept);
  std::string text(std::size_t(std::ftell(caught)), '\0');
  std::rewind(caught);
  text.resize(std::fread(text.data(), 1, text.size(), caught));
  std::fclose(caught);
  return text;
}

TEST_F(AudioTest, WithoutASoundDeviceItSaysSoAloneAndPlaysOnInSilence) {
  // No driver at all, and ALSA without a card, which it would complain of in lines of its own.
  setenv("AUDIODEV", "hw:31", 1);
  std::vector<std::string> warnings;
  Log::SetListener([&](Log::Level level, std::string_view line) {
    if (level == Log::Level::kWarning) warnings.emplace_back(line);
  });
  for (const char* driver : {"absent", "alsa"}) {
    warnings.clear();
    setenv("SDL_AUDIODRIVER", driver, 1);
    const std::string printed = StandardErrorOf([&] {
      const SoundDevice sound(world.Use<Audio>());
      EXPECT_FALSE(world.Use<Audio>().listening());
      AudioSource& source = world.AddObject("source").Add<AudioSource>(Tone(0.5f));
      source.Play();
      RunFor(0.4f);
      EXPECT_TRUE(source.playing());
      RunFor(0.2f);
      EXPECT_FALSE(source.playing());
    });
    EXPECT_THAT(warnings, testing::ElementsAre(testing::HasSubstr("playing in silence"))) << driver;
    EXPECT_EQ(printed, "") << driver;
  }
}

TEST_F(AudioTest, PitchVolumeAndStopAreHeardWithoutAClick) {
  AudioSource& source = AddLoop();
  EXPECT_NEAR(Listen(1).rising_crossings, 100, 1);
  source.pitch = 1.5f;
  source.volume = 0.5f;
  // At pitch 1.5 the tone itself steps by at most about 0.01 a sample, while halving the volume at
  // once could jump by 0.25.
  EXPECT_LT(Listen(0.1f).largest_jump, 0.02f);
  const Heard changed = Listen(1);
  EXPECT_NEAR(changed.rising_crossings, 150, 1);
  EXPECT_NEAR(changed.peak.x, 0.25f, 0.01f);

  source.object().Destroy();
  EXPECT_LT(Listen(0.1f).largest_jump, 0.02f);
  EXPECT_EQ(Listen(0.1f).peak, Vec2(0));
}

TEST_F(AudioTest, APlacedSourceIsPannedAndFadesToNothing) {
  world.AddObject("ears").Add<AudioListener>();
  AudioSource& source = AddLoop({10, 0, 0});
  source.spatial_blend = 1;
  const Vec2 near = Listen(0.1f).peak;
  EXPECT_GT(near.y, 2 * near.x);
  source.object().SetPosition({source.max_distance, 0, 0});
  Listen(0.1f);
  EXPECT_EQ(Listen(0.1f).peak, Vec2(0));
}

TEST_F(AudioTest, ManyLoudFilteredVoicesDoNotClipAndTheListenerSilencesAll) {
  for (int i = 0; i < 22; ++i) {
    AddLoop().SetFilter([](std::span<float> samples, int) {
      for (float& sample : samples) sample *= 3;
    });
  }
  // Unlimited, the 22 voices would reach 22 x 0.5 x 3 = 33.
  EXPECT_THAT(Listen(0.5f).peak.x, testing::AllOf(testing::Gt(0.9f), testing::Le(1)));
  AudioListener::volume = 0;
  Listen(0.1f);
  EXPECT_EQ(Listen(0.1f).peak, Vec2(0));
}

}  // namespace
}  // namespace pelvanto
