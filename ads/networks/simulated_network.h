// What stands behind all four networks' stand-ins. It contacts nobody.
#pragma once

#include "ads/app_data.h"
#include "ads/networks/advert_cards.h"

namespace TavrinoxStudio {

enum class Call { Start, Load, Show };

enum class Outcome {
  Succeed,
  Fail,
  Throw,
  Skip,  // a start or a load is never answered; a show is closed at once, unwatched
};

// One a world, through `World::shared`.
class SimulatedNetwork {
 public:
  struct Request {
    std::string_view network;
    Call call;
    Id id;                  // the app's for a start, else the advert's
    bool testMode = false;  // told with a start
  };

  explicit SimulatedNetwork(engine::World& world);

  // Throws a std::runtime_error in place of giving Outcome::Throw.
  Outcome ask(const Request& request) const;
  // In the next step, even if the game is paused or the scene has changed.
  void later(std::function<void()> event) const;

  // Tests see every request here and settle its fate. Without it, all succeed.
  std::function<Outcome(const Request&)> decide;
  // The stage in the points by which the networks place banners: from the top left, y down.
  engine::Vec2 screen{400, 600};

 private:
  engine::Ref<engine::Component> courier_;
};

// What a stand-in has of the simulated network, on behalf of one controller.
struct Link {
  engine::World& world;
  Brand brand;
  std::weak_ptr<const void> client;

  SimulatedNetwork& network() const { return world.shared<SimulatedNetwork>(); }
  // Drops the event if the client is gone by then.
  void later(std::function<void()> event) const;
  void start(const Id& app, bool testMode, std::function<void(bool started)> done = {}) const;
};

}  // namespace TavrinoxStudio
