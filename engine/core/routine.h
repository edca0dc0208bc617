#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/core/math.h"

namespace engine {

struct Wait {
  int steps = 0;
  bool realTime = false;  // goes on while the game is paused
};

// A wait of zero is no wait, so that a table can leave one out.
inline Wait seconds(float time) { return {stepsIn(time), false}; }
inline Wait realSeconds(float time) { return {stepsIn(time), true}; }
inline Wait nextFrame() { return {1, true}; }

// A sequence of actions and waits. It does nothing until a component runs it or another routine
// awaits it. Take arguments by value, and keep whatever is built inside a `co_await` expression
// trivially destructible: g++ 12 destroys such aggregates twice.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Wait wait;
    Handle inner;  // the routine that this one is awaiting
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    struct Pause {
      bool none;
      bool await_ready() const { return none; }
      void await_suspend(Handle) const {}
      void await_resume() const {}
    };
    Pause await_transform(Wait next) {
      wait = next;
      return {next.steps <= 0};
    }
    // The awaited routine is a temporary of the `co_await` expression, which outlives the pause.
    Pause await_transform(Routine&& routine) {
      inner = routine.handle_;
      return {false};
    }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  // Runs up to the next wait and says true, or to the end and says false. Throws what it throws.
  bool advance(Wait& wait) { return advance(handle_, wait); }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  static bool advance(Handle handle, Wait& wait);

  Handle handle_;
};

}  // namespace engine
