/*
 * Parses YAML text with yaml-cpp and rebuilds it as a tree of nodes that know their lines.
 * ReadYaml loads the document, Convert walks it recursively, and ResolvePlain gives unquoted
 * scalars their type. Parser errors are rethrown as SourceError, so callers meet one kind of fault
 * for bad syntax and bad structure.
 */
#include <yaml-cpp/yaml.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <regex>

#include "bake/source/node.h"

namespace muster::bake {
namespace {

/// YAML's core schema: what an unquoted scalar means.
Node ResolvePlain(const std::string& text) {
  static const std::regex kInteger("[-+]?[0-9]+");
  static const std::regex kHex("0x[0-9a-fA-F]+");
  static const std::regex kFloat(R"([-+]?(\.[0-9]+|[0-9]+(\.[0-9]*)?)([eE][-+]?[0-9]+)?)");
  if (text.empty() || text == "~" || text == "null" || text == "Null" || text == "NULL") return {};
  if (text == "true" || text == "True" || text == "TRUE") return true;
  if (text == "false" || text == "False" || text == "FALSE") return false;
  if (std::regex_match(text, kInteger)) {
    int64_t value = 0;
    // from_chars accepts a minus but no plus, so a leading plus is skipped. An integer beyond
    // int64_t, such as 9223372036854775808, becomes a double on the next path.
    const char* begin = text.data() + (text[0] == '+' ? 1 : 0);
    if (std::from_chars(begin, text.data() + text.size(), value).ec == std::errc()) return value;
    return std::strtod(text.c_str(), nullptr);
  }
  if (std::regex_match(text, kHex)) return static_cast<int64_t>(std::stoll(text, nullptr, 16));
  if (std::regex_match(text, kFloat)) return std::strtod(text.c_str(), nullptr);
  if (text == ".inf" || text == "+.inf") return std::numeric_limits<double>::infinity();
  if (text == "-.inf") return -std::numeric_limits<double>::infinity();
  return text;
}

/// An empty value has no mark of its own and takes its parent's line.
Node Convert(const YAML::Node& yaml, const std::string* file, int parentLine) {
  const int line = yaml.Mark().line >= 0 ? yaml.Mark().line + 1 : parentLine;
  const Location where{file, line};
  Node node;
  switch (yaml.Type()) {
    case YAML::NodeType::Scalar:
      // yaml-cpp tags a plain scalar "?", so 12 becomes a number, while a quoted "12" or one with
      // an explicit tag stays a text.
      node = yaml.Tag() == "?" ? ResolvePlain(yaml.Scalar()) : Node(yaml.Scalar());
      break;
    case YAML::NodeType::Sequence: {
      Node::List items;
      for (const YAML::Node& item : yaml) items.push_back(Convert(item, file, line));
      node = std::move(items);
      break;
    }
    case YAML::NodeType::Map: {
      Node::Map map;
      for (const auto& pair : yaml) {
        const Location keyWhere{file, pair.first.Mark().line + 1};
        if (!pair.first.IsScalar()) throw SourceError(keyWhere, "a key must be a plain value");
        const std::string& key = pair.first.Scalar();
        // Keys are compared as raw text, so 1 and "1" collide. Node::Find would return just the
        // first of two equal keys.
        for (const Node::Entry& entry : map) {
          if (entry.key == key) {
            throw SourceError(keyWhere, fmt::format("\"{}\" is given twice in this map (also at "
                                                    "line {})",
                                                    key, entry.where.line));
          }
        }
        map.push_back({key, keyWhere, Convert(pair.second, file, keyWhere.line)});
      }
      node = std::move(map);
      break;
    }
    default:
      break;
  }
  // Set last, because the assignments above replace the whole node, its place included.
  node.where = where;
  return node;
}

}  // namespace

Node ReadYaml(std::string_view text, const std::string* file) {
  try {
    // LoadAll shows whether a second document follows; Load would read just the first.
    const std::vector<YAML::Node> documents = YAML::LoadAll(std::string(text));
    if (documents.size() > 1) {
      throw SourceError({file, documents[1].Mark().line + 1},
                        "a content file holds one document: a second one here would be lost");
    }
    Node node = documents.empty() ? Node() : Convert(documents.front(), file, 1);
    node.where = {file, 1};
    return node;
  } catch (const YAML::Exception& error) {
    throw SourceError({file, error.mark.line + 1}, error.msg);
  }
}

}  // namespace muster::bake
