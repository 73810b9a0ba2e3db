/*
 * Keeps small values by key in one JSON object in memory and saves that object whole to a single
 * storage file. The free functions at the end go through one shared Preferences instance: reads
 * look only in memory, while a setter passes through Save before it returns.
 */
#include "engine/base/log.h"
#include "engine/data/json.h"
#include "engine/data/storage.h"
#include "engine/scene/service.h"

namespace muster::preferences {
namespace {

constexpr std::string_view kFile = "preferences.json";

/// The flags of the device, read at first use and written whole at every change.
class Preferences : public Service<Preferences> {
 public:
  Preferences() {
    const std::optional<std::string> text = storage::Read(kFile);
    if (!text) return;
    std::optional<Json> read = Json::TryParse(*text);
    // Text that does not parse and valid JSON that is no object, such as [1], both take the other
    // branch. values_ then stays an empty object, and the old file is set aside before a later
    // Save writes under the same name.
    if (read && read->is_object()) {
      values_ = std::move(*read);
    } else {
      storage::SetAside(kFile);
    }
  }

  const Json* Find(std::string_view key) const { return values_.Find(key); }
  void Set(std::string_view key, Json value) {
    values_.Set(key, std::move(value));
    Save();
  }
  void Remove(std::string_view key) {
    // A key that is not there costs no write.
    if (!values_.Has(key)) return;
    values_.Erase(key);
    Save();
  }
  void Clear() {
    values_ = Json::MakeObject();
    Save();
  }

 private:
  void Save() const { storage::Write(kFile, values_.Dump()); }

  Json values_ = Json::MakeObject();
};

}  // namespace

bool Has(std::string_view key) { return Preferences::Instance().Find(key) != nullptr; }

int GetInt(std::string_view key, int fallback) {
  const Json* value = Preferences::Instance().Find(key);
  // The stored type must match: after SetFloat with 2.5 this answers the fallback, whereas
  // GetFloat also takes a stored integer.
  return value && value->is_integer() ? value->AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  const Json* value = Preferences::Instance().Find(key);
  return value && value->is_number() ? value->AsFloat() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
  const Json* value = Preferences::Instance().Find(key);
  return value && value->is_string() ? value->AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Preferences::Instance().Set(key, value); }
void SetFloat(std::string_view key, float value) { Preferences::Instance().Set(key, value); }
void SetString(std::string_view key, std::string_view value) {
  Preferences::Instance().Set(key, Json(value));
}
void Remove(std::string_view key) { Preferences::Instance().Remove(key); }
void RemoveAll() { Preferences::Instance().Clear(); }

}  // namespace muster::preferences
