#include "engine/data/json.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace muster {
namespace {

const Json kNull;
const Json::Array kNoItems;
const Json::Members kNoMembers;

constexpr size_t kQuotedLength = 40;

// Builds the tree straight from the parser's events, so that objects keep their order.
class TreeBuilder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit TreeBuilder(Json& root) : root_(root) {}

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(static_cast<int64_t>(value)); }
  bool number_unsigned(number_unsigned_t value) override {
    if (value <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
      return Put(static_cast<int64_t>(value));
    }
    return Put(static_cast<double>(value));
  }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override { return Put(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Json::MakeObject()); }
  bool key(string_t& value) override {
    key_ = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(size_t) override { return Open(Json::MakeArray()); }
  bool end_array() override { return Close(); }
  bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
    error_ = error.what();
    // Drops the library's "[json.exception.parse_error.101] ".
    if (const size_t bracket = error_.find("] ");
        error_.starts_with("[json.") && bracket != std::string::npos) {
      error_.erase(0, bracket + 2);
    }
    return false;
  }

  const std::string& error() const { return error_; }

 private:
  struct Open_ {
    Json* container;
    std::unordered_map<std::string, size_t> keys;  // objects only: later duplicates replace
  };

  Json& Place(Json value) {
    if (open_.empty()) return root_ = std::move(value);
    Open_& parent = open_.back();
    if (parent.container->is_array()) {
      parent.container->Append(std::move(value));
      return parent.container->EditItems().back();
    }
    Json::Members& members = parent.container->EditMembers();
    const auto [place, added] = parent.keys.try_emplace(key_, members.size());
    if (!added) return members[place->second].second = std::move(value);
    return members.emplace_back(std::move(key_), std::move(value)).second;
  }
  bool Put(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    open_.push_back({&Place(std::move(container)), {}});
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Json& root_;
  std::vector<Open_> open_;
  std::string key_;
  std::string error_;
};

void WriteHex4(std::string& out, unsigned value) { out += fmt::format("\\u{:04x}", value); }

void WriteString(std::string& out, std::string_view text, bool asciiOnly) {
  out += '"';
  const bool plain = std::all_of(text.begin(), text.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  // Anything but ASCII is decoded, so that malformed bytes come out as U+FFFD and the text
  // stays valid JSON.
  const std::u32string decoded = plain ? std::u32string() : DecodeUtf8(text);
  const auto write = [&](char32_t code) {
    switch (code) {
      case '"':
        out += "\\\"";
        return;
      case '\\':
        out += "\\\\";
        return;
      case '\n':
        out += "\\n";
        return;
      case '\r':
        out += "\\r";
        return;
      case '\t':
        out += "\\t";
        return;
      case '\b':
        out += "\\b";
        return;
      case '\f':
        out += "\\f";
        return;
      default:
        break;
    }
    if (code < 0x20) {
      WriteHex4(out, code);
    } else if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (!asciiOnly) {
      out += EncodeUtf8(std::u32string_view(&code, 1));
    } else if (code < 0x10000) {
      WriteHex4(out, code);
    } else {
      const char32_t offset = code - 0x10000;
      WriteHex4(out, 0xD800 + (offset >> 10));
      WriteHex4(out, 0xDC00 + (offset & 0x3FF));
    }
  };
  if (plain) {
    for (char c : text) write(static_cast<char32_t>(c));
  } else {
    for (char32_t code : decoded) write(code);
  }
  out += '"';
}

void WriteDouble(std::string& out, double value) {
  if (!std::isfinite(value)) {
    out += "null";  // JSON has no words for these
    return;
  }
  std::string text = ToText(value);
  // A whole double keeps a point, so that it reads back as a double.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  out += text;
}

std::string Snippet(const Json& value) {
  std::string text = value.Dump();
  if (text.size() > kQuotedLength) text = text.substr(0, kQuotedLength) + "...";
  return text;
}

}  // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : value_(value) {}
// The double nearest the float's shortest text, so that the text survives a round trip.
Json::Json(float value) : value_(static_cast<double>(value)) {
  if (std::isfinite(value)) value_ = ParseDouble(ToText(value)).value_or(value);
}
Json::Json(double value) : value_(value) {}
Json::Json(const char* value) : value_(std::string(value)) {}
Json::Json(std::string value) : value_(std::move(value)) {}
Json::Json(std::string_view value) : value_(std::string(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(Json other) noexcept {
  value_ = std::move(other.value_);
  return *this;
}
Json::~Json() = default;

void Json::SetInteger(int64_t value) { value_ = value; }

Json Json::MakeArray(Array items) {
  Json json;
  json.value_ = std::move(items);
  return json;
}

Json Json::MakeObject(Members members) {
  Json json;
  json.value_ = std::move(members);
  return json;
}

Json Json::Parse(std::string_view text) {
  Json root;
  TreeBuilder builder(root);
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) {
    throw Error("malformed JSON: {}", builder.error());
  }
  return root;
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const Error&) {
    return std::nullopt;
  }
}

