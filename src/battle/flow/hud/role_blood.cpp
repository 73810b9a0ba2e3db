/*
 * Keeps a role's HP numbers and the bar over its head. Changes to the HP go through BloodControl,
 * which writes the remaining share into the bar's materials and hides the bar at zero. A hit or a
 * heal also brings the bar into view for a short time, and LateUpdate keeps a visible bar turned
 * like the camera.
 */
#include "battle/flow/hud/role_blood.h"

#include <algorithm>

#include "engine/data/fields.h"
#include "engine/render/drawable.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace muster {

REGISTER_COMPONENT(RoleBlood);

namespace {

constexpr Vec3 kBarPosition{0, 3.5f, 0};
constexpr Vec3 kBarScale{12, 1.6f, 12};

void SetBarValue(const Object& bar, std::string_view layer, std::string_view name, float value) {
  const Ref<Object> part = bar.Find(layer);
  if (!part) return;
  const Ref<MaterialRenderer> renderer = part->GetComponent<MaterialRenderer>();
  if (!renderer) return;
  // Reads the present values and changes one, so that the others set on the same renderer are
  // kept.
  ShaderValues values = renderer->values();
  values.SetFloat(name, value);
  renderer->SetValues(std::move(values));
}

}  // namespace

void RoleBlood::Fields(FieldList& field) {
  Component::Fields(field);
  field("Blood_Obj", Blood_Obj)("allblood", allblood)("now_blood", now_blood);
}

void RoleBlood::CloneBlood() {
  Blood_Obj = Instantiate(kBarTemplate, Ref<Object>(&object()));
  Blood_Obj->SetLocalPose(kBarPosition, kNoRotation, kBarScale);
}

bool RoleBlood::shown() const { return Blood_Obj && Blood_Obj->active_self(); }

void RoleBlood::Show(bool shown) {
  if (Blood_Obj) Blood_Obj->SetActive(shown);
}

// On a level-up the role keeps its damage: 60 of 100 becomes 110 of 150. Otherwise it starts full,
// with the bar hidden until the first hit or heal.
void RoleBlood::InitBlood(int64_t MaxHp, bool is_levelUp) {
  if (!Blood_Obj) CloneBlood();
  if (is_levelUp) {
    now_blood += MaxHp - allblood;
    allblood = MaxHp;
  } else {
    Show(false);
    allblood = now_blood = MaxHp;
  }
  BloodControl();
}

void RoleBlood::BloodControl() {
  // Converted before dividing, as whole numbers would give 0 for any share below 1. A maximum of 0
  // counts as no HP.
  const float share =
      allblood == 0 ? 0 : static_cast<float>(now_blood) / static_cast<float>(allblood);
  if (share <= 0) DestroyBlood();
  if (!Blood_Obj) return;
  // The green layer thins as the HP goes, so that the red beneath shows through.
  SetBarValue(*Blood_Obj, "绿底", "_Fade", share);
  SetBarValue(*Blood_Obj, "绿底", "_BloodValue", share);
  SetBarValue(*Blood_Obj, "红底", "_BloodValue", share);
}

void RoleBlood::ReduceBlood(int64_t amount) {
  // Stops at 0, so a hit larger than the HP left does not make it negative.
  now_blood = std::max<int64_t>(now_blood - amount, 0);
  BloodControl();
  if (now_blood > 0) {
    RestartDisplay();
  } else {
    DestroyBlood();
  }
}

void RoleBlood::AddBlood(int64_t amount) {
  // A role at 0 HP is not brought back by healing. For the others a heal of 20 at 90 of 100 stops
  // at 100.
  if (now_blood <= 0) return;
  // Saturating: heals late in survival come near the 64-bit limit.
  now_blood = amount >= allblood - now_blood ? allblood : now_blood + amount;
  BloodControl();
  RestartDisplay();
}

void RoleBlood::ChangeMaxHp(int64_t MaxHp) {
  // A higher maximum brings its gain along: 60 of 100 becomes 80 of 120. The bar is redrawn but
  // not brought into view.
  if (MaxHp > allblood) now_blood += MaxHp - allblood;
  allblood = MaxHp;
  BloodControl();
}

// The bar object stays and is used again; only its display ends.
void RoleBlood::DestroyBlood() {
  Stop(&RoleBlood::is_DisPlay);
  Show(false);
}

void RoleBlood::RestartDisplay() {
  // Without the stop, the routine of an earlier hit would hide the bar too soon after a new one.
  Stop(&RoleBlood::is_DisPlay);
  Run(&RoleBlood::is_DisPlay);
}

Routine RoleBlood::is_DisPlay() {
  if (now_blood <= 0) co_return;
  Show(true);
  for (int step = 0; step < kShowSteps; ++step) co_await Seconds(kStepSeconds);
  Show(false);
}

void RoleBlood::LateUpdate() {
  if (!shown()) return;
  // The bar is a child of the role and would otherwise turn with it.
  if (const Ref<Camera> camera = Camera::Main())
    Blood_Obj->SetRotation(camera->object().rotation());
}

}  // namespace muster
