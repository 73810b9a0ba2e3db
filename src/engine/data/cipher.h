#pragma once

#include <optional>
#include <string>
#include <string_view>

// Encodings, digests and block ciphers. Bytes travel in strings. A decoder gives nothing for input
// that it cannot read; an encoder throws std::invalid_argument for a key of the wrong length.
namespace muster {

std::string Base64Encode(std::string_view bytes);
/// Skips white space; anything else outside the alphabet, or bad padding, gives nothing.
std::optional<std::string> Base64Decode(std::string_view text);

/// The digest as 32 upper-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);

/// AES in ECB mode with PKCS7 padding, under a key of 16, 24 or 32 bytes.
std::string AesEcbEncrypt(std::string_view plain, std::string_view key);
std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key);

/// DES in CBC mode with PKCS7 padding; key and vector are 8 bytes each.
std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key,
                                         std::string_view iv);

/// Hexadecimal digits from the system's entropy, for ids that must differ between installations
/// whatever the game's random seed is.
std::string UniqueHex(int digits);

}  // namespace muster
