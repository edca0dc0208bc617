#pragma once

#include "ads/tavrinox_ads.h"

namespace TavrinoxStudio {

// Drives the ad layer by hand, from the scene "Demo". The game never leads there.
class Demo : public engine::Component {
 public:
  engine::ObjectRef sceneIndexInput;
  engine::ObjectRef adShowMechanismDropdown;

  void ShowBanner() { ads().ShowBanner(sceneIndex()); }
  void HideBanner() { ads().HideBanner(sceneIndex()); }
  void DestroyBanner() { ads().DestroyBanner(sceneIndex()); }
  void ShowInterstitial() { ads().ShowInterstitial(sceneIndex()); }
  void LoadRewarded() { ads().LoadRewardedVideo(); }
  void ShowRewarded() { ads().ShowRewardedVideo(sceneIndex(), reward_); }
  void LoadScene() { world().loadScene(typedText()); }

  void expose(engine::Bindings& bindings) override;

 private:
  void awake() override;

  TavrinoxAds& ads() const { return TavrinoxAds::Instance(world()); }
  const std::string& typedText() const;
  // Throws if the text is no decimal integer.
  int sceneIndex() const;

  Callback reward_;
};

}  // namespace TavrinoxStudio
