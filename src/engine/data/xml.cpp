/*
 * Converts between XML text and a tree of XmlElement values, with pugixml doing the parsing and
 * printing. Parse copies the root element through FromNode, and Dump rebuilds a pugixml document
 * through ToNode; both helpers recurse once per child element.
 */
#include "engine/data/xml.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/base/log.h"

namespace muster {
namespace {

XmlElement FromNode(const pugi::xml_node& node) {
  XmlElement element{node.name(), {}, {}};
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    element.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (const pugi::xml_node& child : node.children()) {
    // Text, comments and other nodes are dropped: "<a>hi<b/></a>" keeps only the child b, so a
    // later Dump does not bring "hi" back.
    if (child.type() == pugi::node_element) element.children.push_back(FromNode(child));
  }
  return element;
}

// The node is a light handle, so passing it by value still edits the same document. It arrives
// without a name.
void ToNode(const XmlElement& element, pugi::xml_node node) {
  node.set_name(element.name.c_str());
  for (const auto& [key, value] : element.attributes) {
    node.append_attribute(key.c_str()).set_value(value.c_str());
  }
  for (const XmlElement& child : element.children)
    ToNode(child, node.append_child(pugi::node_element));
}

}  // namespace

XmlElement XmlElement::Parse(std::string_view text) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    throw Error("malformed XML at byte {}: {}", result.offset, result.description());
  }
  const pugi::xml_node root = document.document_element();
  if (!root) throw Error("XML without an element");
  return FromNode(root);
}

std::string XmlElement::Dump() const {
  pugi::xml_document document;
  ToNode(*this, document.append_child(pugi::node_element));
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  return text.str();
}

const std::string& XmlElement::Attribute(std::string_view key) const {
  // Static, so that the returned reference outlives the call. An absent attribute therefore reads
  // the same as an empty one.
  static const std::string kAbsent;
  for (const auto& [name, value] : attributes) {
    if (name == key) return value;
  }
  return kAbsent;
}

}  // namespace muster
