/*
 * Turns save text into Base64 of its AES ciphertext and back; the overloads without a key take the
 * one from the settings.
 */
#include "profile/save_cipher.h"

#include "engine/data/cipher.h"
#include "engine/data/settings.h"

namespace muster {
namespace {

constexpr size_t kKeyLength = 32;

const Setting kSaveKey{"save_key", "k7q2m9x4v1c8z5n3b6l0p4w7r2t9y5h1",
                       "the key of the save files: 32 characters; files saved under another key "
                       "are set aside unread",
                       [](const std::string& value) -> std::string {
                         // An empty answer accepts the value, a text refuses it with that reason:
                         // 31 characters are refused.
                         if (value.size() == kKeyLength) return {};
                         return "the save key has 32 characters";
                       }};

}  // namespace

const std::string& RSAEncryption::key() { return kSaveKey.value(); }

std::string RSAEncryption::Encrypt(std::string_view content) { return Encrypt(content, key()); }

std::string RSAEncryption::Encrypt(std::string_view content, std::string_view k) {
  return Base64Encode(AesEcbEncrypt(content, k));
}

std::optional<std::string> RSAEncryption::Decipher(std::string_view content) {
  return Decipher(content, key());
}

std::optional<std::string> RSAEncryption::Decipher(std::string_view content, std::string_view k) {
  // Base64 comes off first, the reverse of Encrypt. Text that fails there never reaches AES, and
  // the caller gets the same empty result for either failure.
  const std::optional<std::string> bytes = Base64Decode(content);
  if (!bytes) return std::nullopt;
  return AesEcbDecrypt(*bytes, k);
}

}  // namespace muster
