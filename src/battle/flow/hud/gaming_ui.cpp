/*
 * Drives the battle HUD from the opening of a fight to the return to the menu: panels, top
 * counter, level banners, tower bar, pause panel and its exits. `InitGameUI` comes first in a
 * battle, since it resets the pause state, the counter's banner and the saved speed that the later
 * calls build on. The stage's `_now_play_type` decides which panels, counter label and exits
 * appear. The time scale is shared with the whole game: pausing sets it to 0, resuming restores
 * the speed kept in the profile, and closing the HUD sets it to 1. Singletons reached through
 * `Find` may be absent, and the step that needs them is then skipped.
 */
#include "battle/flow/hud/gaming_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/hud/direction_tips.h"
#include "battle/flow/hud/drop_blood.h"
#include "battle/flow/hud/game_progress.h"
#include "battle/flow/hud/gaming_role_skill.h"
#include "battle/flow/hud/guard_mode_skill.h"
#include "battle/flow/hud/pickup_control.h"
#include "battle/flow/result/public_settlement.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/device/device_settings.h"
#include "core/sound/sound_manager.h"
#include "core/tables/stage_tables.h"
#include "core/text/text_table.h"
#include "core/ui/screen_parts.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/math/scalar.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/guide/naval_guide_controler.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"

// Still to join as its owner lands: the novice guide and its guide step.
namespace muster {

REGISTER_COMPONENT(GamingUI);

namespace {

constexpr std::string_view kMenuScene = "MainUIScene";
// The guide's briefings at the start of a battle: the first battle's and the next one's.
constexpr int kGuideFirstBattle = 1;
constexpr int kGuideSecondBattle = 6;
constexpr int kPortraitStyle = 3;
// The layers of the cavern's level banner: the banner itself, and the boss's throbbing skull.
constexpr int kBannerLayer = 1;
constexpr int kBossLayer = 2;

}  // namespace

// Lists the scene references after those of the base class. `paused_`, `is_Updata_ChallengeModel`
// and the task and kill lists are left out, being state that the methods fill while the game runs.
void GamingUI::Fields(FieldList& field) {
  UIBase::Fields(field);
  field("Gaming_Plane", Gaming_Plane)("stop_button", stop_button)("stop_plane", stop_plane);
  field("switchRole_button", switchRole_button)("remain_zombies_plane", remain_zombies_plane);
  field("continuegame_button", continuegame_button)("backhome_button", backhome_button);
  field("AddSpeedText", AddSpeedText)("AddSpeedButton", AddSpeedButton);
  field("gameover_button", gameover_button)("Settlement_plane", Settlement_plane);
  field("PickTip_plane", PickTip_plane)("DropBlood_plane", DropBlood_plane);
  field("Directive_Plane", Directive_Plane)("task_parent", task_parent)("task_obj", task_obj);
  field("Defense_Plane", Defense_Plane)("DefenseTowerBlood", DefenseTowerBlood);
  field("Gaming_Existence_Plane", Gaming_Existence_Plane);
  field("Gaming_Challenge_Plane", Gaming_Challenge_Plane);
  field("difficultytip_survival_text", difficultytip_survival_text);
  field("difficultytip_survival", difficultytip_survival);
  field("RedWarning", RedWarning);
}

// Publishes the button handlers under string names. Whatever refers to a handler by its string
// depends on the spelling here, so rename both together.
void GamingUI::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("OpenStopPlane", &GamingUI::OpenStopPlane)("ContinueGame", &GamingUI::ContinueGame);
  action("BackHome", &GamingUI::BackHome)("FastSettlement", &GamingUI::FastSettlement);
  action("AddGameSpeed", &GamingUI::AddGameSpeed)("SwitchRole", &GamingUI::SwitchRole);
}

void GamingUI::Start() {
  for (const Ref<Object>& button :
       {stop_button, continuegame_button, backhome_button, gameover_button})
    if (button) UIDatamManager::AddTriggersListener(*button, /*is_Light=*/true);
  if (switchRole_button)
    UIDatamManager::AddTriggersListener(*switchRole_button, /*is_Light=*/false);
  if (UIDatamManager::IsFullScreen()) FullScence();
  // One HUD serves every battle of the run.
  scenes::KeepAcrossScenes(*object().root());
}

