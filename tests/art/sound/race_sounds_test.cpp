/*
 * Holds the looping engine, crowd and contact sounds to one standard, working on their raw
 * samples: a loud enough, unclipped peak and a loop join that does not stand out.
 */
#include <gmock/gmock.h>

#include "art/sound/engine_sounds.hpp"
#include "art/sound/track_sounds.hpp"

namespace pelvanto {
namespace {

TEST(RaceSounds, LoopsAreAudibleUnclippedAndCloseWithoutAClick) {
  for (const AudioClipPtr& clip : {EngineSound(0), EngineSound(1), EngineSound(2), RivalEngineSound(), GridSound(),
                                   CrowdSound(), SkidSound(), KerbSound()}) {
    SCOPED_TRACE(clip->name());
    const std::vector<float>& samples = clip->samples();
    // Indices wrap round, so the two kinks measured at the seam take in the first samples as well
    // as the last.
    const auto at = [&](std::size_t i) { return samples[i % samples.size()]; };
    const auto kink = [&](std::size_t i) { return std::abs(at(i) - 2 * at(i + 1) + at(i + 2)); };

    // A click is a sharper kink than the sound has of itself.
    const std::size_t seam = samples.size() - 2;
    const float at_the_seam = std::max(kink(seam), kink(seam + 1));
    std::size_t sharper = 0;
    for (std::size_t i = 0; i < seam; ++i) sharper += kink(i) > at_the_seam;
    // The join passes if more than one kink in 500 is sharper.
    EXPECT_GT(sharper, samples.size() / 500);

    const float peak = std::max(std::ranges::max(samples), -std::ranges::min(samples));
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.3f), testing::Le(1)));
  }
}

}  // namespace

}  // namespace pelvanto
