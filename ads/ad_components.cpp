/*
 * Adds four component types to the registry that the caller passes in, each under a text equal to
 * its class name.
 */
#include "ads/ad_components.h"

#include "ads/demo/demo.h"
#include "ads/demo/dropdown.h"
#include "ads/demo/input_field.h"
#include "ads/tavrinox_ads.h"

namespace TavrinoxStudio {

void addAdComponents(engine::ComponentTypes& types) {
  types.add<Demo>("Demo");
  types.add<Dropdown>("Dropdown");
  types.add<InputField>("InputField");
  types.add<TavrinoxAds>("TavrinoxAds");
}

}  // namespace TavrinoxStudio