void GamingUI::FullScence() {
  constexpr float kTallScreenDrop = -50;
  for (const Ref<Object>& moved : {stop_button, remain_zombies_plane}) {
    if (moved) UIDatamManager::SetUIPostion(*moved, kTallScreenDrop);
  }
  if (Gaming_Plane) {
    // The progress bar has no field of its own and is looked up by its object name. If that object
    // is renamed, the lookup finds nothing and the bar quietly keeps its old place.
    if (const Ref<Object> bar = Gaming_Plane->Find("游戏中进度条"))
      UIDatamManager::SetUIPostion(*bar, kTallScreenDrop);
  }
}

// With the profile or the guide absent the answer is false, so a missing guide never hides the
// speed button. Both the saved step and the guide's running step must still be 0.
bool GamingUI::GuideHoldsSpeed() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  return profile && profile->_save_data._guideStep == 0 && guide && guide->GuideStep == 0;
}

void GamingUI::InitGameUI() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  // The first guided map points keep the battle at its plain speed.
  static constexpr int kPlainSpeedPoints[] = {1001, 1002, 1003, 1004,  1005, 1006,
                                              1007, 1008, 1009, 10001, 10011};
  const bool plainSpeed = ui && std::ranges::find(kPlainSpeedPoints, ui->Now_Select_Map._id) !=
                                    std::end(kPlainSpeedPoints);
  // Either reason alone hides the button. On map 1004, for example, it stays hidden whatever step
  // the guide has reached; on a map outside the list only the guide can hide it.
  SetShown(AddSpeedButton, !plainSpeed && !GuideHoldsSpeed());
  if (ui) ui->gameState = GameState::Gaming;
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find()) {
    guide->StartGuideStep(kGuideFirstBattle);
    guide->StartGuideStep(kGuideSecondBattle);
  }
  StartEscapeBriefing();
  for (const Ref<Object>& plane :
       {Gaming_Plane, PickTip_plane, DropBlood_plane, Directive_Plane, remain_zombies_plane}) {
    SetShown(plane, true);
  }
  // The count is checked first because the third child is fetched by position. This runs after the
  // loop above has shown the counter itself.
  if (remain_zombies_plane && remain_zombies_plane->child_count() > 2)
    remain_zombies_plane->child(2)->SetActive(false);
  const Ref<StageDataManage> stage = StageDataManage::Find();
  // The first stage hides the pause button for as long as the novice guide counts, so that a
  // new player cannot leave the battle that teaches the stick.
  SetShown(stop_button,
           !HidesPauseButton(stage ? stage->_stage_id : 0, NavalGuideControler::IsNavalGuide()));
  // The HUD outlives the battle, so the panel and the flag are reset here rather than trusted to
  // hold their initial values. A flag left true would make `AddGameSpeed` refuse every click.
  SetShown(stop_plane, false);
  paused_ = false;
  ShowExitsOf(stage ? stage->_now_play_type : PlayType::NORMAL);
  UpdataKillRank({});
  // The initial call chooses banner and label from the stage's play type, so the stage must
  // already hold the new battle's type. The 0 is only written in normal and escape battles; the
  // other types return before the number.
  UpdataKillText(0, true);
  // A battle left without its result screen must not keep the last one's ending.
  if (const Ref<PublicSettlement> result = PublicSettlement::Find())
    result->gameState = GameSettlementState::None;
  if (const Ref<GamingRoleSkill> skills = GamingRoleSkill::Find())
    skills->RoleSkillPlaneIsDisplay(true);
  const bool guard = stage && stage->_now_play_type == PlayType::DEFENSE;
  SetShown(Defense_Plane, guard);
  SetShown(Gaming_Existence_Plane, stage && IsSurvival(stage->_now_play_type));
  SetShown(Gaming_Challenge_Plane, stage && stage->_now_play_type == PlayType::CAVERN);
  if (guard) {
    // The fill is set directly rather than through `UpDefenseTowerBlood`, so the tower starts full
    // instead of sliding up from the last battle's value for a second and a half.
    if (DefenseTowerBlood) DefenseTowerBlood->SetFill(1);
    if (const Ref<GuardModeSkillControl> bar = GuardModeSkillControl::Find()) bar->SetData();
  }
  ApplySavedSpeed();
}

