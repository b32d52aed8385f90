/*
 * Sends 8,000 random events to the game, once from a first start and once with touch, riches and
 * an online game, and puts both reports through one check.
 */
#include "rig/lib/monkey.hpp"

#include <gmock/gmock.h>

#include "menus/shell/escenas.hpp"

namespace pelvanto {
namespace {

void ExpectUnharmed(const rig::Report& report) {
  EXPECT_EQ(report["log_errors"].dump(), "[]");
  const std::vector<std::string> scenes = report["scenes"];
  EXPECT_THAT(scenes, testing::Contains(testing::StartsWith("CIRCUITO")));
  // An empty error log proves little unless the input got this far.
  EXPECT_THAT(scenes, testing::IsSupersetOf({escenas::kOpciones, escenas::kResumen, escenas::kTorneo}));
}

TEST(SlowMonkeyTest, AFirstStartSurvivesRandomInput) { ExpectUnharmed(rig::Monkey({.laps = 1}, {.events = 8000})); }

TEST(SlowMonkeyTest, AWealthyCareerOnAPhoneSurvivesRandomInput) {
  ExpectUnharmed(rig::Monkey({.seed = 2, .laps = 1, .touch = true}, {.events = 8000, .rich = true, .online = true}));
}

}  // namespace
}  // namespace pelvanto
