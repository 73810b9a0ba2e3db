/*
 * Compares the DES, AES and MD5 helpers with known results and checks how bad input is refused.
 * Binary results pass through Base64 to be compared as text, and Base64 has its own round trip.
 * Decryption and decoding report failure by an empty optional.
 */
#include "engine/data/cipher.h"

#include <gtest/gtest.h>

namespace muster {
namespace {

// The vectors were made with the openssl command (enc -des-cbc, enc -aes-256-ecb, md5).
TEST(Cipher, DesMatchesOpenssl) {
  const std::string plain = R"({"Orderstatus":2})";
  const std::string cipher = DesCbcEncrypt(plain, "0f1e2d3c", "12345678");
  EXPECT_EQ(Base64Encode(cipher), "Tu5k6JIk2gNDoT1XadwoFIchn9zeHhkZ");
  EXPECT_EQ(DesCbcDecrypt(cipher, "0f1e2d3c", "12345678"), plain);
  EXPECT_FALSE(DesCbcDecrypt(cipher, "otherkey", "12345678"));
  EXPECT_FALSE(DesCbcDecrypt(cipher, "short", "12345678"));
  // The 17-byte text is padded to 24 bytes; one byte less is no longer a whole number of 8-byte
  // blocks.
  EXPECT_FALSE(DesCbcDecrypt(cipher.substr(1), "0f1e2d3c", "12345678"));
}

TEST(Cipher, AesMatchesOpenssl) {
  const std::string key = "0123456789abcdef0123456789abcdef";
  const std::string cipher = AesEcbEncrypt("金币:100", key);
  EXPECT_EQ(Base64Encode(cipher), "sjDcpymR2kNzbR7VubW0Ow==");
  EXPECT_EQ(AesEcbDecrypt(cipher, key), "金币:100");
  // Even an empty text is padded to one block, so no ciphertext at all cannot be valid.
  EXPECT_FALSE(AesEcbDecrypt("", key));
  // Encryption reports a bad key by throwing, unlike decryption.
  EXPECT_THROW(AesEcbEncrypt("text", "short"), std::invalid_argument);
}

TEST(Cipher, Md5MatchesOpenssl) {
  EXPECT_EQ(Md5Hex("签名&10"), "98F8F1714BFAEA02BC6E75F7A2F9FF72");
}

TEST(Cipher, Base64KeepsEveryLengthAndRefusesOtherText) {
  // Lengths 0 to 4 cover each form of padding; explicit lengths keep the zero bytes.
  for (const std::string& bytes : {std::string(), std::string(1, '\0'), std::string("\xff\0", 2),
                                   std::string("abc"), std::string("abcd")}) {
    EXPECT_EQ(Base64Decode(Base64Encode(bytes)), bytes);
  }
  EXPECT_EQ(Base64Decode("YW\r\nJj\n"), "abc");
  for (const char* text : {"YWJ", "YW=j", "Y===", "YW!j", "YWJj----", "{\"a\":12}"}) {
    EXPECT_FALSE(Base64Decode(text)) << text;
  }
}

}  // namespace
}  // namespace muster
