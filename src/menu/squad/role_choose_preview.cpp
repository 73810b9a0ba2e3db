// The squad window's preview of the monsters that wait in the chosen stage.
#include <array>

#include "battle/monsters/monster_base.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "menu/squad/role_choose_control.h"
#include "menu/squad/ui_monster_manager.h"

namespace muster {
namespace {

constexpr size_t kShownModels = 5;
/// Where the plate stands for one to five models, so that the row stays centred.
constexpr std::array<float, kShownModels> kPlateX{180, 150, 100, 50, 0};
constexpr float kPlateY = 380;
constexpr float kModelSpacing = 90;
constexpr Vec3 kModelTilt{30, 180, 0};
constexpr float kModelY = -85;
constexpr float kModelDepth = -200;
// The plate starts at y 1000, falls to 380, dips to 370 and comes back up to 380; the last ten
// units are the landing bounce.
constexpr float kDropFrom = 1000;
constexpr float kDropBounce = 370;
// The 0.5 s fall plus the 0.2 s dip, so the shakes start as the plate begins its way back up to
// 380.
constexpr float kPunchAt = 0.7f;
constexpr float kBossDropBegin = 0.5f;
constexpr float kBossDropEnd = 1.1f;

}  // namespace

void RoleChooseControl::UpModelData() {
  // The old models go first, so a call that stops below for want of either manager leaves the list
  // empty instead of showing another stage's monsters.
  DestroyGuaiWuModel();
  const Ref<UIMonsterManager> monsters = UIMonsterManager::Find();
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!monsters || !ui) return;
  monsters->InitMonsterObj(ui->Now_Select_Map._id);
  _guawu_list = monsters->_show_list;
  for (const Ref<Object>& model : _guawu_list) {
    if (const Ref<Object> bar = model ? model->Find("血条_Boss") : Ref<Object>{})
      bar->SetActive(false);
  }
}

void RoleChooseControl::DestroyGuaiWuModel() {
  for (const Ref<Object>& model : _guawu_list) {
    if (model) Destroy(model);
  }
  _guawu_list.clear();
}

void RoleChooseControl::UpGuaiWuModel() {
  // Models past the fifth get no place on the plate, but they stay in the list and are still
  // destroyed with it.
  const size_t shown = std::min(_guawu_list.size(), kShownModels);
  if (shown > 0 && model_root) {
    model_root->SetLocalPosition({kPlateX[shown - 1], kPlateY, 0});
    for (size_t i = 0; i < shown; ++i) {
      const Ref<Object>& model = _guawu_list[i];
      if (!model) continue;
      model->SetLocalScale(Vec3(model->local_scale().x));
      model->SetParent(model_root, false);
      model->SetLocalEulerAngles(kModelTilt);
      // The x comes from the index, so a missing model leaves a gap. Places run from -180 in steps
      // of 90; with the plate's offset a single model lands at 180 - 180 = 0, and five span -180
      // to 180.
      model->SetLocalPosition({kModelSpacing * static_cast<float>(i) - 180, kModelY, kModelDepth});
    }
  }
  GuaiWuDrop();
}

void RoleChooseControl::GuaiWuDrop() {
  if (model_root) {
    // Only x and z are kept from here; the landing height comes from the constants, not from where
    // the plate stood.
    const Vec3 rest = model_root->local_position();
    model_root->SetLocalPosition({rest.x, kDropFrom, rest.z});
    Sequence drop(this);
    drop.Append(TweenLocalY(model_root, kPlateY, 0.5f))
        .Append(TweenLocalY(model_root, kDropBounce, 0.2f))
        .Append(TweenLocalY(model_root, kPlateY, 0.2f));
    drop.SetEase(Ease::InOutBack);
    std::vector<Ref<Object>> punched{alaibo_tip};
    if (top_tip_1) punched.emplace_back(top_tip_1->object());
    // The plate under the models, where the window has one, and the close button.
    if (rolechoose_plane) punched.push_back(rolechoose_plane->Find("背景/平台图标"));
    if (close_button) punched.emplace_back(close_button->object());
    for (const Ref<Object>& object : punched) {
      if (object) drop.Insert(kPunchAt, PunchPosition(object, {0, 15, 0}, 0.5f, 10, 1));
    }
  }
  // Both timers run beside the sequence and even without a plate. The begin delay must stay the
  // shorter one, or the bosses would end in "Drop" instead of "Idle".
  Invoke(&RoleChooseControl::BossDropBegin, kBossDropBegin);
  Invoke(&RoleChooseControl::BossDropEnd, kBossDropEnd);
}

void RoleChooseControl::PlayOnBosses(std::string_view state) {
  for (const Ref<Object>& model : _guawu_list) {
    const Ref<MonsterBase> base = model ? model->GetComponent<MonsterBase>() : Ref<MonsterBase>{};
    // The type is read from the component on the model itself, while the animator may sit deeper
    // in its children.
    if (!base || base->baseAttribute.Type != MonsterType::Boss) continue;
    if (const Ref<Animator> animator = model->GetComponentInChildren<Animator>())
      animator->Play(state, 0, 0.0f);
  }
}

void RoleChooseControl::BossDropBegin() { PlayOnBosses("Drop"); }

void RoleChooseControl::BossDropEnd() { PlayOnBosses("Idle"); }

}  // namespace muster
