#include "engine/core/audio_source.h"

#include "engine/core/world.h"

namespace engine {

void AudioSource::expose(Bindings& bindings) {
  bindings.field("clip", clip);
  bindings.field("loop", loop);
  bindings.field("volume", volume);
  bindings.field("playOnStart", playOnStart);
}

void AudioSource::play() {
  if (!clip) throw SceneError(inQuotes(owner().name) + " has no sound to play");
  stop();
  voice_ = world().platform().sound.play(*clip, volume, loop);
  endsAt_ = world().clock().real + stepsIn(clip->seconds);
  world().report("sound", owner().name);
}

void AudioSource::stop() {
  if (const auto voice = std::exchange(voice_, std::nullopt)) world().platform().sound.stop(*voice);
}

bool AudioSource::isPlaying() const { return voice_ && (loop || world().clock().real < endsAt_); }

void AudioSource::playOneShot(const Clip& once) {
  world().platform().sound.play(once, volume, false);
  world().report("sound", once.id);
}

void AudioSource::start() {
  if (playOnStart) play();
}

// A short sound rings out, so that a scene load does not chop off the tap that caused it.
void AudioSource::onDisable() {
  if (loop) stop();
}

}  // namespace engine
