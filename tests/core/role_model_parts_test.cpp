/*
 * Checks which model parts GetRoleModel picks from a role's saved rank, level and owned equipment,
 * and how many sounds PlayRoleUp starts. The tests edit the role's save record, ask for the parts
 * and compare them with templates loaded by path, so the order of the parts in the list matters
 * too.
 */
#include <gtest/gtest.h>

#include "core/scenes/scene_names.h"
#include "core/sound/sound_manager.h"
#include "core/tables/role_tables.h"
#include "core/ui/ui_data.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "profile/roles_data_manage.h"
#include "standin/desktop_services.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class RoleModelPartsTest : public EngineTest {
 protected:
  RoleModelPartsTest() {
    InstallDesktopServices();
    scenes::Load(kStartScene);
    StepFrames(2);
  }

  /// Puts the gunner at the first rank and level whose row carries that weapon.
  static void GiveGunnerWeapon(int weaponLevel) {
    RolesDataManage& roles = RolesDataManage::Instance();
    RolesDataSave& gunner = *roles.GetRoleDataByType(RoleType::Role_MachineGun);
    // The loops count in the save record itself, because GetRoleStaticData looks up the row for
    // the saved rank and level. Returning early therefore leaves the gunner on the matching row.
    for (gunner._role_rank = 0; gunner._role_rank <= 4; ++gunner._role_rank) {
      for (gunner._role_level = 1; gunner._role_level <= 50; ++gunner._role_level) {
        if (roles.GetRoleStaticData(RoleType::Role_MachineGun).Weapon_Level == weaponLevel) return;
      }
    }
    // FAIL ends only this helper, not the test that called it.
    FAIL() << "no gunner row carries weapon " << weaponLevel;
  }
};

TEST_F(RoleModelPartsTest, TheGunnerCarriesASecondGunOnlyAtWeaponLevelsFourAndEight) {
  constexpr std::string_view prefix = "Prefab/ChangeModel/1/";
  for (const auto& [weapon, second] : {std::pair{8, true}, {4, true}, {5, false}}) {
    SCOPED_TRACE(weapon);
    GiveGunnerWeapon(weapon);
    const std::vector<Ref<Object>> parts = UIDatamManager::GetRoleModel(RoleType::Role_MachineGun);
    // The size must hold before indexing: the main weapon is at index 3, and weapons 4 and 8 add a
    // fifth part whose path ends in "_2".
    ASSERT_EQ(parts.size(), second ? 5u : 4u);
    EXPECT_EQ(parts[3], TryLoadTemplate(fmt::format("{}Weapon/{}", prefix, weapon)));
    if (second) EXPECT_EQ(parts[4], TryLoadTemplate(fmt::format("{}Weapon/{}_2", prefix, weapon)));
  }
}

TEST_F(RoleModelPartsTest, AnOwnedPieceShowsOnItsPartAndTheRankPicksTheFigure) {
  RolesDataManage& roles = RolesDataManage::Instance();
  const RolesStruct& row = ReadRolesData::Instance().GetRoleDataByLevel(RoleType::Role_Medic, 1, 1);
  ASSERT_FALSE(row._common_eq_list.empty());
  const int piece = row._common_eq_list.front();
  // Types above 3 share the third part. Parts count from 1, so part 3 is found at index 2.
  const int part = std::min(ToInt(ReadRoleEqData::Instance().GetDataByID(piece).Type), 3);
  roles.UnlockEqByID(piece);
  RolesDataSave& medic = *roles.GetRoleDataByType(RoleType::Role_Medic);
  medic._role_rank = 1;
  // Raises a level of 0 to 1 but keeps a higher one.
  medic._role_level = std::max(medic._role_level, 1);
  const std::vector<Ref<Object>> parts =
      UIDatamManager::GetRoleModel(RoleType::Role_Medic, /*_type=*/1);
  ASSERT_EQ(parts.size(), 4u);
  EXPECT_EQ(parts[part - 1],
            TryLoadTemplate(fmt::format("Prefab/ChangeModelHD/2/Advanced/{}_{}", part, piece)));
}

TEST_F(RoleModelPartsTest, ALevelUpChimesThenCallsInTheRolesOwnVoice) {
  const EffectSoundManager& sound = EffectSoundManager::Instance();
  for (const auto& [type, sounds] :
       {std::pair{RoleType::Role_Doc, 2}, {RoleType::Role_Player, 2}, {RoleType::No_Role, 1}}) {
    // The count is taken anew for each role, since earlier sounds have already added to it.
    // No_Role has no voice, which leaves only the chime.
    const size_t before = sound.one_shot_source_count();
    UIDatamManager::PlayRoleUp(type);
    EXPECT_EQ(sound.one_shot_source_count() - before, static_cast<size_t>(sounds)) << ToInt(type);
  }
}

}  // namespace
}  // namespace muster
