/*
 * Runs routines and notes when each is next due, on the game or the real clock. Ended entries are
 * only marked and stay until sweep(), so routines can start or end others while resumeDue() walks
 * the list.
 */
#include "engine/core/scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::start(const Component& owner, Routine routine) {
  entries_.push_back({&owner, std::move(routine)});
  resume(entries_.back());
}

void Scheduler::resumeDue() {
  for (Entry& entry : entries_) {
    if (!entry.ended && entry.due <= (entry.realTime ? clock_.real : clock_.game)) resume(entry);
  }
}

void Scheduler::resume(Entry& entry) {
  try {
    Wait wait;
    // Only ever sets the mark, since the routine may have ended its own owner's entries while it
    // ran.
    if (!entry.routine.advance(wait)) entry.ended = true;
    entry.realTime = wait.realTime;
    entry.due = (wait.realTime ? clock_.real : clock_.game) + wait.steps;
  } catch (const std::exception& failure) {
    entry.ended = true;
    log_.error(failure.what());
  }
}

void Scheduler::endAllOf(const Component& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner == &owner) entry.ended = true;
  }
}

void Scheduler::sweep() {
  entries_.remove_if([](const Entry& entry) { return entry.ended; });
}

bool Scheduler::idle() const {
  return std::ranges::all_of(entries_, [](const Entry& e) { return e.ended || e.realTime; });
}

}  // namespace engine
