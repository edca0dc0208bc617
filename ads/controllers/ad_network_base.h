#pragma once

#include "ads/networks/simulated_network.h"

namespace TavrinoxStudio {

using Callback = std::function<void()>;

// Drives one advertising network through its SDK.
class AdNetworkBase {
 public:
  explicit AdNetworkBase(engine::World& world) : world_(world) {}
  AdNetworkBase(const AdNetworkBase&) = delete;
  AdNetworkBase& operator=(const AdNetworkBase&) = delete;
  virtual ~AdNetworkBase() = default;

  virtual void Init() = 0;
  virtual void ShowBanner() = 0;
  virtual void ShowBanner(BannerAdSize size, BannerAdPosition position) = 0;
  virtual void HideBanner() = 0;
  virtual void DestroyBanner() = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial() = 0;
  virtual bool IsInterstitialLoaded() const = 0;
  virtual void LoadRewardedVideo() = 0;
  virtual void ShowRewardedVideo() = 0;
  virtual void ShowRewardedVideo(Callback onVideoComplete) = 0;
  virtual bool IsRewardedVideoLoaded() const = 0;
  virtual void RecordImpression() { log("Recording ad impression for " + className()); }

  // As the log shows it.
  std::string className() const { return "TavrinoxStudio." + engine::readableName(typeid(*this)); }

  // Failed loads are only counted; none is tried again.
  bool recheckAfterLoadFailed = false;
  int maxRecheckCount = 3;
  float recheckInterval = 1;
  Callback OnRewarded;

 protected:
  void log(std::string_view line) const { world_.log().info(line); }
  void countFailure(int& counter) const {
    if (recheckAfterLoadFailed && counter < maxRecheckCount) ++counter;
  }

  // For an SDK, whose events then end with this controller.
  Link linkAs(Brand brand) const { return {world_, brand, alive_}; }

  // False if the reward has destroyed this controller. By value, since it may also replace itself.
  bool giveReward(Callback reward) const {
    const std::weak_ptr alive = alive_;
    if (reward) reward();
    return !alive.expired();
  }

  // An object for an SDK to send its events to, kept across scene loads.
  engine::Object& makeListener(std::string name) const {
    engine::Object& listener = world_.create(std::move(name));
    listener.keepAcrossLoads();
    return listener;
  }

 private:
  engine::World& world_;
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace TavrinoxStudio
