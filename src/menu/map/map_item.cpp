/*
 * Turns a stage record into a tile on the map, draws its state and answers taps and wins. SetData
 * comes first: it copies the record, works out the state from the profile, builds props, marks and
 * boss figure as children, then tints them and reports the tile to MapGeneration. Click writes the
 * tile into the shared Now_Select_Map, where the next tapped tile finds the one it must deselect.
 * The rise of a new point and the change of bosses run over time, on the data that SetData kept.
 */
#include "menu/map/map_item.h"

#include <algorithm>
#include <array>

#include "core/sound/sound_manager.h"
#include "core/tables/loot_tables.h"
#include "core/tables/monster_tables.h"
#include "core/tables/stage_tables.h"
#include "core/ui/ui_data.h"
#include "devtools/gm.h"
#include "engine/animation/tween/tweens.h"
#include "engine/base/log.h"
#include "engine/data/storage.h"
#include "engine/math/random.h"
#include "engine/render/model/mesh_renderer.h"
#include "engine/scene/templates.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/map/item_library_manage.h"
#include "menu/map/map_control.h"
#include "menu/map/open_challenge_pop.h"
#include "menu/map/ui_boss_item.h"
#include "menu/settings/reset_data.h"
#include "menu/squad/role_choose_control.h"
#include "profile/player_data_manage.h"
#include "progress/reward_popups.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(MapItem);

namespace {

constexpr float kPropTurn = 180;
constexpr Vec3 kClickEffectAt{0, 0.1f, 0};
constexpr Vec3 kRingAt{0, -0.7f, 0};
constexpr Vec3 kBeamAt{0, -1, 0};
constexpr int kFirstSurvival = 101;
constexpr int kLastSurvival = 128;
constexpr float kBounceGrow = 0.15f;
constexpr float kBounceBack = 0.1f;
constexpr int kSecondStage = 1002;
// The guide's steps that a tap asks for.
constexpr int kGuideShovelTile = 11;
constexpr int kGuideSecondStageTile = 101;
constexpr int kGuideSurvivalTile = 40;
constexpr int kGuideBossTile = 30;
// From this stage on a tap reminds the player, once, to keep a backup in the cloud; the first
// chapter's two early side stages and its boss line do not.
constexpr int kFirstBackupHintStage = 1012;
constexpr std::array<int, 3> kNoBackupHintStages{10001, 10002, 10011};
constexpr std::string_view kBackupHintShown = "ICloudTips";
constexpr int kBackupHint = 0;
// Boss figures stand smaller than life on their tiles, the second boss a little larger.
constexpr float kBossFigureScale = 0.6f;
constexpr float kLargeBossFigureScale = 0.8f;
constexpr int kFirstLargeBoss = 20201;
constexpr int kLastLargeBoss = 20203;
constexpr float kOldBossDiesAfter = 0.5f;
constexpr float kNewBossDropsAfter = 1.6f;

// Reads the first two numbers of the coordinate without a check; SetData's resize to two makes
// that valid for a tile.
bool HasPoint(const std::vector<StagePoint>& points, const std::vector<int>& coordinate) {
  const StagePoint point{coordinate[0], coordinate[1]};
  return std::find(points.begin(), points.end(), point) != points.end();
}

// Takes a copy of the renderer's values, changes one and writes the whole set back, so that
// setting _Transition, for example, leaves _Gray as it was.
void SetValue(MeshRenderer& renderer, std::string_view name, float value) {
  ShaderValues values = renderer.values();
  values.SetFloat(name, value);
  renderer.SetValues(std::move(values));
}

void SetValue(MeshRenderer& renderer, std::string_view name, const Color& value) {
  ShaderValues values = renderer.values();
  values.SetColor(name, value);
  renderer.SetValues(std::move(values));
}

// Adds the root's own mesh before those of its children, at every depth. An empty root adds
// nothing, so callers may pass a prop that was not made.
void CollectMeshes(const Ref<Object>& root, std::vector<Ref<MeshRenderer>>& into) {
  if (!root) return;
  if (const Ref<MeshRenderer> own = root->GetComponent<MeshRenderer>()) into.push_back(own);
  for (int i = 0; i < root->child_count(); ++i) CollectMeshes(root->child(i), into);
}

// Switches the renderers and not the objects, so the objects themselves stay active.
void ShowMeshes(const Ref<Object>& root, bool shown) {
  std::vector<Ref<MeshRenderer>> meshes;
  CollectMeshes(root, meshes);
  for (const Ref<MeshRenderer>& mesh : meshes) mesh->SetEnabled(shown);
}

}  // namespace