std::string Json::Dump(bool asciiOnly) const {
  std::string out;
  struct Writer {
    std::string& out;
    bool asciiOnly;
    void operator()(std::monostate) const { out += "null"; }
    void operator()(bool value) const { out += value ? "true" : "false"; }
    void operator()(int64_t value) const { out += std::to_string(value); }
    void operator()(double value) const { WriteDouble(out, value); }
    void operator()(const std::string& value) const { WriteString(out, value, asciiOnly); }
    void operator()(const Array& items) const {
      out += '[';
      for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += ',';
        std::visit(*this, items[i].value_);
      }
      out += ']';
    }
    void operator()(const Members& members) const {
      out += '{';
      for (size_t i = 0; i < members.size(); ++i) {
        if (i > 0) out += ',';
        WriteString(out, members[i].first, asciiOnly);
        out += ':';
        std::visit(*this, members[i].second.value_);
      }
      out += '}';
    }
  };
  std::visit(Writer{out, asciiOnly}, value_);
  return out;
}

bool Json::AsBool() const {
  if (const bool* value = std::get_if<bool>(&value_)) return *value;
  ThrowNot("true or false");
}

int Json::AsInt() const {
  const int64_t value = AsInt64();
  if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
    ThrowNot("a whole number within 32 bits");
  }
  return static_cast<int>(value);
}

int64_t Json::AsInt64() const {
  if (const int64_t* value = std::get_if<int64_t>(&value_)) return *value;
  if (const double* value = std::get_if<double>(&value_)) {
    // -2^63 and 2^63 are exact doubles; only the first is in range.
    if (std::trunc(*value) == *value && *value >= -9223372036854775808.0 &&
        *value < 9223372036854775808.0) {
      return static_cast<int64_t>(*value);
    }
  }
  ThrowNot("a whole number");
}

float Json::AsFloat() const { return static_cast<float>(AsDouble()); }

double Json::AsDouble() const {
  if (const int64_t* value = std::get_if<int64_t>(&value_)) return static_cast<double>(*value);
  if (const double* value = std::get_if<double>(&value_)) return *value;
  ThrowNot("a number");
}

const std::string& Json::AsString() const {
  if (const std::string* value = std::get_if<std::string>(&value_)) return *value;
  ThrowNot("a string");
}

std::string Json::AsText() const { return is_string() ? AsString() : Dump(); }

const Json::Array& Json::items() const {
  if (is_null()) return kNoItems;
  if (const Array* items = std::get_if<Array>(&value_)) return *items;
  ThrowNot("a list");
}

const Json::Members& Json::members() const {
  if (is_null()) return kNoMembers;
  if (const Members* members = std::get_if<Members>(&value_)) return *members;
  ThrowNot("an object");
}

Json::Array& Json::EditItems() {
  if (is_null()) value_ = Array();
  if (Array* items = std::get_if<Array>(&value_)) return *items;
  ThrowNot("a list");
}

Json::Members& Json::EditMembers() {
  if (is_null()) value_ = Members();
  if (Members* members = std::get_if<Members>(&value_)) return *members;
  ThrowNot("an object");
}

size_t Json::size() const {
  if (const Array* items = std::get_if<Array>(&value_)) return items->size();
  if (const Members* members = std::get_if<Members>(&value_)) return members->size();
  return 0;
}

const Json* Json::Find(std::string_view key) const {
  const Members* members = std::get_if<Members>(&value_);
  if (!members) return nullptr;
  for (const auto& [name, value] : *members) {
    if (name == key) return &value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) {
  return const_cast<Json*>(static_cast<const Json*>(this)->Find(key));
}

const Json& Json::operator[](std::string_view key) const {
  const Json* value = Find(key);
  return value ? *value : kNull;
}

const Json& Json::At(std::string_view key) const {
  if (const Json* value = Find(key)) return *value;
  if (!is_object()) ThrowNot("an object");
  throw Error("missing key \"{}\"", key);
}

const Json& Json::At(size_t index) const {
  const Array& list = items();
  if (index >= list.size()) throw Error("no item {} in a list of {}", index, list.size());
  return list[index];
}

Json& Json::Set(std::string_view key, Json value) {
  if (Json* existing = Find(key)) return *existing = std::move(value);
  return EditMembers().emplace_back(std::string(key), std::move(value)).second;
}

void Json::Erase(std::string_view key) {
  Members* members = std::get_if<Members>(&value_);
  if (!members) return;
  std::erase_if(*members, [&](const auto& member) { return member.first == key; });
}

void Json::Append(Json item) { EditItems().push_back(std::move(item)); }

bool Json::operator==(const Json& other) const {
  // A whole double equals the same integer: 2.0 and 2 are one number.
  if (is_number() && other.is_number() && is_integer() != other.is_integer()) {
    return AsDouble() == other.AsDouble();
  }
  return value_ == other.value_;
}

void Json::ThrowNot(std::string_view wanted) const {
  throw Error("expected {}, found {}", wanted, Snippet(*this));
}

}  // namespace muster
