/*
 * Each frame the positions of the tracked objects are copied into a fixed array and published,
 * with their count, as global shader values. Update does this only while the grass switch in
 * GlobalConfig is on and something is tracked.
 */
#include "core/scene_look/interaction_grass.h"

#include <algorithm>

#include "core/device/device_settings.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"

namespace muster {

REGISTER_COMPONENT(InteractionGrass);

// An empty reference, or one beyond the limit, is ignored, which keeps every index in `objects`
// valid for `positions`.
void InteractionGrass::AddNewObjectTransform(const Ref<Object>& tracked) {
  if (tracked && objects.size() < kMaxObjects) objects.push_back(tracked);
}

void InteractionGrass::RemoveObjectTransform(const Ref<Object>& tracked) {
  const auto found = std::ranges::find(objects, tracked);
  if (found != objects.end()) objects.erase(found);
}

void InteractionGrass::Update() {
  const Ref<GlobalConfig> config = GlobalConfig::Find();
  if (!config || !config->GetbGrassInteraction() || objects.empty()) return;
  for (size_t i = 0; i < objects.size(); ++i) {
    // One that is gone keeps where it last stood.
    if (const Ref<Object>& tracked = objects[i]) {
      const Vec3 at = tracked->position();
      positions[i] = {at.x, at.y, at.z, 0};
    }
  }
  ShaderValues& globals = RenderSettings::Instance().globals;
  globals.SetFloat(kCount, static_cast<float>(objects.size()));
  // The whole array goes out each time; the count says how many slots are in use.
  globals.SetVectorArray(kPositions, {positions.begin(), positions.end()});
}

}  // namespace muster
