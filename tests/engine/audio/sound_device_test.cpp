/*
 * Renders the mixer's output into memory through a loopback device and measures how loud each side
 * is. Tests synthesise WAV tones as resources, play them from sources built from JSON, step frames
 * so that the mixer assigns channels, and then render and compare loudness. Without loopback
 * support the device tests are skipped. The last test runs with no device at all and checks that
 * playback still ends on time.
 */
#include "engine/audio/sound_device.h"

#include <cmath>
#include <numeric>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "support/engine_test.h"

namespace muster {
namespace {

constexpr int kRate = 44100;

/// A mono 16-bit WAV file of a steady tone.
std::string ToneFile(float hertz, float seconds, float amplitude) {
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::string bytes;
  const auto put = [&](uint32_t value, int width) {
    // Writes the least significant byte first, the byte order of RIFF files.
    for (int i = 0; i < width; ++i) bytes.push_back(char((value >> (8 * i)) & 0xff));
  };
  bytes += "RIFF";
  // The RIFF size leaves out its own eight-byte chunk header: 36 more header bytes plus two per
  // frame. Half a second is 22050 frames, which gives 44136.
  put(36 + frames * 2, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);  // PCM
  put(1, 2);  // mono
  put(kRate, 4);
  // Bytes per second, followed by bytes per frame and bits per sample; all three follow from one
  // 16-bit channel and must agree.
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  put(frames * 2, 4);
  for (uint32_t i = 0; i < frames; ++i) {
    const float sample = amplitude * std::sin(2 * kPi * hertz * float(i) / kRate);
    // The cast goes through int16_t because converting a negative float straight to an unsigned
    // type is undefined. The factor 32767 keeps an amplitude of 1 within range.
    put(static_cast<uint16_t>(static_cast<int16_t>(sample * 32767)), 2);
  }
  return bytes;
}

/// The loudness of each channel of interleaved stereo samples.
struct Loudness {
  float left = 0;
  float right = 0;
  float both() const { return std::max(left, right); }
};

Loudness Measure(const std::vector<float>& samples) {
  // Sums the squares of each channel for a root mean square; doubles keep the long sum accurate.
  double left = 0, right = 0;
  for (size_t i = 0; i + 1 < samples.size(); i += 2) {
    left += samples[i] * samples[i];
    right += samples[i + 1] * samples[i + 1];
  }
  // At least one frame is assumed, so an empty buffer measures as silence instead of dividing by
  // zero.
  const double frames = std::max<double>(1, samples.size() / 2.0);
  return {float(std::sqrt(left / frames)), float(std::sqrt(right / frames))};
}

class SoundDeviceTest : public EngineTest {
 protected:
  void SetUp() override {
    AddResource("Sound/Tone.wav", ToneFile(440, 0.5f, 0.25f));
    std::unique_ptr<SoundDevice> device = SoundDevice::OpenLoopback();
    if (!device) GTEST_SKIP() << "OpenAL offers no loopback device here";
    // The plain pointer is taken before ownership moves to the mixer, and is good only while the
    // mixer keeps this device.
    device_ = device.get();
    Mixer::Instance().SetDevice(std::move(device));
  }

  AudioSource& Speaker(std::string_view fields = "{}", Vec3 position = Vec3(0)) {
    // The fields are pasted in as they are, so they must form a complete JSON object; the doubled
    // braces are fmt's way to write a single one.
    const Ref<Object> object =
        Build(fmt::format(R"({{"name": "Speaker", "AudioSource": {}}})", fields));
    object->SetPosition(position);
    return object->Require<AudioSource>();
  }

  /// Lets the mixer hand out channels, then listens, past the few milliseconds in which the
  /// device glides to a new volume rather than click.
  Loudness Listen(float seconds = 0.1f) {
    StepFrames(2);
    // Renders the glide and throws it away, so that the old volume does not colour the
    // measurement.
    device_->Render(kGlideSeconds);
    return Measure(device_->Render(seconds));
  }

  static constexpr float kGlideSeconds = 0.03f;

