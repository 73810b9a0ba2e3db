/*
 * While the profile's IsHard is 1, a generator counts seconds up to a random wait, launches a
 * volley and draws the next wait and size. Each ball probes the stretch it will cover in the frame
 * with a ray, and a hit or a spent lifetime ends its flight. It then hands itself back through the
 * static _instance, to be launched again as a spare.
 */
#include "menu/map/fireball_rain.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "menu/map/map_control.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(EffectGenerator);
REGISTER_COMPONENT(Fire);

namespace {

bool HardChaptersShown() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && profile->_save_data.IsHard == 1;
}

}  // namespace

void EffectGenerator::Fields(FieldList& field) {
  field("Effect", Effect)("poolMaxCount", poolMaxCount)("minTime", minTime)("maxTime", maxTime);
  field("minAmount", minAmount)("maxAmount", maxAmount)("effectScale", effectScale);
  field("minSpeed", minSpeed)("maxSpeed", maxSpeed)("minPosX", minPosX)("maxPosX", maxPosX);
  field("PosY", PosY)("minPosZ", minPosZ)("maxPosZ", maxPosZ);
}

void EffectGenerator::Start() {
  if (_instance && _instance.get() != this) {
    Destroy(Ref<Object>(object()));
    return;
  }
  _instance = Ref<EffectGenerator>(this);
  unUsingPool.clear();
  usingPool.clear();
  DrawNextVolley();
}

void EffectGenerator::OnDestroy() {
  // A duplicate destroyed by Start comes through here too, and must not clear the reference to the
  // generator that stays.
  if (_instance.get() == this) _instance = {};
}

void EffectGenerator::DrawNextVolley() {
  randomTime = random_.Float(minTime, maxTime + 1);
  // The cast drops the fraction, so the added 1 lets maxAmount itself come up: with bounds 1 and
  // 3, a roll of 3.7 launches 3.
  randomAmount = static_cast<int>(random_.Float(minAmount, maxAmount + 1));
}

void EffectGenerator::Update() {
  if (!HardChaptersShown()) {
    // Retire takes no ball out of usingPool, so this loop also destroys resting spares that
    // unUsingPool still lists.
    for (const Ref<Object>& fireball : usingPool) {
      if (fireball) Destroy(fireball);
    }
    usingPool.clear();
    return;
  }
  time += Time::delta();
  if (time < randomTime) return;
  for (int i = 0; i < randomAmount; ++i) Launch();
  DrawNextVolley();
  time = 0;
}

void EffectGenerator::Launch() {
  randomPosX = random_.Float(minPosX, maxPosX + 1);
  randomPosZ = random_.Float(minPosZ, maxPosZ + 1);
  randomSpeed = random_.Float(minSpeed, maxSpeed + 1);
  const Vec3 place{randomPosX, PosY, randomPosZ};
  const Ref<Object> fireball = Pop(Effect, place);
  if (!fireball) return;
  fireball->SetLocalScale(Vec3(effectScale));
  if (const Ref<Fire> fire = fireball->GetComponent<Fire>()) {
    fire->velocity = randomSpeed;
    fire->InitPos = place;
  }
  // Switching on runs Fire::OnEnable, which puts a reused ball at InitPos, so speed and place have
  // to be set before this.
  fireball->SetActive(true);
  if (std::ranges::find(usingPool, fireball) == usingPool.end()) usingPool.push_back(fireball);
}

Ref<Object> EffectGenerator::Pop(const Ref<Object>& go, Vec3 position) {
  if (!unUsingPool.empty()) {
    // A spare destroyed in the meantime is given as it is, and skipped by the caller.
    const Ref<Object> spare = unUsingPool.front();
    unUsingPool.erase(unUsingPool.begin());
    return spare;
  }
  if (!go) return {};
  return Instantiate(go, position);
}

void EffectGenerator::Push(const Ref<Object>& go) {
  // The size is tested before the add: with the default 10, a list of 10 still takes one more, and
  // the next ball is destroyed.
  if (static_cast<float>(unUsingPool.size()) > poolMaxCount) {
    Destroy(go);
    return;
  }
  unUsingPool.push_back(go);
}

void Fire::Fields(FieldList& field) {
  field("effe", effe)("velocity", velocity)("init", init)("InitPos", InitPos);
  field("lifeTime", lifeTime);
}

void Fire::Start() {
  if (const Ref<MapControl> map = MapControl::Find()) parent = Ref<Object>(map->object());
  if (effe) {
    init = Instantiate(effe, parent);
    init->SetActive(false);
  }
  OnEnable();
}

void Fire::OnEnable() {
  if (!init) return;
  object().SetPosition(InitPos);
  init->SetActive(false);
}

void Fire::Update() {
  // Down and along z each get the full velocity, so at velocity 10 the ball covers about 14 units
  // a second.
  const Vec3 step = Vec3(0, -velocity, -velocity) * Time::delta();
  const float length = glm::length(step);
  // What the ball would strike on its way this frame.
  if (length > 0)
    if (const std::optional<RaycastHit> hit =
            Physics::Instance().Raycast(object().position(), step / length, length)) {
      PlaySound(EffectSoundType::爆炸音效);
      if (init) {
        init->SetPosition(hit->point);
        init->SetActive(true);
      }
      Retire();
      return;
    }
  object().SetPosition(object().position() + step);
  lifeTime -= Time::delta();
  if (lifeTime <= 0) Retire();
}

void Fire::Retire() {
  // Refilled for the next flight, since OnEnable does not do it: a ball that had run out would
  // otherwise retire in its first frame.
  lifeTime = kLifeSeconds;
  if (EffectGenerator::_instance) EffectGenerator::_instance->Push(Ref<Object>(object()));
  object().SetActive(false);
}

}  // namespace muster
