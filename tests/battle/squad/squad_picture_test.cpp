/*
 * Stages a fight with the game's own resources on the gallery street and saves it as two pictures,
 * by day and by night. The scene is loaded and cleared of its standing figures, then the stores,
 * the targets and the squad are set up in that order. While the fight runs, the test checks that
 * both roles shoot, and each picture waits for a round close to the gun.
 */
#include <cstdlib>

#include "battle/squad/kinds/doctor_logic.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/gl/offscreen_context.h"
#include "engine/render/renderer.h"
#include "engine/render/view/lighting.h"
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

// A portrait format, like a phone screen held upright.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;

std::filesystem::path PictureFolder() {
  const char* folder = std::getenv("MUSTER_PICTURES");
  // Without the environment variable the pictures go to a folder beside the resources.
  return folder ? folder : World::Current().options().resourceFolder.parent_path() / "pictures";
}

using SquadPicture = EngineTest;

// The real member, role models and effects, on the gallery street: the gunner and the medic
// open fire on the zombies in front of them.
TEST_F(SquadPicture, TheGunnerAndTheMedicFightOnTheStreet) {
  OffscreenContext context;
  Renderer renderer;
  scenes::Load("Gallery/Street");
  StepFrames();
  for (const char* figure : {"Gunner", "Runner", "Medic", "Veteran"}) {
    // These figures would otherwise stand among the squad; one that the scene does not have is
    // skipped.
    if (Ref<Object> standing = scenes::FindObject(figure)) Destroy(standing);
  }
  const Ref<Object> managers = Object::Create("LoadJsonData");
  managers->AddComponent<WriteReadDJsonData>();
  managers->AddComponent<PlayerDataManage>();
  RolesDataManage& roles = *managers->AddComponent<RolesDataManage>();
  StepFrames();
  // The medic is the one role unlocked here; the gunner comes with the new player's stores, as the
  // captain check below confirms.
  roles.UnlockRoleByType(RoleType::Role_Medic);
  for (const char* name : {"Zombie_1", "Zombie_2", "Zombie_3", "Zombie_4"}) {
    const Ref<Object> zombie = scenes::FindObject(name);
    // The street's zombies are scenery until they get the tag and the collider by which roles find
    // targets.
    zombie->SetTag("Monster");
    zombie->AddComponent<SphereCollider>();
  }
  Object::Create("AllBullet");
  Object::Create("Spot", Object::Create("BirthPoint"))->SetPosition({0, 0, -3});
  const Ref<Object> holder = Object::Create("SoldierMgr");
  // Held inactive until the member template is set, because the manager needs it when it wakes.
  holder->SetActive(false);
  SoldierMgr& squad = *holder->AddComponent<SoldierMgr>();
  squad._soliderGameObject = LoadTemplate("Prefab/Role/Member");
  holder->SetActive(true);
  StepFrames();
  // An assertion, since the fight below makes no sense without both members.
  ASSERT_GE(squad.HandleOnGetSoldierCount(), 2);
  RoleController& captain = squad._captain->Require<RoleController>();
  EXPECT_EQ(captain._role_type, RoleType::Role_MachineGun);
  EXPECT_TRUE(captain._leader_tip->active_self());

  // Turn the squad to the zombies and let it settle and fire.
  captain.object().SetEulerAngles({0, 0, 0});
  // Gathered over all 150 frames, because an arc may be gone again by the time the loop ends.
  bool arcs = false;
  for (int frame = 0; frame < 150; ++frame) {
    StepFrames(1);
    for (const Ref<Soldier>& member : squad._soldiers) {
      const Ref<DoctorLogic> medic =
          member->Require<RoleController>()._role_obj->GetComponent<DoctorLogic>();
      // The gunner has no DoctorLogic, so the null test has to come before the list is read.
      arcs |= medic && !medic->_attack_line_list.empty();
    }
  }
  // Picture it while a round is close to the gun, where flash and tracer show.
  const auto roundNearGun = [&] {
    for (const Ref<Object>& round : scenes::FindObject("AllBullet")->children()) {
      // Within 6 units of the captain; a round that has flown further would leave the gun without
      // a flash in the picture.
      if (round->name() == "GunnerBullet" && Distance(round->position(), captain.position()) < 6) {
        return true;
      }
    }
    return false;
  };
  EXPECT_TRUE(StepUntil(roundNearGun, 2));
  EXPECT_TRUE(captain._is_attack_target);
  EXPECT_GT(scenes::FindObject("AllBullet")->child_count(), 0);
  EXPECT_TRUE(arcs);
  renderer.Capture(kWidth, kHeight).SavePng(PictureFolder() / "squad.png");

  // By night the squad's yellow and cyan still read.
  Light& sun = scenes::FindObject("Sun")->Require<Light>();
  // Only light and air change; the same fight goes on, so the two pictures can be compared.
  sun.sun = {Color::Hex(0x8fa8ff), 0.22f};
  Atmosphere& air = scenes::FindObject("Air")->Require<Atmosphere>();
  air.air.sky = Color::Hex(0x3a4a78);
  air.air.ground = Color::Hex(0x1e2034);
  air.air.rim = Color::Hex(0x9fc8ff);
  // Rounds have moved on since the first picture, so it waits for a near one again.
  EXPECT_TRUE(StepUntil(roundNearGun, 2));
  renderer.Capture(kWidth, kHeight).SavePng(PictureFolder() / "squad_night.png");
}

}  // namespace
}  // namespace muster
