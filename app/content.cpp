/*
 * Gathers what the program runs on: one registry filled with the component types of the engine,
 * the ad layer, the shell and the levels, and the assets, scenes and settings found under one
 * folder.
 */
#include "app/content.h"

#include "ads/ad_components.h"
#include "engine/host/folders.h"
#include "engine/scene_file/settings_file.h"
#include "levels/level1/level1.h"
#include "levels/level2/level2.h"
#include "levels/level3/level3.h"
#include "shell/shell_components.h"

namespace pindlebox {

engine::ComponentTypes allComponentTypes() {
  engine::ComponentTypes types;
  engine::addEngineComponents(types);
  TavrinoxStudio::addAdComponents(types);
  addShellComponents(types);
  level1::addComponents(types);
  level2::addComponents(types);
  level3::addComponents(types);
  return types;
}

// Members are initialised in the order the class declares them, so assets must be declared before
// scenes and settings, which use its folder.
Content::Content()
    : assets(engine::assetFolder(kProgramName)),
      scenes(assets.folder / "scenes", assets, allComponentTypes()),
      settings(engine::readSettings(assets.folder / "settings.yaml")) {}

}  // namespace pindlebox
