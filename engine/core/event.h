#pragma once

#include <functional>
#include <map>

namespace engine {

// A list of callbacks.
template <class... Arguments>
class Event {
 public:
  using Subscription = int;

  Subscription add(std::function<void(Arguments...)> callback) {
    callbacks_[++last_] = std::move(callback);
    return last_;
  }
  void remove(Subscription subscription) { callbacks_.erase(subscription); }

  // Goes through a copy, so that a callback may remove itself.
  void operator()(Arguments... arguments) const {
    for (const auto& [subscription, callback] : std::map(callbacks_)) callback(arguments...);
  }

 private:
  std::map<Subscription, std::function<void(Arguments...)>> callbacks_;
  Subscription last_ = 0;
};

}  // namespace engine
