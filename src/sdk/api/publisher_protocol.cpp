/*
 * Implements the publisher's signature and its DES-CBC text encryption, without any state. Sign
 * reduces a body to its values and SignItems hashes them; PlainKey and TokenKey cut the keys that
 * Encipher and Decipher take along with a vector.
 */
#include "sdk/api/publisher_protocol.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/data/cipher.h"

namespace muster::publisher {
namespace {

constexpr size_t kDesKeyLength = 8;
constexpr size_t kKeyPartLength = 4;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char16_t kHighSurrogate = 0xD800;
constexpr char16_t kLowSurrogate = 0xDC00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = 0x3FF;

// Code points from 0x10000 up become two units: U+1F600 has offset 0xF600 and gives 0xD83D,
// 0xDE00.
std::u16string Utf16(std::string_view text) {
  std::u16string units;
  for (char32_t point : DecodeUtf8(text)) {
    if (point < kFirstSupplementary) {
      units.push_back(static_cast<char16_t>(point));
      continue;
    }
    const char32_t offset = point - kFirstSupplementary;
    units.push_back(static_cast<char16_t>(kHighSurrogate + (offset >> kSurrogateBits)));
    units.push_back(static_cast<char16_t>(kLowSurrogate + (offset & kSurrogateMask)));
  }
  return units;
}

}  // namespace

std::string SignedText(const Json& value) { return value.AsText(); }

std::string SignItems(std::vector<std::string> items) {
  // UTF-16 order differs from byte order: U+1F600 sorts before U+FF01 here, but after it as UTF-8.
  std::stable_sort(items.begin(), items.end(),
                   [](const std::string& a, const std::string& b) { return Utf16(a) < Utf16(b); });
  return Md5Hex(Join(items, "&"));
}

// Key names are not signed, and the game key is sorted in with the values: {"b": "2", "a": "1"}
// with key "k" hashes "1&2&k".
std::string Sign(const Json& body, std::string_view gameKey) {
  std::vector<std::string> items;
  for (const auto& [key, value] : body.members()) items.push_back(SignedText(value));
  items.emplace_back(gameKey);
  return SignItems(std::move(items));
}

bool HasValidSign(const Json& body, std::string_view gameKey) {
  if (!body.is_object() || body.members().empty()) return false;
  const auto& [lastKey, sign] = body.members().back();
  if (lastKey != "sign" || !sign.is_string()) return false;
  // Works on a copy, since "sign" was not part of the signed values.
  Json unsigned_body = body;
  unsigned_body.Erase("sign");
  return Sign(unsigned_body, gameKey) == sign.AsString();
}

std::string PlainKey(std::string_view gameKey) {
  return std::string(gameKey.substr(0, kDesKeyLength));
}

// Token "ab-cd-ef" with game key "12345678" gives "abcd1234".
std::optional<std::string> TokenKey(std::string_view token, std::string_view gameKey) {
  std::string key;
  for (char c : token) {
    if (key.size() == kKeyPartLength) break;
    if (c != '-') key.push_back(c);
  }
  if (key.size() < kKeyPartLength) return std::nullopt;
  return key + std::string(gameKey.substr(0, kKeyPartLength));
}

std::string Encipher(std::string_view plain, std::string_view key, std::string_view iv) {
  return Base64Encode(DesCbcEncrypt(plain, key, iv));
}

std::optional<std::string> Decipher(std::string_view base64, std::string_view key,
                                    std::string_view iv) {
  // Also catches keys cut from a game key that was too short.
  if (key.size() != kDesKeyLength || iv.size() != kDesKeyLength) return std::nullopt;
  const auto bytes = Base64Decode(base64);
  if (!bytes) return std::nullopt;
  return DesCbcDecrypt(*bytes, key, iv);
}

}  // namespace muster::publisher
