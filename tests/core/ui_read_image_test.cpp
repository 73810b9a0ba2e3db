/*
 * Checks which picture path each reward kind, role and numbered icon resolves to, and that the
 * picture loads from that path. Role pictures also depend on the rank in the player's saved roles,
 * so the fixture sets up the role manager before any lookup. Since two failed loads compare equal,
 * the tests also check that a picture was really found.
 */
#include "core/ui/ui_read_image.h"

#include <string>

#include "core/ui/ui_data.h"
#include "engine/data/resources.h"
#include "engine/ui/graphics/sprite.h"
#include "profile/roles_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

class UIReadImageTest : public EngineTest {
 protected:
  // The manager needs its frames run before the tests use the saved roles.
  UIReadImageTest() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    roles_ = holder->AddComponent<RolesDataManage>();
    StepFrames();
  }

  Ref<RolesDataManage> roles_;
};

TEST_F(UIReadImageTest, EveryRewardKindLoadsThePictureStoredUnderItsPath) {
  struct Case {
    AllResouresIcon kind;
    int id;
    std::string path;
  };
  // Kinds with a single picture get the id 0, which does not show in their path. Boxes and
  // equipment put the id in the path, and a role's id leads to a name, as 3 does to the sniper's.
  // A role and its fragment share one picture.
  const Case cases[] = {
      {AllResouresIcon::Diamond, 0, "UI/公用/icon-dimond"},
      {AllResouresIcon::Gold, 0, "UI/公用/icon-gold"},
      {AllResouresIcon::Mattock, 0, "UI/公用/icon-shovel"},
      {AllResouresIcon::TacGuide, 0, "UI/公用/icon_战术指南"},
      {AllResouresIcon::Box, 1003, "UI/公用/宝箱/1003"},
      {AllResouresIcon::Role, 3, "UI/RoleIcon/2/狙击手初级"},
      {AllResouresIcon::RoleFrag, 3, "UI/RoleIcon/2/狙击手初级"},
      {AllResouresIcon::RoleEq, 102, "UI/RoleEquipIcon/102"},
      {AllResouresIcon::Vip, 0, "UI/公用/vip-图标大"},
      {AllResouresIcon::GiftPack1, 0, "UI/公用/这厢有礼礼包"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(UIReadImage::AllResourcesIconPath(c.kind, c.id), c.path);
    const Asset<Sprite> sprite = UIReadImage::ReadAllResourcesIcon(c.kind, c.id);
    // Without this check, a missing picture would pass the comparison below, as both sides would
    // be empty.
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite, TryLoad<Sprite>(c.path));
  }
}

TEST_F(UIReadImageTest, ARolePictureTurnsAdvancedAtRankOneForRoleAndFragmentAlike) {
  // This points at the manager's own record, so writing the rank through it changes the next path
  // lookup at once.
  RolesDataSave* nurse = roles_->GetRoleDataByType(RoleType::Role_Medic);
  ASSERT_NE(nurse, nullptr);
  nurse->_role_rank = 0;
  EXPECT_EQ(UIReadImage::GetRoleIconPath(RoleType::Role_Medic), "护士初级");
  nurse->_role_rank = 1;
  EXPECT_EQ(UIReadImage::GetRoleIconPath(RoleType::Role_Medic), "护士进阶");
  const Asset<Sprite> role = UIReadImage::ReadAllResourcesIcon(AllResouresIcon::Role, 2);
  ASSERT_TRUE(role);
  // Id 2 is the medic, whose rank is still 1 here, so the role and its fragment must both show the
  // advanced picture.
  EXPECT_EQ(role, UIReadImage::ReadAllResourcesIcon(AllResouresIcon::RoleFrag, 2));
  EXPECT_EQ(role, TryLoad<Sprite>("UI/RoleIcon/2/护士进阶"));
  // A type beyond the thirteen goes by the mine layer's name.
  EXPECT_EQ(UIReadImage::GetRoleIconPath(static_cast<RoleType>(99)), "地雷兵初级");
  // The role screens' pictures of such a type are the gunner's.
  const Asset<Sprite> gunner = UIDatamManager::GetRoleIcon(static_cast<RoleType>(99), 3);
  // Here an unknown type falls back to another role than in the path lookup above, and the second
  // argument, 3, picks the folder.
  ASSERT_TRUE(gunner);
  EXPECT_EQ(gunner, TryLoad<Sprite>("UI/RoleIcon/3/士兵初级"));
}

TEST_F(UIReadImageTest, NumbersFollowTheirPrefixWithoutASeparatorAndAMissOrUnknownKindIsNone) {
  // The number is added straight to the prefix: 3 gives a path that ends in 士兵品质3.
  EXPECT_EQ(UIReadImage::ReadRoleQualityIcon(3), TryLoad<Sprite>("UI/公用/士兵品质3"));
  EXPECT_TRUE(UIReadImage::ReadRoleQualityIcon(3));
  EXPECT_TRUE(UIReadImage::ReadMilitaryRankIcon(1003));
  EXPECT_TRUE(UIReadImage::ReadAirDropIcon(8));
  EXPECT_TRUE(UIReadImage::ReadDefenseIcon(1));
  // No picture is stored for 77, so the result is an empty asset and not an exception.
  EXPECT_FALSE(UIReadImage::ReadMilitaryRankIcon(77));
  // A kind with no path gives an empty path, and loading it then gives no picture.
  EXPECT_EQ(UIReadImage::AllResourcesIconPath(static_cast<AllResouresIcon>(12), 0), "");
  EXPECT_FALSE(UIReadImage::ReadAllResourcesIcon(static_cast<AllResouresIcon>(12), 0));
  EXPECT_FALSE(UIReadImage::ReadUIObj("Prefab/None/Such", "no such template"));
  EXPECT_TRUE(UIReadImage::ReadUIObj("Prefab/Battle/DropItemManage", "drops"));
}

}  // namespace
}  // namespace muster
