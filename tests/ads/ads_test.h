#pragma once

#include "ads/tavrinox_ads.h"
#include "engine/core/label.h"
#include "tests/support/game_test.h"

namespace pindlebox {

using namespace TavrinoxStudio;
using nlohmann::json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// A game with adverts switched on, and a network that does as the test plans.
class AdsGame : public HeadlessGame {
 public:
  explicit AdsGame(json settings = json::object(), Http* http = nullptr)
      : HeadlessGame({.settings = switchedOn(std::move(settings)), .http = http}) {
    world.shared<SimulatedNetwork>().decide = [this](const SimulatedNetwork::Request& request) {
      requests.push_back(request);
      const auto planned = plan.find({request.network, request.call});
      return planned == plan.end() ? Outcome::Succeed : planned->second;
    };
  }
  ~AdsGame() { EXPECT_THAT(errors(), IsEmpty()); }

  TavrinoxAds& ads() { return TavrinoxAds::Instance(world); }
  // Starts all networks and lets them load what they can.
  TavrinoxAds& start() {
    ads();
    wait(4);
    ads().LoadRewardedVideo();
    step();
    takeLines();
    return ads();
  }

  std::vector<std::string> takeLines() { return std::exchange(recorder.lines, {}); }
  std::vector<std::string> takeErrors() {
    auto taken = errors();
    recorder.events.clear();
    return taken;
  }
  // The ids asked for.
  std::vector<Id> asked(std::string_view network, Call call) const {
    std::vector<Id> ids;
    for (const auto& request : requests) {
      if (request.network == network && request.call == call) ids.push_back(request.id);
    }
    return ids;
  }

  // The network whose full-screen card is up, or "".
  std::string card() const {
    const Object* card = world.findObject("advert-card");
    return card ? card->child(1).get<Label>().text : "";
  }
  Object* banner() const { return world.findObject("advert-banner"); }
  void tap(std::string_view name) {
    press(world.object(name).position());
    release();
  }
  // These two say whose card it was, and leave time for the next advert to load.
  std::string watch() {
    const std::string network = card();
    wait(3.2f);
    return network;
  }
  std::string skip() {
    const std::string network = card();
    if (!network.empty()) tap("advert-cross");
    wait(0.1f);
    return network;
  }

  std::map<std::pair<std::string_view, Call>, Outcome> plan;
  std::vector<SimulatedNetwork::Request> requests;

 private:
  static json switchedOn(json settings) {
    settings.emplace("stopShowingAds", false);
    return {{"ads", std::move(settings)}};
  }
};

// A scene table's entry with the same networks for interstitials and rewarded videos.
inline json entry(std::vector<std::string> sequence, std::string failOver = "None",
                  std::string banner = "None") {
  return {{"bannerAd", banner},
          {"interstitialAdSequence", sequence},
          {"failOverInterstitialAd", failOver},
          {"rewardedVideoAdSequence", sequence},
          {"failOverRewardedAd", failOver}};
}

inline json table(std::vector<json> entries, std::string mechanism = "Priority") {
  return {{"scenes", entries}, {"adShowMechanism", mechanism}};
}

}  // namespace pindlebox