void MapItem::Fields(FieldList& field) {
  field("chpter_ID", chpter_ID)("map_ID", map_ID)("map_BossPoint", map_BossPoint);
  field("map_BossID", map_BossID)("Coordinate", Coordinate)("_type", _type);
  field("Last_ID", Last_ID)("Next_ID", Next_ID)("_line_id", _line_id);
  field("_road_index", _road_index)("is_Unlock", is_Unlock)("is_clearance", is_clearance);
  field("is_cliking", is_cliking)("is_supermap", is_supermap)("is_passstage", is_passstage);
  field("is_click_mappalne", is_click_mappalne)("is_mapboss_color", is_mapboss_color);
}

void MapItem::SetData(const StageStruct& record, const MapPreferStruct& lookSet,
                      const StageMode& look) {
  // The three inputs are kept whole because UpdateMapState, MapExcessiveAnimtion and Rising draw
  // from them later.
  _unlock_stageStruct = record;
  _unlock_mapPreferStruct = lookSet;
  _unlock_stageMode = look;
  chpter_ID = record.Chapter_ID;
  map_ID = record.ID;
  map_BossPoint = record.BOSS_Point;
  map_BossID = record.BOSS_ID;
  Coordinate = record.Coordinate;
  // A short coordinate is filled with zeros and a long one cut, so {5} becomes {5, 0}. HasPoint
  // and ReportPoints read both numbers unchecked.
  Coordinate.resize(2, 0);
  _line_id = record._line_id;
  _type = record.Type;
  Last_ID = record.Last_ID;
  Next_ID = record.Next_ID;
  _index = record.Index;
  scence_pattern = record.scence_pattern;
  // These flags must follow the copies above: MapUnlock and MapComplete look up Coordinate, and
  // MapPassStage compares chpter_ID and map_ID.
  is_Unlock = MapUnlock();
  is_clearance = MapComplete();
  const int pattern = static_cast<int>(scence_pattern);
  // Both ends count: patterns 101 and 128 are survival, 100 and 129 are not.
  is_supermap = pattern >= kFirstSurvival && pattern <= kLastSurvival;
  is_passstage = MapPassStage();

  const Ref<MapGeneration> map = MapGeneration::Find();
  if (map) MakeMarks(*map);
  // The shared list is used only when the look asks for it and the map exists; otherwise the look
  // set's own list serves.
  const std::vector<Ref<Object>>& up = look._is_up_public && map ? map->mapprop_Up : lookSet._up;
  const std::vector<Ref<Object>>& down =
      look._is_down_public && map ? map->mapprop_Down : lookSet._down;
  temp_MapProp_UP = MakeProp(up, look._up_mode);
  temp_MapProp_Down = MakeProp(down, look._down_mode);
  temp_Map_Obj = Ref<Object>(object());

  // The figure has to exist before UpdataMapState, which tints it, and after is_passstage is set,
  // which MakeBossFigure hands on to it.
  if (map_BossPoint > 0) GetMapBossModel();
  UpdataMapState(lookSet, is_Unlock, is_clearance, is_supermap);
  MapTwinkle(false);
  if (map) ReportPoints(*map);
  UpdataClickState();
  // A boss point shows its figure over the upper prop alone; a survival tile shows its own model.
  if (map_BossPoint > 0) {
    ShowMeshes(temp_MapProp_Down, false);
    ShowMeshes(temp_MapProp_UP, true);
    // MakeBossFigure leaves its figure active, so a tile whose boss is already beaten has to hide
    // it here.
    if (temp_MapBoss_Down) temp_MapBoss_Down->SetActive(!is_clearance);
  }
  // Comes after the boss block, so a survival tile hides both props even if it also has a boss
  // point.
  if (is_supermap) {
    ShowMeshes(temp_MapProp_UP, false);
    ShowMeshes(temp_MapProp_Down, false);
  }
  if (map) map->_stagepoint_list.push_back({Coordinate[0], Coordinate[1]});
}

