/*
 * Starts a session with default options, checks its first scene and empty error log, then expects
 * an unknown scene to throw, loaded or awaited.
 */
#include "rig/lib/session.hpp"

#include <gmock/gmock.h>

#include "scenes/catalog.hpp"

namespace pelvanto::rig {
namespace {

TEST(Session, StartsTheGameAndGivesUpOnWhatNeverComes) {
  Session session;
  EXPECT_EQ(session.world().scene_name(), kFirstScene);
  EXPECT_THAT(session.log_errors(), testing::IsEmpty());

  EXPECT_THROW(session.Load("NOWHERE"), std::runtime_error);
  EXPECT_THROW(session.AwaitScene("NOWHERE", 1), std::runtime_error);
}

}  // namespace
}  // namespace pelvanto::rig
