#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace pelvanto {

/// Names a started routine; 0 names none.
using RoutineId = std::uint64_t;

/// A step-wise routine: a coroutine that a component starts and the world resumes after the frame hooks.
///
///     Routine Door::Close() {
///       co_await Seconds(2);
///       co_await Until([this] { return IsClear(); });
///       co_await Swing();  // Another routine.
///     }
///
/// Take parameters by value, and write a routine as a function, never as a lambda that captures.
class [[nodiscard]] Routine {
 public:
  /// What a suspended routine waits for. It always waits at least until the next frame.
  struct Wait {
    double game_time = 0;
    double real_time = 0;
    long after_frame = -1;
    std::function<bool()> condition;
  };

  struct promise_type {
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Wait wait;
    Routine* inner = nullptr;
    std::exception_ptr failure;
  };
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  ~Routine();

  /// Runs on if its wait is over. Returns false once it has finished; throws what it threw.
  bool Advance();

  // Awaiting a routine runs it to its end, and throws what it threw.
  bool await_ready() { return !Resume(); }
  void await_suspend(Frame outer) { outer.promise().inner = this; }
  void await_resume() const;

 private:
  explicit Routine(Frame frame) : frame_(frame) {}
  bool Resume();

  Frame frame_;
};

/// The base of everything a routine can wait for.
class Waiting {
 public:
  bool await_ready() const { return false; }
  void await_suspend(Routine::Frame frame);
  void await_resume() const {}

 protected:
  Routine::Wait wait_;
};

/// Game time: stands still while the game is paused.
struct Seconds : Waiting {
  explicit Seconds(float seconds);
};

struct RealSeconds : Waiting {
  explicit RealSeconds(float seconds);
};

struct NextFrame : Waiting {
  NextFrame() {}  // Not an aggregate: GCC 12 destroys an awaited aggregate twice.
};

/// Asked once a frame. Capture only `this`, references and numbers.
struct Until : Waiting {
  explicit Until(std::function<bool()> condition) { wait_.condition = std::move(condition); }
  bool await_ready() const { return wait_.condition(); }
};

}  // namespace pelvanto