// Going through SetData reads the profile again, so a stage cleared since the last call now shows
// in full colour.
void MapItem::UpdateMapState() {
  const StageStruct record = _unlock_stageStruct;
  const MapPreferStruct lookSet = _unlock_mapPreferStruct;
  SetData(record, lookSet, _unlock_stageMode);
  // SetData has just shown the ring if the stage is open and not yet cleared; this hides it in
  // that case too.
  if (temp_MapSurroundEffect) temp_MapSurroundEffect->SetActive(false);
}

void MapItem::MakeMarks(const MapGeneration& map) {
  temp_MapClickEffect = MakeChild(map.click_effect, kClickEffectAt, false);
  temp_MiningEffect = MakeChild(map.mining_effect, Vec3(0), false);
  temp_MapSurroundEffect = MakeChild(map.surround_effect, kRingAt, false);
  // The columns of light stand ready; their particles rise only for a rare find.
  temp_Mining_Eq_Effect = MakeChild(map.mining_guangzhu_effect, kBeamAt, true);
  temp_Mining_Gift_Effect = MakeChild(map.mining_guangzhu_effect_gift, kBeamAt, true);
  // A point without a boss gets the plain sign. For a boss, a filled _line_id picks the three sign
  // and an empty one the one sign, so SetData must have copied both fields before.
  const Ref<Object>& sign = map_BossPoint < 1   ? map.streetsign
                            : !_line_id.empty() ? map.boss_three_streetsign
                                                : map.boss_one_streetsign;
  temp_MapProp_RoadSign = MakeChild(sign, Vec3(0), true);
}

// Position, scale and turn are all set here, so the original's own placement has no effect. A
// missing original gives an empty reference, which is why the marks are tested before use.
Ref<Object> MapItem::MakeChild(const Ref<Object>& original, Vec3 at, bool active) {
  if (!original) return {};
  const Ref<Object> child = Instantiate(original, object());
  child->SetLocalPosition(at);
  child->SetLocalScale(1.0f);
  child->SetEulerAngles(Vec3(0));
  child->SetActive(active);
  return child;
}

Ref<Object> MapItem::MakeProp(const std::vector<Ref<Object>>& list, int index) {
  // An empty list must leave here, since ArrayCrossover needs a count of at least 1 to have an
  // index to return.
  if (list.empty()) return {};
  const Ref<Object> prop =
      Instantiate(list[ArrayCrossover(index, static_cast<int>(list.size()))], object());
  prop->SetLocalPosition(Vec3(0));
  prop->SetLocalScale(1.0f);
  prop->SetEulerAngles(Vec3(0, kPropTurn, 0));
  return prop;
}

// With three entries, index 2 is kept, while 3 or -1 is logged and replaced. The replacement is
// drawn anew on each call, so such a tile can change its prop when it is rebuilt.
int MapItem::ArrayCrossover(int index, int count) {
  if (index >= 0 && index < count) return index;
  LogError("随机地图数据错误");
  return RandomInt(0, count);
}

// Being in GetLockPoint counts as unlocked here, whatever the name suggests. Without a profile the
// tile stays locked.
bool MapItem::MapUnlock() const {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && HasPoint(profile->GetLockPoint(), Coordinate);
}

bool MapItem::MapComplete() const {
  // The developer's open map shows every point as not yet played.
  if (GM::Flags()._unlock_map) return false;
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && HasPoint(profile->GetCompletePoint(), Coordinate);
}

bool MapItem::MapPassStage() const {
  const ReadChapterData& chapters = ReadChapterData::Instance();
  // The chapter is looked up only after contains has found it; an unknown chapter simply has no
  // closing stage.
  return chapters.ChapterDataList.contains(chpter_ID) &&
         chapters.GetDataByID(chpter_ID).Pass_Stage == map_ID;
}

// Keeps the map's highest open point and highest unplayed point, judged by the second coordinate
// alone. The comparison is strict, so for tiles at 4, 7 and 7 the first one at 7 stays. Locked
// tiles report nothing, and cleared ones count only for the first of the two.
void MapItem::ReportPoints(MapGeneration& map) const {
  if (!is_Unlock) return;
  const auto lower = [this](const std::vector<int>& best) {
    return best.size() < 2 || best[1] < Coordinate[1];
  };
  if (lower(map.Coordinate_Highest)) map.Coordinate_Highest = Coordinate;
  if (is_clearance) return;
  if (lower(map.Coordinate_Incomplete_Highest)) map.Coordinate_Incomplete_Highest = Coordinate;
  map.Coordinate_Incomplete.push_back(Coordinate);
}

