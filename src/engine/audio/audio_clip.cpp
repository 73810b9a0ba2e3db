/*
 * Finds the samples of a WAV file and reads them on demand. `Load` runs `ReadHeader`, which walks
 * the chunks and notes the format and where the samples lie; `length` and `ReadSamples` rely on
 * those fields. Until the header is read `channels_` is 0, and `length` would divide by it.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>

namespace muster {
namespace {

constexpr uint32_t kPcmFormat = 1;
constexpr uint32_t kBitsPerSample = 16;
constexpr size_t kBytesPerSample = kBitsPerSample / 8;

// Returns `count` bytes in any case; where the file ends early the rest stay zero and the stream
// fails, which callers must check.
std::string ReadBytes(std::istream& stream, size_t count) {
  std::string bytes(count, '\0');
  stream.read(bytes.data(), static_cast<std::streamsize>(count));
  return bytes;
}

uint32_t ReadNumber(std::istream& stream, size_t width) {
  const std::string bytes = ReadBytes(stream, width);
  uint32_t number = 0;
  // Lowest byte first: 0x44, 0xAC gives 0xAC44, or 44100. The cast to `uint8_t` keeps bytes above
  // 0x7F from being sign-extended.
  for (size_t i = 0; i < width; ++i) number |= uint32_t{static_cast<uint8_t>(bytes[i])} << (8 * i);
  return number;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  if (!resources::Exists(path, kExtension)) return nullptr;
  auto clip = std::make_shared<AudioClip>();
  clip->file_ = resources::FileOf(path, kExtension);
  clip->ReadHeader();
  return clip;
}

float AudioClip::length() const {
  // A frame is one sample for each channel: 176400 bytes of stereo are 44100 frames, one second at
  // 44100 Hz.
  const size_t frames = dataBytes_ / (kBytesPerSample * static_cast<size_t>(channels_));
  return static_cast<float>(frames) / static_cast<float>(sampleRate_);
}

std::string AudioClip::ReadSamples() const {
  std::ifstream stream(file_, std::ios::binary);
  stream.seekg(static_cast<std::streamoff>(dataStart_));
  return ReadBytes(stream, dataBytes_);
}

void AudioClip::ReadHeader() {
  std::ifstream stream(file_, std::ios::binary);
  const std::string riff = ReadBytes(stream, 12);
  bool playable = false;
  // A file without the RIFF and WAVE marks skips the loop and reaches the throw.
  while (stream && riff.starts_with("RIFF") && riff.ends_with("WAVE")) {
    const std::string chunk = ReadBytes(stream, 4);
    const size_t size = ReadNumber(stream, 4);
    const auto start = static_cast<size_t>(stream.tellg());
    if (chunk == "fmt ") {
      const uint32_t format = ReadNumber(stream, 2);
      channels_ = static_cast<int>(ReadNumber(stream, 2));
      sampleRate_ = static_cast<int>(ReadNumber(stream, 4));
      stream.ignore(6);  // The byte rate and the frame size follow from the rest.
      playable = format == kPcmFormat && ReadNumber(stream, 2) == kBitsPerSample &&
                 (channels_ == 1 || channels_ == 2) && sampleRate_ > 0;
    } else if (chunk == "data" && playable && stream) {
      // The stated size may exceed what the file holds, so it is cut to what is there, then to
      // whole frames: 1003 bytes of stereo become 1000.
      const size_t present = std::min<size_t>(size, std::filesystem::file_size(file_) - start);
      dataStart_ = start;
      dataBytes_ = present - present % (kBytesPerSample * static_cast<size_t>(channels_));
      if (dataBytes_ > 0) return;
    }
    // Jumps from the chunk's start, however much of it was read. Chunks are padded to even sizes:
    // one of 5 bytes at 20 is followed by the next at 26.
    stream.seekg(static_cast<std::streamoff>(start + size + size % 2));
  }
  throw Error("{} is not a 16-bit mono or stereo PCM WAV file", file_.string());
}

}  // namespace muster
