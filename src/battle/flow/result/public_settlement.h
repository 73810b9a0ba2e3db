#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/flow/hud/task_rows.h"
#include "battle/flow/result/reward_rows.h"
#include "core/tables/enums.h"
#include "engine/data/resources.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class Image;
class Sprite;
class Text;

/// The result screen, and the one way a battle ends: whoever decides the outcome calls
/// `SetData`, and the first call of a battle counts. It has the controller pay, then shows the
/// rows of what was won or lost.
class PublicSettlement : public Singleton<PublicSettlement> {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// `LevelType` 0 plays the slow-motion ending first; any other value ends at once.
  void SetData(GameSettlementState state, int LevelType);
  /// Pays, builds the rows and opens the screen.
  void SettlementComplate();
  void ReturnTimeScale();
  void InitSettlement();
  /// The receive button: leaves for the menu.
  void BackHome();
  /// The replay button of a lost first guided stage: fights it again.
  void Restart();
  /// The end of the opening animation: the buttons answer from now on.
  void SettlementEndAnimal();
  /// An event of the opening: the next completed task of the rows gets its tick.
  void OpenGouGouAnimal(int index);

  // The offer of a video that pays the rewards again (result_ad_offer.cpp).
  Routine MoreButtonCountDown();
  void ADCuntDown();
  /// The offer's button: plays the video.
  void MoreRewardButton();
  void MoreMoreRewardBackTrue();
  /// 0 the offer shows, 1 it is pressed, 2 the video was watched.
  void StatisticsAD(int step);
  Routine RewardAnimal();
  /// Counts the rows up to the cavern bonus that collecting will pay.
  Routine AdditionalRewardAnimal();
  Routine DobuleRewardAnimal();
  Routine RecoveringLossReward();
  Routine StreamerAnimation(Ref<Image> image);
  void DobuleReward();
  void UpBox(const std::map<int, std::vector<int>>& chests);

  const std::vector<RewardStruct>& rows() const { return reward_list; }
  bool is_animating() const { return is_SettlementAnimal; }

  Ref<Object> reward_parent;
  Ref<Object> reward_obj;
  Ref<Object> reward_vip_obj;
  Ref<Object> publicSettlement_Plane;
  Ref<Object> backhome_button;
  Ref<Object> exit_button;
  Ref<Object> replay_button;
  Ref<Object> noReward_Plane;
  Ref<Text> rewardtip_text;
  Ref<Image> reward_bg_1_plane;
  Ref<Image> reward_bg_2_plane;
  Ref<Image> task_bg_1_plane;
  Ref<Image> task_bg_2_plane;
  /// The fixed task rows, in the order they show.
  std::vector<Ref<Object>> task_obj_list;
  std::vector<TaskStruct> task_list;
  int complete_task_number = 0;
  Ref<Object> more_reward_button;
  /// The difficulty of the stage and what it adds to the rewards.
  Ref<Object> difficultyTips_plane;
  bool is_lookad = true;
  bool is_begin_adbutton = false;
  bool is_play_adbutton = false;
  float timer_adbutton = 0;
  int timer_adbutton_max = 0;
  Ref<Text> timer_text_adbutton;
  Asset<Sprite> diamond_sprite;
  Asset<Sprite> coin_sprite;
  Asset<Sprite> medal_sprite;
  Asset<Sprite> victory_sprite;
  Asset<Sprite> defeated_sprite;
  Asset<Sprite> ending_sprite;
  GameSettlementState gameState = GameSettlementState::None;

 private:
  void SuperStageUI();
  void UpdataBG();
  void UpdataLoseReward();
  void UpdataReward();
  /// Redraws a row; `factor` names the bonus on its tip: a double up to 1, else the factor.
  void UpdateRewardNumber(const RewardStruct& row, float factor = 0);
  static std::string RewardTip(const RewardStruct& row, float factor);
  void UpdataReceiveButton();
  void InitButtonState();
  void DifficultyTips();
  /// Leaves the screen by one of its buttons: rows and tasks cleared, the panel closed.
  void ClosePanel();
  void FixedUpdate() override;
  void PlayOffer(std::string_view state);
  void StreakOver(const RewardStruct& row);
  void DestroyReward();
  void CloneTask();
  void DestroyTask();
  void PlayPanel(std::string_view state);

  std::vector<RewardStruct> reward_list;
  bool is_SettlementAnimal = false;
  bool is_loserewad = false;
  /// Where the title stands without the difficulty line.
  std::optional<Vec2> titleRest_;
  /// Where the receive button's word stands without the bonus line.
  std::optional<Vec2> receiveRest_;
};

/// Seconds the offer waits for the player: 5, and more for one who spent little today.
float OfferSeconds(int maxScore);
/// A row's amount part way through its count-up to double, rounded as the screen shows it.
int64_t CountedUp(int64_t base, float share);
/// A row's amount under a bonus factor, rounded as the screen shows it.
int64_t Multiplied(int64_t base, float factor);

}  // namespace muster