// Depends on its arguments alone, so the rule can be checked without a scene. The button
// disappears only when both conditions hold; the first stage played again after the guide shows
// it.
bool GamingUI::HidesPauseButton(int pointId, bool guideRunning) {
  return guideRunning && pointId == kFirstStage;
}

void GamingUI::ApplySavedSpeed() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (!profile) return;
  // The floor of 1 keeps a saved value of 0 from freezing the battle: a stored 0 gives 1, while a
  // stored 1.5 stays 1.5. The label shows the same floored value that the clock gets.
  const float speed = std::max(profile->GetGlobleTimeScale(), 1.0f);
  Time::SetScale(speed);
  ShowSpeed(speed);
}

void GamingUI::ShowSpeed(float speed) {
  if (AddSpeedText) AddSpeedText->SetText(SpeedLabel(speed));
}

std::string GamingUI::SpeedLabel(float speed) {
  // The shortest form: x1.5, x2.
  std::string number = fmt::format("{:.1f}", speed);
  // One decimal is always printed first, so 2 becomes "2.0" and loses its last two characters to
  // read "x2", while 1.5 has no ".0" to drop and reads "x1.5".
  if (number.ends_with(".0")) number.resize(number.size() - 2);
  return "x" + number;
}

void GamingUI::AddGameSpeed() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Refused during a pause, when the time scale has to stay at 0. The label is read back from the
  // profile after the step, so it shows the value the profile really holds.
  if (!profile || paused_) return;
  profile->LoopGlobaleTimeScale();
  ShowSpeed(profile->GetGlobleTimeScale());
}

// Exactly one way out is offered beside resuming: the modes counted as endless here get the button
// that settles the run, the others the one that goes home without a result.
void GamingUI::ShowExitsOf(PlayType type) {
  const bool endless = IsSurvival(type) || type == PlayType::CAVERN || type == PlayType::DEFENSE;
  SetShown(continuegame_button, true);
  SetShown(backhome_button, !endless);
  SetShown(gameover_button, endless);
}

// Expects `remain_zombies_plane` to be set, as it dereferences it unchecked; `UpdataKillText`
// tests it before calling. Child 0 carries the label and child 1 the number, so the order of the
// children in the scene matters.
void GamingUI::SetCounterBanner(std::string_view sprite, std::string_view labelKey) {
  if (Ref<Image> banner = remain_zombies_plane->GetComponent<Image>()) banner->LoadSprite(sprite);
  remain_zombies_plane->child(0)->Require<Text>().SetText(
      ReadTextConfig::Instance().GetText("UI", labelKey));
}

void GamingUI::UpdataKillText(int number, bool initial) {
  if (!remain_zombies_plane) return;
  const Ref<StageDataManage> stage = StageDataManage::Find();
  const PlayType type = stage ? stage->_now_play_type : PlayType::NORMAL;
  // These modes take only the banner and label from here. Later calls return without touching the
  // number, which would otherwise overwrite the level that `UpdataStageDifficulty` writes into the
  // same child.
  if (type != PlayType::NORMAL && type != PlayType::ESCAPE) {
    if (!initial) return;
    // Cavern and guard battles share the epic banner but not the label: guard gives
    // "Text_DefendLayer", cavern "CAVERN". Any other type that gets here takes the survival banner
    // with "SURVIVE".
    const bool epic = type == PlayType::CAVERN || type == PlayType::DEFENSE;
    SetCounterBanner(
        epic ? "UI/公用/顶部统计_史诗关" : "UI/公用/顶部统计_生存关",
        type == PlayType::DEFENSE ? "Text_DefendLayer" : (epic ? "CAVERN" : "SURVIVE"));
    return;
  }
  if (initial) {
    if (type == PlayType::ESCAPE) {
      SetCounterBanner("UI/公用/顶部统计_逃亡关", "RemainingDistance");
    } else {
      const Ref<UIDatamManager> ui = UIDatamManager::Find();
      const bool boss = ui && ui->Now_Select_Map._boss_point >= 1;
      SetCounterBanner(boss ? "UI/公用/顶部统计_boss关" : "UI/公用/顶部统计_普通关",
                       "RemainZombies");
    }
  }
  // Reached on the first call and on later ones, for kills and distance alike, so a repeated call
  // changes only the number and leaves banner and label alone.
  remain_zombies_plane->child(1)->Require<Text>().SetText(
      ToolControler::UnitConversion(static_cast<float>(number)));
}

