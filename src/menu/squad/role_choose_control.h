#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/windows/window_base.h"
#include "engine/data/resources.h"
#include "engine/scene/singleton.h"

namespace muster {

class Button;
class Image;
class Text;
class Sprite;
enum class RoleType;

/// One hero of the squad window's roster, in display order.
struct RoleChooseStruct {
  int _type = 0;
  int _level = 0;
  int _rank = 0;
  int _role_quality = 0;
  bool is_lockrole = false;
  bool is_bannedrole = false;
  Ref<Object> _obj;
};

/// A squad slot of the window, or a chosen hero standing over one.
class RoleSelectedItem : public Component {
 public:
  void Fields(FieldList& field) override;
  /// "Click", and the clip events "OpenSelectedEnd" and "DestroyThis".
  void Actions(ActionList& action) override;

  void SetData(int _role_type, bool _is_roldata, bool _is_lockrole, bool _is_unlock);
  void SetSelectState(bool _is_unlock, bool _is_roldata, bool _is_lockrole);
  static int SetRoleQuality(int _role_type);
  void SetRoleLevelIcon(int role_quality);
  void Click();
  /// Starts the removal; the clip's end destroys the cell.
  void CancelSelected();
  void OpenSelectedEnd();
  void DestroyThis();
  bool removing() const { return is_destory; }

  Ref<Object> _havedata_role_plane;
  Ref<Image> _havedata_role_icon;
  Ref<Text> _havedata_role_level;
  Ref<Object> _havedata_locking_plane;
  Ref<Object> _rolelevelicon_locking_plane;
  Ref<Object> _nodata_role_plane;
  Ref<Object> _nodata_locking_plane;
  bool is_roldata = false;
  bool is_lockrole = false;
  bool is_unlock = false;
  int _roletype = 0;
  int _role_quality = 0;
  bool is_roleunlock = false;

 private:
  bool is_destory = false;
  bool is_frist = true;
};

/// A card of the window's roster: a hero's portrait, level and quality; a press puts the hero
/// into the squad or takes it out.
class RoleUnSelectItem : public Component {
 public:
  /// The roster cards' own scale, to which a pressed card springs back.
  static constexpr float kScale = 0.78f;

  void Fields(FieldList& field) override;
  /// "Click", and the clip event "CancelSelectedEnd".
  void Actions(ActionList& action) override;

  void SetData(const RoleChooseStruct& _data, int index);
  static bool GetUnlock(const RoleChooseStruct& _data);
  void SetUI();
  void SetRoleLevelIcon(bool is_unlock, int role_quality);
  void Click();
  void CancelSelected();
  void SetSelected();
  void CancelSelectedEnd();

  Ref<Image> role_bg;
  Ref<Image> role_icon;
  Ref<Text> role_text;
  Ref<Object> lock_icon;
  Ref<Object> banned_icon;
  Ref<Image> gray_mask;
  Ref<Object> gougou_icon;
  Ref<Object> rolelevel_icon;
  int _index = 0;
  int _roletype = 0;
  int _rolerank = 0;
  int _rolelevel = 0;
  int _role_quality = 0;
  bool is_unlock = false;
  bool is_lockrole = false;
  bool is_bannedrole = false;
  bool is_seleced = false;

 private:
  bool is_frist = true;
};

/// The squad window before a stage that asks for a choice: the stage's title, a row of open and
/// locked slots, the chosen heroes over them, the roster of the player's heroes, and the rated
/// fight button. The squad it keeps is the profile's saved selection, which the battle takes.
class RoleChooseControl : public Singleton<RoleChooseControl, UIBase> {
 public:
  static constexpr int kSlots = 5;
  static constexpr int kCards = 20;

  void Fields(FieldList& field) override;
  /// "ChooseRoleEnd", "CloseRoleChoosePlane", "Notuch".
  void Actions(ActionList& action) override;

  void OpenRoleChoosePlane(int _unlock_number);
  void SetData();
  void CloseRoleChoosePlane();
  void ChooseRoleEnd();
  void Selected(int role_type);
  void CancelSelected(int role_type);
  bool GetRoleSelectState(int role_type) const;
  bool ISBanRole(int _role_type) const;
  bool ISLockRole(int _role_type) const;
  void AddSelectedData(int role_type);
  void DestroySelectedData(int role_type);
  void GetAllRoleData();
  /// 1: the squad is empty; any other kind: the squad is full.
  void InadequateAnimal(int type);
  void GetText();
  void UpRoleChooseTitle();
  static std::string GetLuoMaStr(int _index);
  Ref<Object> GetUnSelected(int _index) const;
  /// Lets only roster card `_type` (from 1), or with -1 only the fight button, take touches.
  void Notuch(int _type);

  // The preview of the stage's monsters over the title.
  /// Builds the chosen point's preview anew; the map calls it when a tile is tapped.
  void UpModelData();
  void DestroyGuaiWuModel();
  /// Stands up to five of the preview's models on their plate, then drops them in.
  void UpGuaiWuModel();
  void GuaiWuDrop();
  void BossDropBegin();
  void BossDropEnd();

  /// The title text of an ordinary stage, before the window places it.
  static std::string RoadTitle(int chapter, int road, int pictures);

  Ref<Object> rolechoose_plane;
  Ref<Image> rolechoose_mask;
  Ref<Object> gemInadequate_plane;
  Ref<Object> alaibo_tip;
  Ref<Text> top_tip_1;
  Ref<Text> top_tip_2;
  Ref<Text> top_tip_3;
  Ref<Text> fight_text;
  Ref<Button> close_button;
  Ref<Button> begin_button;
  Ref<Object> model_root;
  Ref<Object> bg_selected_obj;
  Ref<Object> bg_selected_parent;
  std::vector<Ref<RoleSelectedItem>> bg_selected_list;
  Ref<Object> role_selected_obj;
  Ref<Object> role_selected_parent;
  std::vector<Ref<RoleSelectedItem>> selected_list;
  Ref<Object> role_unselect_obj;
  Ref<Object> role_unselect_parent;
  std::vector<Ref<RoleUnSelectItem>> unselect_list;
  std::vector<RoleChooseStruct> unselect_data_list;
  std::vector<Asset<Sprite>> _alb_list;
  std::vector<int> _selected_role_list;
  std::vector<int> _ban_role_list;
  std::vector<int> _lock_role_list;
  /// The preview's models, bosses first.
  std::vector<Ref<Object>> _guawu_list;
  bool is_choose_finish = false;

  int unlock_number_value() const { return unlock_number; }

 private:
  void Awake() override;
  Ref<RoleSelectedItem> NewChosenCell(int role);
  /// Plays a state on the first animator of every boss model of the preview.
  void PlayOnBosses(std::string_view state);
  void ReRate();
  /// Rates the chosen point's stage for the squad and stores it there; none without a stage.
  static std::optional<int> Rating();

  int unselect_number = kCards;
  int selected_number = kSlots;
  int unlock_number = 4;
};

}  // namespace muster
