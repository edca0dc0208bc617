/*
 * Turns the tag that another scene left in the GameManager into a scene to load. The bar fills
 * first; then the tag is looked up in a fixed table, an advert is asked for with the row's index,
 * and after a short wait the row's scene is loaded.
 */
#include "shell/menus/loading_screen.h"

#include <algorithm>

#include "shell/game_manager.h"
#include "shell/menus/adverts.h"
#include "shell/scene_names.h"

namespace pindlebox {
namespace {

struct Route {
  Name tag;
  int sceneIndex;  // into the ad layer's table
  Name scene;
};

// A tag needs a row here before any scene may store it. For example, "L2_scene11" gives the advert
// index 1 and the scene "TRB_L2_scene11".
constexpr std::array kRoutes{
    Route{"Pindlebox_cake1", 0, "TRB_L1_scene1"}, Route{"Pindlebox_cake2", 0, "TRB_L2_scene1"},
    Route{"Pindlebox_cake3", 0, "TRB_L3_scene1"}, Route{"selection", 0, kLevelSelectionScene},
    Route{"L1_scene9", 0, "TRB_L1_scene9"},       Route{"L2_scene11", 1, "TRB_L2_scene11"},
    Route{"L2_scene9", 1, "TRB_L2_scene9"},       Route{"L3_scene7", 1, "TRB_L3_scene7"},
    Route{"L1_scene7", 1, "TRB_L1_scene7"},       Route{"L1_scene11", 1, "TRB_L1_scene11"},
    Route{"L1_scene3", 1, "TRB_L1_scene3"},       Route{"L2_scene16", 1, "TRB_L2_scene16"},
    Route{"L2_scene14", 0, "TRB_L2_scene14"},     Route{"L2_scene19", 1, "TRB_L2_scene19"},
    Route{"L2_scene21", 0, "TRB_L2_scene21"},     Route{"L3_scene5", 0, "TRB_L3_scene5"},
    Route{"L2_scene5", 0, "TRB_L2_scene5"},       Route{"L2_scene3", 1, "TRB_L2_scene3"},
    Route{"L1_scene13", 0, "TRB_L1_scene13"},     Route{"L2_scene7", 0, "TRB_L2_scene7"},
    Route{"L3_scene3", 1, "TRB_L3_scene3"},
};

}  // namespace

Routine TRB_Loading::dispatch() {
  co_await fillBar(0.07f, 0.2f);
  const std::string tag = game().Scene_name.value_or("");
  // The first row with the tag wins. With no match the throw comes before the advert and the load.
  const auto route = std::ranges::find(kRoutes, tag, &Route::tag);
  if (route == kRoutes.end()) throw SceneError("unknown scene tag " + inQuotes(tag));
  showInterstitial(world(), route->sceneIndex);
  co_await seconds(0.2f);
  loadScene(route->scene);
}

}  // namespace pindlebox
