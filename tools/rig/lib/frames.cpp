/*
 * Times each frame of an autopiloted race and condenses the figures into one report. Frames loads
 * the circuit, waits for the start, then has DrawFrame drive and draw one frame per slot of a list
 * sized beforehand. DrawFrame reads running counters before and after its work and keeps the
 * differences, and passes the time of the last picture on from call to call through last_shown.
 * Percentile then takes the medians and extremes from the full list.
 */
#include "rig/lib/frames.hpp"

#include <sys/resource.h>

#include <chrono>
#include <ctime>
#include <utility>

#include "platform/render/renderer.hpp"
#include "rig/lib/allocations.hpp"
#include "rig/lib/autopilot.hpp"
#include "rig/lib/circuit_session.hpp"

namespace pelvanto::rig {
namespace {

struct Frame {
  double wall_ms, cpu_ms, game_cpu_ms, driver_cpu_ms, draw_calls, triangles, allocations;
};

// The chosen clock decides what is measured: CPU time of the process or of the calling thread, or
// elapsed time. Only differences between two readings of one clock are used here.
double Milliseconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) * 1e-6;
}

// A frame as the game runs one: ticked and begun while the last is filled, which is then shown. Its wall time is from
// the last picture shown to this one; the rest is what this thread and the others did meanwhile.
Frame DrawFrame(Session& session, Autopilot& autopilot, std::chrono::steady_clock::time_point& last_shown) {
  Engine& engine = session.engine();
  const double process = Milliseconds(CLOCK_PROCESS_CPUTIME_ID), thread = Milliseconds(CLOCK_THREAD_CPUTIME_ID);
  const long allocations = CountAllocations();
  autopilot.Drive();
  engine.Draw();
  // Read straight after the drawing, so that gathering the figures below is not charged to the
  // game.
  const double on_this_thread = Milliseconds(CLOCK_THREAD_CPUTIME_ID) - thread;

  const DrawStatistics& drawn = engine.renderer()->statistics();
  // The exchange hands back the previous picture's time and stores this one's, so that successive
  // wall times join without gap or overlap.
  const std::chrono::duration<double, std::milli> wall =
      engine.last_shown() - std::exchange(last_shown, engine.last_shown());
  return {.wall_ms = wall.count(),
          .cpu_ms = Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - process,
          .game_cpu_ms = on_this_thread - drawn.driver_seconds * 1e3,
          .driver_cpu_ms = drawn.driver_seconds * 1e3,
          .draw_calls = double(drawn.draw_calls),
          .triangles = double(drawn.triangles),
          .allocations = double(CountAllocations() - allocations)};
}

// Reorders the frames by the chosen figure, so their order in time is lost after the first call.
// The list must not be empty. The index rounds down: of 600 frames, percent 99 takes index 599 *
// 99 / 100 = 593, and percent 100 the last, which is the largest.
double Percentile(std::vector<Frame>& frames, double Frame::*figure, std::size_t percent) {
  std::ranges::sort(frames, {}, figure);
  return frames[(frames.size() - 1) * percent / 100].*figure;
}

long PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024;
}

}  // namespace

Report Frames(const Options& options, const FramesOptions& frames) {
  Session session(options, Session::Picture::kOffscreen);
  const CircuitLayout layout = ChosenCircuit(options);
  const double before_load = Milliseconds(CLOCK_MONOTONIC);
  EnterCircuit(session, layout);
  session.engine().Draw();
  const double load_ms = Milliseconds(CLOCK_MONOTONIC) - before_load;
  const DrawStatistics& drawn = session.engine().renderer()->statistics();
  // Copied now, because drawn is a reference that is read again after the race for the difference.
  const int shaders_at_load = drawn.shaders_built;
  AwaitLightsOut(session);

  Autopilot autopilot(session, layout);
  // At least one frame, however short the time asked for, since Percentile needs one.
  std::vector<Frame> taken(std::max(std::lround(frames.seconds / Session::kFrame), 1L));
  // The first frame is timed from here, since the picture before it waited through the start.
  auto last_shown = std::chrono::steady_clock::now();
  for (Frame& frame : taken) frame = DrawFrame(session, autopilot, last_shown);

  const auto median = [&](double Frame::*figure) { return Percentile(taken, figure, 50); };
  Report report{{"fps", 1e3 / median(&Frame::wall_ms)},
                {"game_cpu_ms_p99", Percentile(taken, &Frame::game_cpu_ms, 99)},
                {"draw_calls", int(median(&Frame::draw_calls))},
                {"triangles", int(median(&Frame::triangles))},
                {"allocations_per_frame", int(median(&Frame::allocations))},
                {"peak_rss_mb", PeakMegabytes()},
                {"game_cpu_ms", median(&Frame::game_cpu_ms)},
                {"driver_cpu_ms", median(&Frame::driver_cpu_ms)},
                {"driver_cpu_ms_max", Percentile(taken, &Frame::driver_cpu_ms, 100)},
                {"all_threads_cpu_ms", median(&Frame::cpu_ms)},
                {"load_s", load_ms / 1e3},
                {"shaders_built_in_race", drawn.shaders_built - shaders_at_load},
                {"log_errors", session.log_errors()}};
  // Saved once the report is filled, so that the memory peak above does not include this work.
  if (!frames.out.empty()) session.SavePicture(frames.out);
  return report;
}

}  // namespace pelvanto::rig
