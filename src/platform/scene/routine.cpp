/*
 * Steps a chain of nested routines from its outermost frame: Resume asks the inner one first, and
 * a frame runs on once that has finished or its own wait is over. A throw is kept in the promise,
 * and await_resume rethrows it in the awaiting routine or to Advance's caller.
 */
#include "platform/scene/routine.hpp"

#include "platform/core/time.hpp"

namespace pelvanto {
namespace {

// Frame times are single precision, so a whole number of them can fall just short of a round wait.
constexpr double kTolerance = 1e-5;

bool IsOver(const Routine::Wait& wait) {
  return Time::frame() > wait.after_frame && Time::now() + kTolerance >= wait.game_time &&
         Time::real_now() + kTolerance >= wait.real_time && (!wait.condition || wait.condition());
}

}  // namespace

Routine::~Routine() {
  if (frame_) frame_.destroy();
}

bool Routine::Resume() {
  promise_type& promise = frame_.promise();
  if (promise.inner ? promise.inner->Resume() : !IsOver(promise.wait)) return true;
  promise.inner = nullptr;
  frame_.resume();
  return !frame_.done();
}

bool Routine::Advance() {
  const bool goes_on = Resume();
  await_resume();
  return goes_on;
}

void Routine::await_resume() const {
  if (frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
}

void Waiting::await_suspend(Routine::Frame frame) {
  // IsOver asks for a later frame than this one, so a wait begun in frame 7 ends in frame 8 at the
  // earliest.
  wait_.after_frame = Time::frame();
  frame.promise().wait = std::move(wait_);
}

Seconds::Seconds(float seconds) { wait_.game_time = Time::now() + seconds; }

RealSeconds::RealSeconds(float seconds) { wait_.real_time = Time::real_now() + seconds; }

}  // namespace pelvanto
