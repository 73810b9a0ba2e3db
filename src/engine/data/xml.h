#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace muster {

/// An XML element with its attributes and child elements.
struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlElement> children;

  /// Answers the document's root element; malformed text throws an Error.
  static XmlElement Parse(std::string_view text);
  std::string Dump() const;
  /// An absent attribute reads as empty.
  const std::string& Attribute(std::string_view key) const;
};

}  // namespace muster
