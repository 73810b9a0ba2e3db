#pragma once

#include "core/tables/enums.h"
#include "engine/data/resources.h"
#include "engine/scene/singleton.h"
#include "engine/ui/pointer/interface_events.h"

namespace muster {

class AnimatorController;
class Material;

/// A role's model in the role screens: dressed in the parts of its rank and owned equipment,
/// holding the weapon of its level, and playing idle, level-up or weapon-change.
class RoleModelControl : public Component {
 public:
  static constexpr float kPlaceDelay = 0.2f;

  void Fields(FieldList& field) override;

  void InitRoleModel();
  void InitMaterial();
  void InitModelPos();
  /// 3 the weapon change, 2 the level-up, anything else idle.
  void PlayAnimal(int _type);
  float GetChangeWeapon(int _type) const;
  /// The state that PlayAnimal plays.
  static std::string StateFor(int _type, RoleType type, int weaponLevel);

  Asset<AnimatorController> _one_weapon;
  RoleType roleType = RoleType::Role_MachineGun;
  Ref<Object> Bones_Root;
  std::vector<Ref<Object>> Bones_List;
  Asset<Material> _role_material;
  float _cahngeweapon_length = 0;
};

/// Turns the model of the role details under the player's finger, or slowly by itself.
class RoleModelRotate : public Singleton<RoleModelRotate, InterfaceEventHandler> {
 public:
  static constexpr float kAutomaticStep = 0.3f;
  static constexpr float kDegreesPerPixel = 0.5f;

  void Fields(FieldList& field) override;
  /// "PointerEnter", "PointerExit" and "OpenAutomaticRotate".
  void Actions(ActionList& action) override;
  void OnInterfaceEvent(const InterfaceEvent& event) override;

  void InitRoleRotate(Ref<Object> _obj);
  void InitRoleRotateValue();
  void OpenAutomaticRotate() { IsAutomaticRotate = !IsAutomaticRotate; }
  void PointerEnter() { is_Rate = true; }
  void PointerExit() { is_Rate = false; }

  Vec2 touchFirst{0};
  Vec2 touchSecond{0};
  Ref<Object> rotate_touch_area;
  Ref<Object> role_model;
  bool is_Rate = false;
  bool IsAutomaticRotate = true;
  bool IsAllowRotate = true;

 private:
  void Turn(float degrees);
};

}  // namespace muster
