#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

// What the game and the publisher's server agree on: the signature over a request body, the
// reply codes and the two keys under which reply data travel. Both sides of the wire use these.
namespace muster::publisher {

inline constexpr int kCodeOk = 200;
inline constexpr int kCodeAlsoOk = 2000;
inline constexpr int kCodeBadNonce = 4001;
inline constexpr int kCodeBadTime = 4002;
inline constexpr int kCodeBadSign = 4003;
inline constexpr int kCodeBadGame = 4004;
inline constexpr int kCodeBadToken = 4005;
inline constexpr int kCodeBadOrder = 4006;

/// A key of the body as it takes part in the signature: a string's text, a number's digits.
std::string SignedText(const Json& value);
/// The items sorted by their UTF-16 code units, joined by "&", digested as upper-case MD5 hex.
std::string SignItems(std::vector<std::string> items);
/// The signature of every value in `body`, with the game key as one more item.
std::string Sign(const Json& body, std::string_view gameKey);
/// Whether the body's last key "sign" is the signature of the others.
bool HasValidSign(const Json& body, std::string_view gameKey);

/// The token-free key: the game key's first 8 characters.
std::string PlainKey(std::string_view gameKey);
/// The token key: the token's first 4 characters that are not "-", then the game key's first 4.
/// None while the token has fewer than 4 of them.
std::optional<std::string> TokenKey(std::string_view token, std::string_view gameKey);

/// Base64 of DES-CBC with PKCS7 under an 8-byte key and vector.
std::string Encipher(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> Decipher(std::string_view base64, std::string_view key,
                                    std::string_view iv);

}  // namespace muster::publisher
