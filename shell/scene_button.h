#pragma once

#include "engine/core/event.h"
#include "shell/names.h"

namespace pindlebox {

// A thing in a scene that can be tapped. It swells while held, and sends its target the method
// named in `ActionDown` on the press and the one in `ActionUp` on a release over it.
class SceneButton : public Component {
 public:
  std::string ActionDown;
  std::string ActionUp;
  ObjectRef targetObject;
  int itemNumber = 0;  // the argument of `ActionUp`, unless 0
  const Clip* buttonDownSound = nullptr;
  const Clip* buttonUpSound = nullptr;
  const Clip* buttonPressedSound = nullptr;
  float targetScale = 1.1f;  // 1 leaves the scale alone, for things that a script scales
  float scaleTime = 0.05f;
  float pressedWaitTime = 0.3f;

  Event<SceneButton&> ButtonPressedEvent;
  Event<SceneButton&> ButtonAutoFireEvent;
  Event<SceneButton&> ButtonDownEvent;
  Event<SceneButton&> ButtonUpEvent;

  // A press is being handled, and no other is taken.
  bool busy() const { return buttonDown; }

  void expose(Bindings& bindings) override;
  void check() override;
  bool handlesPointer() const override { return true; }

 private:
  void onEnable() override { buttonDown = false; }
  void onDeactivate() override;
  void start() override;
  void update() override;

  Routine press();
  Routine scale(float from, float to);
  bool pointerIsOver() const;
  void play(const Clip* clip);
  void send(std::string method, const Argument& argument);
  Argument upArgument() const { return itemNumber == 0 ? Argument() : Argument(itemNumber); }

  bool buttonDown = false;
  Vec3 baseScale_{1};
  bool swollen_ = false;
};

}  // namespace pindlebox
