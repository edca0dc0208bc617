/*
 * Plays clips on SDL_mixer channels and gives a new number to each request, by which stop finds
 * the channel again. Without a device audio_ stays empty, yet play still returns fresh numbers, so
 * callers need no case for silence.
 */
#include "engine/host/mixer.h"

#include <algorithm>

namespace engine {

Mixer::Mixer(const BakedAssets& assets, Log& log) : assets_(assets), log_(log) {
  try {
    audio_.emplace(SDL_INIT_AUDIO, "No sound");
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) throwSdlError("No sound");
    Mix_AllocateChannels(kChannels);
  } catch (const std::runtime_error& failure) {
    audio_.reset();
    log_.warning(failure.what());
  }
}

Mixer::~Mixer() {
  // The chunks go before the mixer closes, and SDL's audio subsystem goes last, when audio_ itself
  // is destroyed.
  chunks_.clear();
  if (audio_) Mix_CloseAudio();
}

SoundOut::Voice Mixer::play(const Clip& clip, float volume, bool loop) {
  const Voice voice = ++lastVoice_;
  if (!audio_) return voice;

  const auto [entry, isNew] = chunks_.try_emplace(&clip);
  auto& chunk = entry->second;
  // A failed load leaves a null entry behind, so the error is logged once per clip and the file is
  // not tried again.
  if (isNew) chunk.reset(Mix_LoadWAV(assets_.fileOf(clip).c_str()));
  if (isNew && !chunk) log_.error("Cannot load the sound " + clip.id + ": " + Mix_GetError());

  const int channel = Mix_GroupAvailable(-1);
  if (!chunk || channel < 0) return voice;
  Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
  Mix_PlayChannel(channel, chunk.get(), loop ? -1 : 0);
  // This overwrites the channel's former voice, so a late stop for that one finds nothing and
  // cannot cut off the new sound.
  voiceOn_.at(static_cast<std::size_t>(channel)) = voice;
  return voice;
}

void Mixer::stop(Voice voice) {
  // A sound cut off in mid-wave clicks.
  constexpr int kFadeMilliseconds = 70;
  const auto found = std::ranges::find(voiceOn_, voice);
  if (found == voiceOn_.end()) return;
  Mix_FadeOutChannel(static_cast<int>(found - voiceOn_.begin()), kFadeMilliseconds);
}

void Mixer::setPaused(bool paused) {
  if (audio_) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

}  // namespace engine
