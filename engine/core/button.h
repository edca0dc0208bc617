#pragma once

#include "engine/core/component.h"

namespace engine {

// A button of the interface: it becomes the selected object when pressed, and sends its message
// when the pointer is released over it.
class Button : public Component {
 public:
  std::string method;
  ObjectRef target;
  std::string text;  // the message's argument, unless empty
  const Clip* sound = nullptr;

  void expose(Bindings& bindings) override;
  void check() override;
  bool handlesPointer() const override { return true; }

 private:
  void awake() override;
  void onPress() override;
  void onRelease() override;
  void onDisable() override { spring(); }
  void spring();
  Argument argument() const { return text.empty() ? Argument() : Argument(text); }

  std::optional<Vec3> restingScale_;
};

}  // namespace engine
