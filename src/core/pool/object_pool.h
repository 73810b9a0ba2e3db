#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/service.h"

namespace muster {

/// Keeps used objects by name and hands them out again, oldest first, in place of new copies.
///
/// A hand-out with a `time` above 0 comes back by itself after that many game seconds; with any
/// other, its user returns it through Destroy. `elementParent` is given to new copies only.
class ObjectPool : public Service<ObjectPool> {
 public:
  static constexpr float kUntilReturned = -1;

  Ref<Object> Instantiate(const std::string& elementName, Ref<Object> elementPrefab,
                          Ref<Object> elementParent, Vec3 elementPosition, Quat elementRotation,
                          bool active, float time);
  Ref<Object> Instantiate(const std::string& elementName, Ref<Object> elementPrefab,
                          Ref<Object> elementParent, Vec3 elementPosition, Vec3 elementForward,
                          bool active, float time);
  /// A reused object stays where it last was.
  Ref<Object> Instantiate(const std::string& elementName, Ref<Object> elementPrefab,
                          Ref<Object> elementParent, bool active, float time);

  /// Deactivates the object and keeps it under `elementName`, by default its own name.
  void Destroy(Ref<Object> element, const std::string& elementName = {});
  /// Returns the object after `time` seconds, unless there is no spawner or it ends before that.
  void AutoDestroy(float time, Ref<Object> element);
  /// Makes sure that a pool of the name exists; true when it did already.
  bool CheckAndAddPool(const std::string& elementName);

 private:
  Ref<Object> TakeWaiting(const std::string& elementName);
  Ref<Object> TakePlaced(const std::string& elementName, Ref<Object> elementPrefab,
                         Ref<Object> elementParent, Vec3 position, Quat rotation);
  Ref<Object> HandOut(Ref<Object> element, const std::string& elementName, bool active, float time);
  Routine AutoHide(float time, Ref<Object> element);

  std::map<std::string, std::deque<Ref<Object>>> m_Pools;
  /// The spawner that runs timed returns; once it is gone, the next battle's takes over.
  Ref<Component> m_Host;
};

}  // namespace muster
