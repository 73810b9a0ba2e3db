#include "menu/squad/ui_monster_manager.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "core/tables/stage_tables.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "support/engine_test.h"

namespace muster {
namespace {

std::string MonsterRow(int id, int key, int type) {
  return fmt::format(
      R"({{"ID": {}, "Key": {}, "Type": {}, "Attack": 1, "HP": 10, "Speed": 1, "Run_Speed": 1,
          "Attack_Rate": 1, "Size": 1, "Attack_Range": 1, "Hit_Range": 1, "Run_Range": 1,
          "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0", "Skin": 0}})",
      id, key, type);
}

std::string StageRow(int id, const char* monsters, const char* elites, const char* bosses) {
  std::string row = fmt::format(
      R"({{"ID": {}, "Position": "1|1", "Monster_Type": "{}", "Elite_Type": "{}", "BOSS_Type": "{}")",
      id, monsters, elites, bosses);
  for (const char* packed : {"Time", "Normal_Point", "Move_Point", "Jump_Point", "Move_Time",
                             "Jump_Time", "LandingPoint", "RewardPoint", "RewardList"})
    row += fmt::format(R"(, "{}": "1")", packed);
  return row + "}";
}

// Boss 20101 and the zombies 1001, 1002 (one look) and 1005 share the `Key` 1 with nothing, but
// the boss and zombie 1001 share `Key` 1 on purpose: each kind has templates of its own.
class UIMonsterManagerTest : public EngineTest {
 protected:
  UIMonsterManagerTest() {
    AddResource("Json/monster.json", "{\"monster\": [" + MonsterRow(1001, 1, 1) + "," +
                                         MonsterRow(1002, 1, 1) + "," + MonsterRow(1005, 5, 1) +
                                         "," + MonsterRow(11061, 7, 2) + "," +
                                         MonsterRow(10002, 8, 2) + "," + MonsterRow(20101, 1, 3) +
                                         "," + MonsterRow(20109, 9, 3) + "]}");
    AddResource("Json/stageData.json",
                "{\"stageData\": [" +
                    StageRow(1001, "1002|1005;1001|1005", "11061;0|10002", "20101|0;20101") + "," +
                    StageRow(1002, "1001", "0", "0") + "," +
                    StageRow(1003, "1005", "11061", "20101|20109|20101") + "]}");
    for (const auto& [path, component] : std::vector<std::pair<std::string, std::string>>{
             {"Prefab/Monster/Monster_1", R"("CommonMonsterBase": {})"},
             {"Prefab/Monster/Monster_5", R"("CommonMonsterBase": {})"},
             {"Prefab/Monster/Elite/Elite_7", R"("MonsterBase": {})"},
             {"Prefab/Monster/Elite/Elite_8", R"("MonsterBase": {})"},
             {"Prefab/Monster/Boss/Boss_1",
              R"("MonsterBase": {"_blood_obj": "Bar"}, "children": {"Bar": {}})"}})
      AddResource(path + ".template", "{\"name\": \"Model\", " + component + "}");
    manager_ =
        Build(R"({"name": "Previews", "UIMonsterManager": {}})")->GetComponent<UIMonsterManager>();
    StepFrames();
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Ref<Object>& model : manager_->_show_list) names.push_back(model->name());
    return names;
  }

  Ref<UIMonsterManager> manager_;
};

TEST_F(UIMonsterManagerTest, OneModelPerDistinctMonsterBossesFirstAndZombiesByIdDescending) {
  manager_->InitMonsterObj(1001);
  // The boss twice and a 0: one boss; the elite 0 makes nothing.
  EXPECT_EQ(Names(), (std::vector<std::string>{"20101", "11061", "10002", "Monster_5", "Monster_1",
                                               "Monster_1"}));
  const auto& models = manager_->_show_list;
  ASSERT_EQ(models.size(), 6u);
  EXPECT_EQ(models[0]->local_scale(), Vec3(UIMonsterManager::kBossScale));
  EXPECT_EQ(models[1]->local_scale(), Vec3(35));
  EXPECT_EQ(models[2]->local_scale(), Vec3(30));
  EXPECT_EQ(models[0]->position(), Vec3(UIMonsterManager::kOutOfView));
  // Asleep until the window shows them: nothing answers to their names meanwhile.
  EXPECT_FALSE(models[0]->active_in_hierarchy());
  EXPECT_FALSE(scenes::FindObject("20101"));
  // The boss is a dead menu model with its bar hidden and its row read.
  const Ref<MonsterBase> boss = models[0]->GetComponent<MonsterBase>();
  EXPECT_TRUE(boss->_is_death);
  EXPECT_EQ(boss->baseAttribute.ID, 20101);
  EXPECT_FALSE(models[0]->Find("Bar")->active_self());
  // Zombies 1002 and 1001 share a look: two models of one template, each with its own id, and
  // the template that battles spawn from keeps its own.
  EXPECT_EQ(models[4]->GetComponent<CommonMonsterBase>()->_monster_id, 1002);
  EXPECT_EQ(models[5]->GetComponent<CommonMonsterBase>()->_monster_id, 1001);
  const Ref<Object> look = manager_->_obj_list.at({MonsterType::Normal, 1});
  EXPECT_EQ(look->name(), "Model");
  EXPECT_EQ(look->GetComponent<CommonMonsterBase>()->_monster_id, 0);
  EXPECT_TRUE(models[4]->GetComponent<CommonMonsterBase>()->_is_ui_mode);
}

