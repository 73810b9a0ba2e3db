/*
 * Dresses role models from the player's stored records and checks which pieces they end up
 * wearing. The stores are opened first, then a model is instantiated and its ChangeRole call reads
 * the role's record and hangs tagged pieces under the model. A later change to the record shows on
 * a model once ChangeRole runs again. The last test makes no checks and saves a picture of two
 * gunners to look at.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "battle/squad/role_animator.h"
#include "core/ui/actor_cloth.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/model/model.h"
#include "engine/render/model/skinned_mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_store.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// The squad's role models as the squad parks them, dressed from the stores of a new player.
class RoleDressing : public EngineTest {
 protected:
  RoleDressing() { OpenStores(); }

  /// A scene that loads takes the stores with it: it opens them again.
  void OpenStores() {
    const Ref<Object> managers = Object::Create("LoadJsonData");
    managers->AddComponent<WriteReadDJsonData>();
    managers->AddComponent<PlayerDataManage>();
    // Replaces the reference to the earlier store, so records fetched before a reopening belong to
    // the old one and must be fetched again.
    roles_ = managers->AddComponent<RolesDataManage>();
    StepFrames();
  }

  /// A parked copy of the role's model, dressed as the squad dresses it.
  Ref<Object> Park(std::string_view path) {
    const Ref<Object> parked = Instantiate(LoadTemplate(path));
    // The model is switched off before it is dressed, so the pieces are hung on an inactive
    // object.
    parked->SetActive(false);
    parked->Require<ChangRoleModel>().ChangeRole();
    return parked;
  }

  /// The models that the dressed pieces show.
  static std::set<std::string> Worn(const Object& model) {
    std::set<std::string> worn;
    for (const Ref<Object>& piece : model.children()) {
      // Direct children with the cloth tag are the dressed pieces; the skeleton and the rest of
      // the model are skipped.
      if (!piece->HasTag(ActorCloth::kClothTag)) continue;
      // The argument includes inactive objects, without which a parked model would seem to wear
      // nothing.
      for (const Ref<Model>& part : piece->GetComponentsInChildren<Model>(true)) {
        for (const char* path :
             {"Model/Role/Gunner", "Model/Role/GunnerVeteran", "Model/RoleGear/Armour_1",
              "Model/RoleGear/Gauntlets_1", "Model/RoleGear/Crest_1", "Model/RoleGear/WeaponGlow_1",
              "Model/RoleGear/WeaponGlow_2", "Model/RoleGear/WeaponGlow_3"}) {
          // Compares the model data itself, not object names. A piece whose model is not in this
          // list goes unreported, so a new piece has to be added here to be seen.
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
  // Rank and level live in the record; the template path still says Rank0, yet the veteran's
  // figure is expected.
  record._role_rank = 1;
  record._role_level = 1;
  roles_->UnlockEqByID(101);
  roles_->UnlockEqByID(103);
  // The weapon level picks the glow, so this stops the test with a clear cause if the role table
  // no longer gives 3.
  ASSERT_EQ(roles_->GetRoleStaticData(RoleType::Role_MachineGun).Weapon_Level, 3);
  fresh->Require<ChangRoleModel>().ChangeRole();
  // Frames pass before the pieces are listed, so that those of the first dressing have left the
  // model.
  StepFrames();
  EXPECT_EQ(Worn(*fresh),
            (std::set<std::string>{"Model/Role/GunnerVeteran", "Model/RoleGear/Armour_1",
                                   "Model/RoleGear/Crest_1", "Model/RoleGear/WeaponGlow_3"}));
}

TEST_F(RoleDressing, EveryPieceFollowsTheModelsOwnSkeleton) {
  const Ref<Object> model = Park("Prefab/Role/Player/Rank0/role_2");
  // Counted because the checks in the loop would also pass on a model without a single skin.
  int skins = 0;
  for (const Ref<Object>& piece : model->children()) {
    if (!piece->HasTag(ActorCloth::kClothTag)) continue;
    for (const Ref<SkinnedMeshRenderer>& skin :
         piece->GetComponentsInChildren<SkinnedMeshRenderer>(true)) {
      ++skins;
      for (const Ref<Object>& bone : skin->bones()) {
        ASSERT_TRUE(bone) << skin->object().name();
        // A bone inside the piece would mean that it still hangs on a skeleton of its own and
        // would not move with the figure.
        EXPECT_FALSE(bone->IsChildOf(*piece)) << bone->name() << " of " << skin->object().name();
      }
    }
  }
  EXPECT_GE(skins, 2) << "the medic's figure and its weapon glow";
}

// A new gunner beside one promoted, equipped and with a better weapon, close up on the street.
TEST_F(RoleDressing, PictureOfAFreshAndAnUpgradedGunner) {
  // Declared before the renderer, so it exists first and is destroyed last.
  OffscreenContext context;
  Renderer renderer;
  scenes::Load("Gallery/Street");
  StepFrames();
  for (const char* figure : {"Gunner", "Runner", "Medic", "Veteran"}) {
    if (Ref<Object> standing = scenes::FindObject(figure)) Destroy(standing);
  }
  OpenStores();
  // Dressed before the record changes and not dressed again, so this copy keeps a new player's
  // look while the next one shows the upgrades.
  const Ref<Object> fresh = Park("Prefab/Role/Player/Rank0/role_1");
  RolesDataSave& record = *roles_->GetRoleDataByType(RoleType::Role_MachineGun);
  record._role_rank = 2;
  record._role_level = 40;
  for (int id : {101, 102, 103}) roles_->UnlockEqByID(id);
  const Ref<Object> upgraded = Park("Prefab/Role/Player/Rank0/role_1");
  fresh->SetPosition({-1.6f, 0, 0});
  upgraded->SetPosition({1.6f, 0, 0});
  for (const Ref<Object>& model : {fresh, upgraded}) {
    // The camera looks along +z, so a yaw of 200 turns the figures to face it, 20 degrees off
    // straight on.
    model->SetEulerAngles({0, 200, 0});
    model->SetActive(true);
  }
  const Ref<Object> camera = scenes::FindObject("Camera");
  camera->SetPosition({0, 7.5f, -8});
  camera->SetEulerAngles({35, 0, 0});
  StepSeconds(0.4f);
  // The environment variable chooses the folder; without it the picture goes to "pictures" beside
  // the resource folder.
  const char* folder = std::getenv("MUSTER_PICTURES");
  const std::filesystem::path out =
      folder ? folder : World::Current().options().resourceFolder.parent_path() / "pictures";
  renderer.Capture(540, 540).SavePng(out / "dressing.png");
}

}  // namespace
}  // namespace muster
