/*
 * Settles requests at once but delivers events a frame later, through a coroutine run on an object
 * that survives scene loads. Link adds the brand to a request and ties its events to the life of a
 * client.
 */
#include "ads/networks/simulated_network.h"

namespace TavrinoxStudio {
namespace {

// Taken by value, so that the coroutine owns the event across the wait.
engine::Routine deliver(std::function<void()> event) {
  co_await engine::nextFrame();
  event();
}

}  // namespace

SimulatedNetwork::SimulatedNetwork(engine::World& world) {
  engine::Object& object = world.create("SimulatedNetwork");
  object.keepAcrossLoads();
  courier_ = object.add<engine::Component>();
}

Outcome SimulatedNetwork::ask(const Request& request) const {
  const Outcome outcome = decide ? decide(request) : Outcome::Succeed;
  if (outcome != Outcome::Throw) return outcome;
  throw std::runtime_error(std::string(request.network) + " broke down");
}

void SimulatedNetwork::later(std::function<void()> event) const {
  courier_->run(deliver(std::move(event)));
}

void Link::later(std::function<void()> event) const {
  // Captures the client and not the Link, which may be gone when the event is due.
  network().later([client = client, event = std::move(event)] {
    if (!client.expired()) event();
  });
}

void Link::start(const Id& app, bool testMode, std::function<void(bool)> done) const {
  // Asked before done is looked at, so decide sees the start even when nobody waits for an answer.
  const Outcome outcome = network().ask({brand.name, Call::Start, app, testMode});
  if (outcome == Outcome::Skip || !done) return;
  later([done = std::move(done), outcome] { done(outcome == Outcome::Succeed); });
}

}  // namespace TavrinoxStudio
