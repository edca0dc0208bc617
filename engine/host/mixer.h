#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>

#include "engine/host/sdl.h"
#include "engine/scene_file/baked_assets.h"

namespace engine {

// Real sound. Without a sound device it says so once and stays silent.
class Mixer : public SoundOut {
 public:
  Mixer(const BakedAssets& assets, Log& log);
  ~Mixer() override;

  Voice play(const Clip& clip, float volume, bool loop) override;
  void stop(Voice voice) override;
  void setPaused(bool paused);

 private:
  static constexpr int kChannels = 24;

  const BakedAssets& assets_;
  Log& log_;
  std::optional<Subsystem> audio_;
  std::map<const Clip*, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
  std::array<Voice, kChannels> voiceOn_{};
  Voice lastVoice_ = 0;
};

}  // namespace engine
