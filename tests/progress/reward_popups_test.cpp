/*
 * Checks the text and payment rules behind the reward popups: where a skill tip is cut, which
 * mining finds count as rare, and when the general reward popup pays. The first two call static
 * functions with tables of cases, while the last opens and closes a real popup beside a profile
 * and compares the gold.
 */
#include <gmock/gmock.h>

#include "profile/player_data_manage.h"
#include "profile/save_store.h"
#include "progress/new_role_popups.h"
#include "progress/reward_popups.h"
#include "support/engine_test.h"

namespace muster {
namespace {

// The wide colon takes three bytes in UTF-8 and the narrow one a single byte, so the cut must fall
// before the whole character. With both in one text, the earlier one decides.
TEST(SkillEqTipTest, TheTipEndsAtTheFirstColonOfEitherWidth) {
  const std::pair<std::string, std::string> cases[] = {
      {"Steel helmet: more attack", "Steel helmet"},
      {"钢盔：攻击提升", "钢盔"},
      {"No colon at all", "No colon at all"},
      {"Two: parts: here", "Two"},
      {"Wide：then narrow: end", "Wide"},
      {"", ""},
  };
  for (const auto& [description, tip] : cases)
    EXPECT_EQ(SkillEqControl::TipOf(description), tip) << description;
}

class MiningAwardTest : public EngineTest {
 protected:
  // The chests differ only in ID and Type, so the beam for 4001 and not for 1001 has to come from
  // this table or the id.
  MiningAwardTest() {
    AddResource("Json/chestData.json", R"({"chestData":[
      {"ID":1001,"Type":1,"Open_Type":1,"Number":"1","Content":"","Time":0},
      {"ID":4001,"Type":4,"Open_Type":1,"Number":"1","Content":"","Time":0}]})");
  }
};

TEST_F(MiningAwardTest, RareFindsLightTheBeam) {
  // Dig kinds: 0 a cavern, 1 gold, 2 diamonds, 4 a chest, 5 medals, 6 a shovel gift.
  const std::pair<std::vector<RewardData>, bool> cases[] = {
      {{{1, 500}, {1, 800}}, false},
      {{{1, 500}, {2, 10}}, false},
      {{{4, 1001}}, false},
      {{{4, 4001}}, true},
      {{{5, 3}}, true},
      {{{6, 1}}, true},
      {{{0, 0}}, true},
      {{}, false},
  };
  for (const auto& [rewards, rare] : cases)
    EXPECT_EQ(MiningAwardPopUp::ISSurperReward(rewards), rare) << rewards.size();
}

class GeneralRewardTest : public EngineTest {
 protected:
  GeneralRewardTest() {
    AddResource("Json/stageData.json", R"({"stageData":[]})");
    AddResource("Json/userData.json", R"({"userData":[]})");
  }
  void Launch() {
    const Ref<Object> holder = Object::Create("LoadJsonData");
    holder->AddComponent<WriteReadDJsonData>();
    profile_ = holder->AddComponent<PlayerDataManage>();
    const Ref<Object> root = Object::Create("GeneralRewardPopUp");
    const Ref<Object> window = Object::Create("Window", root);
    // The window starts hidden, and the popup receives it and its layer type before the first
    // frame is stepped.
    window->SetActive(false);
    popup_ = root->AddComponent<GeneralRewardPopUp>();
    popup_->thisLayer = window;
    popup_->layerType = LayerType::None;
    StepFrames();
  }
  Ref<PlayerDataManage> profile_;
  Ref<GeneralRewardPopUp> popup_;
};

TEST_F(GeneralRewardTest, TheRowsArePaidOnceAsItCloses) {
  Launch();
  const int64_t gold = profile_->GetGoldNumber();
  int calls = 0;
  GeneralRewardStruct row;
  row._type = AllResouresIcon::Gold;
  row.numer = 500;
  popup_->OpenPlane(
      "Season", {row}, [&] { ++calls; }, false);
  // A second opening while the popup shows is ignored. Had its two rows been added, the gold would
  // rise by 1500 and calls would not stay at 1.
  popup_->OpenPlane(
      "Again", {row, row}, [&] { calls += 10; }, false);
  EXPECT_EQ(profile_->GetGoldNumber(), gold) << "nothing is paid while it shows";
  popup_->CloseLayer();
  // Closing twice must neither pay nor call back again; the second that follows gives the closing
  // time to finish.
  popup_->CloseLayer();
  StepSeconds(1);
  EXPECT_EQ(profile_->GetGoldNumber(), gold + 500);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace muster
