#pragma once

#include "shell/script.h"

namespace pindlebox {

// A screen with a bar that grows by a tenth before each run of a row of dots.
class LoadingBar : public Script {
 public:
  ObjectRef Loading;
  std::vector<ObjectRef> Array;

  void expose(Bindings& bindings) override;

 protected:
  Routine fillBar(float dotWait, float endWait);

 private:
  void showDots(bool shown);
};

}  // namespace pindlebox
