#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

struct ALCdevice_struct;
struct ALCcontext_struct;

namespace muster {

/// An OpenAL device, seen as numbered channels that each play one clip. Its output is limited, so
/// that no number of loud sounds can clip.
class SoundDevice {
 public:
  static constexpr int kChannels = 32;
  static constexpr int kLoopbackRate = 44100;

  /// Null when the machine has no sound device.
  static std::unique_ptr<SoundDevice> OpenDefault();
  /// A device that mixes into memory, when asked to by Render.
  static std::unique_ptr<SoundDevice> OpenLoopback();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  void Start(int channel, const Asset<AudioClip>& clip, bool loop, float offsetSeconds);
  /// `pan` runs from -1, left, to 1, right; it does not move a stereo clip.
  void Place(int channel, float gain, float pan);
  void Stop(int channel);
  void SetPaused(bool paused);
  /// The loopback device's next `seconds`, as interleaved left and right samples.
  std::vector<float> Render(float seconds);

 private:
  SoundDevice() = default;
  static std::unique_ptr<SoundDevice> Open(ALCdevice_struct* device, std::vector<int> attributes);
  unsigned BufferOf(const Asset<AudioClip>& clip);

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  std::vector<unsigned> sources_;
  std::map<std::shared_ptr<AudioClip>, unsigned> buffers_;
};

}  // namespace muster
