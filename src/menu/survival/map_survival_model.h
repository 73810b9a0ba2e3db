#pragma once

#include <cstdint>
#include <vector>

#include "core/windows/window_base.h"
#include "engine/data/resources.h"
#include "engine/time/clock.h"

namespace muster {

class Image;
class Material;
class Text;

/// The survival chapter window of the chapter map: the chapter's scene and description, the best
/// record, the level the next play begins from and its price (the day's first play is free), and
/// the daily quick clear with the rewards it pays. It also performs the daily reset of the
/// survival plays at local midnight.
class MapSurvivalModel : public Singleton<MapSurvivalModel, UIBase> {
 public:
  static constexpr int kGemShortage = 1;
  static constexpr int kSweepShortage = 2;

  void Fields(FieldList& field) override;
  /// "CloseSurvivalModelPalne", "BeginSurvivalModel", "SweepAway".
  void Actions(ActionList& action) override;

  void OpenSurvivalModelPalne();
  void CloseSurvivalModelPalne();
  /// The fight button: charges the price and hands over to the map's launch.
  void BeginSurvivalModel();
  /// The quick clear: shows and pays the chapter's pending rewards, once a day.
  void SweepAway();
  void SetData();
  bool ISOpenSweep(int temp_chapter) const;
  bool ISOpenFight(int temp_chapter) const;
  void UpdataDiamondNumber(int64_t m_diamondnumber) { _diamondnumber = m_diamondnumber; }
  static std::string GetText(int level, int _str_type);
  static std::string GetSweepStr(int begin_number, int end_number, int _chapter);
  void InadequateAnimal(int _type);
  /// The survival chapter of the chosen map point.
  int Chapter() const;

  Ref<Image> gray_mask;
  Ref<Object> survivalmodel_palne;
  Ref<Object> survivalmodel_lock_palne;
  Ref<Object> survivalmodel_unlock_palne;
  Asset<Material> liuguang_material;
  Ref<Text> typetip_text;
  Ref<Text> survivalmodel_describe_text;
  Ref<Text> bestrecord_text;
  Ref<Text> free_beginbutton1_text;
  Ref<Text> free_beginbutton2_text;
  Ref<Text> pay_sweepbutton_tip1_text;
  Ref<Text> pay_sweepbutton_tip2_text;
  Ref<Text> pay_sweepbutton_tip3_text;
  Ref<Object> rank_button;
  Ref<Object> survivalmodel_button;
  Ref<Object> survivalmodel_lockpay_button;
  Ref<Object> sweep_pay_button;
  Ref<Object> sweep_lockpay_button;
  Ref<Object> sweepInadequate_plane;
  Ref<Object> gemInadequate_plane;
  Ref<Image> streamer_effect;
  std::vector<Ref<Object>> reward_list;
  bool is_open_survivalplane = false;
  int64_t _diamondnumber = 0;
  bool is_Unlock_Sweep = false;
  bool is_Can_Sweep = false;
  bool is_Unlock_Fight = false;
  bool is_begin = false;
  float temp = 1;
  float difference = 0;
  float scale_timer = 0;
  DateTime _new_time;
  DateTime _target_time;
  bool is_init = false;

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void FindParts(const Object& variant);
  void FillFight(int chapter);
  void FillSweep(int chapter, int mapChapter, int progress);
  void FillRewards(int chapter);
  void FillScene();
  void FillButtons(int chapter, int mapChapter);
  void ApplyLanguageSizes();
  void WatchMidnight();
  void Shine();
};

}  // namespace muster
