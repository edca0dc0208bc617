#pragma once

#include "engine/core/label.h"
#include "engine/core/world.h"

namespace TavrinoxStudio {

// Takes whatever is typed, and shows it in its object's label. A screen has room for only one.
class InputField : public engine::Component {
 public:
  std::string text;

  void expose(engine::Bindings& bindings) override { bindings.field("text", text); }

 private:
  void update() override {
    for (const char typed : world().typed) typed == '\b' ? eraseLetter() : text.push_back(typed);
    owner().get<engine::Label>().text = text + '|';
  }

  // A letter may be several bytes, of which all but the first are 10xxxxxx.
  void eraseLetter() {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
  }
};

}  // namespace TavrinoxStudio
