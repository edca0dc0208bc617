/*
 * Drives nested coroutines from the innermost outwards; an awaiting routine resumes only when its
 * inner one has ended.
 */
#include "engine/core/routine.h"

namespace engine {

bool Routine::advance(Handle handle, Wait& wait) {
  promise_type& promise = handle.promise();
  do {
    // A newly awaited routine starts here on the next round, within the same call.
    if (promise.inner && advance(promise.inner, wait)) return true;
    promise.inner = {};
    handle.resume();
    if (promise.failure) std::rethrow_exception(promise.failure);
    if (handle.done()) return false;
  } while (promise.inner);
  wait = promise.wait;
  return true;
}

}  // namespace engine
