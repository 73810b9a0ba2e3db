#include <gtest/gtest.h>

#include "core/tables/sub_records.h"
#include "core/text/text_table.h"
#include "engine/data/storage.h"
#include "engine/ui/graphics/text.h"
#include "menu/map/map_item.h"
#include "menu/roles/role_details.h"
#include "menu/roles/role_equip.h"
#include "menu/roles/role_level_item.h"
#include "menu/roles/role_model.h"
#include "menu/settings/reset_data.h"
#include "menu/settings/set_up.h"
#include "support/engine_test.h"

namespace muster {
namespace {

TEST(RoleScreenTexts, SkillValuesReadAsTheirKindAsks) {
  struct Case {
    EqSkill_Type kind;
    float value;
    RoleType role;
    const char* gain;
    const char* base;
  };
  const Case cases[] = {
      {EqSkill_Type::Attack, 12.5f, RoleType::Role_MachineGun, "+12.5%", "+12.5%"},
      {EqSkill_Type::Time, 2.3f, RoleType::Role_Medic, "+2.3s", "3s"},
      {EqSkill_Type::CD, 0.5f, RoleType::Role_Ninja, "-0.5s", "1s"},
      {EqSkill_Type::Range, 4, RoleType::Role_Shotgun, "+4", "+4"},
      // Missiles, mines and air strikes grow by one a level whatever the table says.
      {EqSkill_Type::Number, 3, RoleType::Role_Rocketeer, "+1", "3"},
      {EqSkill_Type::Number, 3, RoleType::Role_Engineer, "+1", "3"},
      {EqSkill_Type::Number, 2.2f, RoleType::Role_Player, "+2.2", "3"},
  };
  for (const Case& c : cases) {
    const EqSkillData data{c.kind, c.value};
    EXPECT_EQ(RoleEquip::GetSkillNumberStr(data, c.role), c.gain) << ToInt(c.kind);
    EXPECT_EQ(RoleEquip::GetSkillNumberStr2(data), c.base) << ToInt(c.kind);
  }
  EXPECT_EQ(RoleEquip::GetSkillNumberStr({static_cast<EqSkill_Type>(42), 1}, RoleType::Role_Cook),
            "文本错误");
}

TEST(RoleScreenTexts, TheEquipmentBracketShowsOnlyAGain) {
  EXPECT_EQ(RoleDetails::BonusText(0), "");
  EXPECT_EQ(RoleDetails::BonusText(15), "[115%]");
}

TEST(RoleScreenTexts, WeaponPicturesAndNamesFollowKindLevelAndRank) {
  EXPECT_EQ(RoleLevelItem::WeaponIconPath(RoleType::Role_MachineGun, 1, 0), "UI/Weapon/001_01_01");
  EXPECT_EQ(RoleLevelItem::WeaponIconPath(RoleType::Role_Doc, 10, 3), "UI/Weapon/013_10_02");
  EXPECT_EQ(RoleLevelItem::WeaponNameKey(RoleType::Role_Shotgun, 4), "霰弹兵武器4名称");
  EXPECT_EQ(RoleLevelItem::WeaponNameKey(RoleType::No_Role, 4), "4名称");
}

TEST(RoleScreenTexts, TheGunnersSecondGunHasAChangeOfItsOwn) {
  EXPECT_EQ(RoleModelControl::StateFor(3, RoleType::Role_MachineGun, 4), "changeWeapon2");
  EXPECT_EQ(RoleModelControl::StateFor(3, RoleType::Role_MachineGun, 5), "changeWeapon1");
  EXPECT_EQ(RoleModelControl::StateFor(3, RoleType::Role_Sniper, 8), "changeWeapon1");
  EXPECT_EQ(RoleModelControl::StateFor(2, RoleType::Role_Sniper, 8), "levelup");
  EXPECT_EQ(RoleModelControl::StateFor(0, RoleType::Role_Sniper, 8), "idle");
}

TEST(SettingsLanguages, ASavedLanguageFindsItsButton) {
  EXPECT_EQ(SetUp::IndexOfLanguage(SystemLanguage::German), 7);
  EXPECT_EQ(SetUp::IndexOfLanguage(SystemLanguage::Italian), 6);
  EXPECT_EQ(SetUp::IndexOfLanguage(SystemLanguage::ChineseSimplified), 4);
  EXPECT_EQ(SetUp::IndexOfLanguage(SystemLanguage::Spanish), 10);
  EXPECT_EQ(SetUp::IndexOfLanguage(static_cast<SystemLanguage>(9)), std::nullopt);
}

// The message popup on a bare object, as its template builds it.
class MessagePopupTest : public EngineTest {
 protected:
  MessagePopupTest() {
    const Ref<Object> root = Object::Create("ICloudPop");
    root->SetActive(false);
    const Ref<Object> body = Object::Create("Window", root);
    body->SetActive(false);
    popup_ = root->AddComponent<ICloudPop>();
    popup_->showHidLayer = body;
    popup_->des = Object::Create("Message", body)->AddComponent<Text>();
    popup_->OKdes = Object::Create("Confirm", body)->AddComponent<Text>();
    root->SetActive(true);
    StepFrames();
  }

  Ref<ICloudPop> popup_;
};

TEST_F(MessagePopupTest, ASecondRequestLeavesTheMessageButTakesItsKind) {
  popup_->OpenLayer_New_KVT(3);
  StepSeconds(0.5f);
  ASSERT_TRUE(popup_->is_open());
  EXPECT_EQ(popup_->des->text(), "已签到");
  popup_->OpenLayer_New_KVT(1);
  EXPECT_EQ(popup_->des->text(), "已签到");
  EXPECT_EQ(popup_->inputCode, 1);
  popup_->CloseLayer();
  StepSeconds(0.5f);
  EXPECT_FALSE(popup_->is_open());
}

TEST_F(MessagePopupTest, WithNoChatGroupSetAChineseReaderStillSeesTheBackupHint) {
  ReadTextConfig& texts = ReadTextConfig::Instance();
  const SystemLanguage before = texts.language();
  texts.UseLanguage(SystemLanguage::Chinese);
  popup_->OpenLayer_New_KVT(0);
  StepSeconds(0.5f);
  EXPECT_FALSE(popup_->des->text().empty());
  EXPECT_EQ(popup_->des->text(), UiText("ICloudPop"));
  popup_->CloseLayer();
  texts.UseLanguage(before);
}

TEST_F(MessagePopupTest, AMapTileOffersTheBackupHintOnceAnInstallation) {
  const auto tap = [](int stage) {
    const Ref<MapItem> tile =
        Object::Create(fmt::format("Tile_{}", stage))->AddComponent<MapItem>();
    tile->map_ID = stage;
    tile->Click();
  };
  const auto shown = [&] {
    StepSeconds(0.5f);
    return popup_->is_open();
  };
  // The first chapter's early stages and the listed camps never show it, nor spend it.
  for (int stage : {1001, 1011, 10001, 10002, 10011}) {
    tap(stage);
    EXPECT_FALSE(shown()) << stage;
  }
  EXPECT_EQ(preferences::GetString("ICloudTips"), "");
  tap(1012);
  ASSERT_TRUE(shown());
  EXPECT_EQ(popup_->des->text(), UiText("ICloudPop"));
  EXPECT_EQ(popup_->OKdes->text(), UiText("comfirm"));
  EXPECT_EQ(preferences::GetString("ICloudTips"), "1");
  popup_->CloseLayer();
  EXPECT_FALSE(shown());
  tap(1012);
  tap(2005);
  EXPECT_FALSE(shown()) << "shown once, never again";
}

}  // namespace
}  // namespace muster
