/*
 * Follows the page that shows a skill's growth when its gear gains a level. The fixture feeds
 * small role, gear and skill tables to the stores and wires a bare layer with just the back button
 * and two texts. Each test sets the gear's level, opens the page and then sends the event that
 * starts the count. The shown growth is the attack at the new level less that at the level before,
 * and the back button stays locked while there is something to count.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/time/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "menu/chest/open_chest_layer.h"
#include "profile/player_data_manage.h"
#include "profile/roles_data_manage.h"
#include "profile/save_store.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The level-up page of skill gear, on small tables: the gunner's skill gear 103, whose skill
// grows its attack from level 1 to 2 and nothing from 2 to 3.
class EquipmentPagesTest : public EngineTest {
 protected:
  EquipmentPagesTest() {
    // The game's own texts, so that the labels read as they do in play.
    std::ifstream texts(options_.resourceFolder / "Xml" / "文本表.xml", std::ios::binary);
    std::stringstream bytes;
    bytes << texts.rdbuf();
    AddResource("Xml/文本表.xml", bytes.str());
    AddResource("Json/role.json", R"({"role":[
      {"ID":1,"Type":1,"Rank":0,"Level":1,"Common_Eq":"101","Skill_Eq":103,"LevelState":1}]})");
    AddResource("Json/role_eq.json", R"({"role_eq":[
      {"ID":101,"Role_Type":1,"Type":1,"Add_Type":1,"Number":5},
      {"ID":103,"Role_Type":1,"Type":2,"Add_Type":2,"Number":5}]})");
    // These rows fix the expected texts: reaching level 2 gives 12.5 - 10 = 2.5, and reaching
    // level 3 gives 12.5 - 12.5 = 0.
    AddResource("Json/role_skill.json", R"({"role_skill":[
      {"ID":1,"Role_Type":1,"Level":1,"Attack":10},
      {"ID":2,"Role_Type":1,"Level":2,"Attack":12.5},
      {"ID":3,"Role_Type":1,"Level":3,"Attack":12.5}]})");
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    holder->AddComponent<PlayerDataManage>();
    roles_ = holder->AddComponent<RolesDataManage>();
    const Ref<Object> root = Object::Create("Layer");
    // The layer's root stays inactive until its fields are set, so that nothing run on activation
    // meets an empty one.
    root->SetActive(false);
    layer_ = root->AddComponent<OpenChestLayer>();
    layer_->BgButton = Object::Create("Back", root)->AddComponent<Button>();
    layer_->upLayerEquipSkillAddObj = Object::Create("SkillStat", root)->AddComponent<Text>();
    layer_->upLayerEquipName = Object::Create("Name", root)->AddComponent<Text>();
    root->SetActive(true);
    StepFrames();
  }

  // Sets the gear's level both in the saved role and on the layer. The two must agree, as the page
  // is opened directly here and not by a real level-up.
  void LevelTo(int level) {
    RolesDataSave& gunner = *roles_->GetRoleDataByType(RoleType::Role_MachineGun);
    gunner._role_level = 1;
    gunner._role_eq = {103};
    gunner._role_eq_level[103] = level;
    layer_->equpId = 103;
    layer_->equipLevel = level;
  }

  Ref<RolesDataManage> roles_;
  Ref<OpenChestLayer> layer_;
};

TEST_F(EquipmentPagesTest, ASkillStatCountsUpAndTheLastValueShowsInFull) {
  LevelTo(2);
  layer_->OnEquipBgByNewLevelUp();
  EXPECT_FALSE(layer_->BgButton->interactable()) << "until the count is done";
  EXPECT_NE(layer_->upLayerEquipSkillAddObj->text().find("  +0%"), std::string::npos);
  layer_->NewEquipEvent();
  // A second is enough for the count to end; the text then holds the exact 2.5 and the button is
  // free.
  StepSeconds(1);
  EXPECT_TRUE(layer_->BgButton->interactable());
  EXPECT_NE(layer_->upLayerEquipSkillAddObj->text().find("  +2.5%"), std::string::npos)
      << layer_->upLayerEquipSkillAddObj->text();
}

TEST_F(EquipmentPagesTest, ASkillThatDoesNotGrowShowsAnEmptyLineAndCanBeLeft) {
  LevelTo(3);
  layer_->OnEquipBgByNewLevelUp();
  EXPECT_EQ(layer_->upLayerEquipSkillAddObj->text(), "");
  layer_->NewEquipEvent();
  // No time is stepped first: without growth the button is free at once, or the player would be
  // stuck on the page.
  EXPECT_TRUE(layer_->BgButton->interactable()) << "nothing to count: a tap goes on";
  EXPECT_EQ(layer_->upLayerEquipSkillAddObj->text(), "");
}

}  // namespace
}  // namespace muster
