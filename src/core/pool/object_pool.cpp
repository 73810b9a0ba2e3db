/*
 * Objects are reused through one queue per name: a hand-out takes from the front and a return adds
 * to the back. Each Instantiate looks for a waiting object, falls back to a new copy of the
 * prefab, and ends in HandOut, which names the object, sets its active state and starts the timer
 * if one is asked for. A timed return runs as a routine on the spawner and ends in Destroy, like a
 * return by hand.
 */
#include "core/pool/object_pool.h"

#include "battle/monsters/monster_manage.h"
#include "engine/scene/templates.h"

namespace muster {

Ref<Object> ObjectPool::Instantiate(const std::string& elementName, Ref<Object> elementPrefab,
                                    Ref<Object> elementParent, Vec3 elementPosition,
                                    Quat elementRotation, bool active, float time) {
  const Ref<Object> element =
      TakePlaced(elementName, elementPrefab, elementParent, elementPosition, elementRotation);
  return HandOut(element, elementName, active, time);
}

Ref<Object> ObjectPool::Instantiate(const std::string& elementName, Ref<Object> elementPrefab,
                                    Ref<Object> elementParent, Vec3 elementPosition,
                                    Vec3 elementForward, bool active, float time) {
  const Ref<Object> element =
      TakePlaced(elementName, elementPrefab, elementParent, elementPosition, kNoRotation);
  // The facing is set before HandOut, so a reused object already looks the right way when it is
  // activated.
  element->SetForward(elementForward);
  return HandOut(element, elementName, active, time);
}

Ref<Object> ObjectPool::Instantiate(const std::string& elementName, Ref<Object> elementPrefab,
                                    Ref<Object> elementParent, bool active, float time) {
  Ref<Object> element = TakeWaiting(elementName);
  if (!element) element = muster::Instantiate(elementPrefab, elementParent);
  return HandOut(element, elementName, active, time);
}

void ObjectPool::Destroy(Ref<Object> element, const std::string& elementName) {
  if (!element) return;
  m_Pools[elementName.empty() ? element->name() : elementName].push_back(element);
  element->SetActive(false);
}

void ObjectPool::AutoDestroy(float time, Ref<Object> element) {
  if (!m_Host) m_Host = MonsterManage::Find();
  if (m_Host) m_Host->Run(AutoHide(time, element));
}

// try_emplace leaves an existing queue untouched and reports whether it inserted one, hence the
// negation.
bool ObjectPool::CheckAndAddPool(const std::string& elementName) {
  return !m_Pools.try_emplace(elementName).second;
}

Ref<Object> ObjectPool::TakeWaiting(const std::string& elementName) {
  CheckAndAddPool(elementName);
  std::deque<Ref<Object>>& pool = m_Pools[elementName];
  // Objects that ended while waiting are dropped here for good. With a queue of [gone, B, C] the
  // first is discarded, B is returned and C stays.
  while (!pool.empty()) {
    const Ref<Object> element = pool.front();
    pool.pop_front();
    if (element && !element->awaiting_destruction()) return element;
    LogInfo("<color=red>无法使用0</color>");
  }
  return nullptr;
}

Ref<Object> ObjectPool::TakePlaced(const std::string& elementName, Ref<Object> elementPrefab,
                                   Ref<Object> elementParent, Vec3 position, Quat rotation) {
  const Ref<Object> element = TakeWaiting(elementName);
  if (!element) return muster::Instantiate(elementPrefab, position, rotation, elementParent);
  element->SetPosition(position);
  element->SetRotation(rotation);
  return element;
}

Ref<Object> ObjectPool::HandOut(Ref<Object> element, const std::string& elementName, bool active,
                                float time) {
  // The name must match the pool: AutoHide returns the object without naming one, and Destroy then
  // files it under the object's own name.
  element->SetName(elementName);
  element->SetActive(active);
  if (time > 0) AutoDestroy(time, element);
  return element;
}

Routine ObjectPool::AutoHide(float time, Ref<Object> element) {
  co_await Seconds(time);
  Destroy(element);
}

}  // namespace muster
