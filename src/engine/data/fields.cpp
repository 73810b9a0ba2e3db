#include "engine/data/fields.h"

#include "engine/base/text.h"

namespace muster {
namespace {

/// A bad value deep in a record: carries the path to it, so that the message names the field.
class FieldError : public Error {
 public:
  FieldError(std::string path, std::string reason)
      : Error("{}: {}", path, reason), path_(std::move(path)), reason_(std::move(reason)) {}

  const std::string& path() const { return path_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string path_;
  std::string reason_;
};

// Fields join with dots, list items with brackets: "rewards[2].amount".
[[noreturn]] void RethrowWithPlace(const std::string& place) {
  try {
    throw;
  } catch (const FieldError& error) {
    const bool innerIsIndex = error.path().starts_with('[');
    throw FieldError(place + (innerIsIndex ? "" : ".") + error.path(), error.reason());
  } catch (const Error& error) {
    throw FieldError(place, error.what());
  }
}

template <class T>
T ReadNumber(const Json& data) {
  if constexpr (std::is_same_v<T, float>) {
    return data.AsFloat();
  } else if constexpr (std::is_same_v<T, double>) {
    return data.AsDouble();
  } else if constexpr (std::is_same_v<T, int>) {
    return data.AsInt();
  } else {
    return data.AsInt64();
  }
}

template <class V>
void ReadVector(V& value, const Json& data) {
  constexpr int kSize = V::length();
  if (data.is_number()) {
    value = V(data.AsFloat());
    return;
  }
  const Json::Array& items = data.items();
  if (static_cast<int>(items.size()) != kSize) throw Error("expected a list of {} numbers", kSize);
  for (int i = 0; i < kSize; ++i) value[i] = items[i].AsFloat();
}

template <class V>
Json WriteVector(const V& value) {
  Json data = Json::MakeArray();
  for (int i = 0; i < V::length(); ++i) data.Append(value[i]);
  return data;
}

bool IsByte(float channel) {
  const float byte = std::nearbyint(channel * 255);
  return byte >= 0 && byte <= 255 && byte / 255.0f == channel;
}

}  // namespace

namespace detail {

void RethrowAt(std::string_view place) { RethrowWithPlace(std::string(place)); }
void RethrowAt(size_t index) { RethrowWithPlace(fmt::format("[{}]", index)); }

int ReadEnum(const Json& data, const std::vector<EnumEntry>& entries) {
  if (data.is_string()) {
    for (const EnumEntry& entry : entries) {
      if (entry.name == data.AsString()) return entry.value;
    }
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const EnumEntry& entry : entries) names.push_back(entry.name);
    throw Error("unknown name \"{}\", expected one of {}", data.AsString(), Join(names, ", "));
  }
  return data.AsInt();
}

int64_t ReadIntegerKey(const std::string& key) {
  const auto value = ParseInt64(key);
  if (!value) throw Error("expected a whole number as key, found \"{}\"", key);
  return *value;
}

}  // namespace detail

FieldList::FieldList() = default;
FieldList::~FieldList() = default;

FieldList& FieldList::Add(const char* name, void* value, const Operations& operations) {
  bindings_.push_back({name, value, &operations});
  return *this;
}

void FieldList::Read(const Json& data, ReadContext& context) const {
  if (data.is_null()) return;
  const Json::Members& members = data.members();
  if (context.strict) {
    for (const auto& [key, value] : members) {
      const bool known = std::any_of(bindings_.begin(), bindings_.end(),
                                     [&](const Binding& binding) { return binding.name == key; });
      if (!known) throw FieldError(key, "no such field");
    }
  }
  for (const Binding& binding : bindings_) {
    const Json* value = data.Find(binding.name);
    if (!value) continue;
    try {
      binding.operations->read(binding.value, *value, context);
    } catch (const Error&) {
      detail::RethrowAt(binding.name);
    }
  }
}

Json FieldList::Write() const {
  Json::Members members;
  members.reserve(bindings_.size());
  for (const Binding& binding : bindings_) {
    members.emplace_back(std::string(binding.name), binding.operations->write(binding.value));
  }
  return Json::MakeObject(std::move(members));
}

void FieldList::CopyFrom(const FieldList& source) const {
  if (source.bindings_.size() != bindings_.size()) {
    throw Error("copying {} fields onto {}", source.bindings_.size(), bindings_.size());
  }
  for (size_t i = 0; i < bindings_.size(); ++i) {
    if (bindings_[i].operations != source.bindings_[i].operations) {
      throw Error("copying field \"{}\" onto \"{}\"", source.bindings_[i].name, bindings_[i].name);
    }
    bindings_[i].operations->copy(bindings_[i].value, source.bindings_[i].value);
  }
}

void FieldList::Remap(const RefRemapper& remap) const {
  for (const Binding& binding : bindings_) binding.operations->remap(binding.value, remap);
}

// Content written by hand puts 0 and 1 for false and true.
void FieldTraits<bool>::Read(bool& value, const Json& data, ReadContext&) {
  if (data.is_integer() && (data.AsInt64() == 0 || data.AsInt64() == 1)) {
    value = data.AsInt64() == 1;
  } else {
    value = data.AsBool();
  }
}
Json FieldTraits<bool>::Write(const bool& value) { return value; }

void FieldTraits<int>::Read(int& value, const Json& data, ReadContext&) {
  value = ReadNumber<int>(data);
}
Json FieldTraits<int>::Write(const int& value) { return value; }

void FieldTraits<int64_t>::Read(int64_t& value, const Json& data, ReadContext&) {
  value = ReadNumber<int64_t>(data);
}
Json FieldTraits<int64_t>::Write(const int64_t& value) { return value; }

void FieldTraits<float>::Read(float& value, const Json& data, ReadContext&) {
  value = ReadNumber<float>(data);
}
Json FieldTraits<float>::Write(const float& value) { return value; }

void FieldTraits<double>::Read(double& value, const Json& data, ReadContext&) {
  value = ReadNumber<double>(data);
}
Json FieldTraits<double>::Write(const double& value) { return value; }

void FieldTraits<std::string>::Read(std::string& value, const Json& data, ReadContext&) {
  if (data.is_null()) {
    value.clear();
  } else if (data.is_number()) {
    value = data.Dump();
  } else {
    value = data.AsString();
  }
}
Json FieldTraits<std::string>::Write(const std::string& value) { return value; }

void FieldTraits<Json>::Read(Json& value, const Json& data, ReadContext&) { value = data; }
Json FieldTraits<Json>::Write(const Json& value) { return value; }

void FieldTraits<Vec2>::Read(Vec2& value, const Json& data, ReadContext&) {
  ReadVector(value, data);
}
Json FieldTraits<Vec2>::Write(const Vec2& value) { return WriteVector(value); }

void FieldTraits<Vec3>::Read(Vec3& value, const Json& data, ReadContext&) {
  ReadVector(value, data);
}
Json FieldTraits<Vec3>::Write(const Vec3& value) { return WriteVector(value); }

void FieldTraits<Vec4>::Read(Vec4& value, const Json& data, ReadContext&) {
  ReadVector(value, data);
}
Json FieldTraits<Vec4>::Write(const Vec4& value) { return WriteVector(value); }

void FieldTraits<Color>::Read(Color& value, const Json& data, ReadContext&) {
  if (data.is_string()) {
    const auto parsed = Color::Parse(data.AsString());
    if (!parsed)
      throw Error("expected a colour \"#rrggbb\" or \"#rrggbbaa\", found \"{}\"", data.AsString());
    value = *parsed;
    return;
  }
  const Json::Array& channels = data.items();
  if (channels.size() != 3 && channels.size() != 4) {
    throw Error("expected a colour as text or a list of 3 or 4 channels");
  }
  value = {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(),
           channels.size() == 4 ? channels[3].AsFloat() : 1.0f};
}

// Colours made of whole bytes, as nearly all are, read best as text; any other keeps its
// exact channels.
Json FieldTraits<Color>::Write(const Color& value) {
  if (IsByte(value.r) && IsByte(value.g) && IsByte(value.b) && IsByte(value.a)) {
    return value.ToHex();
  }
  return Json::MakeArray({value.r, value.g, value.b, value.a});
}

}  // namespace muster
