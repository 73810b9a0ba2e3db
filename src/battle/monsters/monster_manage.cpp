/*
 * Puts monsters on the spawn points around the captain and keeps the count of those alive. `Awake`
 * collects the points, and the sorting methods split them into near and far lists, which hold
 * nothing until one of them has run. Both creators then follow one path: choose a point, clone a
 * template, adopt and so count the clone, give it its data, wake it and refresh the HUD number.
 * `MonsterDeath` takes one off that count again, so it has to be called once for each adopted
 * monster.
 */
#include "battle/monsters/monster_manage.h"

#include <limits>

#include "battle/flow/hud/gaming_ui.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/tables/monster_tables.h"
#include "engine/base/log.h"
#include "engine/math/random.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"

namespace muster {
namespace {

// Limits are kept squared, 169 and 900 here, because they are compared with squared distances,
// which saves a square root per point.
constexpr float kNearSquared = 13 * 13;
constexpr float kFarSquared = 30 * 30;
constexpr float kCallUpInnerSquared = 4 * 4;
constexpr float kCallUpOuterSquared = 20 * 20;

float SquaredDistance(Vec3 a, Vec3 b) {
  Vec3 d = a - b;
  return glm::dot(d, d);
}

/// The point of `points` nearest to (or, with `farthest`, farthest from) `centre`.
std::optional<Vec3> Extreme(const std::vector<Vec3>& points, Vec3 centre, bool farthest) {
  std::optional<Vec3> best;
  float bestScore = std::numeric_limits<float>::max();
  for (const Vec3& point : points) {
    // Negating the score turns the search for the smallest into one for the largest: squared
    // distances 100 and 400 become -100 and -400, and -400 wins. On a tie the earlier point stays,
    // and an empty list yields no point.
    float score = SquaredDistance(point, centre) * (farthest ? -1.0f : 1.0f);
    if (score < bestScore) bestScore = score, best = point;
  }
  return best;
}

// An empty reference or an object without the zombie component gives 0. That differs from
// `kNoCallUpMonster`, so the call-up filter lets such a template through.
int TemplateMonsterId(const Ref<Object>& monster) {
  Ref<CommonMonsterBase> zombie = monster ? monster->GetComponent<CommonMonsterBase>() : nullptr;
  return zombie ? zombie->_monster_id : 0;
}

}  // namespace

REGISTER_COMPONENT(MonsterManage);

void MonsterManage::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("_monster_max_number", _monster_max_number)("_create_cd_time", _create_cd_time)(
      "_jump_point_start", _jump_point_start)("_jump_point_end", _jump_point_end);
}

void MonsterManage::Awake() {
  _monster_parent = scenes::FindObject("Monster");
  // Clearing first keeps a repeated run from doubling the points. Positions are stored, not
  // objects, so moving a child later does not move its spawn point.
  _monster_create_point.clear();
  for (const Ref<Object>& point : object().children()) {
    _monster_create_point.push_back(point->position());
  }
}

void MonsterManage::Start() { _target_obj = CaptainObject(); }

void MonsterManage::UpdateCreatePoint() {
  // The captain may not have landed when `Start` runs, so an empty target is looked up again here.
  // If there is still none, the return comes before the sort and both lists keep their former
  // content.
  if (!_target_obj) {
    _target_obj = CaptainObject();
    if (!_target_obj) return;
  }
  SortCreatePoints(_target_obj->position());
}

void MonsterManage::SortCreatePoints(Vec3 centre) {
  _monster_point_near.clear();
  _monster_point_far.clear();
  for (const Vec3& point : _monster_create_point) {
    float d = SquaredDistance(centre, point);
    // Both tests are strict. A point 20 away (400) is near and one 40 away (1600) is far, while
    // one 10 away (100) or exactly 30 away lands in neither list.
    if (d > kNearSquared && d < kFarSquared) _monster_point_near.push_back(point);
    if (d > kFarSquared) _monster_point_far.push_back(point);
  }
}