// Gathers the meshes anew on each call. The boss figure is not added here: UpdataMapState and
// SetTransition reach it through its UIBossItem.
std::vector<Ref<MeshRenderer>> MapItem::TintedMeshes() const {
  std::vector<Ref<MeshRenderer>> meshes;
  if (const Ref<MeshRenderer> body = GetComponent<MeshRenderer>()) meshes.push_back(body);
  // A survival tile's camp is its body's first child.
  if (is_supermap && object().child_count() > 0) CollectMeshes(object().child(0), meshes);
  CollectMeshes(temp_MapProp_UP, meshes);
  CollectMeshes(temp_MapProp_Down, meshes);
  return meshes;
}

// Takes the state as arguments and not from the members, so that MapExcessiveAnimtion can draw an
// open tile as locked without changing its flags.
void MapItem::UpdataMapState(const MapPreferStruct& lookSet, bool unlocked, bool cleared,
                             bool survival) {
  // An open but uncleared tile is grey in unlock_str and a locked one grey in lock_str; an open
  // and cleared tile, or a survival tile in whatever state, has full colour.
  const bool fullColour = (unlocked && cleared) || survival;
  for (const Ref<MeshRenderer>& mesh : TintedMeshes()) {
    SetValue(*mesh, "_Gray", fullColour ? 0.0f : 1.0f);
    SetValue(*mesh, "_Sketch", 0.0f);
    if (fullColour) continue;
    SetValue(*mesh, "_GrayColor",
             UIDatamManager::TurnColor(unlocked ? lookSet.unlock_str : lookSet.lock_str));
  }
  const Ref<UIBossItem> figure =
      temp_MapBoss_Down ? temp_MapBoss_Down->GetComponent<UIBossItem>() : Ref<UIBossItem>{};
  // The figure follows the tint only where is_mapboss_color is set; otherwise it keeps the
  // materials it has.
  if (!figure || !is_mapboss_color) return;
  figure->SetMaterial(0, fullColour ? 0 : 1);
  figure->SetMaterial(1, 0);
  if (!fullColour) figure->SetMaterialColor(lookSet.lock_str, 0);
}

void MapItem::MapTwinkle(bool is_excessive) {
  if (!temp_MapSurroundEffect) return;
  temp_MapSurroundEffect->SetActive(is_Unlock && !is_clearance);
  if (is_excessive) temp_MapSurroundEffect->SetActive(false);
}

// Takes a copy, so a later change on the map screen reaches this tile only through another call.
// With no map screen the old value stays.
void MapItem::UpdataClickState() {
  if (const Ref<MapControl> map = MapControl::Find()) is_click_mappalne = map->is_click_mappalne;
}

// The mark is found by position, as the first child of the tile's first child, so the order of
// children in the survival model matters.
void MapItem::SurperMapCoinDisplay(bool show) {
  if (object().child_count() == 0) return;
  const Ref<Object> model = object().child(0);
  if (model->child_count() > 0) model->child(0)->SetActive(show);
}

// The bounce returns to this fixed size and not to the current one, so a tap in the middle of a
// bounce does not leave the tile enlarged. Only without a MapGeneration is the current scale used.
Vec3 MapItem::BaseScale() const {
  const Ref<MapGeneration> map = MapGeneration::Find();
  if (!map) return object().local_scale();
  return map_BossPoint > 0 ? map->boss_map_scale : map->public_map_scale;
}

