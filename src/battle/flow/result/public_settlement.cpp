/*
 * Ends a battle once and fills the result screen. SetData fixes the outcome in gameState and, at
 * once or after a slow-motion ending, SettlementComplate settles the stage, builds reward_list and
 * task_list and lets InitSettlement draw them. BackHome and Restart do nothing while
 * is_SettlementAnimal is set; after that they clear the screen through ClosePanel and put
 * gameState back to None, which lets SetData accept the next outcome.
 */
#include "battle/flow/result/public_settlement.h"

#include <fmt/format.h>

#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/squad/squad_manager.h"
#include "core/scenes/loading_scene.h"
#include "core/sound/sound_manager.h"
#include "core/tables/guard_tables.h"
#include "core/tables/stage_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/guide/naval_guide_controler.h"
#include "modes/cavern/cavern_monster_manage.h"
#include "modes/cavern/cavern_stage_data_manage.h"
#include "modes/guard/defense_static_helper.h"
#include "modes/survival/survive_monster_manage.h"
#include "profile/player_data_manage.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(PublicSettlement);

namespace {

constexpr float kEndingTimeScale = 0.25f;
constexpr float kEndingScaleSeconds = 0.5f;
constexpr float kEndingSeconds = 2.5f;
constexpr int kPanelLayer = 6;

constexpr int kGuideVictory = 3;
const Color kVictoryDark = Color::Bytes(71, 9, 56);
const Color kVictoryLight = Color::Bytes(121, 4, 92);
const Color kDefeatDark = Color::Bytes(18, 42, 87);
const Color kDefeatLight = Color::Bytes(12, 82, 145);
const Color kVictoryTip{0.87f, 0.27f, 0.72f, 1};
const Color kDefeatTip = Color::Bytes(88, 168, 240);

/// A guard run posts the layers of the rank reached to the guard ranking.
void PostGuardRank() {
  const int rank = DefenseStaticHelper::Instance().GetCurrCanRewardId();
  int layers = 0;
  for (const MilitaryRankData& row :
       ReadDefenseRelateData::Instance().militaryRankDataClass.MilitaryRankData) {
    if (row.ID != rank) continue;
    layers = std::max(row.Layers, 0);
    break;
  }
  SdkFuc::PostScore(layers, SdkLeaderboard::GuardMode3);
}

/// The title's place without and with the difficulty line below it.
constexpr float kTitleRise = 16;
constexpr float kTipTextSize = 25;
constexpr float kTipTextSizeGerman = 18;

/// The difficulty's name and the bonus it adds to the rewards, by the map point's difficulty.
struct DifficultyLine {
  std::string_view name;
  std::string_view bonus;
};

// A difficulty outside 0 to 3 yields empty strings; DifficultyTips then skips the lookup of the
// name and shows no bonus figure.
DifficultyLine DifficultyLineOf(int difficulty) {
  switch (difficulty) {
    case 0:
      return {"FightEasy", "+0%"};
    case 1:
      return {"FightNormal", "+10%"};
    case 2:
      return {"FightHard", "+30%"};
    case 3:
      return {"FightGandmaster", "+50%"};
    default:
      return {"", ""};
  }
}

}  // namespace

void PublicSettlement::Fields(FieldList& field) {
  field("reward_parent", reward_parent)("reward_obj", reward_obj)("reward_vip_obj", reward_vip_obj);
  field("publicSettlement_Plane", publicSettlement_Plane)("backhome_button", backhome_button);
  field("replay_button", replay_button)("exit_button", exit_button);
  field("noReward_Plane", noReward_Plane);
  field("rewardtip_text", rewardtip_text)("reward_bg_1_plane", reward_bg_1_plane);
  field("reward_bg_2_plane", reward_bg_2_plane)("diamond_sprite", diamond_sprite);
  field("coin_sprite", coin_sprite)("medal_sprite", medal_sprite);
  field("victory_sprite", victory_sprite)("defeated_sprite", defeated_sprite);
  field("ending_sprite", ending_sprite)("task_bg_1_plane", task_bg_1_plane);
  field("task_bg_2_plane", task_bg_2_plane)("task_obj_list", task_obj_list);
  field("more_reward_button", more_reward_button)("is_lookad", is_lookad);
  field("difficultyTips_plane", difficultyTips_plane);
}

void PublicSettlement::Actions(ActionList& action) {
  action("BackHome", &PublicSettlement::BackHome);
  action("Restart", &PublicSettlement::Restart);
  action("SettlementEndAnimal", &PublicSettlement::SettlementEndAnimal);
  action("GouGouAnimal", &PublicSettlement::OpenGouGouAnimal);
  action("MoreRewardButton", &PublicSettlement::MoreRewardButton);
}

