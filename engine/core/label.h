#pragma once

#include "engine/core/draw_list.h"
#include "engine/core/object.h"

namespace engine {

// One centred line of text that is only known at run time. Fixed words belong in a drawing.
class Label : public Component {
 public:
  std::string text;
  Vec2 size{5, 0.4f};  // the line is as high as this, or shrinks to fit the width
  Colour colour{0.416f, 0.173f, 0.341f, 1};
  int order = 0;

  void expose(Bindings& bindings) override {
    bindings.field("text", text);
    bindings.field("size", size);
    bindings.field("colour", colour);
    bindings.field("order", order);
  }

  void draw(DrawList& list) const override {
    if (text.empty()) return;
    Quad quad{.text = text, .colour = colour, .order = order};
    quad.place(Rect::around({0, 0}, size), owner().matrix());
    list.add(quad);
  }
};

}  // namespace engine
