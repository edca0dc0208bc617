// The ad layer's values: read from the settings, partly replaced by the server, and pushed back.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "ads/enums.h"

namespace TavrinoxStudio {

// The server can take an id away, which is not the same as an empty one.
using Id = std::optional<std::string>;

// The adverts of one scene index.
struct Scene {
  SceneName name{};  // only a label
  BannerAdNetwork bannerAd{};
  BannerAdSize bannerAdSize{};
  BannerAdPosition bannerAdPosition{};
  std::vector<InterstitialAdNetwork> interstitialAdSequence;
  InterstitialAdNetwork failOverInterstitialAd{};
  std::vector<RewardedVideoAdNetwork> rewardedVideoAdSequence;
  RewardedVideoAdNetwork failOverRewardedAd{};
};

struct Settings {
  bool retryAfterFailingToLoadAd = false;
  int maxRetryCount = 0;
  float retryInterval = 0;
};

struct AdIds {
  Id admobPublisherId;
  Id admobAppId;
  Id admobBannerId;
  Id admobInterstitialId;
  Id admobRewardedVideoId;
  Id unityAdsGameId;
  Id unityAdsInterstitialPlacementId;
  Id unityAdsRewardedPlacementId;
  Id chartboostAppId;
  Id chartboostAppSignature;
  Id applovinSdkKey;
  Id facebookAppId;
  Id facebookBannerId;
  Id facebookInterstitialId;
  Id facebookRewardedVideoId;
};

struct AppData {
  std::optional<std::string> appName;
  std::optional<std::string> bundleIdentifier;
  std::optional<std::string> appleId;
  Platform platform = Platform::Google;
  AdShowMechanism adShowMechanism = AdShowMechanism::Priority;
  bool stopShowingAds = false;
  bool useTestAds = true;
  std::vector<Scene> scenes;
  Settings settings;
  AdIds adIds;
};

// From the settings' `ads` section. Throws a std::runtime_error that names the setting at fault.
AppData readAppData(const nlohmann::json& ads);

// Indented, with the fields' names as keys, in the order above.
std::string toJsonText(const AppData& data);

}  // namespace TavrinoxStudio
