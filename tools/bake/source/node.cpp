/*
 * Gives content values their behaviour: typed reading, editing in place, comparison, and
 * conversion to text and JSON. The typed readers check what the node holds and throw a SourceError
 * carrying the node's own place; the editing ones build on them after turning null into an empty
 * container. Several methods switch on the variant's index, so their cases must follow the order
 * of alternatives in the header. Nodes made from JSON have no place, so faults in them are
 * reported without file and line.
 */
#include "bake/source/node.h"

#include <fmt/format.h>

#include <cmath>

namespace muster::bake {

std::string Location::Text() const {
  if (file == nullptr) return "";
  return fmt::format("{}:{}", *file, line);
}

namespace {

std::string Prefixed(const Location& where, const std::string& message) {
  const std::string place = where.Text();
  return place.empty() ? message : place + ": " + message;
}

}  // namespace

SourceError::SourceError(Location where, const std::string& message)
    : runtime_error(Prefixed(where, message)), where_(where), message_(message) {}

bool Node::AsBool() const {
  if (!is_bool())
    throw SourceError(where, fmt::format("expected true or false, not {}", TypeName()));
  return std::get<bool>(value_);
}

int64_t Node::AsInteger() const {
  if (is_double()) {
    const double value = std::get<double>(value_);
    // A double without a fraction passes: 3.0 gives 3, while 2.5 falls through to the error below.
    // The bound lies just under 2^63, beyond which the cast is undefined; it also turns away
    // infinity, and NaN fails the floor test.
    if (std::floor(value) == value && std::abs(value) < 9.2e18) return static_cast<int64_t>(value);
  }
  if (!is_integer()) {
    throw SourceError(where, fmt::format("expected a whole number, not {}", TypeName()));
  }
  return std::get<int64_t>(value_);
}

double Node::AsNumber() const {
  if (is_integer()) return static_cast<double>(std::get<int64_t>(value_));
  if (!is_double()) throw SourceError(where, fmt::format("expected a number, not {}", TypeName()));
  return std::get<double>(value_);
}

const std::string& Node::AsString() const {
  if (!is_string()) throw SourceError(where, fmt::format("expected a text, not {}", TypeName()));
  return std::get<std::string>(value_);
}

const Node::List& Node::AsList() const {
  if (!is_list()) throw SourceError(where, fmt::format("expected a list, not {}", TypeName()));
  return std::get<List>(value_);
}

const Node::Map& Node::AsMap() const {
  if (!is_map()) throw SourceError(where, fmt::format("expected a map, not {}", TypeName()));
  return std::get<Map>(value_);
}

Node::List& Node::EditList() {
  // Null becomes an empty list so that a fresh node can be filled directly; for any other type
  // AsList throws.
  if (is_null()) value_ = List{};
  return const_cast<List&>(AsList());
}

Node::Map& Node::EditMap() {
  if (is_null()) value_ = Map{};
  return const_cast<Map&>(AsMap());
}

const Node* Node::Find(std::string_view key) const {
  if (!is_map()) return nullptr;
  for (const Entry& entry : std::get<Map>(value_)) {
    // The pointer aims into the map's vector, so adding or erasing entries can invalidate it.
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

Node* Node::Find(std::string_view key) {
  // The static_cast picks the const overload; without it this method would call itself endlessly.
  return const_cast<Node*>(static_cast<const Node*>(this)->Find(key));
}

Node& Node::Set(std::string_view key, Node value, Location keyWhere) {
  // A known key keeps its position and its recorded place; keyWhere serves new keys. On null, Find
  // yields nothing and EditMap starts a map; on a text or a number EditMap throws.
  if (Node* known = Find(key)) return *known = std::move(value);
  Map& map = EditMap();
  map.push_back({std::string(key), keyWhere, std::move(value)});
  return map.back().value;
}

void Node::Erase(std::string_view key) {
  if (!is_map()) return;
  std::erase_if(std::get<Map>(value_), [&](const Entry& entry) { return entry.key == key; });
}

std::string_view Node::TypeName() const {
  switch (value_.index()) {
    case 0:
      return "null";
    case 1:
      return "true or false";
    case 2:
    case 3:
      return "a number";
    case 4:
      return "a text";
    case 5:
      return "a list";
    default:
      return "a map";
  }
}

std::string NumberText(double value) {
  // Whole values print through int64_t, so 5.0 gives "5" and -0.0 gives "0"; the finite test and
  // the bound keep the cast in range.
  if (std::isfinite(value) && std::floor(value) == value && std::abs(value) < 1e15) {
    return fmt::format("{}", static_cast<int64_t>(value));
  }
  return fmt::format("{}", value);
}

std::string Node::ToText() const {
  if (is_string()) return std::get<std::string>(value_);
  if (is_integer()) return fmt::format("{}", std::get<int64_t>(value_));
  if (is_double()) return NumberText(std::get<double>(value_));
  if (is_bool()) return std::get<bool>(value_) ? "true" : "false";
  throw SourceError(where, fmt::format("{} cannot stand inside a text", TypeName()));
}

bool Node::Truthy() const {
  switch (value_.index()) {
    case 0:
      return false;
    case 1:
      return std::get<bool>(value_);
    case 2:
      return std::get<int64_t>(value_) != 0;
    case 3:
      return std::get<double>(value_) != 0;
    case 4:
      // Emptiness decides, not content: the texts "0" and "false" count as true.
      return !std::get<std::string>(value_).empty();
    case 5:
      return !std::get<List>(value_).empty();
    default:
      return !std::get<Map>(value_).empty();
  }
}

bool Node::operator==(const Node& other) const {
  if (is_number() && other.is_number()) {
    // Two integers compare as int64_t because doubles merge neighbours above 2^53:
    // 9007199254740993 and 9007199254740992 would come out equal.
    if (is_integer() && other.is_integer()) return AsInteger() == other.AsInteger();
    return AsNumber() == other.AsNumber();
  }
  if (value_.index() != other.value_.index()) return false;
  if (is_map()) {
    const Map& mine = std::get<Map>(value_);
    const Map& theirs = std::get<Map>(other.value_);
    if (mine.size() != theirs.size()) return false;
    for (size_t i = 0; i < mine.size(); ++i) {
      // Order counts: {a: 1, b: 2} differs from {b: 2, a: 1}.
      if (mine[i].key != theirs[i].key || !(mine[i].value == theirs[i].value)) return false;
    }
    return true;
  }
  if (is_list()) return std::get<List>(value_) == std::get<List>(other.value_);
  if (is_string()) return std::get<std::string>(value_) == std::get<std::string>(other.value_);
  if (is_bool()) return std::get<bool>(value_) == std::get<bool>(other.value_);
  return true;  // Both null.
}

Json Node::ToJson() const {
  switch (value_.index()) {
    case 0:
      return Json();
    case 1:
      return Json(std::get<bool>(value_));
    case 2:
      return Json(std::get<int64_t>(value_));
    case 3: {
      // A computed whole number is written as one, so that integer fields can take it.
      const double value = std::get<double>(value_);
      // 9e15 lies just under 2^53, so whole doubles below it convert exactly: 2.0 becomes 2.
      // Larger values, infinity and NaN stay doubles.
      if (std::floor(value) == value && std::abs(value) < 9e15) {
        return Json(static_cast<int64_t>(value));
      }
      return Json(value);
    }
    case 4:
      return Json(std::get<std::string>(value_));
    case 5: {
      Json::Array items;
      for (const Node& item : std::get<List>(value_)) items.push_back(item.ToJson());
      return Json::MakeArray(std::move(items));
    }
    default: {
      Json::Members members;
      for (const Entry& entry : std::get<Map>(value_)) {
        members.emplace_back(entry.key, entry.value.ToJson());
      }
      return Json::MakeObject(std::move(members));
    }
  }
}

Node Node::FromJson(const Json& json) {
  if (json.is_null()) return {};
  if (json.is_bool()) return json.AsBool();
  if (json.is_integer()) return json.AsInt64();
  if (json.is_number()) return json.AsDouble();
  if (json.is_string()) return json.AsString();
  if (json.is_array()) {
    List items;
    for (const Json& item : json.items()) items.push_back(FromJson(item));
    return items;
  }
  Map map;
  for (const auto& [key, value] : json.members()) map.push_back({key, {}, FromJson(value)});
  return map;
}

}  // namespace muster::bake
