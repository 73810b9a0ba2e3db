/*
 * Declared settings register themselves by key in one shared map, and a Settings object holds the
 * values chosen for a run as text. Read passes each line to Assign, which splits it and calls Set,
 * where the key is looked up and the value checked. Reading a setting goes through the current
 * world's Settings and falls back to the declared default.
 */
#include "engine/data/settings.h"

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/world.h"

namespace muster {
namespace {

/// Filled while the program starts, by the declarations; read-only after.
std::map<std::string, const Setting*, std::less<>>& Declared() {
  // Being local to the function, the map is built at the first call, so settings in other source
  // files can register whatever order their initializers run in.
  static std::map<std::string, const Setting*, std::less<>> settings;
  return settings;
}

}  // namespace

Setting::Setting(std::string key, std::string fallback, std::string help, Check check)
    : key_(std::move(key)),
      fallback_(std::move(fallback)),
      help_(std::move(help)),
      check_(std::move(check)) {
  // The map stores this object's address and does not own it. The parameter was moved from above,
  // so the member is used as the key.
  Declared()[key_] = this;
}

Setting::Check Setting::OneOf(std::vector<std::string> choices) {
  return [choices = std::move(choices)](const std::string& value) -> std::string {
    if (std::find(choices.begin(), choices.end(), value) != choices.end()) return {};
    return fmt::format("expected one of {}", Join(choices, ", "));
  };
}

const std::map<std::string, const Setting*, std::less<>>& Setting::All() { return Declared(); }

const std::string& Setting::value() const { return World::Current().options().settings.Get(*this); }

void Settings::Set(std::string_view key, std::string_view value) {
  const auto found = Declared().find(key);
  if (found == Declared().end()) throw Error("there is no setting \"{}\"", key);
  const Setting& setting = *found->second;
  if (setting.check_) {
    // Runs before the value is stored, so a refused one leaves the earlier value in force.
    const std::string problem = setting.check_(std::string(value));
    if (!problem.empty()) throw Error("setting {}={}: {}", key, value, problem);
  }
  values_[std::string(key)] = value;
}

void Settings::Assign(std::string_view assignment) {
  const size_t equals = assignment.find('=');
  if (equals == std::string_view::npos) throw Error("\"{}\" is not key=value", assignment);
  // Only the first '=' splits: "path = a=b" gives the key "path" and the value "a=b".
  Set(Trim(assignment.substr(0, equals)), Trim(assignment.substr(equals + 1)));
}

void Settings::Read(std::string_view text) {
  // Lines take effect one by one: a later line overrides an earlier one with the same key, and an
  // error leaves the lines before it applied.
  for (const std::string& line : Split(text, '\n')) {
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty() || trimmed.front() == '#') continue;
    Assign(trimmed);
  }
}

const std::string& Settings::Get(const Setting& setting) const {
  const auto found = values_.find(setting.key_);
  return found == values_.end() ? setting.fallback_ : found->second;
}

}  // namespace muster
