#include "engine/scene/layers.h"

#include <map>

#include "engine/data/resources.h"
#include "engine/scene/service.h"

namespace muster {
namespace {

constexpr int kLayerCount = 32;

/// The names of the layers, read once from the table "Settings/Layers", whose rows give a `Name`
/// and its `Layer`. Several names may share a number. "Default" is always layer 0.
class LayerNames : public Service<LayerNames> {
 public:
  LayerNames() {
    numbers_["Default"] = 0;
    const std::optional<Json> table = resources::ReadJson("Settings/Layers");
    if (!table) return;
    for (const Json& row : table->At("Layers").items()) {
      const std::string& name = row.At("Name").AsString();
      const int layer = row.At("Layer").AsInt();
      if (layer < 0 || layer >= kLayerCount) {
        throw Error("Settings/Layers: layer \"{}\" has the number {}", name, layer);
      }
      numbers_[name] = layer;
    }
  }

  int NumberOf(std::string_view name) const {
    const auto found = numbers_.find(name);
    if (found == numbers_.end()) throw Error("no layer \"{}\"", name);
    return found->second;
  }

 private:
  std::map<std::string, int, std::less<>> numbers_;
};

}  // namespace

int LayerNumber(std::string_view name) { return LayerNames::Instance().NumberOf(name); }

void FieldTraits<LayerMask>::Read(LayerMask& mask, const Json& data, ReadContext&) {
  if (data.is_integer()) {
    mask.bits = static_cast<uint32_t>(data.AsInt64());
  } else if (data.is_string()) {
    mask.bits = 1u << LayerNumber(data.AsString());
  } else {
    mask.bits = 0;
    for (const Json& name : data.items()) mask.bits |= 1u << LayerNumber(name.AsString());
  }
}

Json FieldTraits<LayerMask>::Write(const LayerMask& mask) { return Json(int64_t{mask.bits}); }

}  // namespace muster
