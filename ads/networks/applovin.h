// A stand-in for AppLovin's plugin: only what its controller uses.
#pragma once

#include "ads/networks/advert.h"

namespace TavrinoxStudio::applovin {

inline constexpr Brand kBrand{"AppLovin", "mint"};

inline constexpr float AD_POSITION_CENTER = -10000;
inline constexpr float AD_POSITION_LEFT = -20000;
inline constexpr float AD_POSITION_RIGHT = -30000;
inline constexpr float AD_POSITION_TOP = -40000;
inline constexpr float AD_POSITION_BOTTOM = -50000;

class AppLovin {
 public:
  // The method that the receiver is sent, with the event's text.
  static constexpr char kEventMethod[] = "onAppLovinEventReceived";

  explicit AppLovin(const Link& link);
  AppLovin(const AppLovin&) = delete;
  AppLovin& operator=(const AppLovin&) = delete;

  void SetSdkKey(const Id& key) { key_ = key; }
  void InitializeSdk() { link_.start(key_, /*testMode=*/false); }
  // Its adverts are test adverts either way.
  void SetTestAdsEnabled(std::string_view /*trueOrFalse*/) {}
  void SetEventReceiver(std::string objectName) { receiver_ = std::move(objectName); }

  void PreloadInterstitial() { interstitial_->load(); }
  bool HasPreloadedInterstitial() const { return interstitial_->loaded(); }
  void ShowInterstitial() { interstitial_->showFullScreen(); }

  void LoadRewardedInterstitial() { rewarded_->load(); }
  bool IsIncentInterstitialReady() const { return rewarded_->loaded(); }
  void ShowRewardedInterstitial() { rewarded_->showFullScreen(); }

  // At a pair of the AD_POSITION constants.
  void ShowAd(float x, float y);
  void HideAd() { banner_->hideBanner(); }

 private:
  void send(const std::string& event) const;

  Link link_;
  Id key_;
  std::optional<std::string> receiver_;
  std::shared_ptr<Advert> banner_;
  std::shared_ptr<Advert> interstitial_;
  std::shared_ptr<Advert> rewarded_;
};

}  // namespace TavrinoxStudio::applovin
