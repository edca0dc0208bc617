#pragma once

#include "engine/core/component.h"
#include "engine/core/platform.h"

namespace engine {

class AudioSource : public Component {
 public:
  const Clip* clip = nullptr;
  bool loop = false;
  float volume = 1;
  bool playOnStart = false;

  // From the beginning, even if it is playing.
  void play();
  void stop();
  bool isPlaying() const;
  // Alongside whatever else is playing; nothing stops it.
  void playOneShot(const Clip& once);

  void expose(Bindings& bindings) override;

 private:
  void start() override;
  void onDisable() override;

  std::optional<SoundOut::Voice> voice_;
  long endsAt_ = 0;
};

}  // namespace engine