void PublicSettlement::SetData(GameSettlementState state, int LevelType) {
  // gameState doubles as the latch: once an outcome is set, later calls end here until BackHome or
  // Restart resets it. The second test also refuses an outcome outside a running battle.
  if (gameState != GameSettlementState::None) return;
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (ui && ui->gameState != GameState::Gaming) return;
  const Ref<StageDataManage> stage = StageDataManage::Find();
  // Survival and guard runs always end as a victory: they pay whatever they reached.
  if (stage && IsSurvival(stage->_now_play_type)) state = GameSettlementState::Victory;
  // Placed after both early returns, so a refused call posts no score.
  if (IsGuardMode()) {
    state = GameSettlementState::Victory;
    PostGuardRank();
  }
  // Set before the delayed calls below, so that a second outcome arriving during the slow-motion
  // ending is refused.
  gameState = state;
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find()) sound->SlowDownMusic();
  if (LevelType != 0 || !stage) {
    SettlementComplate();
    return;
  }
  Time::SetScale(kEndingTimeScale);
  if (stage->_main_camera) {
    if (const Ref<Animator> camera = stage->_main_camera->GetComponent<Animator>())
      camera->Play("Carm", 0, 0.0f);
  }
  // Both delays count from this moment: the speed is back to normal at 0.5 and the screen opens at
  // 2.5, two seconds later.
  Invoke(&PublicSettlement::ReturnTimeScale, kEndingScaleSeconds);
  Invoke(&PublicSettlement::SettlementComplate, kEndingSeconds);
}

void PublicSettlement::ReturnTimeScale() { Time::SetScale(1); }

void PublicSettlement::SettlementComplate() {
  const Ref<StageDataManage> stage = StageDataManage::Find();
  if (!stage) return;
  // Settling comes first, so the reward rows and the tasks below are read as GameOver leaves them.
  stage->GameOver(gameState == GameSettlementState::Victory);
  // Locks BackHome and Restart before the panel appears, so a press during the opening cannot
  // clear rows that are still being shown.
  is_SettlementAnimal = true;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // A missing profile counts as a player without VIP.
  reward_list = BuildRewardRows(*stage, profile && profile->IsVIP());
  task_list = TodaysTasks();
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->HideGamePlane();
  InitSettlement();
}

// Plays a state from its start on the panel's own animator layer; without an animator nothing
// happens.
void PublicSettlement::PlayPanel(std::string_view state) {
  if (const Ref<Animator> animator = GetComponent<Animator>())
    animator->Play(state, kPanelLayer, 0);
}

// Expects gameState, reward_list and task_list to be filled, as SettlementComplate does. Several
// of the steps below overwrite what earlier ones set, so their order matters.
void PublicSettlement::InitSettlement() {
  if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) squad->OpenUIOver();
  publicSettlement_Plane->SetActive(true);
  PlayPanel("OpenPublicSettlementPlane");
  PlayOffer("None");
  backhome_button->SetActive(false);
  exit_button->SetActive(false);
  if (replay_button) replay_button->SetActive(false);
  const bool victory = gameState == GameSettlementState::Victory;
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find(); guide && victory)
    guide->StartGuideStep(kGuideVictory);
  // The chapter map reads how the chosen point went: a lost hard one offers the easier levels.
  if (const Ref<UIDatamManager> ui = UIDatamManager::Find())
    ui->Last_Select_Map.last_GameState = ToInt(gameState);
  PlaySound(victory ? EffectSoundType::结算_胜利 : EffectSoundType::结算_失败);
  // Has to come before SuperStageUI, which replaces this picture with ending_sprite after a
  // survival run.
  publicSettlement_Plane->Require<Image>("结算界面/结束图标")
      .SetSprite(victory ? victory_sprite : defeated_sprite);
  SuperStageUI();
  UpdataBG();
  UpdataLoseReward();
  UpdataReward();
  UpdataReceiveButton();
  CloneTask();
  // Has to come before the is_lookad test at the end: for a lost guided first stage it clears that
  // flag, and no showing of the offer is then reported.
  InitButtonState();
  DifficultyTips();
  Run(&PublicSettlement::RewardAnimal);
  if (is_lookad) StatisticsAD(0);
}

void PublicSettlement::CloneTask() {
  // Done in this green on the result screen; the ticks come with the opening's events.
  static constexpr std::string_view kDoneColour = "76D94A";
  // Counts only tasks that get a row, because OpenGouGouAnimal spends one per tick: four completed
  // tasks on three rows give 3.
  complete_task_number = 0;
  task_list = InRowOrder(task_list);
  // Stops at the shorter of the two lists: surplus tasks are not shown, and surplus rows are left
  // as they are.
  for (size_t i = 0; i < task_list.size() && i < task_obj_list.size(); ++i) {
    TaskStruct& task = task_list[i];
    task.task_obj = task_obj_list[i];
    if (!task.task_obj) continue;
    task.task_obj->SetActive(true);
    SetTaskRow(*task.task_obj, task, kDoneColour, false);
    if (task.complete()) ++complete_task_number;
  }
}

