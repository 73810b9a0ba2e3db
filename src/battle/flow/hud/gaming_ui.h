#pragma once

#include <string>

#include "battle/flow/hud/task_rows.h"
#include "battle/flow/stage_data_manage.h"
#include "core/tables/enums.h"
#include "core/windows/window_base.h"
#include "engine/scene/singleton.h"
#include "engine/time/routine.h"

namespace muster {

class Animator;
class Image;
class Text;

/// The battle HUD: one set of panels over the 3D view that lasts the whole run and is opened
/// afresh for each battle. Spawners, the battle controller and the squad call it; it owns no
/// battle logic.
class GamingUI : public Singleton<GamingUI, UIBase> {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Opens the HUD for the play type of the current battle.
  void InitGameUI();
  /// The top counter: zombies to kill, or in an escape the distance to run. The first call of a
  /// battle also sets the banner and the label.
  void UpdataKillText(int number, bool initial);
  /// Turns the epic modes' level counter on and puts its skull beside the number; the level
  /// itself is not read.
  void InitChallengeModelLevel(int level);
  /// The level counter of the epic modes: in the guard mode the bare layer number. Nothing before
  /// `InitChallengeModelLevel`.
  void UpdataStageDifficulty(int now_level, int all_level, bool is_bosscoming);
  /// The cavern's level banner for three seconds; with a boss also its alarms and music.
  void InitChallengeModelBossCaution(bool is_bosscoming);

  bool is_Updata_ChallengeModel = false;
  /// The survival level on the counter, as the chapters number it.
  void UpdataSurvivalStages(int level);
  /// The banner that announces a new survival level.
  void UpdataSurvivalStagesTipAnimal(int level);
  /// The guard tower's HP bar moves to `share`; a non-zero `amount` floats above it.
  void UpDefenseTowerBlood(float share, int64_t amount);
  void OpenSwitchRole();
  void CloseSwitchRole();
  /// The switch-captain button: the next member takes the lead.
  void SwitchRole();
  /// The portrait on the switch-captain button.
  void UpdataRoleIcon(RoleType type);
  /// Keeps the squad's kills by role type, most first, while the kill display is switched on.
  void UpdataKillRank(const std::vector<KillRankStruct>& ranks);

  /// Freezes the battle and opens the pause panel; refused while a battle end is under way.
  void OpenStopPlane();
  void CloseStopPlane();
  /// The next battle speed: up by a half to 1.5, or to 3 for a VIP, then back to 1.
  void AddGameSpeed();
  /// "x1.5", "x2".
  static std::string SpeedLabel(float speed);
  /// True on the first stage while the novice guide is still under way.
  static bool HidesPauseButton(int pointId, bool guideRunning);
  void ContinueGame();
  /// Leaves for the menu without a result screen; the loot is not paid.
  void BackHome();
  /// Gives up: survival, cavern and guard runs end at once; other battles only resume.
  void FastSettlement();
  /// Closes the HUD and loads the menu scene.
  void GameOver();
  /// Closes the battle panels, for the result screen.
  void HideGamePlane();

  /// One boss alarm; the boss caution sounds three, a second apart.
  void BossSound();
  /// The red warning of an escape stage as a boss or an elite wakes: three alarms, and the
  /// screen's edge glows red for three seconds.
  void InitRedWarning();
  void CloseRedWarning();

  bool paused() const { return paused_; }

  Ref<Object> Gaming_Plane;
  Ref<Object> stop_button;
  Ref<Object> stop_plane;
  Ref<Object> switchRole_button;
  Ref<Object> remain_zombies_plane;
  Ref<Object> continuegame_button;
  Ref<Object> backhome_button;
  Ref<Object> gameover_button;
  /// The result screen, which lives inside the HUD.
  Ref<Object> Settlement_plane;
  Ref<Text> AddSpeedText;
  Ref<Object> AddSpeedButton;
  Ref<Object> PickTip_plane;
  Ref<Object> DropBlood_plane;
  Ref<Object> Directive_Plane;
  /// The guard battle's own panel: the tower's HP, the airdrop bar, the scroll offer, the
  /// strength texts and badges.
  Ref<Object> Defense_Plane;
  Ref<Image> DefenseTowerBlood;
  /// The survival battle's own panel, its level number and its level banner.
  Ref<Object> Gaming_Existence_Plane;
  /// The cavern battle's own panel: its level banner.
  Ref<Object> Gaming_Challenge_Plane;
  Ref<Text> difficultytip_survival_text;
  Ref<Object> difficultytip_survival;
  /// The escape stages' red warning: its layer 3 clears, layer 4 glows.
  Ref<Animator> RedWarning;
  /// The pause panel's list of today's tasks, and its row.
  Ref<Object> task_parent;
  Ref<Object> task_obj;
  std::vector<TaskStruct> task_list;
  std::vector<KillRankStruct> killRank_list;

 private:
  void Start() override;
  /// On a screen at least twice as tall as wide, the top of the HUD moves clear of the notch.
  void FullScence();
  Routine CloseChallengeModelBossCaution();
  /// The very first battle, before the guide has taken a step, runs at its plain speed.
  static bool GuideHoldsSpeed();
  void ShowExitsOf(PlayType type);
  void StartEscapeBriefing() const;
  void ApplySavedSpeed();
  void ShowSpeed(float speed);
  void SetCounterBanner(std::string_view sprite, std::string_view labelKey);
  void CloneTask();
  void DestroyTask();
  /// The pause panel's opening and closing on the HUD's animator.
  void PlayPanelState(std::string_view state);

  bool paused_ = false;
};

}  // namespace muster
