/*
 * Turns a stage row into a list of display models. InitMonsterObj resets the shared state, copies
 * the row and runs the boss, elite and ordinary passes in that order. Each pass reduces its id
 * groups to distinct ids, takes a cached template through TemplateOf, clones it with NewModel and
 * then applies the look of its kind. A missing template sets _stopped, which ends the running pass
 * and makes the later ones return at once.
 */
#include "menu/squad/ui_monster_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "core/tables/monster_tables.h"
#include "core/ui/ui_data.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "menu/map/map_generation.h"
#include "menu/map/map_item.h"
#include "menu/map/ui_boss_item.h"

namespace muster {

REGISTER_COMPONENT(UIMonsterManager);

namespace {

constexpr int kPreviewStage = 1001;
constexpr float kBossBrightness = 1.5f;
constexpr float kEliteBrightness = 2;
constexpr float kContrast = 1.05f;

/// The distinct ids of all groups, in order of first appearance.
std::vector<int> Distinct(const std::vector<std::vector<int>>& groups) {
  // The linear search keeps the order that a sorted set would lose: {{3, 5}, {5, 7}} gives 3, 5,
  // 7. Zeros are kept here, and the boss and elite passes skip them.
  std::vector<int> ids;
  for (const std::vector<int>& group : groups) {
    for (const int id : group) {
      if (std::ranges::find(ids, id) == ids.end()) ids.push_back(id);
    }
  }
  return ids;
}

/// A copy of a preview look, lit white at its own brightness.
Asset<Material> Lit(const Asset<Material>& look, float brightness) {
  if (!look) return {};
  // The looks passed in belong to the map, so the changes go onto a clone and the map's own
  // figures keep their material.
  Asset<Material> copy = look->Clone();
  copy->SetColor("_LightCol", Color(1, 1, 1, 1));
  copy->SetFloat("_Saturation", 1);
  copy->SetFloat("_Brightness", brightness);
  copy->SetFloat("_Contrast", kContrast);
  return copy;
}

}  // namespace

// Ids that share a scale are grouped by case, and an id not listed gets 30. For example, 10021
// gives 60, 10003 gives 25 and 10031 gives 35.
float UIMonsterManager::EliteScale(int monsterId) {
  switch (monsterId) {
    case 10021:
    case 11021:
    case 12021:
      return 60;
    case 10003:
    case 11011:
    case 12011:
      return 25;
    case 10031:
    case 11031:
    case 11061:
    case 11091:
    case 12031:
    case 12061:
    case 12091:
      return 35;
    default:
      return 30;
  }
}

// The root is what gets kept, not merely this object, and _obj_list therefore lives on from one
// scene to the next.
void UIMonsterManager::Start() { scenes::KeepAcrossScenes(*object().root()); }

void UIMonsterManager::Update() {
  if (Input::DeveloperKeyPressed(Key::U)) InitMonsterObj(kPreviewStage);
}

void UIMonsterManager::InitMonsterObj(int _level_id) {
  // Both resets come before the id check, so an unknown stage leaves an empty list and not the
  // models of the stage shown before.
  _show_list.clear();
  _stopped = false;
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  if (!stages.IsHaveByID(_level_id)) {
    LogError("no stage {} to preview", _level_id);
    return;
  }
  // The three passes read this copy, so it must be filled before they run. Their order is also the
  // order of _show_list.
  _stage_data = stages.GetDataByID(_level_id);
  AddBOSSMonster();
  AddEliteMonster();
  AddNormalMonster();
}

Ref<Object> UIMonsterManager::TemplateOf(const MosterBaseAttribute& row, MonsterType kind) {
  const auto key = std::make_pair(kind, row.Key);
  if (const auto found = _obj_list.find(key); found != _obj_list.end()) return found->second;
  const std::string path = MonsterTemplatePath(kind, row.Key);
  // A failed load is not cached. As InitMonsterObj clears _stopped, the next build tries the same
  // path again.
  const Ref<Object> original = TryLoadTemplate(path);
  if (!original) {
    // A fault of the game data: what was made so far stays, and nothing after this monster.
    LogEngineError("the stage's monster {} has no template {}", row.ID, path);
    _stopped = true;
    return {};
  }
  _obj_list.emplace(key, original);
  return original;
}

Ref<Object> UIMonsterManager::NewModel(const Ref<Object>& original, const MosterBaseAttribute& row,
                                       MonsterType kind) {
  // The templates are the battles' too: the name and the id go onto the copy alone, or a later
  // battle would spawn every monster of that look under this one's id.
  // The models wait asleep until the window stands them on its plate, so that an unseen one
  // never acts, and nothing of the menu answers to a monster's name meanwhile.
  if (!_parking) {
    _parking = Object::Create("MonsterPreviews");
    _parking->SetActive(false);
  }
  const Ref<Object> model = Instantiate(original, _parking);
  model->SetPosition(Vec3(kOutOfView));
  model->SetRotation(kNoRotation);
  // Ordinary models are named by Key and the others by row id: Key 7 gives "Monster_7", boss 10021
  // gives "10021". Ordinary rows that share a Key also share the name, and only _monster_id tells
  // them apart.
  model->SetName(kind == MonsterType::Normal ? fmt::format("Monster_{}", row.Key)
                                             : fmt::format("{}", row.ID));
  // Bosses and elites get their id later, when their pass calls SetUIState with it.
  if (kind == MonsterType::Normal)
    if (const Ref<CommonMonsterBase> zombie = model->GetComponent<CommonMonsterBase>())
      zombie->_monster_id = row.ID;
  _show_list.push_back(model);
  return model;
}

void UIMonsterManager::AddBOSSMonster() {
  if (_stopped) return;
  const ReadMonsterTable& monsters = ReadMonsterTable::Instance();
  const Ref<UIDatamManager> ui = UIDatamManager::Find();
  const Ref<MapGeneration> map = MapGeneration::Find();
  for (const int id : Distinct(_stage_data._boss_list)) {
    if (id == 0) continue;
    const MosterBaseAttribute& row = monsters.GetDataByID(id);
    const Ref<Object> original = TemplateOf(row, MonsterType::Boss);
    // TemplateOf has already set _stopped, so the elite and ordinary passes add nothing either.
    if (!original) return;
    const Ref<Object> model = NewModel(original, row, MonsterType::Boss);
    // On a boss tile the preview wears the look of the tile's own figure.
    Asset<Material> look;
    // On a boss tile any missing link, be it tile, item or figure, leaves the look empty. The
    // map's boss material is used only when no boss point is chosen.
    if (ui && ui->Now_Select_Map._boss_point >= 1) {
      const Ref<Object> tile = ui->Now_Select_Map._select_obj;
      const Ref<MapItem> item = tile ? tile->GetComponent<MapItem>() : Ref<MapItem>{};
      const Ref<UIBossItem> figure = item && item->temp_MapBoss_Down
                                         ? item->temp_MapBoss_Down->GetComponent<UIBossItem>()
                                         : Ref<UIBossItem>{};
      if (figure) look = figure->GetBossMaterial();
    } else if (map) {
      look = Lit(map->boss_material, kBossBrightness);
    }
    if (const Ref<MonsterBase> base = model->GetComponent<MonsterBase>())
      base->SetUIState(row.ID, look);
    model->SetLocalScale(Vec3(kBossScale));
  }
}

void UIMonsterManager::AddEliteMonster() {
  if (_stopped) return;
  const ReadMonsterTable& monsters = ReadMonsterTable::Instance();
  const Ref<MapGeneration> map = MapGeneration::Find();
  for (const int id : Distinct(_stage_data._elite_list)) {
    if (id == 0) continue;
    const MosterBaseAttribute& row = monsters.GetDataByID(id);
    const Ref<Object> original = TemplateOf(row, MonsterType::Elite);
    if (!original) return;
    const Ref<Object> model = NewModel(original, row, MonsterType::Elite);
    if (const Ref<MonsterBase> base = model->GetComponent<MonsterBase>())
      base->SetUIState(row.ID, map ? Lit(map->elite_material, kEliteBrightness) : nullptr);
    model->SetLocalScale(Vec3(EliteScale(row.ID)));
  }
}

void UIMonsterManager::AddNormalMonster() {
  if (_stopped) return;
  const ReadMonsterTable& monsters = ReadMonsterTable::Instance();
  std::vector<int> ids = Distinct(_stage_data._monster_list);
  // Ordinary monsters are listed by descending id, not in table order: 3, 9, 5 becomes 9, 5, 3.
  std::ranges::sort(ids, std::greater<>());
  for (const int id : ids) {
    const MosterBaseAttribute& row = monsters.GetDataByID(id);
    const Ref<Object> original = TemplateOf(row, MonsterType::Normal);
    if (!original) return;
    const Ref<Object> model = NewModel(original, row, MonsterType::Normal);
    // SetUIState takes no id here because NewModel has already written _monster_id on this
    // component. No scale is set either, unlike for bosses and elites.
    if (const Ref<CommonMonsterBase> zombie = model->GetComponent<CommonMonsterBase>())
      zombie->SetUIState();
  }
}

}  // namespace muster
