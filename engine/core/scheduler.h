#pragma once

#include <list>

#include "engine/core/platform.h"
#include "engine/core/routine.h"

namespace engine {

class Component;

// Counts steps. Game time stands still while the game is paused.
struct Clock {
  long game = 0;
  long real = 0;
};

// Resumes routines when their waits are over, in the order in which they were started.
class Scheduler {
 public:
  Scheduler(const Clock& clock, Log& log) : clock_(clock), log_(log) {}

  void start(const Component& owner, Routine routine);
  void resumeDue();
  // One that is running just now goes on to its next wait.
  void endAllOf(const Component& owner);
  void sweep();

  // No routine is waiting on game time.
  bool idle() const;

 private:
  struct Entry {
    const Component* owner;
    Routine routine;
    long due = 0;
    bool realTime = false;
    bool ended = false;
  };

  void resume(Entry& entry);

  const Clock& clock_;
  Log& log_;
  std::list<Entry> entries_;
};

}  // namespace engine
