#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace muster {

/// The cipher of the save files (AES, whatever the name says): AES-256 in ECB mode with PKCS7
/// padding over the UTF-8 text, written as standard Base64. The key is the `save_key` setting, the
/// same for every file and every install; a file written under another key does not decipher.
class RSAEncryption {
 public:
  /// The 32 characters of the save key.
  static const std::string& key();

  static std::string Encrypt(std::string_view content);
  /// Throws std::invalid_argument for a key that is not 16, 24 or 32 bytes long.
  static std::string Encrypt(std::string_view content, std::string_view k);
  /// Nothing for text that is not Base64 of a whole ciphertext under this key.
  static std::optional<std::string> Decipher(std::string_view content);
  static std::optional<std::string> Decipher(std::string_view content, std::string_view k);
};

}  // namespace muster
