// The ad layer's requests.
#include "ads/tavrinox_ads.h"

#include <algorithm>

#include "ads/server/server_communicator.h"

namespace TavrinoxStudio {

// Holds pointers to members, so that preload, isLoaded and mediate are written once and told by a
// Kind which fields and methods to use. None of them holds an object: they are applied to a scene,
// a network or this layer at the call.
struct TavrinoxAds::Kind {
  // As the log's lines have it: in those about choosing, about a failure, and about preloading.
  const char* name;
  const char* shortName;
  const char* title;

  std::vector<InterstitialAdNetwork> Scene::*sequence;
  InterstitialAdNetwork Scene::*failOver;
  // Each kind has its own cursor, so showing an interstitial does not use up a rewarded video's
  // turn.
  std::size_t TavrinoxAds::*cursor;
  AdNetworkBase* (TavrinoxAds::*find)(InterstitialAdNetwork) const;
  bool (AdNetworkBase::*loaded)() const;
  void (AdNetworkBase::*load)();
};

const TavrinoxAds::Kind TavrinoxAds::kInterstitial{
    .name = "interstitial",
    .shortName = "interstitial",
    .title = "Interstitial",
    .sequence = &Scene::interstitialAdSequence,
    .failOver = &Scene::failOverInterstitialAd,
    .cursor = &TavrinoxAds::roundRobinInterstitialAdIndex,
    .find = &TavrinoxAds::FindInterstitialAdNetwork,
    .loaded = &AdNetworkBase::IsInterstitialLoaded,
    .load = &AdNetworkBase::LoadInterstitial,
};

const TavrinoxAds::Kind TavrinoxAds::kRewarded{
    .name = "rewarded video",
    .shortName = "rewarded",
    .title = "Rewarded",
    .sequence = &Scene::rewardedVideoAdSequence,
    .failOver = &Scene::failOverRewardedAd,
    .cursor = &TavrinoxAds::roundRobinRewardedVideoAdIndex,
    .find = &TavrinoxAds::FindRewardedAdNetwork,
    .loaded = &AdNetworkBase::IsRewardedVideoLoaded,
    .load = &AdNetworkBase::LoadRewardedVideo,
};

void TavrinoxAds::LoadInterstitial() { preload(kInterstitial); }
void TavrinoxAds::LoadRewardedVideo() { preload(kRewarded); }

bool TavrinoxAds::IsInterstitialLoaded(int sceneIndex) const {
  return isLoaded(kInterstitial, sceneIndex);
}

bool TavrinoxAds::IsRewardedVideoLoaded(int sceneIndex) const {
  return isLoaded(kRewarded, sceneIndex);
}

void TavrinoxAds::ShowInterstitial(int sceneIndex) {
  if (stopShowingAds) return;
  mediate(kInterstitial, sceneIndex,
          [](AdNetworkBase& network, bool) { network.ShowInterstitial(); });
}

void TavrinoxAds::ShowRewardedVideo(int sceneIndex, const Callback& _onRewarded) {
  // mediate runs this before it returns, so capturing _onRewarded by reference is enough.
  mediate(kRewarded, sceneIndex, [&](AdNetworkBase& network, bool failOver) {
    if (_onRewarded) {
      network.ShowRewardedVideo(_onRewarded);
    } else if (failOver) {
      // The fail-over gets the layer's event passed as its callback, while a network from the
      // sequence has it set as OnRewarded first and is then called without one.
      network.ShowRewardedVideo(OnRewardedVideoComplete);
    } else {
      network.OnRewarded = OnRewardedVideoComplete;
      network.ShowRewardedVideo();
    }
  });
}

void TavrinoxAds::ShowBanner(int sceneIndex) {
  if (stopShowingAds) return;
  AdNetworkBase* network = bannerNetworkAt(sceneIndex);
  if (!network) return;
  // A network is found only for an index inside the table, so sceneAt does not give null here.
  const Scene& scene = *sceneAt(sceneIndex);
  adLog().success("Showing banner", network->className(), sceneIndex);
  adLog().guard("showing banner ad network", network->className(),
                [&] { network->ShowBanner(scene.bannerAdSize, scene.bannerAdPosition); });
}

void TavrinoxAds::HideBanner(int sceneIndex) {
  // Does not look at stopShowingAds, and must not: HideAllAds sets that flag before it calls this.
  if (AdNetworkBase* network = bannerNetworkAt(sceneIndex)) {
    adLog().success("Hiding banner", network->className(), sceneIndex);
    network->HideBanner();
  }
}

void TavrinoxAds::DestroyBanner(int sceneIndex) {
  if (AdNetworkBase* network = bannerNetworkAt(sceneIndex)) {
    adLog().success("Destroying banner", network->className(), sceneIndex);
    network->DestroyBanner();
  }
}

void TavrinoxAds::HideAllAds() {
  // Set first, so that ShowBanner and ShowInterstitial already refuse while the banners are being
  // hidden.
  stopShowingAds = true;
  for (int index = 0; index < std::ssize(scenes); ++index) {
    // Scenes without a banner are passed over, since bannerNetworkAt would log each as not found.
    // A network named by several scenes is hidden once for each.
    if (sceneAt(index)->bannerAd != BannerAdNetwork::None) HideBanner(index);
  }
  // startUp compares the stored value with this 1 on later runs.
  world().stored().set(kRemoveAdsKey, 1);
}

std::string TavrinoxAds::SyncApp() const {
  // Blocks for the length of the exchange, and lets the std::runtime_error of a failed push
  // through to the caller.
  return ServerCommunicator(world().platform()).SyncAppWithServer(GenerateAppDataJson());
}

const Scene* TavrinoxAds::sceneAt(int sceneIndex) const {
  // std::ssize is signed, so a negative index is compared as negative. The pointer goes into
  // scenes and holds until that table is changed.
  if (sceneIndex >= 0 && sceneIndex < std::ssize(scenes)) return &scenes[sceneIndex];
  world().log().error("The ad layer's scene table has no scene index " +
                      std::to_string(sceneIndex));
  return nullptr;
}

AdNetworkBase* TavrinoxAds::bannerNetworkAt(int sceneIndex) const {
  const Scene* scene = sceneAt(sceneIndex);
  // sceneAt has logged the bad index, so no second line is written.
  if (!scene) return nullptr;
  AdNetworkBase* network = FindBannerAdNetwork(scene->bannerAd);
  if (!network) adLog().notFound("banner", nameOf(scene->bannerAd), sceneIndex);
  return network;
}

void TavrinoxAds::preload(const Kind& kind) {
  for (const auto& network : adNetworks) {
    // std::invoke also sees through the unique_ptr. Networks with an advert ready are skipped, and
    // the rest are asked whichever scenes name them.
    if (std::invoke(kind.loaded, network)) continue;
    world().log().info(std::string("Loading ") + kind.title + " Network: " + network->className());
    adLog().guard(std::string("loading ") + kind.shortName + " ad network", network->className(),
                  [&] { std::invoke(kind.load, network); });
  }
}

bool TavrinoxAds::isLoaded(const Kind& kind, int sceneIndex) const {
  // Only asks: no cursor moves, so this can be called often without changing whose turn it is.
  const auto ready = [&](InterstitialAdNetwork value) {
    const AdNetworkBase* network = std::invoke(kind.find, this, value);
    return network && std::invoke(kind.loaded, network);
  };
  const Scene* scene = sceneAt(sceneIndex);
  return scene &&
         (std::ranges::any_of(scene->*kind.sequence, ready) || ready(scene->*kind.failOver));
}

// Those to try before the fail-over: the whole sequence, or the one whose turn it is.
std::span<const InterstitialAdNetwork> TavrinoxAds::takeCandidates(const Kind& kind,
                                                                   const Scene& scene) {
  const std::span sequence = scene.*kind.sequence;
  // Priority offers the whole sequence in order. RoundRobin offers one entry, and any other
  // mechanism or an empty sequence offers none, which leaves the fail-over.
  if (adShowMechanism == AdShowMechanism::Priority) return sequence;
  if (adShowMechanism != AdShowMechanism::RoundRobin || sequence.empty()) return {};

  std::size_t& cursor = this->*kind.cursor;
  // The cursor is shared by scenes whose sequences differ in length, so it may lie past this one's
  // end and then starts again at 0. With two entries, a cursor of 4 gives turn 0 and leaves 1; a
  // cursor of 1 gives turn 1 and leaves 0.
  const std::size_t turn = cursor < sequence.size() ? cursor : 0;
  // The turn is used up here, even if the network then has nothing loaded.
  cursor = (turn + 1) % sequence.size();
  return sequence.subspan(turn, 1);
}

// The first network that has an advert loaded gets the request, even if it then fails to show it.
void TavrinoxAds::mediate(const Kind& kind, int sceneIndex,
                          const std::function<void(AdNetworkBase&, bool failOver)>& show) {
  // Checked before takeCandidates, so that a bad index costs no turn.
  const Scene* scene = sceneAt(sceneIndex);
  if (!scene) return;
  const auto handTo = [&](AdNetworkBase& network, bool failOver) {
    const std::string showing = failOver ? "Showing failover " : "Showing ";
    adLog().success(showing + kind.name, network.className(), sceneIndex);
    adLog().guard(std::string("showing ") + kind.shortName + " ad network", network.className(),
                  [&] { show(network, failOver); });
  };

  for (const InterstitialAdNetwork value : takeCandidates(kind, *scene)) {
    AdNetworkBase* network = std::invoke(kind.find, this, value);
    if (!network) {
      adLog().notFound(kind.name, nameOf(value), sceneIndex);
    } else if (!std::invoke(kind.loaded, network)) {
      adLog().notLoaded(kind.name, network->className(), sceneIndex);
    } else {
      // Returning here keeps the fail-over from being asked as well.
      return handTo(*network, /*failOver=*/false);
    }
  }
  // Reached when no candidate was ready. If the fail-over is missing or not loaded either, the
  // request ends without a further log line.
  AdNetworkBase* lastResort = std::invoke(kind.find, this, scene->*kind.failOver);
  if (lastResort && std::invoke(kind.loaded, lastResort)) handTo(*lastResort, /*failOver=*/true);
}

}  // namespace TavrinoxStudio
