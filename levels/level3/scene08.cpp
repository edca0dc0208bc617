// Dressing the vanity case.
#include "levels/level3/colour_choice.h"
#include "levels/level3/kit_parts.h"
#include "levels/level3/level3.h"
#include "shell/finish/decoration_script.h"

namespace pindlebox::level3 {
namespace {

class L3_scene8 : public DecorationScript {
 public:
  L3_scene8()
      : DecorationScript(
            {.parts = kKitParts,
             .eatingScene = "TRB_L3_scene9",
             .burst = "Bubbles1",
             .gathered = {"kit_cointainer", "kit1_cointainer", "Brush_cointainer",
                          "lipstick_cointainer", "Try_cointainer", "Nailpaint_cointainer"},
             .logsPanel = false}) {}

 private:
  void bind(Bindings& bindings) override {
    DecorationScript::bind(bindings);
    // Bound to an empty function: the name resolves, and calling it changes nothing. The inherited
    // bindings are made first.
    bindings.method("More_Gamesbtn", [] {});
  }
};

// Gives its object the sprite of a colour that the child chose earlier; pink if there is none.
class ChosenColour : public Component {
  void expose(Bindings& bindings) override {
    // Passed to chosen() together with the world, to look up which colour was picked.
    bindings.field("key", key_);
    bindings.field("blue", blue_);
    bindings.field("green", green_);
  }

  void awake() override {
    // A reference to the renderer's own pointer, so that the assignment below changes what is
    // drawn.
    const Sprite*& sprite = owner().get<SpriteRenderer>().sprite;
    // The sprite set in the scene serves as the third colour, which is why only blue and green
    // have fields. It is read into the table before the assignment overwrites it.
    sprite = chosen(ByColour<const Sprite*>{blue_, green_, sprite}, world(), key_);
  }

  std::string key_;
  const Sprite* blue_ = nullptr;
  const Sprite* green_ = nullptr;
};

}  // namespace

void addScene8(ComponentTypes& types) {
  types.add<L3_scene8>("L3_scene8");
  types.add<ChosenColour>("ChosenColour");
}

}  // namespace pindlebox::level3