void GamingUI::InitChallengeModelLevel(int /*level*/) {
  // Set before the checks below, so `UpdataStageDifficulty` is let through even when the skull or
  // the counter is missing.
  is_Updata_ChallengeModel = true;
  if (!remain_zombies_plane) return;
  const Ref<Object> skull = remain_zombies_plane->Find("骷髅图");
  if (!skull) return;
  skull->SetActive(true);
  // Left of the number, a little above its middle.
  constexpr float kSkullX = -91;
  constexpr float kSkullRise = 6;
  // The height is taken from the number's own position so that the skull follows it if the layout
  // changes: a number at y = -20 puts the skull at -14. Without either rectangle the skull is
  // shown where it already stands.
  const Ref<RectTransform> number = remain_zombies_plane->child(1)->GetComponent<RectTransform>();
  if (const Ref<RectTransform> rect = skull->GetComponent<RectTransform>(); rect && number)
    rect->SetAnchoredPosition({kSkullX, number->anchored_position().y + kSkullRise});
}

void GamingUI::UpdataStageDifficulty(int now_level, int all_level, bool is_bosscoming) {
  if (!is_Updata_ChallengeModel) return;
  if (!remain_zombies_plane || remain_zombies_plane->child_count() < 2) return;
  const Ref<StageDataManage> stage = StageDataManage::Find();
  const bool cavern = stage && stage->_now_play_type == PlayType::CAVERN;
  const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
  const bool endless = store && store->_save_data._is_open_endless;
  // A cavern run counts its five levels; the endless cavern and the guard layers count on bare.
  constexpr int kCavernLevels = CavernStageDataManage::kLevels;
  // Starts as the bare level and is replaced only where a total applies. Level 7 of a guard battle
  // or of the endless cavern stays "7"; level 2 of 6 in another mode becomes "2/6"; a cavern run
  // that is not endless uses `kCavernLevels` and ignores `all_level`.
  std::string shown = fmt::format("{}", now_level);
  if (cavern && !endless) shown = fmt::format("{}/{}", now_level, kCavernLevels);
  if (!cavern && (!stage || stage->_now_play_type != PlayType::DEFENSE)) {
    shown = fmt::format("{}/{}", now_level, all_level);
  }
  remain_zombies_plane->child(1)->Require<Text>().SetText(shown);
  if (cavern && Gaming_Challenge_Plane) {
    if (const Ref<Object> label = Gaming_Challenge_Plane->Find("Banner/关卡进度提示"))
      label->Require<Text>().SetText(ReadTextConfig::Instance().GetText("UI", "SurvivalStages") +
                                     "  " + shown);
    // Called on every cavern level, with or without a boss, because the same call also opens the
    // banner and hides the boss parts again.
    InitChallengeModelBossCaution(is_bosscoming);
    return;
  }
  // The guard layers have no banner: a layer that brings a boss sounds the stage's caution.
  if (is_bosscoming) {
    if (const Ref<GameProgress> progress = GameProgress::Find())
      progress->InitChallengeModelBossCaution();
  }
}

