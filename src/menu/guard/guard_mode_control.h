#pragma once

#include <optional>

#include "core/tables/enums.h"
#include "core/tables/guard_tables.h"
#include "core/windows/window_base.h"
#include "engine/data/resources.h"

namespace muster {

class Button;
class Image;
class Material;
class Sprite;
class Text;

/// The guard mode's panel of the menu: the entry button on the map, the rank with this week's
/// reward and the next rank's, the weekly claim, today's entry (free, VIP or for diamonds), the
/// rank help, the ranking, and the fight that loads a tower arena.
class GuardModeControl : public Singleton<GuardModeControl, UIBase> {
 public:
  /// What the fight button spends today.
  enum FightState { kFree = 0, kVip = 1, kPaid = 2, kNone = 3 };
  /// The chapter whose reaching opens the mode.
  static constexpr int kUnlockChapter = 1004;
  /// The stage whose passing opens the hell mode.
  static constexpr int kHellStage = 11331;

  void Fields(FieldList& field) override;
  /// The eight buttons' handlers.
  void Actions(ActionList& action) override;

  /// The price of the next paid entry: 40, 100, 160 ... diamonds.
  static int PriceOfPaidEntry(int paidPerDay, int paidLeft);
  /// What the fight button spends, from today's entries left.
  static int FightStateOf(int freeLeft, bool vip, int vipLeft, int paidLeft);
  /// A rank reward's code as a kind of reward: 2 diamonds, any other the kind itself.
  static AllResouresIcon KindOfRankReward(int code);
  /// Whether the last weekly claim, a stored date, falls on today's date.
  static bool ClaimedToday(const std::string& lastRewardedTime);

  void SetData();
  void DisplayHelloChaModeButton();
  void SwitchIcon(int index);

  void GuardModeButtonOnclick();
  void HellChaButtonOnclick();
  void OnFightButtonOnclick();
  void TurnShowLevelOnClick();
  void CloseButtonOnclick();
  void GuardModeHelpOnclick();
  void GuardModeRankOnclick();
  void ReceiveOnClick();

  void OpenPlane();
  void ClosePlane();
  void ReceiveStepReward();
  int GetFightState() const;

  Ref<Button> guardmode_into_button;
  Ref<Image> IconEnter;
  bool isIconEnterLight = false;
  Asset<Material> MatIconEnterGray;
  Ref<Text> textOpenToast;
  Ref<Text> guardmode_into_button_text;
  Ref<Object> guardmode_anim_root;
  Ref<Text> guardmodel_title;
  Ref<Text> guardmodel_des;
  Ref<Button> receive_button;
  Ref<Text> receive_text;
  Ref<Button> turn_level_button;
  Ref<Button> fight_button;
  Ref<Object> fight_button_freeroot;
  Ref<Text> fight_button_freeroot_text;
  Ref<Object> fight_button_viproot;
  Ref<Text> fight_button_viproot_text;
  Ref<Object> fight_button_payroot;
  Ref<Text> fight_button_payroot_text;
  Ref<Button> help_button;
  Ref<Button> rank_button;
  Ref<Button> close_guardplane_button;
  Ref<Object> receive_tip;
  Ref<Object> fight_tip;
  Ref<Text> now_level_text;
  Ref<Image> now_level_icon;
  Ref<Object> now_reward_root;
  Ref<Text> now_reward_tip_text;
  Ref<Object> now_reward_item;
  Ref<Object> next_reward_root;
  Ref<Text> next_reward_tip_text;
  Ref<Text> next_reward_tip_text1;
  Ref<Object> next_reward_item;
  bool is_open = false;
  bool is_begin_fight = false;
  int _now_level_pos = 0;
  std::optional<MilitaryRankData> now_mili_rank_data;
  std::optional<MilitaryRankData> next_mili_rank_data;
  int today_into_paytimes = 0;
  int all_today_into_paytimes = 0;
  int today_into_viptimes = 0;
  int today_into_freetimes = 0;
  int pay_dam_number_one = 0;
  Ref<Image> IconHell;
  Ref<Object> HellObject;
  Ref<Button> HellCha_into_button;
  Ref<Text> HellModeText;
  Asset<Sprite> HellIcon;
  Asset<Sprite> CommonIcon;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;

  void DisplayGuardModeButton();
  void OnOffHellChapterBtn();
  void GetText();
  void UpFightButton();
  void UpMilitaryRank();
  void UpRewardItem(const Ref<Object>& item, const MilitaryRankData& row);
  void TurnLevelAnim(int type);
  void TurnAnim(int type);
  /// The panel slides in once the menu's bars have made way.
  void OpenPanelLayer();
  void InadequateAnimal(int type);
  void OpenToast(const Ref<Button>& button, std::string_view key);
  void StartFight(int code);
  void ClaimWeekly(int code);
  void OpenSeasonReturn();

  float receiveTipRest_ = 0;
  float fightTipRest_ = 0;
};

/// Lays a rank reward's icon out by its kind, as the lobby and the rank help both show it.
void SetUIW(Image& icon, AllResouresIcon kind);

/// Starts a guard battle straight from a menu button, without the day's entries.
class UIDefenseEnter : public Component {
 public:
  void Fields(FieldList& field) override;

  void OnButtonDefenseClick();

  Ref<Button> buttonDefense;

 private:
  void Awake() override;
};

/// Sets the guard mode and loads one of the three tower arenas, drawn at random.
void LoadGuardArena();

}  // namespace muster
