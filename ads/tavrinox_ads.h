#pragma once

#include "ads/ad_log.h"
#include "ads/app_data.h"
#include "ads/controllers/ad_network_base.h"
#include "ads/persistent_singleton.h"
#include "engine/core/event.h"

namespace TavrinoxStudio {

// The ad layer: it starts the networks that its scene table names, and chooses among them for each
// request. A scene index is a position in that table.
class TavrinoxAds : public PersistentSingleton<TavrinoxAds>, public AppData {
 public:
  void LoadInterstitial();
  void ShowInterstitial(int sceneIndex);
  bool IsInterstitialLoaded(int sceneIndex) const;

  // Rewarded videos are asked for by the player, so `stopShowingAds` leaves them alone.
  void LoadRewardedVideo();
  // Without a callback, the reward goes to `OnRewardedVideoComplete`.
  void ShowRewardedVideo(int sceneIndex, const Callback& _onRewarded = {});
  bool IsRewardedVideoLoaded(int sceneIndex) const;

  void ShowBanner(int sceneIndex);
  void HideBanner(int sceneIndex);
  void DestroyBanner(int sceneIndex);

  // For this run and all later ones.
  void HideAllAds();

  std::string GenerateAppDataJson() const { return toJsonText(*this); }
  // Pushes the layer's values to the server and gives its answer, or throws.
  std::string SyncApp() const;

  engine::Event<> OnRewardedVideoComplete;
  // Each class at most once, in the order in which the table first names them.
  std::vector<std::unique_ptr<AdNetworkBase>> adNetworks;

 private:
  // What differs between interstitials and rewarded videos.
  struct Kind;
  static const Kind kInterstitial;
  static const Kind kRewarded;

  static constexpr char kRemoveAdsKey[] = "REMOVE_ADS";

  // In start_up.cpp.
  void startUp() override;
  void LoadIdsFromServer();
  void CacheAllAdNetworks();
  void CacheAdNetwork(BannerAdNetwork value);
  void CacheAdNetwork(InterstitialAdNetwork value);
  void InsertAdNetworkToAdNetworksList(std::unique_ptr<AdNetworkBase> network);
  void AssignIdsToEachNetwork();
  void ApplySettingsToEachNetwork();
  engine::Routine InitializeAdNetworks();

  // In start_up.cpp too. Null for a value that has no controller.
  AdNetworkBase* FindAdnetworkFromNetworksList(const std::type_info& type) const;
  AdNetworkBase* FindBannerAdNetwork(BannerAdNetwork value) const;
  AdNetworkBase* FindInterstitialAdNetwork(InterstitialAdNetwork value) const;
  AdNetworkBase* FindRewardedAdNetwork(RewardedVideoAdNetwork value) const;

  // Null, with an error logged, outside the table.
  const Scene* sceneAt(int sceneIndex) const;
  AdNetworkBase* bannerNetworkAt(int sceneIndex) const;
  void preload(const Kind& kind);
  bool isLoaded(const Kind& kind, int sceneIndex) const;
  std::span<const InterstitialAdNetwork> takeCandidates(const Kind& kind, const Scene& scene);
  void mediate(const Kind& kind, int sceneIndex,
               const std::function<void(AdNetworkBase&, bool failOver)>& show);

  AdLog adLog() const { return AdLog(world().log()); }

  // Each is shared by all scene indexes.
  std::size_t roundRobinInterstitialAdIndex = 0;
  std::size_t roundRobinRewardedVideoAdIndex = 0;
};

}  // namespace TavrinoxStudio