  SoundDevice* device_ = nullptr;
};

TEST_F(SoundDeviceTest, AOneShotIsHeardUntilItsClipEnds) {
  Speaker().PlayOneShot(Load<AudioClip>("Sound/Tone"));
  // A sine of amplitude 0.25 has a loudness of 0.18 before the master gain.
  EXPECT_GT(Listen().both(), 0.05f);
  StepSeconds(0.6f);
  EXPECT_LT(Listen().both(), 1e-4f);
}

TEST_F(SoundDeviceTest, VolumeAndMuteAreHeardAtOnce) {
  // Looping keeps the half-second tone from running out between the measurements.
  AudioSource& speaker = Speaker(R"({"clip": "Sound/Tone", "loop": true})");
  speaker.Play();
  const float full = Listen().both();
  speaker.volume = 0.5f;
  const float half = Listen().both();
  // A ratio is compared, so the master gain cancels out.
  EXPECT_NEAR(half / full, 0.5f, 0.05f);
  speaker.mute = true;
  EXPECT_LT(Listen().both(), 1e-4f);
  EXPECT_TRUE(speaker.is_playing());
}

TEST_F(SoundDeviceTest, APositionalSourceIsHeardFromItsSideAndFadesWithDistance) {
  Build(R"({"name": "Ears", "AudioListener": {}})");
  const std::string_view fields =
      R"({"clip": "Sound/Tone", "loop": true, "spatial": true, "minDistance": 5, "maxDistance": 20})";
  AudioSource& speaker = Speaker(fields, {10, 0, 0});
  speaker.Play();
  const Loudness right = Listen();
  EXPECT_GT(right.right, 1.5f * right.left);

  speaker.object().SetPosition({-10, 0, 0});
  const Loudness left = Listen();
  EXPECT_GT(left.left, 1.5f * left.right);

  // At 30 the source is beyond its maxDistance of 20, where silence is expected and not merely a
  // low level.
  speaker.object().SetPosition({0, 0, 30});
  EXPECT_LT(Listen().both(), 1e-4f);
}

TEST_F(SoundDeviceTest, PastTheVoiceLimitTheLeastAudibleAreDropped) {
  constexpr int kExtra = 4;
  std::vector<AudioSource*> speakers;
  for (int i = 0; i < SoundDevice::kChannels + kExtra; ++i) {
    // Each clip of its own, so that no limit on copies of a clip comes into it.
    const std::string path = fmt::format("Sound/Tone{}", i);
    AddResource(path + ".wav", ToneFile(200 + 10 * i, 0.5f, 0.2f));
    speakers.push_back(&Speaker(
        fmt::format(R"({{"clip": "{}", "loop": true, "volume": {}}})", path, 0.2f + 0.02f * i)));
  }
  // All start before the next frame, so the mixer has to choose among the full set at once.
  for (AudioSource* speaker : speakers) speaker->Play();
  StepFrames(2);

  int sounding = 0;
  for (const Voice& voice : Mixer::Instance().voices()) {
    // Volumes rise by 0.02 from 0.2. With four extra sources the bound is 0.279: those at 0.20 to
    // 0.26 must lose their channel and the one at 0.28 must keep it. The 0.001 absorbs float
    // rounding.
    const bool quietest = voice.source->volume < 0.2f + 0.02f * kExtra - 0.001f;
    EXPECT_EQ(voice.channel.has_value(), !quietest) << "volume " << voice.source->volume;
    sounding += voice.channel.has_value();
  }
  EXPECT_EQ(sounding, SoundDevice::kChannels);
  EXPECT_GT(Listen().both(), 0.05f);
}

using SilentSoundTest = EngineTest;

TEST_F(SilentSoundTest, WithoutADeviceTheGameKeepsTimeInSilence) {
  AddResource("Sound/Tone.wav", ToneFile(440, 0.5f, 0.25f));
  // An assertion that stops the test, since the rest proves nothing if a device is present.
  ASSERT_EQ(Mixer::Instance().device(), nullptr);
  AudioSource& speaker = Build(R"({"name": "Speaker", "AudioSource": {"clip": "Sound/Tone"}})")
                             ->Require<AudioSource>();
  speaker.Play();
  StepFrames(2);
  EXPECT_TRUE(speaker.is_playing());
  // Goes past the 0.5 s clip; with no device to report the end, the source must find it from game
  // time.
  StepSeconds(0.6f);
  EXPECT_FALSE(speaker.is_playing());
}

}  // namespace
}  // namespace muster
