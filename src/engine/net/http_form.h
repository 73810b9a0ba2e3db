#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace muster {

/// Names and values, in the order in which they are sent.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

/// A form to post: URL-encoded, or multipart once it holds a file.
class HttpForm {
 public:
  struct Encoded {
    std::string contentType;
    std::string body;
  };

  HttpForm() = default;
  explicit HttpForm(const HttpFields& fields);

  void AddField(std::string name, std::string value);
  void AddFile(std::string name, std::string bytes);
  Encoded Encode() const;

 private:
  struct Entry {
    std::string name;
    std::string value;
    bool isFile = false;
  };

  Encoded EncodeAsQuery() const;
  Encoded EncodeAsMultipart() const;

  std::vector<Entry> entries_;
};

}  // namespace muster
