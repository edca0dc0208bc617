#pragma once

#include "shell/menus/loading_bar.h"

namespace pindlebox {

// Fills its bar, asks for an advert, and loads the scene whose tag is stored in the GameManager.
class TRB_Loading : public LoadingBar {
  void start() override { run(dispatch()); }
  Routine dispatch();
};

}  // namespace pindlebox
