/*
 * Defines the settings that pick the sales channel, the platform and the publisher server, with
 * their defaults, help texts and checks. A check takes the proposed text and returns an empty
 * string to accept it, or a phrase that says what is wanted. `HexOfLength` builds such a check for
 * a given length, so that keys of different sizes share one rule. The checks written here judge
 * the form of a value and do not test whether a server or an account accepts it.
 */
#include "sdk/sdk_settings.h"

#include <algorithm>
#include <cctype>

namespace muster {
namespace {

constexpr size_t kGameKeyLength = 32;
constexpr size_t kDesBlock = 8;
constexpr size_t kAnalyticsKeyLength = 24;
constexpr size_t kAdSlotDigits = 9;

// True for an empty string, since `all_of` finds nothing to object to; the caller has to test the
// length as well. The lambda takes an unsigned char because `isxdigit` is undefined for negative
// values other than EOF.
bool IsHex(const std::string& value) {
  return std::all_of(value.begin(), value.end(),
                     [](unsigned char c) { return std::isxdigit(c) != 0; });
}

Setting::Check HexOfLength(size_t length) {
  // The length is captured by value, as the check outlives this call.
  return [length](const std::string& value) -> std::string {
    if (value.size() != length || !IsHex(value)) {
      return "it must be " + std::to_string(length) + " hexadecimal digits";
    }
    return "";
  };
}

std::string CheckUrl(const std::string& value) {
  if (value.empty() || value.starts_with("https://") || value.starts_with("http://")) {
    if (!value.empty() && value.back() == '/') return "it must not end with \"/\"";
    return "";
  }
  return "it must be empty or begin with https:// or http://";
}

std::string CheckAdSlot(const std::string& value) {
  const bool digits =
      std::all_of(value.begin(), value.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
  // The size test also rejects the empty string, which passes the digit test.
  return value.size() == kAdSlotDigits && digits ? "" : "it must be 9 digits";
}

/// The browser is given only web pages.
std::string CheckPageUrl(const std::string& value) {
  // Unlike `CheckUrl`, this refuses an empty value and accepts a slash at the end.
  return value.starts_with("https://") || value.starts_with("http://")
             ? ""
             : "it must begin with https:// or http://";
}

std::string CheckIv(const std::string& value) {
  // DES works on blocks of 8 bytes and its vector is one block. The size counts bytes, so a
  // non-ASCII letter in UTF-8 takes up more than one of them.
  return value.size() == kDesBlock ? "" : "it must be 8 bytes";
}

}  // namespace

// No check is passed for the name; `SdkId::ReadChannel` gives the number 0 to a name that its
// table lacks.
const Setting kChannel{"channel", "wembo",
                       "the sales channel: wembo has ads; Quorbin, zadra, ulme, torvik, fennick, "
                       "plix, ko, ep, lorn, fralin, qo and sopra are the others"};
const Setting kPlatform{"platform", "PC", "the platform the build presents itself as",
                        Setting::OneOf({"Android", "iPhone", "PC"})};
const Setting kApiUrl{"api_url", "",
                      "the publisher server's origin, such as https://api.example.org; empty "
                      "answers from a local stand-in inside the game",
                      CheckUrl};
const Setting kApiCertificates{"api_certificates", "",
                               "a PEM file of certificates to trust for the publisher server in "
                               "place of the system's"};
const Setting kGameId{"game_id", "87865d95-558b-6eed-4886-4aec422538ce",
                      "the game's id at the publisher server"};
const Setting kGameKey{"game_key", "5f2b8c1d9e4a7b3c6d0e1f2a3b4c5d6e",
                       "the game's secret at the publisher server", HexOfLength(kGameKeyLength)};
const Setting kDesIv{"des_iv", "Lm7q2Xz9", "the publisher server's DES vector", CheckIv};
const Setting kAnalyticsKeyAds{"analytics_key_ads", "64a1f0c2b9e3d57a18c6f4e2",
                               "the analytics app key of the ad channel",
                               HexOfLength(kAnalyticsKeyLength)};
const Setting kAnalyticsKey{"analytics_key", "64a1f0d7c3b2e9f45a0d18b6",
                            "the analytics app key of the other channels",
                            HexOfLength(kAnalyticsKeyLength)};
const Setting kAdSlotId{"ad_slot_id", "104385127", "the rewarded-video slot of the ad account",
                        CheckAdSlot};
const Setting kPrivacyUrl{"privacy_url", "https://lastmuster.example/privacy",
                          "the privacy policy that the China edition's consent notice links to",
                          CheckPageUrl};

}  // namespace muster
