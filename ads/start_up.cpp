// The ad layer's start-up, and all that it knows of particular controllers.
#include <nlohmann/json.hpp>

#include "ads/controllers/admob_ads_controller.h"
#include "ads/controllers/applovin_ads_controller.h"
#include "ads/controllers/audience_network_controller.h"
#include "ads/controllers/unity_ads_controller.h"
#include "ads/server/server_communicator.h"
#include "ads/server/server_reply.h"
#include "ads/tavrinox_ads.h"

namespace TavrinoxStudio {
namespace {

constexpr float kSecondsBetweenStarts = 1;

// Lets a controller be looked up without making one: classFor picks the entry, make builds an
// instance, and type finds the instance already in the list.
struct ControllerClass {
  const std::type_info& type;
  std::unique_ptr<AdNetworkBase> (*make)(engine::World&);
};

template <class T>
constexpr ControllerClass kClass{
    // The lambda captures nothing, which is what lets it convert to the plain function pointer
    // that make is.
    typeid(T), [](engine::World& world) {
      return std::unique_ptr<AdNetworkBase>(std::make_unique<T>(world));
    }};

// Null for None and for a number, cast by enumOr, that has no case here. Callers take null as "no
// controller".
const ControllerClass* classFor(BannerAdNetwork value) {
  switch (value) {
    case BannerAdNetwork::Admob: return &kClass<AdmobAdsController>;
    case BannerAdNetwork::Applovin: return &kClass<ApplovinAdsController>;
    case BannerAdNetwork::Facebook: return &kClass<AudienceNetworkController>;
    default: return nullptr;
  }
}

// Serves rewarded videos too, whose networks are values of this same enum.
const ControllerClass* classFor(InterstitialAdNetwork value) {
  switch (value) {
    case InterstitialAdNetwork::Admob: return &kClass<AdmobAdsController>;
    case InterstitialAdNetwork::Unity: return &kClass<UnityAdsController>;
    case InterstitialAdNetwork::Applovin: return &kClass<ApplovinAdsController>;
    case InterstitialAdNetwork::Facebook: return &kClass<AudienceNetworkController>;
    default: return nullptr;
  }
}

}  // namespace

// The order matters: the values must be final before the scene table is walked, the controllers
// must exist before ids and settings are given to them, and both must be in place before Init
// runs.
void TavrinoxAds::startUp() {
  try {
    static_cast<AppData&>(*this) = readAppData(world().platform().settings.at("ads"));
    // Shipped settings that stop adverts end the start-up here, with no request and no
    // controllers, so rewarded videos have no network either. A stop that comes from the reply or
    // from the stored key does not take this exit: the networks are still started, and rewarded
    // videos go on.
    if (stopShowingAds) return;
    LoadIdsFromServer();
  } catch (const std::exception& badSetting) {
    stopShowingAds = true;
    world().log().error(std::string("Adverts are off: ") + badSetting.what());
    return;
  }
  CacheAllAdNetworks();
  AssignIdsToEachNetwork();
  ApplySettingsToEachNetwork();
  run(InitializeAdNetworks());
  // Comes after the settings and the reply, so that neither can undo a removal stored by
  // HideAllAds.
  if (world().stored().get(kRemoveAdsKey) == 1) stopShowingAds = true;
}

void TavrinoxAds::LoadIdsFromServer() {
  const ServerCommunicator server(world().platform());
  // Blocks the start-up until the server answers or the request fails. An empty reply has already
  // been logged there.
  const std::string reply =
      server.GetNetworkIdsJson(bundleIdentifier.value_or(""), nameOf(platform));
  if (reply.empty()) return;
  try {
    // withReply changes a copy, so the assignment happens only if the whole reply was readable.
    static_cast<AppData&>(*this) = withReply(*this, reply);
  } catch (const MalformedReply& fault) {
    // An ordinary message, like the fetch's own: the game goes on with its shipped values.
    world().log().info(std::string("ERROR: Couldn't read the json. ") + fault.what());
  }
}

void TavrinoxAds::CacheAllAdNetworks() {
  world().log().info("Trying to caching ad networks");
  for (const Scene& scene : scenes) {
    // A controller is made for each mention and dropped again if its class is in the list. A scene
    // with banner Admob, sequence Unity, Admob and Admob for the rest leaves two: Admob, then
    // Unity. That is also the order of starting and preloading.
    CacheAdNetwork(scene.bannerAd);
    for (const auto value : scene.interstitialAdSequence) CacheAdNetwork(value);
    CacheAdNetwork(scene.failOverInterstitialAd);
    for (const auto value : scene.rewardedVideoAdSequence) CacheAdNetwork(value);
    CacheAdNetwork(scene.failOverRewardedAd);
  }
}

void TavrinoxAds::CacheAdNetwork(BannerAdNetwork value) {
  if (const auto* found = classFor(value)) InsertAdNetworkToAdNetworksList(found->make(world()));
}

void TavrinoxAds::CacheAdNetwork(InterstitialAdNetwork value) {
  if (const auto* found = classFor(value)) InsertAdNetworkToAdNetworksList(found->make(world()));
}

void TavrinoxAds::InsertAdNetworkToAdNetworksList(std::unique_ptr<AdNetworkBase> network) {
  // Through a reference to the base, typeid gives the controller's own class. A duplicate is
  // destroyed when this function returns.
  const AdNetworkBase& candidate = *network;
  if (!FindAdnetworkFromNetworksList(typeid(candidate))) adNetworks.push_back(std::move(network));
}

void TavrinoxAds::AssignIdsToEachNetwork() {
  for (const auto& network : adNetworks) {
    // Goes by class and not by enum value, since the list holds only controllers. A new controller
    // class needs a branch here to get its ids.
    if (auto* admob = dynamic_cast<AdmobAdsController*>(network.get())) {
      admob->bannerId = adIds.admobBannerId;
      admob->interstitialId = adIds.admobInterstitialId;
      admob->rewardedVideoId = adIds.admobRewardedVideoId;
      admob->isTestMode = useTestAds;
    } else if (auto* unity = dynamic_cast<UnityAdsController*>(network.get())) {
      unity->gameId = adIds.unityAdsGameId;
      unity->interstitialPlacementId = adIds.unityAdsInterstitialPlacementId;
      unity->rewardedVideoPlacementId = adIds.unityAdsRewardedPlacementId;
      unity->isTestMode = useTestAds;
    } else if (auto* applovin = dynamic_cast<ApplovinAdsController*>(network.get())) {
      applovin->SDK_KEY = adIds.applovinSdkKey;
      applovin->isTestMode = useTestAds;
    } else if (auto* audience = dynamic_cast<AudienceNetworkController*>(network.get())) {
      audience->bannerID = adIds.facebookBannerId;
      audience->interstitialID = adIds.facebookInterstitialId;
      audience->rewardedVideoID = adIds.facebookRewardedVideoId;
    }
  }
}

void TavrinoxAds::ApplySettingsToEachNetwork() {
  for (const auto& network : adNetworks) {
    network->recheckAfterLoadFailed = settings.retryAfterFailingToLoadAd;
    network->maxRecheckCount = settings.maxRetryCount;
    network->recheckInterval = settings.retryInterval;
  }
}

engine::Routine TavrinoxAds::InitializeAdNetworks() {
  world().log().info("Initializing Start... ");
  // By index, since an iterator should not be kept across a wait.
  for (std::size_t i = 0; i < adNetworks.size(); ++i) {
    // Used only before the wait; the next turn fetches its own from the list.
    AdNetworkBase& network = *adNetworks[i];
    world().log().info("Initializing Network: " + network.className());
    adLog().guard("initializing ad", network.className(), [&] { network.Init(); });
    // The wait follows each Init, so of three networks the second and third start about one and
    // two seconds after the first.
    co_await engine::seconds(kSecondsBetweenStarts);
  }
}

AdNetworkBase* TavrinoxAds::FindAdnetworkFromNetworksList(const std::type_info& type) const {
  for (const auto& each : adNetworks) {
    // Matches the exact class, so an instance of a derived class would not be found.
    if (AdNetworkBase& network = *each; typeid(network) == type) return &network;
  }
  return nullptr;
}

AdNetworkBase* TavrinoxAds::FindBannerAdNetwork(BannerAdNetwork value) const {
  const auto* found = classFor(value);
  // Null either because the value has no controller or because none of its class is in the list,
  // as when the start-up ended early.
  return found ? FindAdnetworkFromNetworksList(found->type) : nullptr;
}

AdNetworkBase* TavrinoxAds::FindInterstitialAdNetwork(InterstitialAdNetwork value) const {
  const auto* found = classFor(value);
  return found ? FindAdnetworkFromNetworksList(found->type) : nullptr;
}

AdNetworkBase* TavrinoxAds::FindRewardedAdNetwork(RewardedVideoAdNetwork value) const {
  return FindInterstitialAdNetwork(value);
}

}  // namespace TavrinoxStudio