TEST_F(UIMonsterManagerTest, KindsDoNotShareTemplatesAndASecondBuildLoadsNothingNew) {
  manager_->InitMonsterObj(1001);
  // The boss and zombie 1001 both have `Key` 1, yet each came from its own template.
  EXPECT_TRUE(manager_->_show_list.front()->GetComponent<MonsterBase>());
  EXPECT_TRUE(manager_->_show_list.back()->GetComponent<CommonMonsterBase>());
  const size_t cached = manager_->_obj_list.size();
  EXPECT_EQ(cached, 5u);
  manager_->InitMonsterObj(1001);
  EXPECT_EQ(manager_->_obj_list.size(), cached);
  EXPECT_EQ(manager_->_show_list.size(), 6u);
  manager_->InitMonsterObj(1002);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Monster_1"}));
}

TEST_F(UIMonsterManagerTest, AMissingTemplateEndsTheWholeBuildAtThatMonster) {
  // Boss 20109 has no model: the boss before it stays, and no elite or zombie follows.
  manager_->InitMonsterObj(1003);
  ExpectEngineError("Boss_9");
  EXPECT_EQ(Names(), (std::vector<std::string>{"20101"}));
  // The next build starts afresh.
  manager_->InitMonsterObj(1002);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Monster_1"}));
}

TEST(UIMonsterManagerScales, EliteModelsTakeTheirScaleById) {
  EXPECT_EQ(UIMonsterManager::EliteScale(10021), 60);
  EXPECT_EQ(UIMonsterManager::EliteScale(11011), 25);
  EXPECT_EQ(UIMonsterManager::EliteScale(11061), 35);
  EXPECT_EQ(UIMonsterManager::EliteScale(10002), 30);
}

// Every stage of the shipped tables previews: each monster has a template, each boss lands with
// a "Drop" of its own, and the dead menu models stand still in a world with no battle.
class ShippedPreviews : public EngineTest {};

TEST_F(ShippedPreviews, EveryStagePreviewsAndEveryBossCanLand) {
  const Ref<UIMonsterManager> manager =
      Build(R"({"name": "Previews", "UIMonsterManager": {}})")->GetComponent<UIMonsterManager>();
  const Ref<Object> plate = Object::Create("Plate");
  StepFrames();
  int bosses = 0;
  for (const StageStaticStruct& stage : ReadStageStaticData::Instance().StageDataList) {
    SCOPED_TRACE(fmt::format("stage {}", stage.ID));
    manager->InitMonsterObj(stage.ID);
    EXPECT_FALSE(manager->_show_list.empty());
    for (const Ref<Object>& model : manager->_show_list) {
      const Ref<MonsterBase> base = model->GetComponent<MonsterBase>();
      if (!base || base->baseAttribute.Type != MonsterType::Boss) continue;
      ++bosses;
      // Stood on the window's plate, it wakes and lands.
      model->SetParent(plate, false);
      const Ref<Animator> animator = model->GetComponentInChildren<Animator>();
      ASSERT_TRUE(animator);
      EXPECT_TRUE(animator->HasState("Drop", 0)) << model->name();
      animator->Play("Drop", 0, 0.0f);
    }
    StepFrames(3);
    for (const Ref<Object>& model : manager->_show_list) Destroy(model);
  }
  EXPECT_GT(bosses, 0);
}

}  // namespace
}  // namespace muster
