/*
 * Keeps a table of named getters and setters and binds a name to one object. The static
 * registrations fill the table, and a `Property` then looks its name up, tries the object before
 * its components, and remembers the holder, the table entry and an optional part. `Get` and `Set`
 * go through that entry on every call, so they need a holder that still lives.
 */
#include "engine/animation/property.h"

#include <map>

#include "engine/base/text.h"

namespace muster {
namespace {

/// Filled before `main`, and never changed after.
std::multimap<std::string, PropertyType, std::less<>>& TypesByName() {
  // Built on first use, because registrations in other sources may run before this one's statics.
  // Several classes may share a name, hence the multimap; its entries never move, so a `Property`
  // can point at one.
  static std::multimap<std::string, PropertyType, std::less<>> types;
  return types;
}

std::optional<int> PartNamed(std::string_view name) {
  for (const std::string_view letters : {"xyzw", "rgba"}) {
    const size_t index = letters.find(name);
    // The size check matters: `find` also succeeds for "" and "xy", both at 0.
    if (name.size() == 1 && index != std::string_view::npos) return static_cast<int>(index);
  }
  return std::nullopt;
}

}  // namespace

REGISTER_PROPERTY(Object, "active", &Object::active_self, &Object::SetActive);
REGISTER_PROPERTY(Object, "position", &Object::local_position, &Object::SetLocalPosition);
REGISTER_PROPERTY(Object, "worldPosition", &Object::position, &Object::SetPosition);
REGISTER_PROPERTY(Object, "rotation", &Object::local_euler_angles, &Object::SetLocalEulerAngles);
REGISTER_PROPERTY(Object, "orientation", &Object::local_rotation, &Object::SetLocalRotation);
REGISTER_PROPERTY(Object, "worldOrientation", &Object::rotation, &Object::SetRotation);
REGISTER_PROPERTY(Object, "scale", &Object::local_scale,
                  [](Object& object, Vec3 scale) { object.SetLocalScale(scale); });

bool detail::AddPropertyType(PropertyType type, const std::type_info& holder) {
  type.className = TypeName(holder);
  const std::string name = type.name;
  TypesByName().emplace(name, std::move(type));
  return true;
}

Vec4 BlendValues(PropertyType::Kind kind, Vec4 from, Vec4 to, float share) {
  // Returns `to` itself, since the sum below may round to something slightly off.
  if (share == 1) return to;
  if (kind != PropertyType::Kind::Rotation) return from + (to - from) * share;
  return Pack(glm::normalize(glm::slerp(Unpack<Quat>(from), Unpack<Quat>(to), share)));
}

Property::Property(Object& object, std::string_view name) {
  if (Bind(object, name)) return;
  if (name == "alpha" && Bind(object, "color.a")) return;
  if (PartNamed(name) && Bind(object, fmt::format("position.{}", name))) return;
  throw Error("\"{}\" has no property \"{}\"", object.path(), name);
}

bool Property::Bind(Object& object, std::string_view name) {
  std::vector<std::string> words = Split(name, '.');
  if (words.empty()) return false;
  // A last word counts as a part only behind another word: "Text.color.a" leaves "Text" and
  // "color" with part 3, while "Text.color" stays whole.
  part_ = words.size() > 1 ? PartNamed(words.back()).value_or(kWhole) : kWhole;
  if (part_ != kWhole) words.pop_back();

  const auto [first, last] = TypesByName().equal_range(words.back());
  const auto bindTo = [&, first = first, last = last](Entity& holder) {
    for (auto entry = first; entry != last; ++entry) {
      const PropertyType& type = entry->second;
      if (!type.belongsTo(holder)) continue;
      // The class may be the one that registered the property or the holder's own, so a subclass's
      // name works for an inherited property.
      if (words.size() > 1 && words[0] != type.className && words[0] != TypeName(typeid(holder))) {
        continue;
      }
      holder_ = holder;
      type_ = &type;
      return true;
    }
    return false;
  };
  const std::vector<Component*>& components = object.raw_components();
  return bindTo(object) || std::any_of(components.begin(), components.end(),
                                       [&](Component* component) { return bindTo(*component); });
}

PropertyType::Kind Property::kind() const {
  return part_ == kWhole ? type_->kind : PropertyType::Kind::Number;
}

Vec4 Property::Get() const {
  const Vec4 whole = type_->get(*holder_);
  // A single part fills all four components, so it blends like any packed number and `Set` finds
  // it in `x`.
  return part_ == kWhole ? whole : Vec4(whole[part_]);
}

void Property::Set(Vec4 value) const {
  Vec4 whole = value;
  if (part_ != kWhole) {
    // Read afresh at each write, so tweens on other parts keep their effect: setting y to 5 on (1,
    // 2, 3) gives (1, 5, 3).
    whole = type_->get(*holder_);
    whole[part_] = value.x;
  }
  type_->set(*holder_, whole);
}

}  // namespace muster
