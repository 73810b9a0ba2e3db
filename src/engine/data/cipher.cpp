/*
 * Base64, MD5, AES and DES over OpenSSL, with strings as byte containers. Both ciphers run through
 * Transform, which encrypts or decrypts in one go and answers nullopt on any failure. The
 * encrypting functions turn that into an exception, while the decrypting ones pass it on, so their
 * callers must check for it.
 */
#include "engine/data/cipher.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace muster {
namespace {

constexpr size_t kDesBlockBytes = 8;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Buffer(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// Two upper-case digits for each byte, so code that compares the result must expect upper case.
std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const unsigned char byte : bytes) hex += fmt::format("{:02X}", byte);
  return hex;
}

std::optional<std::string> Transform(const EVP_CIPHER* cipher, Direction direction,
                                     std::string_view input, std::string_view key,
                                     std::string_view iv) {
  if (cipher == nullptr) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
  // Padding can add up to a block when encrypting: 16 bytes of AES input give 32. The spare block
  // leaves room for it, and the resize below cuts off what was not used.
  std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  // The steps run in order and stop at the first failure. When decrypting, the final one checks
  // the padding, so input that is not whole blocks or ends in bad padding gives nullopt. It writes
  // behind the `body` bytes already there.
  const bool done = EVP_CipherInit_ex(context.get(), cipher, nullptr, Bytes(key), Bytes(iv),
                                      static_cast<int>(direction)) == 1 &&
                    EVP_CipherUpdate(context.get(), Buffer(output), &body, Bytes(input),
                                     static_cast<int>(input.size())) == 1 &&
                    EVP_CipherFinal_ex(context.get(), Buffer(output) + body, &tail) == 1;
  if (!done) return std::nullopt;
  output.resize(body + tail);
  return output;
}

const EVP_CIPHER* AesFor(std::string_view key) {
  switch (key.size()) {
    case 16:
      return EVP_aes_128_ecb();
    case 24:
      return EVP_aes_192_ecb();
    case 32:
      return EVP_aes_256_ecb();
    default:
      // Transform answers a null cipher with nullopt, which is how a key of the wrong length is
      // reported.
      return nullptr;
  }
}

// Single DES sits in OpenSSL's legacy provider; triple DES with one key thrice is the same cipher.
std::optional<std::string> Des(Direction direction, std::string_view input, std::string_view key,
                               std::string_view iv) {
  // Checked here because OpenSSL is given only pointers and would read a fixed number of bytes
  // from each.
  if (key.size() != kDesBlockBytes || iv.size() != kDesBlockBytes) return std::nullopt;
  // Three copies make the 24 bytes that triple DES takes. It encrypts, decrypts and encrypts
  // again; with equal keys the first two steps cancel out and one DES pass remains.
  return Transform(EVP_des_ede3_cbc(), direction, input, fmt::format("{0}{0}{0}", key), iv);
}

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  // Four characters for every three bytes begun, and one for the zero that EVP_EncodeBlock
  // appends: 5 bytes need 9, and the resize then keeps 8.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(Buffer(text), Bytes(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  std::string packed(text);
  std::erase_if(packed, [](unsigned char c) { return std::isspace(c) != 0; });
  const size_t digits = std::min(packed.find('='), packed.size());
  const size_t padding = packed.size() - digits;
  const auto isDigit = [](unsigned char c) { return std::isalnum(c) != 0 || c == '+' || c == '/'; };
  // The length must be a multiple of four, with at most two equals signs, at the end only. White
  // space is already gone, so wrapped lines are accepted.
  if (packed.size() % 4 != 0 || padding > 2 ||
      packed.find_first_not_of('=', digits) != std::string::npos ||
      !std::ranges::all_of(std::string_view(packed).substr(0, digits), isDigit)) {
    return std::nullopt;
  }
  std::string bytes(packed.size() / 4 * 3, '\0');
  if (EVP_DecodeBlock(Buffer(bytes), Bytes(packed), static_cast<int>(packed.size())) < 0) {
    return std::nullopt;
  }
  // EVP_DecodeBlock counts padding as zero bytes, so they are cut here: "TWE=" decodes to three
  // bytes, of which two stay.
  bytes.resize(bytes.size() - padding);
  return bytes;
}

std::string Md5Hex(std::string_view bytes) {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned int size = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), Buffer(digest), &size, EVP_md5(), nullptr) != 1) {
    throw std::runtime_error("MD5 is not available");
  }
  // The buffer fits the largest digest; MD5 fills 16 bytes, which gives 32 digits.
  digest.resize(size);
  return Hex(digest);
}

std::string AesEcbEncrypt(std::string_view plain, std::string_view key) {
  auto cipher = Transform(AesFor(key), Direction::Encrypt, plain, key, {});
  if (!cipher) throw std::invalid_argument("an AES key has 16, 24 or 32 bytes");
  return *std::move(cipher);
}

std::optional<std::string> AesEcbDecrypt(std::string_view cipher, std::string_view key) {
  return Transform(AesFor(key), Direction::Decrypt, cipher, key, {});
}

std::string DesCbcEncrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  auto cipher = Des(Direction::Encrypt, plain, key, iv);
  if (!cipher) throw std::invalid_argument("a DES key and its vector have 8 bytes each");
  return *std::move(cipher);
}

std::optional<std::string> DesCbcDecrypt(std::string_view cipher, std::string_view key,
                                         std::string_view iv) {
  return Des(Direction::Decrypt, cipher, key, iv);
}

std::string UniqueHex(int digits) {
  // Rounded up for an odd count: 5 digits take 3 random bytes, whose 6 digits are cut to 5.
  std::string bytes((digits + 1) / 2, '\0');
  if (RAND_bytes(Buffer(bytes), static_cast<int>(bytes.size())) != 1) {
    throw std::runtime_error("the system has no entropy to give");
  }
  return Hex(bytes).substr(0, digits);
}

}  // namespace muster
