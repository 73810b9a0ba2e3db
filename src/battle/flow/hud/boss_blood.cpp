/*
 * Keeps a monster's HP and shield figures and draws them as two fills on one floating bar.
 * InitBlood must come first, since it sets the kind and the totals and InitShield needs the bar
 * object. Changes go through BloodControl or UpdataShield, which redraw the fill; for the kind
 * shown on change, RestartDisplay then opens the bar for a while. is_death blocks every later
 * showing until InitBlood runs without a level-up.
 */
#include "battle/flow/hud/boss_blood.h"

#include <algorithm>
#include <cmath>

#include "battle/flow/hud/drop_blood.h"
#include "engine/data/fields.h"
#include "engine/render/drawable.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace muster {

REGISTER_COMPONENT(BossBlood);

namespace {

constexpr Vec3 kBarPosition{0, 10, 0};
constexpr Vec3 kBarScale{20, 3, 20};
/// The number starts a little below the bar.
constexpr Vec3 kNumberDrop{0, 1, 0};
constexpr float kShieldSteps = 10;

void SetFill(const Ref<Object>& part, float share) {
  if (!part) return;
  const Ref<MaterialRenderer> renderer = part->GetComponent<MaterialRenderer>();
  if (!renderer) return;
  // The values are copied, changed and put back, so the renderer's other shader values survive.
  ShaderValues values = renderer->values();
  values.SetFloat("_BloodValue", share);
  renderer->SetValues(std::move(values));
}

}  // namespace

void BossBlood::Fields(FieldList& field) {
  Component::Fields(field);
  field("Blood_Obj", Blood_Obj)("_type", _type)("allblood", allblood)("now_blood", now_blood);
}

void BossBlood::CloneBlood() {
  Blood_Obj = Instantiate(kBarTemplate, Ref<Object>(&object()));
  Blood_Obj->SetLocalPose(kBarPosition, kNoRotation, kBarScale);
}

void BossBlood::InitBlood(int64_t MaxHp, bool is_levelup, Ref<Object> blood, int m_type) {
  if (blood && !Blood_Obj) Blood_Obj = blood;
  if (is_levelup) {
    // Uses the old maximum, so it must come before the next line: 300 of 500 raised to 800 becomes
    // 600, still 200 short.
    now_blood += MaxHp - allblood;
    allblood = MaxHp;
  } else {
    _type = m_type;
    // Cleared before ShowBlood below, which refuses to show a dead bar.
    is_death = false;
    allblood = now_blood = MaxHp;
  }
  if (_type == kShownOnChange) {
    HideBlood();
  } else {
    ShowBlood();
  }
  BloodControl();
}

void BossBlood::ReduceBlood(int64_t reduceblood, bool is_crit, Vec3 /*pos*/) {
  const Ref<Camera> camera = Camera::Main();
  const Ref<DropBlood> numbers = DropBlood::Find();
  // The number is placed from the bar, so without one no number appears, but the HP still falls.
  // It shows the full damage, even beyond the HP left.
  if (Blood_Obj && camera && numbers) {
    const Vec3 screen = camera->WorldToScreenPoint(Blood_Obj->position() - kNumberDrop);
    numbers->DropBloodInterface(is_crit, Vec2(screen), reduceblood);
  }
  now_blood = std::max<int64_t>(now_blood - reduceblood, 0);
  // Runs before RestartDisplay, so a killing blow has already set is_death and the display routine
  // ends at once.
  BloodControl();
  if (_type == kShownOnChange) RestartDisplay();
}

void BossBlood::AddBlood(int64_t addblood) {
  // Compares with the room left instead of adding first, which avoids overflow: at 900 of 1000,
  // adding 200 gives 1000.
  now_blood = addblood >= allblood - now_blood ? allblood : now_blood + addblood;
  BloodControl();
  if (_type == kShownOnChange) RestartDisplay();
}

void BossBlood::BloodControl() {
  const float share =
      allblood == 0 ? 0 : static_cast<float>(now_blood) / static_cast<float>(allblood);
  if (share <= 0) DestroyBlood();
  if (Blood_Obj) SetFill(Blood_Obj->Find("红底"), share);
}

void BossBlood::HideBlood() {
  if (Blood_Obj) Blood_Obj->SetActive(false);
}

void BossBlood::ShowBlood() {
  if (Blood_Obj && !is_death) Blood_Obj->SetActive(true);
}

// Hides the bar and marks it dead but keeps the object, so InitBlood can use it again.
void BossBlood::DestroyBlood() {
  if (!Blood_Obj) return;
  is_death = true;
  HideBlood();
}

void BossBlood::InitShield(float MaxHp, bool is_levelup) {
  if (!Blood_Obj) return;
  Shield_obj = Blood_Obj->Find("护盾");
  if (Shield_obj) Shield_obj->SetActive(true);
  // Keeps the shield lost so far: 30 of 100 raised to 150 becomes 80.
  Shield_now_blood = is_levelup ? Shield_now_blood + MaxHp - Shield_allblood : MaxHp;
  Shield_allblood = MaxHp;
  UpdataShield();
}

void BossBlood::ReduceShield(float reduceblood, bool /*is_crit*/, Vec3 /*pos*/) {
  Shield_now_blood = std::max(Shield_now_blood - reduceblood, 0.0f);
  UpdataShield();
  if (_type == kShownOnChange) RestartDisplay();
}

void BossBlood::UpdataShield() {
  // Shown in tenths, rounded up, so that a last sliver of shield still shows.
  const float share =
      Shield_allblood <= 0
          ? 0
          : std::ceil(Shield_now_blood / Shield_allblood * kShieldSteps) / kShieldSteps;
  if (!Shield_obj) return;
  if (share <= 0) Shield_obj->SetActive(false);
  SetFill(Shield_obj->Find("护盾"), share);
}

void BossBlood::RestartDisplay() {
  // An older run left going would hide the bar before the new four seconds are over.
  Stop(&BossBlood::is_DisPlay);
  Run(&BossBlood::is_DisPlay);
}

Routine BossBlood::is_DisPlay() {
  if (is_death) co_return;
  ShowBlood();
  for (int step = 0; step < kShowSteps; ++step) co_await Seconds(kStepSeconds);
  HideBlood();
}

void BossBlood::LateUpdate() {
  if (!Blood_Obj || !Blood_Obj->active_self()) return;
  if (const Ref<Camera> camera = Camera::Main())
    Blood_Obj->SetRotation(camera->object().rotation());
}

}  // namespace muster