// Decides by the remaining count, not by the task in the row. This works because completed tasks
// come first and relies on the events arriving in row order: with two done, the events for rows 0
// and 1 show a tick and the one for row 2 hides it.
void PublicSettlement::OpenGouGouAnimal(int index) {
  if (index < 0 || index >= static_cast<int>(task_obj_list.size())) return;
  const Ref<Object>& row = task_obj_list[static_cast<size_t>(index)];
  const Ref<Object> tick = row ? row->Find("勾勾") : Ref<Object>();
  if (!tick) return;
  const Ref<Animator> grow = tick->GetComponent<Animator>();
  if (complete_task_number > 0) {
    // Shrunk to nothing before it is activated, so the tick is not seen at full size before its
    // animator starts.
    tick->SetLocalScale(0);
    tick->SetActive(true);
    if (grow) grow->SetEnabled(true);
    --complete_task_number;
  } else {
    tick->SetActive(false);
    if (grow) grow->SetEnabled(false);
  }
}

// Hides the rows but keeps the objects, which CloneTask fills again for the next result.
void PublicSettlement::DestroyTask() {
  for (const Ref<Object>& row : task_obj_list) {
    if (row) row->SetActive(false);
  }
  task_list.clear();
}

void PublicSettlement::SuperStageUI() {
  const Ref<StageDataManage> stage = StageDataManage::Find();
  const PlayType type = stage ? stage->_now_play_type : PlayType::NORMAL;
  if (type == PlayType::NORMAL || type == PlayType::ESCAPE)
    rewardtip_text->SetText(UiText("REWARD"));
  if (IsSurvival(type)) {
    const Ref<MonsterManage> current = MonsterManage::Find();
    const Ref<SurviveMonsterManage> spawner =
        current ? current->GetComponent<SurviveMonsterManage>() : Ref<SurviveMonsterManage>{};
    // The level shown by the spawner is not counted as survived: a value of 8 reads as 7. Without
    // a spawner the result is 0.
    const int survived = spawner ? spawner->ShowSurviveLevel() - 1 : 0;
    rewardtip_text->SetText(UiText("SURVIVALSTAGES") +
                            fmt::format(" <color=#23FF4E>{}</color>", survived));
    publicSettlement_Plane->Require<Image>("结算界面/结束图标").SetSprite(ending_sprite);
  }
  if (type == PlayType::CAVERN) {
    const Ref<CavernMonsterManage> cavern = MonsterManage::Find().As<CavernMonsterManage>();
    const Ref<CavernStageDataManage> store = CavernStageDataManage::Find();
    const int level = cavern ? cavern->_play_level : 0;
    constexpr int kLevels = CavernMonsterManage::kRunLevels;
    // An endless run adds difficulty and level, so 20 and 3 read "23". Otherwise the level is
    // capped at kRunLevels, and a run that went past the last level reads as full progress.
    const std::string reached =
        store && store->_save_data._is_open_endless
            ? fmt::format("{}", (cavern ? cavern->_play_difficulty : 0) + level)
            : fmt::format("{}/{}", std::min(level, kLevels), kLevels);
    rewardtip_text->SetText(UiText("PROGRESS") + "<color=#23FF4E>[" + reached + "]</color>");
  }
  // Asked apart from the play type and tested last, so in guard mode this text replaces one set
  // above.
  if (IsGuardMode()) {
    rewardtip_text->SetText(UiText("PROGRESS") +
                            fmt::format("<color=#23FF4E>[{}]</color>",
                                        DefenseStaticHelper::Instance().GetDefenResult()));
  }
}

void PublicSettlement::UpdataBG() {
  const bool victory = gameState == GameSettlementState::Victory;
  for (const Ref<Image>& plane : {reward_bg_1_plane, task_bg_1_plane}) {
    if (plane) plane->SetColor(victory ? kVictoryDark : kDefeatDark);
  }
  for (const Ref<Image>& plane : {reward_bg_2_plane, task_bg_2_plane}) {
    if (plane) plane->SetColor(victory ? kVictoryLight : kDefeatLight);
  }
}

