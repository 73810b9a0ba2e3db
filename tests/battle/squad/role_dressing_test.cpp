#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/squad/role_animator.h"
#include "core/ui/actor_cloth.h"
#include "engine/render/model/model.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_store.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The squad's role models as the squad parks them, dressed from the stores of a new player.
class RoleDressing : public EngineTest {
 protected:
  RoleDressing() {
    const Ref<Object> managers = Object::Create("LoadJsonData");
    managers->AddComponent<WriteReadDJsonData>();
    managers->AddComponent<PlayerDataManage>();
    roles_ = managers->AddComponent<RolesDataManage>();
    StepFrames();
  }

  /// A parked copy of the role's model, dressed as the squad dresses it.
  Ref<Object> Park(std::string_view path) {
    const Ref<Object> parked = Instantiate(LoadTemplate(path));
    parked->SetActive(false);
    parked->Require<ChangRoleModel>().ChangeRole();
    return parked;
  }

  /// The models that the dressed pieces show.
  static std::set<std::string> Worn(const Object& model) {
    std::set<std::string> worn;
    for (const Ref<Object>& piece : model.children()) {
      if (!piece->HasTag(ActorCloth::kClothTag)) continue;
      for (const Ref<Model>& part : piece->GetComponentsInChildren<Model>(true)) {
        for (const char* path :
             {"Model/Role/Gunner", "Model/Role/GunnerVeteran", "Model/RoleGear/Armour_1",
              "Model/RoleGear/Gauntlets_1", "Model/RoleGear/Crest_1", "Model/RoleGear/WeaponGlow_1",
              "Model/RoleGear/WeaponGlow_2", "Model/RoleGear/WeaponGlow_3"}) {
          if (part->data() == TryLoad<ModelData>(path)) worn.insert(path);
        }
      }
    }
    return worn;
  }

  Ref<RolesDataManage> roles_;
};

TEST_F(RoleDressing, AGunnerWearsItsRankItsEquipmentAndItsWeaponLevel) {
  const Ref<Object> fresh = Park("Prefab/Role/Player/Rank0/role_1");
  EXPECT_EQ(Worn(*fresh),
            (std::set<std::string>{"Model/Role/Gunner", "Model/RoleGear/WeaponGlow_1"}));

  // Promoted, levelled and equipped, the same model is dressed anew: the earlier pieces go.
  RolesDataSave& record = *roles_->GetRoleDataByType(RoleType::Role_MachineGun);
  record._role_rank = 1;
  record._role_level = 1;
  roles_->UnlockEqByID(101);
  roles_->UnlockEqByID(103);
  ASSERT_EQ(roles_->GetRoleStaticData(RoleType::Role_MachineGun).Weapon_Level, 3);
  fresh->Require<ChangRoleModel>().ChangeRole();
  StepFrames();
  EXPECT_EQ(Worn(*fresh),
            (std::set<std::string>{"Model/Role/GunnerVeteran", "Model/RoleGear/Armour_1",
                                   "Model/RoleGear/Crest_1", "Model/RoleGear/WeaponGlow_3"}));
}

TEST_F(RoleDressing, EveryPieceFollowsTheModelsOwnSkeleton) {
  const Ref<Object> model = Park("Prefab/Role/Player/Rank0/role_2");
  int skins = 0;
  for (const Ref<Object>& piece : model->children()) {
    if (!piece->HasTag(ActorCloth::kClothTag)) continue;
    for (const Ref<SkinnedMeshRenderer>& skin :
         piece->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
      ++skins;
      for (const Ref<Object>& bone : skin->bones()) {
        ASSERT_TRUE(bone) << skin->object().name();
        EXPECT_FALSE(bone->IsChildOf(*piece)) << bone->name() << " of " << skin->object().name();
      }
    }
  }
  EXPECT_GE(skins, 2) << "the medic's figure and its weapon glow";
}

}  // namespace
}  // namespace muster
