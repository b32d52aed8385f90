#include <gmock/gmock.h>

#include "rig/lib/season.hpp"
#include "rig/lib/tour.hpp"

namespace pelvanto {
namespace {

class SlowTourTest : public testing::TestWithParam<int> {};

// The canvas is never smaller than at 16:9, so the default size is the tightest.
TEST_P(SlowTourTest, NoScreenHasAFaultyLabelOrIsADeadEnd) {
  const rig::Report report = rig::Tour({.laps = 1, .language = GetParam()}, "");
  for (const char* faults : {"clipped_labels", "empty_labels", "log_errors"})
    EXPECT_EQ(report[faults].dump(), "[]") << faults;
}

INSTANTIATE_TEST_SUITE_P(Languages, SlowTourTest, testing::Range(0, 7));

TEST(SlowSeasonTest, TheCareerAgreesWithTheResultsOfEveryRace) {
  const rig::Report report = rig::Season({.laps = 1});
  EXPECT_EQ(report["races"], 25);
  EXPECT_EQ(report["log_errors"].dump(), "[]");
}

}  // namespace
}  // namespace pelvanto
