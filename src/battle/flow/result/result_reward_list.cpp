// The result screen's list of rewards: the rows a defeat takes away, each row's picture,
// amount and tip, the collect button, and the rows' removal.
#include <fmt/format.h>

#include "battle/flow/hud/game_first_text.h"
#include "battle/flow/result/public_settlement.h"
#include "battle/flow/stage_data_manage.h"
#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/base/log.h"
#include "engine/render/material.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/guide/naval_guide_controler.h"
#include "offers/score_manager.h"
#include "sdk/sdk_facade.h"
#include "shop/chest_data_manage.h"

namespace muster {
namespace {

// RecoveringLossReward starts its fade from the same 0.3; if the two differ, the rows jump when
// the fade begins.
constexpr float kLostRowAlpha = 0.3f;
// Equal to the scale at which RewardAnimal lets a row come to rest, so rows have the same size
// with or without the entry.
constexpr float kRowScale = 0.85f;

// Size of a reward's picture and its horizontal shift; the vertical position stays as the template
// has it.
struct RowPicture {
  Vec2 size;
  float x = 0;
};

RowPicture PictureOf(int32_t type) {
  switch (type) {
    case kRewardDiamond:
      return {{88, 85.8f}, 0};
    case kRewardShovel:
      return {{83.2f, 88}, -2};
    case kRewardChest:
      return {{112, 90}, 4};
    case kRewardExploits:
    case kRewardGuide:
      return {{80, 78}, 0};
    default:
      return {{88, 80}, 0};
  }
}

}  // namespace

// Decides whether this result takes rows away. It needs a filled reward_list and has to come
// before UpdataReward, which reads is_loserewad and lose_obj to dim rows and to show the way home.
void PublicSettlement::UpdataLoseReward() {
  const Ref<StageDataManage> stage = StageDataManage::Find();
  const PlayType type = stage->_now_play_type;
  is_loserewad = LosesRows(gameState == GameSettlementState::Victory,
                           type == PlayType::NORMAL || type == PlayType::ESCAPE, reward_list);
  if (const Ref<GameFirstText> labels = GameFirstText::Find())
    labels->UpdataRewardButtonTip(is_loserewad ? 2 : 1);
  // The marks are set as a side effect of this condition, and just for a losing result. When the
  // kept reward is unknown the error is logged and the screen goes on with every row marked as
  // lost.
  if (is_loserewad && !MarkLostRows(reward_list, stage->_first_reward))
    LogError("丢失物品数据出错");
}

// Creates an object for each row, even an empty one, which is then left inactive.
// UpdateRewardNumber relies on this, as it uses reward_obj without a test.
void PublicSettlement::UpdataReward() {
  for (RewardStruct& row : reward_list) {
    row.reward_obj = Instantiate(row.is_vip_reward ? reward_vip_obj : reward_obj, reward_parent);
    row.reward_obj->SetLocalScale(Vec3{kRowScale});
    UpdateRewardNumber(row);
    if (row.is_vip_reward && !row.is_vip) {
      // What a VIP would have had, greyed out: it never takes part in the animations.
      for (const Ref<Image>& image : row.reward_obj->GetComponentsInChildren<Image>(true))
        image->OwnMaterial().SetFloat("_Grey", 1);
      row.is_can_aniaml = false;
    }
    row.reward_obj->SetActive(row.counts());
  }
  const bool anyShown = CountingRows(reward_list) > 0;
  noReward_Plane->SetActive(!anyShown);
  exit_button->SetActive(!anyShown);
  if (more_reward_button) more_reward_button->SetActive(false);
  // With nothing to show, the exit button of the empty panel replaces the way home, and no video
  // is offered.
  if (!anyShown) {
    is_lookad = false;
    backhome_button->SetActive(false);
    return;
  }
  // The first stage just won under the guide is offered no video.
  const Ref<ScoreManager> scores = ScoreManager::Find();
  const bool guidedWin =
      gameState == GameSettlementState::Victory && NavalGuideControler::IsLevelOneVectory();
  is_lookad = !guidedWin && SdkFuc::ShowAdButton(scores ? scores->GetScore() : 0);
  // With an offer the way home waits for its countdown; without one it shows at once.
  backhome_button->SetActive(is_loserewad || !is_lookad);
}

// A chest gets LEVEL UP unless IsEqChest holds for its id, and the factor plays no part. Other
// rows read DOUBLE up to a factor of 1, and X1.5 for 1.5.
std::string PublicSettlement::RewardTip(const RewardStruct& row, float factor) {
  if (row.reward_type == kRewardChest) {
    const Ref<ChestDataManage> chests = ChestDataManage::Find();
    return chests && chests->IsEqChest(row.reward_ID) ? "" : "LEVEL UP";
  }
  return factor <= 1 ? "DOUBLE" : fmt::format("X{:.1f}", factor);
}

// Redraws the whole row from its current fields, so the count-up routines call it after each
// change. A chest's picture follows reward_ID, which is how the change made by UpBox becomes
// visible.
void PublicSettlement::UpdateRewardNumber(const RewardStruct& row, float factor) {
  Object& root = *row.reward_obj;
  Image& picture = root.Require<Image>("奖励1/奖励图片");
  switch (row.reward_type) {
    case kRewardGold:
      picture.SetSprite(coin_sprite);
      break;
    case kRewardDiamond:
      picture.SetSprite(diamond_sprite);
      break;
    case kRewardShovel:
      picture.LoadSprite("UI/公用/icon-shovel");
      break;
    case kRewardExploits:
      picture.SetSprite(medal_sprite);
      break;
    case kRewardGuide:
      picture.LoadSprite("UI/公用/icon_战术指南");
      break;
    case kRewardChest:
      picture.LoadSprite(fmt::format("UI/公用/宝箱/{}", row.reward_ID));
      break;
    default:
      break;
  }
  const RowPicture place = PictureOf(row.reward_type);
  RectTransform& box = picture.object().Require<RectTransform>();
  box.SetSize(place.size);
  box.SetAnchoredPosition({place.x, box.anchored_position().y});
  root.Require<Text>("奖励1/数量")
      .SetText(ToolControler::UnitConversion(static_cast<float>(row.reward_number)));
  root.Require<Text>("奖励提示").SetText(RewardTip(row, factor));
  // Applied on each redraw, so a lost row stays dim for as long as is_loserewad is set.
  if (is_loserewad && row.lose_obj) {
    if (const Ref<CanvasGroup> group = root.GetComponent<CanvasGroup>())
      group->SetAlpha(kLostRowAlpha);
  }
}

void PublicSettlement::UpdataReceiveButton() {
  Text& label = backhome_button->Require<Text>("Text");
  label.SetText(UiText("Receive"));
  const Ref<StageDataManage> stage = StageDataManage::Find();
  const bool bonus = stage && stage->IsCavernShow();
  if (const Ref<Object> second = backhome_button->Find("Text1")) {
    // A won cavern run pays a share more when the player collects: the second line says so.
    second->SetActive(bonus);
    if (bonus) {
      second->Require<Text>().SetText(
          fmt::format("{} x{:.1f}", UiText("MultipleTip"), stage->GetCavernNumber()));
    }
  }
  // With the second line the word moves up and shrinks to leave it room.
  constexpr float kLabelSize = 48;
  constexpr float kLabelSizeOverBonus = 40;
  constexpr float kLabelRise = 14;
  label.SetFontSize(bonus ? kLabelSizeOverBonus : kLabelSize);
  RectTransform& place = label.object().Require<RectTransform>();
  // The resting place is remembered on the first call. Measuring it anew each time would add the
  // rise again: 14 after one call, 28 after two.
  if (!receiveRest_) receiveRest_ = place.anchored_position();
  place.SetAnchoredPosition(*receiveRest_ + Vec2(0, bonus ? kLabelRise : 0));
  // The bonus count-up waits two seconds by itself before it touches the rows.
  if (bonus) Run(&PublicSettlement::AdditionalRewardAnimal);
}

// Marks the end of the entry animations, which lets MoreRewardButton accept presses. The timed
// offer is started for a result that lost nothing; a losing one already shows the way home.
void PublicSettlement::SettlementEndAnimal() {
  is_SettlementAnimal = false;
  if (!is_loserewad && is_lookad) Run(&PublicSettlement::MoreButtonCountDown);
}

// The objects are destroyed before the list is cleared, because the list is what leads to them.
void PublicSettlement::DestroyReward() {
  for (const RewardStruct& row : reward_list) {
    if (row.reward_obj) Destroy(row.reward_obj);
  }
  reward_list.clear();
}

}  // namespace muster