void MapItem::Click() {
  const Vec3 base = BaseScale();
  // Adds 1 on each axis and goes back: a base of 1 grows to 2 in 0.15 seconds and returns in 0.1.
  Sequence(this)
      .Append(TweenScale(object(), base + Vec3(1), kBounceGrow))
      .Append(TweenScale(object(), base, kBounceBack));
  PlaySound(EffectSoundType::按钮_小);
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  // Stands before the test for a valid choice, so taps on locked tiles count too. Stage 1011 is
  // below the limit and gets no reminder, 1012 does, and 10011 is above the limit but listed as an
  // exception.
  if (map_ID < kFirstBackupHintStage) {
    if (guide && map_ID == kFirstStage) guide->StartGuideStep(kGuideShovelTile);
  } else if (std::ranges::find(kNoBackupHintStages, map_ID) == kNoBackupHintStages.end()) {
    OfferBackupHint();
  }
  // A tile that is already chosen, still locked or held by the input lock is not chosen; the
  // bounce, the sound and the second stage's guide step happen all the same.
  if (is_cliking || !is_Unlock || !is_click_mappalne) {
    if (guide && map_ID == kSecondStage) guide->StartGuideStep(kGuideSecondStageTile);
    return;
  }
  if (guide) {
    if (map_ID == kSecondStage) guide->StartGuideStep(kGuideSecondStageTile);
    if (is_supermap) guide->StartGuideStep(kGuideSurvivalTile);
    if (map_BossPoint > 0) guide->StartGuideStep(kGuideBossTile);
  }

  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  temp_same = false;
  // The previous tile must be released before ClickData overwrites _select_obj. Clearing its
  // is_cliking is what lets it be chosen again later.
  if (ui)
    if (const Ref<Object> chosen = ui->Now_Select_Map._select_obj)
      if (const Ref<MapItem> last = chosen->GetComponent<MapItem>()) {
        last->is_cliking = false;
        if (last->temp_MapClickEffect) last->temp_MapClickEffect->SetActive(false);
        last->MapTwinkle(false);
        // Tells whether both tiles are in the same state: from one open, uncleared, ordinary stage
        // to another it is true, to a cleared one false. With no previous tile it stays false.
        temp_same = last->is_Unlock == is_Unlock && last->is_clearance == is_clearance &&
                    last->is_supermap == is_supermap;
      }
  is_cliking = true;
  if (temp_MapClickEffect) temp_MapClickEffect->SetActive(true);
  MapTwinkle(false);
  // Fills the chosen point before the map screen is told to move and to update its begin panel.
  ClickData();
  if (const Ref<MapControl> map = MapControl::Find()) {
    map->ToMove(static_cast<float>(Coordinate[1]), false);
    map->UpdateBeginGamePlane();
  }
  if (ui) ui->Now_Select_Map.is_click = true;
}

void MapItem::OfferBackupHint() {
  const Ref<ICloudPop> popup = ICloudPop::Find();
  // Without a popup the method leaves before the mark is stored, so a later tap can still bring
  // the reminder.
  if (!popup || !preferences::GetString(kBackupHintShown).empty()) return;
  // The China edition shows it only on the channels whose players have the chat group; it is
  // spent either way.
  if (!SdkFuc::IsChiese() || ICloudPop::HasChatGroup(SdkFuc::GetChineseChannel()))
    popup->OpenLayer_New_KVT(kBackupHint);
  preferences::SetString(kBackupHintShown, "1");
}

// Passes on the temp_same that the last accepted tap worked out; the method does not compare tiles
// itself.
void MapItem::ClickData() {
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  if (!ui) return;
  SelectMapData& chosen = ui->Now_Select_Map;
  chosen.Coordinate = Coordinate;
  chosen._select_obj = Ref<Object>(object());
  chosen._chapter_id = chpter_ID;
  chosen._id = map_ID;
  chosen._road_index = _road_index;
  chosen._boss_point = map_BossPoint;
  chosen._boss_id = map_BossID;
  chosen._type = _type;
  // A cleared stage is offered for digging, so the clear flag serves as the mining flag.
  chosen._is_mining = is_clearance;
  chosen._is_supermap = is_supermap;
  chosen._last_same = temp_same;
  chosen._index = _index;
  chosen.scence_pattern = scence_pattern;
  chosen.is_init = true;
  ui->Now_Location_Coordinate = Coordinate;
  // Choosing a survival tile leaves the squad's models as they are.
  if (!is_supermap) {
    if (const Ref<RoleChooseControl> squad = RoleChooseControl::Find()) squad->UpModelData();
  }
}

// Activates the tile first, since InitMapUnLockAnimal has switched it off. The click mark is put
// away for the length of the animation, and Falling brings it back if the tile is still chosen.
void MapItem::MapExcessiveAnimtion() {
  if (is_cliking && temp_MapClickEffect) temp_MapClickEffect->SetActive(false);
  object().SetActive(true);
  // Draws the tile as locked to begin with; Rising puts in the true state at its peak, where the
  // glow covers the change.
  UpdataMapState(_unlock_mapPreferStruct, false, false, false);
  MapTwinkle(true);
  // Both routines write _Transition, so a second call has to end the running one before it starts
  // again.
  Stop(&MapItem::Rising);
  Stop(&MapItem::Falling);
  Run(&MapItem::Rising);
}

