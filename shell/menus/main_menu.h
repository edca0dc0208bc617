#pragma once

#include "shell/script.h"

namespace pindlebox {

class MainMenu : public Script {
 public:
  void Play();
  void rate();
  void Privacy();

  void expose(Bindings& bindings) override;

 private:
  void awake() override;
  void start() override { run(bringPlay()); }
  Routine bringPlay();
};

class More_game_Script : public Script {
 public:
  void More_Game();

  void expose(Bindings& bindings) override;
};

// The no-ads pop-up. Its flag changes the menu's picture and nothing else: the ad layer has its
// own.
class Remove_Ads_script : public Script {
 public:
  ObjectRef Remove_popup;

  void PopUp_open();
  void Close_popup();
  void Remove();

  void expose(Bindings& bindings) override;
};

}  // namespace pindlebox
