#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/ref.h"
#include "engine/scene/service.h"

namespace muster {

class AudioSource;
class SoundDevice;

/// One clip being played by a source.
struct Voice {
  Ref<AudioSource> source;
  Asset<AudioClip> clip;
  bool loop = false;
  bool oneShot = false;
  float volumeScale = 1;

  /// Absent until the end of the frame in which it began.
  std::optional<float> elapsed;
  /// The device channel, while it is among the voices that are heard.
  std::optional<int> channel;
  float gain = 0;
  float pan = 0;
};

/// Keeps every voice's time by the frame clock, so that a run is the same with or without sound,
/// and gives the device's channels to the voices that are most audible.
class Mixer : public Service<Mixer> {
 public:
  /// More copies of one clip add only loudness.
  static constexpr int kMaxCopiesOfClip = 4;

  Mixer();
  ~Mixer() override;

  /// Plays on this device from now on; null is silence.
  void SetDevice(std::unique_ptr<SoundDevice> device);
  SoundDevice* device() const { return device_.get(); }
  void SetPaused(bool paused);
  const std::vector<Voice>& voices() const { return voices_; }

  void Step(Phase phase) override;

 private:
  friend class AudioSource;

  void Add(Voice voice);
  void Remove(const AudioSource& source, bool alsoOneShots);
  template <class Predicate>
  void EndVoices(Predicate ends);
  void AdvanceVoices();
  std::vector<Voice*> ChooseAudibleVoices();
  void Sound(Voice& voice);
  void Silence(Voice& voice);

  std::unique_ptr<SoundDevice> device_;
  std::vector<Voice> voices_;
  std::vector<int> freeChannels_;
  bool paused_ = false;
};

}  // namespace muster