void GamingUI::InitChallengeModelBossCaution(bool is_bosscoming) {
  if (!Gaming_Challenge_Plane) return;
  constexpr int kAlarms = 3;
  // Both parts are set on each call instead of only being switched on, so an ordinary level after
  // a boss level does not keep the boss's frame and icon.
  for (const std::string_view part : {"Banner/Boss警示/Boss警示框", "Banner/Boss警示/Boss图标"}) {
    if (const Ref<Object> shown = Gaming_Challenge_Plane->Find(part))
      shown->SetActive(is_bosscoming);
  }
  const Ref<Animator> banner = Gaming_Challenge_Plane->GetComponent<Animator>();
  if (banner) banner->Play("OpenBoss_Challenge", kBannerLayer, 0.0f);
  if (is_bosscoming) {
    // The loop index is also the delay in seconds, so the alarms sound at 0, 1 and 2 seconds.
    for (int alarm = 0; alarm < kAlarms; ++alarm)
      Invoke(&GamingUI::BossSound, static_cast<float>(alarm));
    if (banner) banner->Play("OpenBoss_Challenge_loop01", kBossLayer, 0.0f);
  }
  // A close still waiting from an earlier banner is cancelled first. Otherwise, with banners
  // opened at seconds 0 and 2, the first timer would close the second one at second 3, after a
  // single second.
  Stop(&GamingUI::CloseChallengeModelBossCaution);
  Run(&GamingUI::CloseChallengeModelBossCaution);
  if (!is_bosscoming) return;
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlayLoopMusic(EffectSoundType::关卡boss);
}

Routine GamingUI::CloseChallengeModelBossCaution() {
  constexpr float kBannerSeconds = 3;
  co_await Seconds(kBannerSeconds);
  // Tested after the wait rather than before it, since the plane may have gone during those
  // seconds.
  if (!Gaming_Challenge_Plane) co_return;
  if (const Ref<Animator> banner = Gaming_Challenge_Plane->GetComponent<Animator>()) {
    // The skull's layer is emptied before the banner closes, because its loop would not end with
    // the closing state on the other layer.
    banner->Play("None", kBossLayer, 0.0f);
    banner->Play("OpenBoss_Challenge_Close", kBannerLayer, 0.0f);
  }
}

void GamingUI::UpdataSurvivalStages(int level) {
  if (difficultytip_survival_text) difficultytip_survival_text->SetText(fmt::format("{}", level));
}

void GamingUI::UpdataSurvivalStagesTipAnimal(int level) {
  if (!difficultytip_survival) return;
  if (const Ref<Object> label = difficultytip_survival->Find("关卡进度提示"))
    if (const Ref<Text> text = label->GetComponent<Text>())
      text->SetText(ReadTextConfig::Instance().GetText("UI", "SurvivalStages") + "  " +
                    fmt::format("{}", level));
  // The text is already in place when the clip begins. Starting at time 0 replays the announcement
  // from its beginning even if the previous one is still running.
  if (const Ref<Animator> banner = difficultytip_survival->GetComponent<Animator>())
    banner->Play("SurvivalLevelTip", -1, 0.0f);
}

void GamingUI::UpDefenseTowerBlood(float share, int64_t amount) {
  constexpr float kBarSeconds = 1.5f;
  // The share is clamped to the range 0 to 1, so 1.2 fills the bar and -0.1 empties it. The bar
  // glides there, while the floating number below appears at once.
  if (DefenseTowerBlood) TweenFill(DefenseTowerBlood, Clamp01(share), kBarSeconds);
  if (amount == 0 || !DefenseTowerBlood) return;
  if (const Ref<DropBlood> numbers = DropBlood::Find()) {
    constexpr Color kGain = Color::Hex(0x5ccb3b);
    constexpr Color kLoss = Color::Hex(0xec4b45);
    constexpr float kNumberScale = 1.2f;
    // Large changes are shortened (+2.5K); a loss keeps its minus sign.
    const std::string text =
        (amount > 0 ? "+" : "") + ToolControler::UnitConversion(static_cast<float>(amount));
    numbers->DropBloodInterface(Vec2(DefenseTowerBlood->object().position()), text,
                                Vec3(kNumberScale), amount > 0 ? kGain : kLoss, kBlack);
  }
}

void GamingUI::OpenSwitchRole() { SetShown(switchRole_button, true); }

void GamingUI::CloseSwitchRole() { SetShown(switchRole_button, false); }

