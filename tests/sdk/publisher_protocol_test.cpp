/*
 * Checks the publisher's signature, key making and DES-CBC enciphering against the openssl
 * command, so the expected values come from an independent implementation. The helpers run openssl
 * through a shell, and assertions on their output tell a command that did not run from a wrong
 * result. Signing, sorting and key rules are also checked with small inputs that can be worked out
 * by hand.
 */
#include "sdk/api/publisher_protocol.h"

#include <gtest/gtest.h>

#include <cctype>

#include "sdk/shell.h"

namespace muster {
namespace {

using testing_shell::Hex;
using testing_shell::Quoted;

constexpr std::string_view kGameKey = "5f2b8c1d9e4a7b3c6d0e1f2a3b4c5d6e";
// Eight characters, because the initial vector must fill one DES block.
constexpr std::string_view kIv = "Lm7q2Xz9";

std::string OpensslMd5(const std::string& text) {
  // printf '%s' adds no newline, which would change the digest. With -r the digest comes first, so
  // the text is cut at the first space and then raised to the upper case that Sign gives.
  std::string out = testing_shell::Run("printf '%s' " + Quoted(text) + " | openssl md5 -r");
  out = out.substr(0, out.find(' '));
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string OpensslDes(const std::string& plain, const std::string& key, const std::string& flags) {
  // Single DES lives in OpenSSL's legacy provider, and naming that one explicitly means the
  // default one must be named too. -A keeps the Base64 on one line.
  std::string out = testing_shell::Run(
      "printf '%s' " + Quoted(plain) + " | openssl enc -des-cbc -K " + Hex(key) + " -iv " +
      Hex(std::string(kIv)) + " -base64 -A " + flags + " -provider legacy -provider default");
  while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
  return out;
}

// The joined texts are sorted by hand: digits, then upper case, then lower case, the empty
// items first, and the game key in its own place.
TEST(PublisherProtocol, SignatureMatchesOpensslMd5) {
  Json body = Json::MakeObject();
  body.Set("userid", "");
  body.Set("token", "");
  body.Set("gameid", "b");
  body.Set("nonce", "A");
  body.Set("timestamp", 10);
  // Values are joined without their names: two empty texts, 10, the key, A and b make six items
  // and five separators.
  const std::string joined = "&&10&5f2b8c1d9e4a7b3c6d0e1f2a3b4c5d6e&A&b";
  ASSERT_EQ(OpensslMd5(joined).size(), 32u) << "the openssl command did not run";
  EXPECT_EQ(publisher::Sign(body, kGameKey), OpensslMd5(joined));

  // A number and a text with the same digits sign alike.
  Json asText = body;
  asText.Set("timestamp", "10");
  EXPECT_EQ(publisher::Sign(asText, kGameKey), publisher::Sign(body, kGameKey));
  // The bodies do differ as JSON, so the equal signatures are not a matter of equal input.
  EXPECT_NE(asText.Dump(), body.Dump());
}

TEST(PublisherProtocol, SortsByUtf16UnitsNotBytes) {
  // U+1F600 is a surrogate pair in UTF-16 and sorts before U+FF21, though its UTF-8 is larger.
  const std::string fullwidthA = "\xEF\xBC\xA1";
  const std::string smile = "\xF0\x9F\x98\x80";
  // The pair's first unit is D83D, below FF21, while by bytes F0 would sort after EF.
  EXPECT_EQ(publisher::SignItems({fullwidthA, smile, "z"}),
            OpensslMd5("z&" + smile + "&" + fullwidthA));
}

TEST(PublisherProtocol, CheckedSignRefusesAnyChange) {
  Json body = Json::MakeObject();
  body.Set("goodsid", "7");
  body.Set("channel", 16);
  // The signature is computed before the member is added, so the check has to leave "sign" out
  // when it computes it again.
  body.Set("sign", publisher::Sign(body, kGameKey));
  EXPECT_TRUE(publisher::HasValidSign(body, kGameKey));
  Json changed = body;
  changed.Set("channel", 17);
  EXPECT_FALSE(publisher::HasValidSign(changed, kGameKey));
  EXPECT_FALSE(publisher::HasValidSign(body, "another key"));
  Json unsignedBody = Json::MakeObject();
  unsignedBody.Set("goodsid", "7");
  EXPECT_FALSE(publisher::HasValidSign(unsignedBody, kGameKey));
}

TEST(PublisherProtocol, KeysSkipHyphensAndNeedFourCharacters) {
  EXPECT_EQ(publisher::PlainKey(kGameKey), "5f2b8c1d");
  // Without hyphens the token is a1b2c3; its first four characters and the key's first four, 5f2b,
  // make the eight that DES needs. "ab-c" leaves three and gives no key.
  EXPECT_EQ(publisher::TokenKey("-a1-b2c3", kGameKey), "a1b25f2b");
  EXPECT_EQ(publisher::TokenKey("", kGameKey), std::nullopt);
  EXPECT_EQ(publisher::TokenKey("ab-c", kGameKey), std::nullopt);
}

TEST(PublisherProtocol, DesMatchesOpensslBothWays) {
  const std::string key = publisher::TokenKey("9d3e-41aa-b7", kGameKey).value_or("");
  const std::string plain = R"({"Archive":"Grüße","Archiveversion":3})";
  const std::string theirs = OpensslDes(plain, key, "");
  ASSERT_FALSE(theirs.empty()) << "the openssl command did not run";
  EXPECT_EQ(publisher::Encipher(plain, key, kIv), theirs);
  EXPECT_EQ(publisher::Decipher(theirs, key, kIv), plain);

  // Now openssl deciphers our output. Two bytes are far from a full block, so this also exercises
  // the padding.
  const std::string ours = publisher::Encipher("[]", publisher::PlainKey(kGameKey), kIv);
  EXPECT_EQ(
      testing_shell::Run("printf '%s' " + Quoted(ours) + " | openssl enc -d -des-cbc -K " +
                         Hex(publisher::PlainKey(kGameKey)) + " -iv " + Hex(std::string(kIv)) +
                         " -base64 -A -provider legacy -provider default"),
      "[]");

  EXPECT_EQ(publisher::Decipher("not base64!", key, kIv), std::nullopt);
  // "wrongkey" has the right length and fails on the deciphered data, whereas "short" cannot be a
  // DES key at all.
  EXPECT_EQ(publisher::Decipher(theirs, "wrongkey", kIv), std::nullopt);
  EXPECT_EQ(publisher::Decipher(theirs, "short", kIv), std::nullopt);
}

}  // namespace
}  // namespace muster
