#pragma once

#include "engine/core/component.h"

namespace engine {

// Particles are born at the object and then live in the world: neither their direction nor their
// size follows the object, so a stream falls straight down from a tilted jug.
class ParticleSystem : public Component {
 public:
  std::vector<const Sprite*> sprites;  // each particle takes one of these
  std::vector<Colour> colours;         // and one of these
  int order = 0;
  int burst = 0;       // particles at once, when it starts
  float rate = 0;      // particles a second, while it plays
  float duration = 0;  // seconds of playing
  bool loop = false;   // plays until it is stopped
  bool playOnStart = false;
  Vec2 area{0};  // the box in which they are born
  Range life{1, 1};
  Range speed{0, 0};
  float direction = 90;  // degrees: 0 is right, 90 up
  float spread = 0;      // degrees, the whole fan
  float gravity = 0;
  float drag = 0;
  Range size{1, 1};      // times the sprite's own
  float endSize = 1;     // times its first size
  float spin = 0;        // degrees a second at most, either way
  float sway = 0;        // sideways drift, in units
  bool flutter = false;  // tumbles like paper
  bool twinkle = false;  // swells from nothing and shrinks away
  float fade = 0.3f;     // the last part of its life, over which it fades
  float outline = 0;     // width of a line around all particles together, which makes them a liquid
  Colour outlineColour{0.416f, 0.173f, 0.341f, 1};
  const Clip* sound = nullptr;  // played once when it starts
  ObjectRef floor;              // particles end when they have fallen to this object's height

  // Changes nothing while it is playing.
  void play();
  // The particles already born live on.
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }
  std::size_t particleCount() const { return particles_.size(); }

  void expose(Bindings& bindings) override;
  void check() override;
  void draw(DrawList& list) const override;

 private:
  struct Particle {
    const Sprite* sprite;
    Colour colour;
    Vec2 position;
    Vec2 velocity;
    float size;
    float phase;  // radians; sets its first turn and keeps swaying out of step
    float spin;
    float life;
    float age = 0;
  };

  void start() override;
  void animate() override;
  void emit(Vec2 origin, float age);
  void advance(Particle& particle, float seconds) const;
  void drawParticles(DrawList& list, bool asOutline) const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  float played_ = 0;
  float owed_ = 0;  // the fraction of a particle left over from the last step
  Vec2 lastOrigin_{0};
};

}  // namespace engine