void GamingUI::SwitchRole() {
  PlaySound(EffectSoundType::按钮_小);
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad) return;
  squad->ChangeCaptain();
  // The captain is read only after the change, so portrait and voice belong to the new leader.
  // With no captain, both are left as they were.
  if (!squad->_captain) return;
  const RoleType type = squad->_captain->Require<RoleController>()._role_type;
  UpdataRoleIcon(type);
  UIDatamManager::PlayRoleUp(type);
  LogInfo("切换角色");
}

void GamingUI::UpdataRoleIcon(RoleType type) {
  if (!switchRole_button) return;
  if (const Ref<Object> face = switchRole_button->Find("头像"))
    face->Require<Image>().SetSprite(UIDatamManager::GetRoleIcon(type, kPortraitStyle));
}

void GamingUI::UpdataKillRank(const std::vector<KillRankStruct>& ranks) {
  const Ref<GlobalConfig> config = GlobalConfig::Find();
  // With the display switched off the call returns before touching the list, so even the empty
  // list passed by `InitGameUI` clears it only while the display is on.
  if (!config || !config->GetbShowKiller()) return;
  killRank_list = ranks;
  // The stable sort keeps role types with equal kills in the order they were passed, so tied
  // entries do not swap places between updates.
  std::ranges::stable_sort(killRank_list, std::ranges::greater{}, &KillRankStruct::kill_number);
}

void GamingUI::OpenStopPlane() {
  // From the moment the result is decided, through the slow ending shot, nothing may stop it.
  if (const Ref<PublicSettlement> result = PublicSettlement::Find();
      result && result->gameState != GameSettlementState::None)
    return;
  if (BattleIsOver()) return;
  PlaySound(EffectSoundType::按钮_小);
  // Fetched anew at each opening, as `DestroyTask` empties the list when the panel closes. It has
  // to precede `CloneTask`, which makes one row per entry.
  task_list = TodaysTasks();
  SetShown(stop_plane, true);
  PlayPanelState("OpenStopPlane");
  CloneTask();
  paused_ = true;
  Time::SetScale(0);
}

void GamingUI::CloneTask() {
  if (!task_parent || !task_obj) return;
  // Done in this green on the pause panel.
  static constexpr std::string_view kDoneColour = "61CC17";
  task_list = InRowOrder(task_list);
  // Taken by reference so that each new row is stored in the list itself. In a copy the handle
  // would be lost and `DestroyTask` would have nothing to remove.
  for (TaskStruct& task : task_list) {
    task.task_obj = Instantiate(task_obj, task_parent);
    task.task_obj->SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
    task.task_obj->SetActive(true);
    SetTaskRow(*task.task_obj, task, kDoneColour, true);
  }
}

void GamingUI::DestroyTask() {
  for (const TaskStruct& task : task_list) {
    // Entries can lack a row: `CloneTask` returns early without a parent or a template, although
    // the list has been filled by then.
    if (task.task_obj) Destroy(task.task_obj);
  }
  task_list.clear();
}

void GamingUI::CloseStopPlane() {
  // `ApplySavedSpeed` does nothing without a profile, so this line is what ends the freeze in that
  // case. With a profile, the saved speed replaces the 1 straight away.
  Time::SetScale(1);
  ApplySavedSpeed();
  PlayPanelState("CloseStopPlane");
  SetShown(stop_plane, false);
  DestroyTask();
  paused_ = false;
}

void GamingUI::PlayPanelState(std::string_view state) {
  static constexpr int kStopPlaneLayer = 5;
  if (const Ref<Animator> animator = GetComponent<Animator>())
    animator->Play(state, kStopPlaneLayer, 0.0f);
}

void GamingUI::ContinueGame() {
  PlaySound(EffectSoundType::按钮_小);
  CloseStopPlane();
}

void GamingUI::BackHome() {
  // The chapter map's new points become known ones: nothing of this battle is kept.
  PlaySound(EffectSoundType::按钮_小);
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) profile->ClearNewPoint();
  // Closing comes first: it removes the task rows, clears `paused_` and restores the saved speed.
  // `GameOver` then sets the scale back to 1, so in the reverse order the menu would load at
  // battle speed.
  CloseStopPlane();
  GameOver();
}

