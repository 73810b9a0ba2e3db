#pragma once

#include <vector>

#include "core/tables/sub_records.h"
#include "engine/scene/component.h"
#include "menu/map/map_generation.h"

namespace muster {

class MeshRenderer;

/// One tile of the chapter map: a stage, boss or survival point. It carries its stage's data,
/// builds its props, sign and marks, greys itself while locked or waiting, becomes the chosen
/// point on a tap and rises into view when it has just been opened.
class MapItem : public Component {
 public:
  /// The appear transition: up in small steps to its peak, then a jump to full and down again.
  static constexpr float kTransitionStep = 0.03f;
  static constexpr float kTransitionPeak = 0.7f;
  static constexpr float kTransitionWait = 0.016f;

  void Fields(FieldList& field) override;

  void SetData(const StageStruct& record, const MapPreferStruct& lookSet, const StageMode& look);
  /// `SetData` again with what it was given last.
  void UpdateMapState();
  /// A tap on the tile: hints of the guide, then, when it may be chosen, the chosen point.
  void Click();
  /// Copies the tile into the chosen point.
  void ClickData();
  /// Takes the map screen's input lock.
  void UpdataClickState();
  /// The survival tile's coin mark: a sweep waits.
  void SurperMapCoinDisplay(bool show);
  /// A newly opened point rises out of a glow.
  void MapExcessiveAnimtion();
  /// The grey of a locked or waiting point, or full colour.
  void UpdataMapState(const MapPreferStruct& lookSet, bool unlocked, bool cleared, bool survival);
  /// The ring shows while the point waits to be played; `is_excessive` hides it all the same.
  void MapTwinkle(bool is_excessive);
  /// The index when it is below the count; otherwise a logged fault and any index in range.
  static int ArrayCrossover(int index, int count);
  /// Digs with one shovel, or ten, once the begin panel has taken them: the tile shakes, what
  /// was found is drawn and granted, rises out of the ground and is shown.
  void InitMiningAnimal();
  void InitTenMiningAnimal();
  /// The resource of the box that rises for a reward.
  static std::string MiningBoxPath(const RewardData& reward);
  /// Which column of light a single find raises: none, the rare one or the gift pack's.
  enum class Beam { None, Rare, Gift };
  static Beam BeamOf(const RewardData& reward);
  /// Shows what a single dig found, which the draw has already paid.
  static void OpenRewardPlane(const RewardData& reward);
  /// After a boss stage is won: the beaten boss's figure dies on its tile, and on a line the
  /// next stage's boss drops onto it.
  void BossReplaceAnimal();
  void BossDieAnimal();
  void BossDropAnimal();

  int chpter_ID = 0;
  int map_ID = 0;
  int map_BossPoint = 0;
  int map_BossID = 0;
  std::vector<int> Coordinate{0, 0};
  int _type = 0;
  int Last_ID = 0;
  int Next_ID = 0;
  std::vector<int> _line_id;
  PlayScene _index{};
  PlayType scence_pattern{};
  int _road_index = 0;
  Ref<Object> temp_Map_Obj;
  Ref<Object> temp_MapProp_UP;
  Ref<Object> temp_MapProp_Down;
  Ref<Object> temp_MapProp_RoadSign;
  Ref<Object> temp_MapClickEffect;
  Ref<Object> temp_MapSurroundEffect;
  Ref<Object> temp_MiningEffect;
  Ref<Object> temp_Mining_Eq_Effect;
  Ref<Object> temp_Mining_Gift_Effect;
  Ref<Object> temp_MiningBox;
  Ref<Object> temp_MapBoss_Down;
  Ref<Object> temp_OldBoss;
  /// The boss figure follows the tile's grey tint.
  bool is_mapboss_color = false;
  RewardData mining_data;
  bool is_Unlock = false;
  bool is_clearance = false;
  bool is_cliking = false;
  bool is_supermap = false;
  bool is_passstage = false;
  bool temp_same = false;
  bool is_click_mappalne = true;

 private:
  void MakeMarks(const MapGeneration& map);
  Ref<Object> MakeChild(const Ref<Object>& original, Vec3 at, bool active);
  Ref<Object> MakeProp(const std::vector<Ref<Object>>& list, int index);
  bool MapUnlock() const;
  bool MapComplete() const;
  bool MapPassStage() const;
  void ReportPoints(MapGeneration& map) const;
  /// The one-time reminder to keep a cloud backup.
  void OfferBackupHint();
  /// The meshes that the tint and the transition reach: the body and both props.
  std::vector<Ref<MeshRenderer>> TintedMeshes() const;
  void SetTransition(float t);
  Vec3 BaseScale() const;
  Routine Rising();
  Routine Falling();
  Routine Mining();
  Routine TenMining();
  /// The dig's common beginning: the map scrolls to the tile and the dust rises; then it shakes.
  void StartDig();
  void ShakeDig();
  Ref<Object> GetMiningBox(const RewardData& reward);
  static void PlayMiningSound(const RewardData& reward);
  void PlayBeam(Beam beam);
  void DestroyMiningBox();
  /// The figure of a boss, made on this tile as its own or as the one being replaced.
  Ref<Object> MakeBossFigure(int boss_id);
  void GetMapBossModel();
  void GetOldBossMode(int stage_id);

  StageStruct _unlock_stageStruct;
  MapPreferStruct _unlock_mapPreferStruct;
  StageMode _unlock_stageMode;
};

}  // namespace muster