Ref<Object> MonsterManage::CreateMonsterByID(int monsterId) {
  const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(monsterId);
  bool boss = row.Type == MonsterType::Boss;
  std::string path =
      fmt::format("{}{}", boss ? "Prefab/Monster/Boss/Boss_" : "Prefab/Monster/Monster_", row.Key);
  Ref<Object> original = TryLoadTemplate(path);
  if (!original) {
    LogWarning("no template {} for monster {}", path, monsterId);
    return {};
  }
  // Without a far point, the farthest there is keeps the clone as far from the squad as the
  // arena allows.
  Vec3 centre = _target_obj ? _target_obj->position() : Vec3(0);
  std::optional<Vec3> at = _monster_point_far.empty()
                               ? Extreme(_monster_create_point, centre, true)
                               : std::optional<Vec3>(RandomItem(_monster_point_far));
  // With no spawn points at all there is nowhere to stand; leaving before the clone is made keeps
  // the count right.
  if (!at) return {};
  Ref<Object> monster = Instantiate(original, *at);
  Adopt(*monster);
  if (boss) {
    if (Ref<MonsterBase> base = monster->GetComponent<MonsterBase>()) {
      base->InitAttribute(monsterId);
      base->ActivationMonster();
      base->_is_vanish = true;
    }
  } else if (Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
    zombie->SetMonsterData(row.ID);
    zombie->ActivationMonster();
  }
  UpdateNumberText();
  return monster;
}

Ref<Object> MonsterManage::CreateMonsterByType(int kind, Vec3 point) {
  return kind == 0 ? CreateMonsterByNormal(point) : nullptr;
}

Ref<Object> MonsterManage::CreateMonsterByNormal(Vec3 point) {
  std::vector<Vec3> ring;
  for (const Vec3& candidate : _monster_create_point) {
    float d = SquaredDistance(candidate, point);
    // The inner limit keeps the newcomer off the caller's own spot: 3 away (9) is refused, 5 away
    // (25) is accepted.
    if (d > kCallUpInnerSquared && d < kCallUpOuterSquared) ring.push_back(candidate);
  }
  std::vector<Ref<Object>> allowed;
  for (const Ref<Object>& original : _n_monster) {
    if (original && TemplateMonsterId(original) != kNoCallUpMonster) allowed.push_back(original);
  }
  if (allowed.empty()) return {};
  // With an empty ring the nearest spawn point serves even when it is closer than 4, and with no
  // spawn points the monster appears on `point` itself.
  Vec3 at = ring.empty() ? Extreme(_monster_create_point, point, false).value_or(point)
                         : RandomItem(ring);
  Ref<Object> original = RandomItem(allowed);
  Ref<Object> monster = Instantiate(original, at);
  Adopt(*monster);
  if (Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
    // The clone already carries its id, and passing it back in loads the data for that id.
    zombie->SetMonsterData(zombie->_monster_id);
    zombie->ActivationMonster();
  }
  UpdateNumberText();
  return monster;
}

void MonsterManage::Adopt(Object& monster) {
  if (_monster_parent) monster.SetParent(_monster_parent);
  // Counts even when there is no parent object to hang the monster under.
  ++_monster_life_number;
}

void MonsterManage::MonsterDeath() { --_monster_life_number; }

void MonsterManage::CreateDownPlayer() {
  // Without a free landing point the drop stays owed, and a later cycle tries again.
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (squad && squad->InitLandRole()) --_down_number;
}

int MonsterManage::remaining_monsters() const {
  // With 50 planned, 20 created and 8 alive, 38 remain. `Adopt` raises only the living count, so a
  // monster called up by a skill makes this 39.
  return static_cast<int>(_all_create_number - _create_number +
                          static_cast<float>(_monster_life_number));
}

void MonsterManage::UpdateNumberText() {
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->UpdataKillText(remaining_monsters(), false);
}

Ref<Object> CaptainObject() {
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!squad || !squad->_captain) return {};
  return Ref<Object>(&squad->_captain->object());
}

}  // namespace muster
