#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/data/resources.h"

namespace muster {

/// A 16-bit PCM WAV resource. Only its header is read until somebody can hear it.
class AudioClip {
 public:
  static constexpr std::string_view kExtension = ".wav";

  /// Null when missing; a file of another format throws.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  /// In seconds.
  float length() const;
  int channels() const { return channels_; }
  int sample_rate() const { return sampleRate_; }
  /// Interleaved little-endian samples, read from the file at each call.
  std::string ReadSamples() const;

 private:
  void ReadHeader();

  std::filesystem::path file_;
  int channels_ = 0;
  int sampleRate_ = 0;
  size_t dataStart_ = 0;
  size_t dataBytes_ = 0;
};

}  // namespace muster
