/*
 * Encodes a form for posting, together with the matching content type. Entries keep the order in
 * which they were added, and a single file among them switches the whole form from the query
 * encoding to multipart.
 */
#include "engine/net/http_form.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/base/text.h"
#include "engine/data/cipher.h"

namespace muster {
namespace {

constexpr int kBoundaryDigits = 32;

// Letters, digits and -._~ stay; other bytes become a percent sign and two hex digits, so "a b&c"
// gives "a%20b%26c".
std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const char c : text) {
    // std::isalnum is undefined for negative values, which a plain char may hold for bytes above
    // 127.
    const auto byte = static_cast<unsigned char>(c);
    const bool plain = std::isalnum(byte) != 0 || Contains("-._~", {&c, 1});
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
  }
  return encoded;
}

}  // namespace

HttpForm::HttpForm(const HttpFields& fields) {
  for (const auto& [name, value] : fields) AddField(name, value);
}

void HttpForm::AddField(std::string name, std::string value) {
  entries_.push_back({std::move(name), std::move(value), false});
}

void HttpForm::AddFile(std::string name, std::string bytes) {
  entries_.push_back({std::move(name), std::move(bytes), true});
}

HttpForm::Encoded HttpForm::Encode() const {
  return std::ranges::any_of(entries_, &Entry::isFile) ? EncodeAsMultipart() : EncodeAsQuery();
}

HttpForm::Encoded HttpForm::EncodeAsQuery() const {
  std::vector<std::string> pairs;
  for (const Entry& entry : entries_) {
    pairs.push_back(PercentEncode(entry.name) + "=" + PercentEncode(entry.value));
  }
  return {"application/x-www-form-urlencoded", Join(pairs, "&")};
}

HttpForm::Encoded HttpForm::EncodeAsMultipart() const {
  const std::string boundary = UniqueHex(kBoundaryDigits);
  std::string body;
  for (const Entry& entry : entries_) {
    // Encoding keeps a quote or line break in a name from ending the header early; values go in as
    // raw bytes.
    const std::string name = PercentEncode(entry.name);
    body += fmt::format("--{}\r\nContent-Disposition: form-data; name=\"{}\"", boundary, name);
    if (entry.isFile) {
      body += fmt::format("; filename=\"{}.dat\"\r\nContent-Type: application/octet-stream", name);
    }
    body += fmt::format("\r\n\r\n{}\r\n", entry.value);
  }
  // Two extra dashes after the boundary mark the end of the form.
  body += fmt::format("--{}--\r\n", boundary);
  return {"multipart/form-data; boundary=" + boundary, body};
}

}  // namespace muster