void PublicSettlement::InitButtonState() {
  // Both conditions are needed. In other cases the replay button is hidden and the remaining
  // buttons stay as the earlier steps left them.
  const bool replay =
      gameState == GameSettlementState::Defeated && NavalGuideControler::IsLevelOneGuide();
  if (replay_button) replay_button->SetActive(replay);
  if (!replay) return;
  // A player still learning the first stage is offered only to try again.
  backhome_button->SetActive(false);
  exit_button->SetActive(false);
  if (more_reward_button) more_reward_button->SetActive(false);
  is_lookad = false;
}

void PublicSettlement::DifficultyTips() {
  const Ref<StageDataManage> stage = StageDataManage::Find();
  const PlayType type = stage ? stage->_now_play_type : PlayType::NORMAL;
  const bool shown = type == PlayType::NORMAL || type == PlayType::ESCAPE;
  if (difficultyTips_plane) difficultyTips_plane->SetActive(shown);
  RectTransform& title = rewardtip_text->object().Require<RectTransform>();
  // The first call records where the title rests; later calls return it there before raising it.
  // Without this the rise would add up: a title at height 100 would go to 116, then 132, instead
  // of 116 each time.
  if (titleRest_.has_value()) title.SetAnchoredPosition(*titleRest_);
  titleRest_ = title.anchored_position();
  if (!shown || !difficultyTips_plane) return;
  title.SetAnchoredPosition(*titleRest_ + Vec2(0, kTitleRise));

  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  // Without the UI data the line falls back to difficulty 0, "FightEasy" with "+0%".
  const DifficultyLine line = DifficultyLineOf(ui ? ui->Now_Select_Map.difficulty : 0);
  const std::string name = line.name.empty() ? "" : UiText(line.name);
  const bool german = ReadTextConfig::Instance().language() == SystemLanguage::German;
  const Color colour = gameState == GameSettlementState::Victory ? kVictoryTip : kDefeatTip;
  const std::pair<std::string_view, std::string> texts[] = {
      {"难度提示", UiText("Difficult") + ":" + name},
      {"左括号", "("},
      {"奖励加成提示", UiText("Reward") + std::string(line.bonus)},
      {"右括号", ")"},
  };
  for (const auto& [child, content] : texts) {
    Text& text = difficultyTips_plane->Require<Text>(child);
    text.SetText(content);
    text.SetColor(colour);
    // The size must be set, like the text, before preferred_width is read below, since the width
    // depends on both. German gets the smaller type, 18 instead of 25.
    text.SetFontSize(german ? kTipTextSizeGerman : kTipTextSize);
    // Each part is as wide as it reads, so that the brackets close round the bonus.
    RectTransform& box = text.object().Require<RectTransform>();
    box.SetSize({text.preferred_width(), box.size().y});
  }
}

// Leaves gameState untouched; BackHome and Restart reset it themselves afterwards. The countdown
// of the offer is stopped before the rows are destroyed. Clearing is_SettlementAnimal releases the
// lock that SettlementComplate set.
void PublicSettlement::ClosePanel() {
  PlayPanel("ClosePublicSettlementPlane");
  is_begin_adbutton = false;
  Stop(&PublicSettlement::MoreButtonCountDown);
  if (more_reward_button) more_reward_button->SetActive(false);
  DestroyReward();
  DestroyTask();
  publicSettlement_Plane->SetActive(false);
  is_SettlementAnimal = false;
}

void PublicSettlement::BackHome() {
  if (is_SettlementAnimal) return;
  // The cavern bonus is collected on this way out; Restart makes no such call.
  if (const Ref<StageDataManage> stage = StageDataManage::Find(); stage && stage->IsCavernShow())
    stage->UpCavernReward();
  PlaySound(EffectSoundType::按钮_大);
  ClosePanel();
  gameState = GameSettlementState::None;
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->GameOver();
}

void PublicSettlement::Restart() {
  if (is_SettlementAnimal) return;
  PlaySound(EffectSoundType::按钮_小);
  ClosePanel();
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->HideGamePlane();
  gameState = GameSettlementState::None;
  Time::SetScale(1);
  // Goes to the first stage whatever was just played, which fits the replay button:
  // InitButtonState shows it only for the lost guided first stage. Stage id, play mode and scene
  // come from the same table row, so they agree.
  const StageStaticStruct& row = ReadStageStaticData::Instance().GetDataByID(kFirstStage);
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    profile->_play_stage_id = kFirstStage;
    profile->_play_mode = row.Play_Type;
  }
  if (const Ref<UIDatamManager> ui = UIDatamManager::Find()) {
    ui->is_restart = true;
    // Set before the load begins: gameState of this class is None again, so this is what makes
    // SetData refuse an outcome until a battle is running.
    ui->gameState = GameState::Waiting;
    ui->OpenLoad(UIDatamManager::GetScenesName(row.Play_Scene));
  }
}

}  // namespace muster
