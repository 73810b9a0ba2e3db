/*
 * Sets the allocator's limits for the process and picks the scene that a run begins with, falling
 * back to the first one listed.
 */
#include "app/start_up.h"

#include <malloc.h>

#include "core/scenes/scene_names.h"
#include "engine/base/log.h"
#include "engine/data/resources.h"
#include "engine/scene/scenes.h"

namespace muster {
namespace {

// 512 << 20 is 536870912 bytes, which still fits the int that mallopt takes; 2048 << 20 would not.
constexpr int kTrimThreshold = 512 << 20;
/// The largest that the allocator takes.
constexpr int kMapThreshold = 32 << 20;

}  // namespace

void KeepFreedMemory() {
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  mallopt(M_MMAP_THRESHOLD, kMapThreshold);
}

std::string FirstScene() {
  if (scenes::Exists(kStartScene)) return std::string(kStartScene);
  const std::vector<std::string> baked = resources::List(scenes::kExtension);
  if (baked.empty()) throw Error("no scene has been baked");
  LogWarning("The start scene \"{}\" is not baked yet: beginning with \"{}\"", kStartScene,
             baked.front());
  return baked.front();
}

}  // namespace muster
