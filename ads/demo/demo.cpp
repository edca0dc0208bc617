/*
 * Lets a tester drive the ad layer from buttons: the bound methods pass the typed scene index,
 * where a call needs one, to the TavrinoxAds of this world. awake() has to run before
 * ShowRewarded(), because it makes the callback handed over there. It also sets the dropdown to
 * the current mechanism and writes later choices straight back to the ad layer.
 */
#include "ads/demo/demo.h"

#include "ads/demo/dropdown.h"
#include "ads/demo/input_field.h"

namespace TavrinoxStudio {

void Demo::expose(engine::Bindings& bindings) {
  bindings.field("sceneIndexInput", sceneIndexInput);
  bindings.field("adShowMechanismDropdown", adShowMechanismDropdown);
  bindings.method("ShowBanner", [this] { ShowBanner(); });
  bindings.method("HideBanner", [this] { HideBanner(); });
  bindings.method("DestroyBanner", [this] { DestroyBanner(); });
  bindings.method("ShowInterstitial", [this] { ShowInterstitial(); });
  bindings.method("LoadRewarded", [this] { LoadRewarded(); });
  bindings.method("ShowRewarded", [this] { ShowRewarded(); });
  bindings.method("LoadScene", [this] { LoadScene(); });
}

// The callbacks hold the world and not this component, since a video may outlast the scene.
void Demo::awake() {
  reward_ = [&world = world()] {
    world.log().info("Rewarded Video Completed! Here is the Reward!");
  };

  auto& dropdown = adShowMechanismDropdown->get<Dropdown>();
  // The enumerator's number doubles as the entry's place, so the list must hold Priority first and
  // RoundRobin second.
  dropdown.show(static_cast<int>(ads().adShowMechanism));
  dropdown.onValueChanged = [&world = world()](int index) {
    const auto mechanism = static_cast<AdShowMechanism>(index);
    TavrinoxAds::Instance(world).adShowMechanism = mechanism;
    world.log().info(nameOf(mechanism));
  };
}

const std::string& Demo::typedText() const { return sceneIndexInput->get<InputField>().text; }

int Demo::sceneIndex() const {
  // " 7 " gives 7, while an empty field or "7a" throws before the ad call is made.
  if (const auto index = decimal(typedText())) return *index;
  throw std::invalid_argument(engine::inQuotes(typedText()) + " is not a decimal integer");
}

}  // namespace TavrinoxStudio