void GamingUI::FastSettlement() {
  PlaySound(EffectSoundType::按钮_小);
  // The panel is closed before any check, so the battle resumes even when no result can be given.
  // Normal and escape battles match no branch below and simply go on.
  CloseStopPlane();
  const Ref<PublicSettlement> result = PublicSettlement::Find();
  const Ref<StageDataManage> stage = StageDataManage::Find();
  if (!result || !stage) return;
  const PlayType type = stage->_now_play_type;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  constexpr int kAtOnce = 1;
  if (IsSurvival(type)) {
    result->SetData(GameSettlementState::Defeated, kAtOnce);
  } else if (type == PlayType::CAVERN) {
    // A cavern run that passed a level ends as won.
    const Ref<CavernStageDataManage> cavern = CavernStageDataManage::Find();
    const bool passed = cavern && cavern->_is_up_level;
    // `_is_up_level` decides here, not the level number: a run that has it set is settled as a
    // victory, and one without it, or without the cavern's store, as a defeat.
    result->SetData(passed ? GameSettlementState::Victory : GameSettlementState::Defeated, kAtOnce);
  } else if (profile && profile->_play_mode == PlayType::DEFENSE) {
    result->SetData(GameSettlementState::Victory, kAtOnce);
  }
}

void GamingUI::BossSound() { PlaySound(EffectSoundType::boss警报); }

void GamingUI::HideGamePlane() {
  if (const Ref<GameProgress> progress = GameProgress::Find()) progress->DestroyPublicProgress();
  // A banner still up when the battle ends does not greet the next one. Only the epic modes ever
  // show it; elsewhere its animator has never started.
  Stop(&GamingUI::CloseChallengeModelBossCaution);
  // The animator is played only while the plane is active in the scene. This comes before the
  // panels are hidden below, as a plane under a hidden parent would no longer count as active and
  // would skip the reset.
  if (Gaming_Challenge_Plane && Gaming_Challenge_Plane->active_in_hierarchy()) {
    if (const Ref<Animator> banner = Gaming_Challenge_Plane->GetComponent<Animator>()) {
      banner->Play("None", kBannerLayer, 0.0f);
      banner->Play("None", kBossLayer, 0.0f);
    }
  }
  for (const Ref<Object>& plane :
       {Gaming_Plane, PickTip_plane, DropBlood_plane, Directive_Plane, stop_plane}) {
    SetShown(plane, false);
  }
  if (const Ref<ArrowUITipControl> tips = ArrowUITipControl::Find()) {
    tips->DstroyCloneArrow();
    tips->DstroyCloneRoleIcon();
  }
  // What follows the battle runs at plain speed. The player's chosen speed stays in the profile,
  // and `InitGameUI` applies it again in the next battle.
  Time::SetScale(1);
  if (const Ref<PickupControl> feed = PickupControl::Find()) feed->GameOver();
  if (const Ref<GamingRoleSkill> skills = GamingRoleSkill::Find())
    skills->RoleSkillPlaneIsDisplay(false);
  if (const Ref<GuardModeSkillControl> bar = GuardModeSkillControl::Find()) bar->DestroySkillList();
  SetShown(Defense_Plane, false);
}

void GamingUI::GameOver() {
  HideGamePlane();
  Time::SetScale(1);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find()) sound->ClearAllMusic();
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find())
    profile->_play_mode = PlayType::None;
  if (const Ref<StageDataManage> stage = StageDataManage::Find())
    SdkFuc::LogEvent(SdkEventName::ExitLevel, {{"stage_id", std::to_string(stage->_stage_id)}});
  // `OpenStopPlane` refuses to pause while this state is anything but `None`, so an ending left
  // here would block the pause button.
  if (const Ref<PublicSettlement> result = PublicSettlement::Find())
    result->gameState = GameSettlementState::None;
  // The menu normally opens through the loading step of `UIDatamManager`. The direct load is the
  // fallback without that object, and is tried only if the scene exists.
  if (const Ref<UIDatamManager> ui = UIDatamManager::Find()) {
    ui->gameState = GameState::Waiting;
    ui->is_restart = false;
    ui->OpenLoad(std::string(kMenuScene));
  } else if (scenes::Exists(kMenuScene)) {
    scenes::Load(kMenuScene);
  }
}

}  // namespace muster