void MapItem::SetTransition(float t) {
  for (const Ref<MeshRenderer>& mesh : TintedMeshes()) SetValue(*mesh, "_Transition", t);
  if (temp_MapBoss_Down)
    if (const Ref<UIBossItem> figure = temp_MapBoss_Down->GetComponent<UIBossItem>())
      figure->SetMaterialAnim(t);
}

Ref<Object> MapItem::MakeBossFigure(int boss_id) {
  // The figure's path is built from the monster table's Key and not from the boss id itself.
  const int key = ReadMonsterTable::Instance().GetDataByID(boss_id).Key;
  const std::string path = fmt::format("UIPrefab/Boss/Boss_{}", key);
  const Ref<Object> original = TryLoadTemplate(path);
  if (!original) {
    LogError("boss {} has no map figure {}", boss_id, path);
    return {};
  }
  const Ref<Object> figure = Instantiate(original, Ref<Object>(object()));
  figure->SetLocalPosition(Vec3(0));
  const bool large = map_BossID >= kFirstLargeBoss && map_BossID <= kLastLargeBoss;
  figure->SetLocalScale(Vec3(large ? kLargeBossFigureScale : kBossFigureScale));
  figure->SetEulerAngles(Vec3(0, kPropTurn, 0));
  figure->SetActive(true);
  if (const Ref<UIBossItem> item = figure->GetComponent<UIBossItem>()) {
    item->ModifyMapMaterial(boss_id, is_passstage);
    item->SetMapObj(Ref<Object>(object()));
  }
  return figure;
}

void MapItem::GetMapBossModel() { temp_MapBoss_Down = MakeBossFigure(map_BossID); }

// Takes a stage id and finds the boss through that stage's record. The tile's own figure is hidden
// first, so the old one stands there alone.
void MapItem::GetOldBossMode(int stage_id) {
  if (temp_MapBoss_Down) temp_MapBoss_Down->SetActive(false);
  const Ref<MapGeneration> map = MapGeneration::Find();
  const StageStruct* record = map ? map->GetMapData(stage_id) : nullptr;
  if (!record) return;
  temp_OldBoss = MakeBossFigure(record->BOSS_ID);
}

void MapItem::BossReplaceAnimal() {
  if (is_clearance) {
    GetOldBossMode(map_ID);
    Invoke(&MapItem::BossDieAnimal, kOldBossDiesAfter);
    return;
  }
  GetOldBossMode(Last_ID);
  Invoke(&MapItem::BossDieAnimal, kOldBossDiesAfter);
  Invoke(&MapItem::BossDropAnimal, kNewBossDropsAfter);
}

void MapItem::BossDieAnimal() {
  if (!temp_OldBoss) return;
  if (const Ref<UIBossItem> figure = temp_OldBoss->GetComponent<UIBossItem>())
    figure->Run(&UIBossItem::BossDieAnimal);
}

void MapItem::BossDropAnimal() {
  if (!temp_MapBoss_Down) return;
  // GetOldBossMode has hidden this figure, so it must be switched on before it can be seen to
  // drop.
  temp_MapBoss_Down->SetActive(true);
  if (const Ref<UIBossItem> figure = temp_MapBoss_Down->GetComponent<UIBossItem>())
    figure->BossDropAnimal();
}

// Steps by 0.03 with a wait of 0.016 seconds. The 23rd step gives 0.69, still below the peak of
// 0.7; the 24th gives 0.72, restores the tile's true colours and starts Falling.
Routine MapItem::Rising() {
  for (float t = 0;;) {
    t += kTransitionStep;
    if (t >= kTransitionPeak) {
      UpdataMapState(_unlock_mapPreferStruct, is_Unlock, is_clearance, is_supermap);
      Run(&MapItem::Falling);
      SetTransition(t);
      co_return;
    }
    SetTransition(t);
    co_await Seconds(kTransitionWait);
  }
}

// Begins at 1 whatever value Rising reached. The 33rd step gives about 0.01 and the 34th falls
// below zero, where the marks return and exactly 0 is written in place of the negative rest.
Routine MapItem::Falling() {
  for (float t = 1;;) {
    t -= kTransitionStep;
    if (t <= 0) {
      MapTwinkle(false);
      if (is_cliking && temp_MapClickEffect) temp_MapClickEffect->SetActive(true);
      SetTransition(0);
      co_return;
    }
    SetTransition(t);
    co_await Seconds(kTransitionWait);
  }
}

}  // namespace muster
