// Components that a scene file may carry, though none of the cakes' does.
#pragma once

#include "shell/drag_handler.h"

namespace pindlebox {

// Turns its object about its own z axis, once, at the start.
class Tilt : public Component {
 protected:
  virtual float degrees() const { return 5; }
  void start() override;
};

class Rotation : public Tilt {};
class ButtonEffect : public Tilt {};

class Rotstion : public Tilt {
 public:
  float rotationvalue = 0;

  void expose(Bindings& bindings) override { bindings.field("rotationvalue", rotationvalue); }

 private:
  float degrees() const override { return -rotationvalue; }
};

// Drags its object silently and leaves it there. One named "bg" only slides, and only so far.
class DragSelection : public Draggable {
 public:
  DragSelection() { playsSounds = snapsBack = false; }

 private:
  void dragged() override;
};

// These do nothing.
class DownArrowEffect : public Component {};
class DownArrowEffect1 : public Component {};
class FinalScene : public Component {};
class LeftArrowEffect : public Component {};
class LoadingManager : public Component {};
class RightArrow : public Component {};
class ScaleBtnEffect : public Component {};
class Testing : public Component {};

}  // namespace pindlebox
