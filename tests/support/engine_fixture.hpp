#pragma once

#include <gmock/gmock.h>

#include "platform/engine/engine.hpp"
#include "rig/lib/log_capture.hpp"
#include "rig/lib/temporary_folder.hpp"

namespace pelvanto {

/// An empty world on a fresh data folder. The test fails if it leaves an error in `log.errors`.
class EngineFixture : public testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  explicit EngineFixture(EngineOptions::Display display = EngineOptions::Display::kNone, IVec2 size = {1280, 720})
      : engine({.display = display, .size = size, .data_folder = folder.path()}) {}

  void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

  void Tick() { engine.Tick(kFrame); }
  void RunFor(float seconds) {
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Tick();
  }

  LogCapture log;
  TemporaryFolder folder;
  Engine engine;
  World& world = engine.world();
};

}  // namespace pelvanto
