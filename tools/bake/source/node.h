#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/data/json.h"

namespace muster::bake {

/// Where a value was written. `file` points into the content set's list of names, which outlives
/// every node.
struct Location {
  const std::string* file = nullptr;
  int line = 0;

  /// "file:line", or "" when unknown.
  std::string Text() const;
};

/// A fault in the content, reported as "file:line: message".
class SourceError : public std::runtime_error {
 public:
  SourceError(Location where, const std::string& message);

  const Location& where() const { return where_; }
  const std::string& message() const { return message_; }

 private:
  Location where_;
  std::string message_;
};

/// A value of the source tree, before or after expansion: YAML's data with the line it stands on.
/// Maps keep their keys in order.
class Node {
 public:
  struct Entry;
  using List = std::vector<Node>;
  using Map = std::vector<Entry>;

  // Defined below, where Entry is complete.
  Node();
  Node(std::nullptr_t);
  Node(bool value);
  Node(int64_t value);
  Node(int value);
  Node(double value);
  Node(std::string value);
  Node(const char* value);
  Node(List value);
  Node(Map value);
  Node(const Node& other);
  Node(Node&& other) noexcept;
  Node& operator=(const Node& other);
  Node& operator=(Node&& other) noexcept;
  ~Node();

  bool is_null() const { return value_.index() == 0; }
  bool is_bool() const { return std::holds_alternative<bool>(value_); }
  bool is_integer() const { return std::holds_alternative<int64_t>(value_); }
  bool is_double() const { return std::holds_alternative<double>(value_); }
  bool is_number() const { return is_integer() || is_double(); }
  bool is_string() const { return std::holds_alternative<std::string>(value_); }
  bool is_list() const { return std::holds_alternative<List>(value_); }
  bool is_map() const { return std::holds_alternative<Map>(value_); }

  /// These throw a SourceError at this node's place when the type is wrong.
  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const List& AsList() const;
  const Map& AsMap() const;
  List& EditList();
  Map& EditMap();

  /// Null when this is no map or has no such key.
  const Node* Find(std::string_view key) const;
  Node* Find(std::string_view key);
  /// Replaces a key's value in its place, or adds it last.
  Node& Set(std::string_view key, Node value, Location keyWhere = {});
  void Erase(std::string_view key);

  /// "a text", "a number", ...: for messages.
  std::string_view TypeName() const;
  /// What this value looks like inside a text. Throws for a list, a map or null.
  std::string ToText() const;
  /// False, null, zero, an empty text, list or map are false.
  bool Truthy() const;
  /// Compares values, not places; 1 equals 1.0.
  bool operator==(const Node& other) const;

  Json ToJson() const;
  static Node FromJson(const Json& json);

  Location where;

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, List, Map> value_;
};

struct Node::Entry {
  std::string key;
  Location where;  ///< Of the key.
  Node value;
};

inline Node::Node() = default;
inline Node::Node(std::nullptr_t) {}
inline Node::Node(bool value) : value_(value) {}
inline Node::Node(int64_t value) : value_(value) {}
inline Node::Node(int value) : value_(static_cast<int64_t>(value)) {}
inline Node::Node(double value) : value_(value) {}
inline Node::Node(std::string value) : value_(std::move(value)) {}
inline Node::Node(const char* value) : value_(std::string(value)) {}
inline Node::Node(List value) : value_(std::move(value)) {}
inline Node::Node(Map value) : value_(std::move(value)) {}
inline Node::Node(const Node& other) = default;
inline Node::Node(Node&& other) noexcept = default;
inline Node& Node::operator=(const Node& other) = default;
inline Node& Node::operator=(Node&& other) noexcept = default;
inline Node::~Node() = default;

/// Reads one YAML file. Keys become texts; a key given twice in one map is an error. Throws
/// SourceError.
Node ReadYaml(std::string_view text, const std::string* file);

/// The shortest text that reads back as the same number; whole numbers have no decimals.
std::string NumberText(double value);

}  // namespace muster::bake
