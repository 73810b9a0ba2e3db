#pragma once

#include <string>
#include <vector>

#include "core/tables/stage_tables.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "menu/map/chapter_data_manager.h"

namespace muster {

class Image;
class Sprite;
class Text;

/// One card of the chapter list: the chapter's picture, boss, name, progress and rewards, greyed
/// while locked. A press switches the map to the chapter; a reached reward is claimed on a tap.
class ChapterItem : public Component {
 public:
  static constexpr float kFullBarWidth = 600;
  static constexpr float kPressedScale = 1.05f;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void SetData(const ChapterData& _save_data, const ChapterStruct& _static_data);
  void SetChapterState(const ChapterData& save_data);
  void SetBGState();
  void SetChapterText();
  void SetRewardData(const ChapterData& save_data, const ChapterStruct& static_data);
  void SetLockState();
  static int GetIndexByID(int chapter_id);
  std::string GetColorStrByIndex(int chapter_index) const;
  static std::string GetChapterStr(int _icon_id);
  static Asset<Sprite> GetChapterBG(int _icon_id);
  static Asset<Sprite> GetChapterBoss(int _icon_id);
  static Asset<Sprite> GetRewardIcon(const RewardData& _data);
  bool ISReceiveReward(int _index) const;
  void ReceiveReward(int _index);
  void Click();
  void LocationAniam(bool is_open);
  void LocationState();
  Routine LockAnimal();
  void ChangeChapterColor();

  Ref<Image> chapter_bg;
  Ref<Image> boss_icon;
  Ref<Image> chapter_outframe;
  Ref<Object> location_icon;
  Ref<Text> chapter_text;
  Ref<Text> complete_text;
  Ref<Object> progress_root;
  Ref<Text> progress_text;
  Ref<Image> progress_image;
  std::vector<Ref<Object>> reward_list;
  Ref<Object> lock_obj;
  Ref<Text> lock_text;
  Ref<Object> lock_effect;
  Asset<Material> black_material;
  std::string exp_gray_color = "#878787";
  std::string outframe_gray_color = "#555555";
  std::string outframe_1_color = "#A70580";
  std::string outframe_2_color = "#0659B7";
  std::string outframe_3_color = "#D5550A";
  std::string outframe_4_color = "#3baf08";

  int chapter_index = 0;
  int chapter_ID = 0;
  std::vector<int> Receive_list;
  bool is_unlock = false;
  bool is_complete = false;
  bool is_new = false;
  bool is_now = false;
  bool notouch_reward = false;
  bool notouch_click = false;
  ChapterData save_data;
  ChapterStruct static_data;

 protected:
  void Start() override;

 private:
  /// A copy of the grey-out material, dark and dimmed (`grey` 1) or clear again (`grey` 0).
  Asset<Material> GreyMaterial(float grey) const;
  void GreyPictures(float grey);
  void PlayState(std::string_view state, int layer);
};

}  // namespace muster
