// A stand-in for the SDK of Unity Ads: only what its controller uses.
#pragma once

#include "ads/networks/advert.h"

namespace TavrinoxStudio::unity_ads {

inline constexpr Brand kBrand{"Unity Ads", "blue"};

enum class Error { NOT_STARTED, NOT_LOADED, NOT_SHOWN };
enum class CompletionState { SKIPPED, COMPLETED, UNKNOWN };

// Hears of the start, of loads and of shows.
class Listener {
 public:
  virtual ~Listener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(Error error, const std::string& message) = 0;
  virtual void OnUnityAdsShowFailure(const Id& placementId, Error error,
                                     const std::string& message) = 0;
  virtual void OnUnityAdsShowStart(const Id& placementId) = 0;
  virtual void OnUnityAdsShowClick(const Id& placementId) = 0;
  virtual void OnUnityAdsShowComplete(const Id& placementId,
                                      CompletionState showCompletionState) = 0;
  virtual void OnUnityAdsAdLoaded(const Id& placementId) = 0;
  virtual void OnUnityAdsFailedToLoad(const Id& placementId, Error error,
                                      const std::string& message) = 0;
};

// A listener must live as long as the link's client.
class Advertisement {
 public:
  explicit Advertisement(Link link) : link_(std::move(link)) {}

  void Initialize(const Id& gameId, bool testMode, Listener& listener);
  void Load(const Id& placementId, Listener& listener);
  void Show(const Id& placementId, Listener& listener);

 private:
  Advert& advertAt(const Id& placementId);

  Link link_;
  std::map<Id, std::shared_ptr<Advert>> placements_;
};

}  // namespace TavrinoxStudio::unity_ads

template <>
inline constexpr std::array TavrinoxStudio::kNames<TavrinoxStudio::unity_ads::Error>{
    "NOT_STARTED", "NOT_LOADED", "NOT_SHOWN"};
