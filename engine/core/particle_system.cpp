/*
 * Emits particles, moves them step by step and turns them into quads. play() fires the burst and
 * notes the origin; animate() then moves the living, adds the births that the rate owes and erases
 * those that are over. It goes on after playing has stopped, until no particle is left. Drawing
 * alters no particle: size, turn, sway and fade follow from its age and the values drawn at birth.
 */
#include "engine/core/particle_system.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <numbers>

#include "engine/core/audio_source.h"
#include "engine/core/draw_list.h"
#include "engine/core/world.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

template <class T>
T anyOf(const std::vector<T>& choices, Random& random) {
  // The upper end is excluded, so the index stays in bounds. An empty list would still give 0, so
  // callers must rule it out: check() refuses empty sprites, and emit() tests colours.
  return choices[static_cast<std::size_t>(random.range(0, static_cast<int>(choices.size())))];
}

}  // namespace

void ParticleSystem::expose(Bindings& bindings) {
  bindings.field("colours", colours);
  bindings.field("sprites", sprites);
  bindings.field("order", order);
  bindings.field("burst", burst);
  bindings.field("rate", rate);
  bindings.field("duration", duration);
  bindings.field("loop", loop);
  bindings.field("playOnStart", playOnStart);
  bindings.field("area", area);
  bindings.field("life", life);
  bindings.field("speed", speed);
  bindings.field("direction", direction);
  bindings.field("spread", spread);
  bindings.field("gravity", gravity);
  bindings.field("drag", drag);
  bindings.field("size", size);
  bindings.field("endSize", endSize);
  bindings.field("spin", spin);
  bindings.field("sway", sway);
  bindings.field("flutter", flutter);
  bindings.field("twinkle", twinkle);
  bindings.field("fade", fade);
  bindings.field("outline", outline);
  bindings.field("outlineColour", outlineColour);
  bindings.field("sound", sound);
  bindings.field("floor", floor);
}

void ParticleSystem::check() {
  if (sprites.empty()) throw SceneError("particles need at least one sprite");
  // Drawing divides by life, so it must not be zero.
  if (life.from <= 0 || life.to <= 0) throw SceneError("particles need a life above 0");
  constexpr int kMost = 10000;
  if (burst > kMost || rate > kMost) throw SceneError("too many particles");
}

void ParticleSystem::start() {
  if (playOnStart) play();
}

void ParticleSystem::play() {
  // Sets the flag and tests its old value in one go, so a second call neither bursts nor sounds
  // again.
  if (std::exchange(playing_, true)) return;
  played_ = owed_ = 0;
  lastOrigin_ = owner().position();
  for (int i = 0; i < burst; ++i) emit(lastOrigin_, 0);
  world().report("particles", owner().name);
  if (sound) owner().require<AudioSource>().playOneShot(*sound);
}

void ParticleSystem::emit(Vec2 origin, float age) {
  Random& random = world().random();
  // Takes a whole width centred on zero: a spread of 30 gives -15 to 15 degrees.
  const auto around = [&](float width) { return random.within({-width / 2, width / 2}); };
  const float angle = glm::radians(direction + around(spread));
  Particle& particle = particles_.emplace_back(Particle{
      .sprite = anyOf(sprites, random),
      .colour = colours.empty() ? kWhite : anyOf(colours, random),
      .position = origin + Vec2{around(area.x), around(area.y)},
      .velocity = Vec2(std::cos(angle), std::sin(angle)) * random.within(speed),
      .size = random.within(size),
      .phase = around(2 * kPi),
      .spin = glm::radians(around(2 * spin)),
      .life = random.within(life),
  });
  // A particle born partway through a step catches up on the time since then.
  advance(particle, age);
}

void ParticleSystem::advance(Particle& particle, float seconds) const {
  // Moves by the mean of the old and new velocity. From rest with gravity 10, no drag and 0.1
  // seconds, velocity becomes -1 and the fall is 0.05.
  const Vec2 change = (Vec2(0, -gravity) - particle.velocity * drag) * seconds;
  particle.position += (particle.velocity + change / 2.0f) * seconds;
  particle.velocity += change;
  particle.age += seconds;
}

void ParticleSystem::animate() {
  if (!playing_ && particles_.empty()) return;
  // Comes before the births, since newborns have already been advanced by their own age.
  for (Particle& particle : particles_) advance(particle, kStepSeconds);

  if (playing_) {
    // Births are spread over the step and along the object's way, so that a stream has no gaps.
    const Vec2 origin = owner().position();
    // With 2.5 owed at a rate of 100, two are born, aged 0.015 and 0.005 seconds, and 0.5 is
    // carried over. A rate of 0 never gets to the division.
    for (owed_ += rate * kStepSeconds; owed_ >= 1;) {
      const float age = (owed_ -= 1) / rate;
      emit(glm::mix(origin, lastOrigin_, age / kStepSeconds), age);
    }
    lastOrigin_ = origin;
    played_ += kStepSeconds;
    // Tested after the births, so even a duration of 0 gives one step of them.
    playing_ = loop || played_ < duration;
  }

  const float lowest = floor ? floor->position().y : -INFINITY;
  // Only falling particles end at the floor; one that rises from below it lives on.
  std::erase_if(particles_, [&](const Particle& p) {
    return p.age >= p.life || (p.position.y < lowest && p.velocity.y < 0);
  });
}

void ParticleSystem::draw(DrawList& list) const {
  // All outlines are added before the first fill, so that no rim follows a neighbour's fill.
  if (outline > 0) drawParticles(list, true);
  drawParticles(list, false);
}

void ParticleSystem::drawParticles(DrawList& list, bool asOutline) const {
  for (const Particle& particle : particles_) {
    const float lived = particle.age / particle.life;
    float scale = particle.size * glm::mix(1.0f, endSize, lived);
    // Zero at both ends of life and full at a quarter of it, where the root is 0.5.
    if (twinkle) scale *= std::sin(kPi * std::sqrt(lived));
    // Scale counts in sprite widths. An outline of 0.1 on a sprite 2 wide adds 0.1, which is 0.1
    // units on either side.
    if (asOutline) scale += 2 * outline / particle.sprite->box.size().x;
    const float squash = flutter ? std::cos(particle.phase + particle.age * 7) : 1;
    const float drift = sway * std::sin(particle.phase + particle.age * 4) * std::sqrt(lived);
    const float angle = spin > 0 ? particle.phase + particle.spin * particle.age : 0;

    Mat4 matrix = glm::translate(Mat4(1), Vec3(particle.position + Vec2(drift, 0), 0));
    matrix = glm::scale(glm::rotate(matrix, angle, {0, 0, 1}), {scale, scale * squash, 1});
    Quad quad{.sprite = particle.sprite,
              .colour = asOutline ? outlineColour : particle.colour,
              .order = order};
    // With a fade of 0.3, alpha is untouched until 0.7 of the life, and halved at 0.85.
    if (fade > 0) quad.colour.a *= std::min(1.0f, (1 - lived) / fade);
    quad.place(particle.sprite->box, matrix);
    list.add(quad);
  }
}

}  // namespace engine
