/*
 * Prepares a role's model for display, plays its animations and turns it. RoleModelControl takes
 * bones and animator controller from UIDatamManager, gives the clothes one shared material and
 * picks the animation state. RoleModelRotate works on whatever object InitRoleRotate hands it, and
 * turns it by drags while the pointer is in the touch area or by small steps while it is not.
 */
#include "menu/roles/role_model.h"

#include "core/ui/actor_cloth.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/material.h"
#include "engine/render/model/mesh_renderer.h"
#include "profile/roles_data_manage.h"

namespace muster {

REGISTER_COMPONENT(RoleModelControl);
REGISTER_COMPONENT(RoleModelRotate);

namespace {

constexpr int kWeaponChange = 3;
constexpr int kLevelUp = 2;
// Length reported when no clip is found, so that the answer is a short time and not zero.
constexpr float kNoClipSeconds = 0.2f;
constexpr Vec3 kModelPlace{15.2f, -17, -100};
constexpr Vec3 kFacingViewer{0, 180, 0};

}  // namespace

void RoleModelControl::Fields(FieldList& field) {
  field("roleType", roleType)("Bones_Root", Bones_Root)("_role_material", _role_material);
}

void RoleModelControl::InitRoleModel() {
  Bones_List = UIDatamManager::GetRoleModel(roleType, 1);
  _one_weapon = UIDatamManager::GetRoleModelAnimatorControl(roleType);
  if (const Ref<Animator> animator = GetComponent<Animator>(); animator && _one_weapon)
    animator->SetController(_one_weapon);
  // This has to follow SetController, because the length is read from the controller the animator
  // holds at that moment.
  _cahngeweapon_length = GetChangeWeapon(kWeaponChange);
  Invoke(&RoleModelControl::InitModelPos, kPlaceDelay);
}

void RoleModelControl::InitModelPos() { object().SetLocalPosition(kModelPlace); }

void RoleModelControl::InitMaterial() {
  if (!_role_material) return;
  // The colours go into a clone, so the material asset itself stays unchanged for its other users.
  const Asset<Material> copy = _role_material->Clone();
  copy->SetColor("_MainColor", kWhite);
  copy->SetColor("_LightCol", kWhite);
  copy->SetFloat("_Saturation", 1);
  copy->SetFloat("_Brightness", 1.2f);
  copy->SetFloat("_Contrast", 1.2f);
  // The skeleton keeps its own look; the dressed parts share the one copy.
  for (const Ref<Object>& child : object().children()) {
    // The tag is tested on direct children only; the renderers found under a tagged child all get
    // the copy. Clothes added afterwards keep their own material until InitMaterial runs again.
    if (!child->HasTag(ActorCloth::kClothTag)) continue;
    for (const Ref<MeshRenderer>& renderer : child->GetComponentsInChildren<MeshRenderer>(true))
      renderer->SetMaterial(copy);
  }
}

// Type 3 with Role_MachineGun at weapon level 4 gives "changeWeapon2"; at level 5, or for another
// role at level 4, it gives "changeWeapon1".
std::string RoleModelControl::StateFor(int _type, RoleType type, int weaponLevel) {
  if (_type == kLevelUp) return "levelup";
  if (_type != kWeaponChange) return "idle";
  // The gunner takes up a second gun at these levels.
  if (type == RoleType::Role_MachineGun && (weaponLevel == 4 || weaponLevel == 8))
    return "changeWeapon2";
  return "changeWeapon1";
}

void RoleModelControl::PlayAnimal(int _type) {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator) return;
  // The level is read anew at each call, so a weapon gained since the last one counts. Without
  // role data it stays 0, which leads to "changeWeapon1".
  int weaponLevel = 0;
  if (const Ref<RolesDataManage> roles = RolesDataManage::Find())
    weaponLevel = roles->GetRoleAddEqData(roleType).Weapon_Level;
  animator->Play(StateFor(_type, roleType, weaponLevel), 0, 0.0f);
}

// Looks for the state in the first animator layer only. A missing animator, controller, layer,
// state or clip ends in kNoClipSeconds.
float RoleModelControl::GetChangeWeapon(int _type) const {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator || !animator->controller() || animator->controller()->layers().empty())
    return kNoClipSeconds;
  const std::string name = _type == kWeaponChange ? "changeWeapon1"
                           : _type == kLevelUp    ? "levelup"
                                                  : "idle";
  const AnimatorLayer& base = animator->controller()->layers().front();
  const int state = base.FindState(name);
  if (state < 0 || !base.states[state].clip) return kNoClipSeconds;
  return base.states[state].length();
}

// Turning.

void RoleModelRotate::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("rotate_touch_area", rotate_touch_area)("IsAutomaticRotate", IsAutomaticRotate);
}

void RoleModelRotate::Actions(ActionList& action) {
  action("PointerEnter", &RoleModelRotate::PointerEnter);
  action("PointerExit", &RoleModelRotate::PointerExit);
  action("OpenAutomaticRotate", &RoleModelRotate::OpenAutomaticRotate);
}

void RoleModelRotate::InitRoleRotate(Ref<Object> _obj) {
  role_model = _obj;
  // A newly set model starts at rest, although the flag is true by default; OpenAutomaticRotate
  // switches the turning on again.
  IsAutomaticRotate = false;
  if (rotate_touch_area) rotate_touch_area->SetActive(true);
}

void RoleModelRotate::InitRoleRotateValue() {
  if (IsAllowRotate && role_model) role_model->SetLocalEulerAngles(kFacingViewer);
}

void RoleModelRotate::Turn(float degrees) {
  if (role_model) role_model->Rotate({0, degrees, 0});
}

// The automatic turn advances 0.3 degrees per event received, so its speed follows the rate of
// events and not the clock. Outside the touch area the stored points are cleared, and the next
// drag starts afresh.
void RoleModelRotate::OnInterfaceEvent(const InterfaceEvent& event) {
  if (!IsAllowRotate || !role_model) return;
  if (!is_Rate) {
    touchFirst = touchSecond = Vec2{0};
    if (IsAutomaticRotate) Turn(kAutomaticStep);
    return;
  }
  if (event.type == InterfaceEventType::Drag) {
    touchSecond = event.position;
    // Vec2{0} means there is no earlier point, so the first drag event only records its position.
    // After that only sideways movement counts: from x 100 to 110 turns the model by (100 - 110) *
    // 0.5 = -5 degrees.
    if (touchFirst != Vec2{0}) Turn((touchFirst.x - touchSecond.x) * kDegreesPerPixel);
    touchFirst = touchSecond;
  } else if (event.type == InterfaceEventType::Release) {
    // Without this, the next drag would be measured from where the last one ended, and the model
    // would jump.
    touchFirst = touchSecond = Vec2{0};
  }
}

}  // namespace muster
