/*
 * Sets up an escape stage from its table row and then makes monsters for it on request. Init
 * copies the row into _stage_data and places the start and the exit before the markers that depend
 * on them. Monster counts go into maps keyed by a group object's index among its siblings;
 * FillGroup turns such an entry into sleeping monsters, which ActiveMonster later wakes. Update
 * arms the exit by a clock and shows the distance left. Success and MoveCamera start routines that
 * run over many frames, and the walk out ends in EndSuccess.
 */
#include "modes/escape/escape_game_rule.h"

#include <fmt/format.h>

#include <algorithm>

#include "battle/flow/drops/drop_item_manage.h"
#include "battle/flow/hud/gaming_ui.h"
#include "battle/flow/result/public_settlement.h"
#include "battle/flow/stage_data_manage.h"
#include "battle/monsters/common_monster_base.h"
#include "battle/monsters/monster_base.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/scene_look/transparent_control.h"
#include "core/tables/monster_tables.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "engine/time/time.h"
#include "modes/escape/escape_rules.h"

namespace muster {

REGISTER_COMPONENT(EscapeGameRule);

namespace {

constexpr float kTipLift = 0.2f;
constexpr float kTipAhead = 10;
constexpr int kFullTurn = 360;

// Null both when the scene lacks the root and when the root lacks the child, so callers test once.
Ref<Object> Anchor(std::string_view root, std::string_view child) {
  const Ref<Object> holder = scenes::FindObject(root);
  return holder ? holder->Find(child) : Ref<Object>();
}

Ref<Object> StartOf(const StageStaticStruct& stage) {
  return Anchor("PlayerSpawn", stage.Start_Index);
}

}  // namespace

// Works from the table row rather than from a running rule, so it does not depend on Init.
// IsHaveByID comes before GetDataByID so that an unknown stage yields no point.
std::optional<Vec3> EscapeStartPoint(int stageId) {
  // Only an escape scene has starts; other battles never read the stage row here.
  if (!scenes::FindObject("PlayerSpawn")) return std::nullopt;
  const ReadStageStaticData& stages = ReadStageStaticData::Instance();
  if (!stages.IsHaveByID(stageId)) return std::nullopt;
  const StageStaticStruct& stage = stages.GetDataByID(stageId);
  if (stage.Play_Type != PlayType::ESCAPE) return std::nullopt;
  const Ref<Object> start = StartOf(stage);
  if (!start) return std::nullopt;
  return WithY(start->position(), 0);
}

// The cast gives null for a spawner of another kind, so a non-null answer also tells the caller
// that this is an escape battle.
Ref<EscapeGameRule> EscapeGameRule::Current() {
  const Ref<MonsterManage> spawner = MonsterManage::Find();
  return Ref<EscapeGameRule>(spawner ? dynamic_cast<EscapeGameRule*>(spawner.get()) : nullptr);
}

void EscapeGameRule::Fields(FieldList& field) {
  MonsterManage::Fields(field);
  field("m_FXJump", m_FXJump)("m_FXEndPoint", m_FXEndPoint)("m_TargetTipPrefab", m_TargetTipPrefab);
  field("m_EndIndex", m_EndIndex)("m_MoveMiddleEndFlag", m_MoveMiddleEndFlag)("m_StartTime",
                                                                              m_StartTime);
}

// --- Set-up -----------------------------------------------------------------------------------

void EscapeGameRule::Init(int _stage_id) {
  this->_stage_id = _stage_id;
  // Bosses share the zombies' layer here, and figures never hold each other up: there is no
  // pair of layers to part.
  _stage_data = ReadStageStaticData::Instance().GetDataByID(_stage_id);
  PlaceStart();
  PlaceEnd();
  // Reads m_StartPoint and m_EndPoint, so it has to follow both placements.
  PlaceMarkers();
  _monster_parent = scenes::FindObject("Monster");
  // LoadTemplates appends to these lists but clears the ids beside them. Left filled, they would
  // fall out of step with the ids on a second Init, and CreateLeader uses one index for both.
  _n_monster.clear();
  _e_monster.clear();
  _b_monster.clear();
  DropPickUps();
  PlaceWaitingRoles();
  CountGroups();
  RaiseRoadblocks();
  AddNormalMonster();
  AddEliteMonster();
  AddBOSSMonster();
  const Ref<Object> captain = CaptainObject();
  if (const Ref<TransparentControl> fade = TransparentControl::Find(); fade && captain)
    fade->targetObject = captain;
  if (const Ref<GamingUI> hud = GamingUI::Find()) hud->InitGameUI();
}

// A missing start is logged and set-up goes on, with m_StartPoint and the squad's birth point left
// as they were.
void EscapeGameRule::PlaceStart() {
  const Ref<Object> start = StartOf(_stage_data);
  if (!start) {
    LogError("stage {} starts at \"{}\", which \"PlayerSpawn\" lacks", _stage_id,
             _stage_data.Start_Index);
    return;
  }
  m_StartPoint = WithY(start->position(), 0);
  if (const Ref<SoldierMgr> squad = SoldierMgr::Find()) squad->_BirthPoint = m_StartPoint;
}

void EscapeGameRule::PlaceEnd() {
  // Kept as a member because WelcomeAtTheExit looks up the same name again under "EndSoldiers".
  m_EndIndex = _stage_data.End_Index;
  m_End = Anchor("EndCheck", m_EndIndex);
  if (!m_End) {
    LogError("stage {} ends at \"{}\", which \"EndCheck\" lacks", _stage_id, m_EndIndex);
    return;
  }
  m_End->SetActive(true);
  if (const Ref<Object> building = Anchor("EndBuilding", m_EndIndex)) building->SetActive(true);
  // Keeps the exit's height, unlike the start point, so the distance in Update takes height into
  // account.
  m_EndPoint = m_End->position();
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  const Ref<Object> places = Anchor("EndSoldiers", m_EndIndex);
  if (!squad || !places) return;
  for (const Ref<Object>& place : places->children()) {
    if (Ref<Soldier> soldier = squad->InitEndPointRoleByPoint(place->position()))
      m_EndSoldierList.push_back(soldier);
  }
}

void EscapeGameRule::PlaceMarkers() {
  // The member holds the template up to here and the placed copy afterwards; MoveCameraC later
  // scales that copy.
  if (m_FXEndPoint) m_FXEndPoint = Instantiate(m_FXEndPoint, m_EndPoint, kNoRotation);
  const Ref<Object> start = StartOf(_stage_data);
  if (m_TargetTipPrefab && start) {
    m_TargetTip =
        Instantiate(m_TargetTipPrefab, m_StartPoint + kTipLift * kUp + kTipAhead * start->forward(),
                    start->rotation());
  }
}

// Pairs the i-th group number with the i-th reward. Numbers count from 1: with points 3 and 1, the
// first reward goes to child 2 and the second to child 0.
void EscapeGameRule::DropPickUps() {
  const Ref<Object> groups = scenes::FindObject("PickPoints");
  const Ref<DropItemManage> drops = DropItemManage::Find();
  if (!groups || !drops) return;
  const std::vector<int>& points = _stage_data._reward_point_list;
  for (size_t i = 0; i < points.size(); ++i) {
    const int group = points[i] - 1;
    if (i >= _stage_data._reward_list.size() || group < 0 || group >= groups->child_count()) {
      LogError("stage {}: pick-up group {} has no reward or no place", _stage_id, points[i]);
      continue;
    }
    const StageReward_Escape& reward = _stage_data._reward_list[i];
    const Ref<Object> places = groups->child(group);
    for (int j = 0; j < reward._number; ++j) {
      const int place = escape_rules::PickUpPlace(j, places->child_count());
      if (place < 0) {
        LogError("stage {}: pick-up group {} has no places", _stage_id, points[i]);
        break;
      }
      drops->DropItemByType(static_cast<DropType>(reward._type), reward._price,
                            places->child(place)->position());
    }
  }
}

void EscapeGameRule::PlaceWaitingRoles() {
  const Ref<Object> places = scenes::FindObject("RoleLandPoints");
  const Ref<SoldierMgr> squad = SoldierMgr::Find();
  if (!places || !squad) return;
  for (const int p : _stage_data._landing_point_list) {
    if (p < 1 || p > places->child_count()) {
      LogError("stage {}: no landing place {}", _stage_id, p);
      continue;
    }
    squad->InitLandRoleByPoint(places->child(p - 1)->position());
  }
}

// Turns the tables' parallel lists into maps whose keys count from 0, to match sibling_index():
// groups 2 and 5 are stored under 1 and 4. A group without a matching count is logged and gets no
// entry, so it later stays empty; surplus counts are ignored.
void EscapeGameRule::CountGroups() {
  const auto count = [](const std::vector<int>& groups, const std::vector<StageTime>& times,
                        std::map<int, StageTime>& into, std::string_view error) {
    into.clear();
    for (size_t i = 0; i < groups.size(); ++i) {
      if (i < times.size()) {
        into[groups[i] - 1] = times[i];
      } else {
        LogError("{}", error);
      }
    }
  };
  count(_stage_data._normal_point_list, _stage_data._time_list, m_IdleMonsterCounts,
        "啃食僵尸数据点序列超出数量序列");
  count(_stage_data._move_point_list, _stage_data._move_time_list, m_WalkMonsterCounts,
        "游荡僵尸数据点序列超出数量序列");
  count(_stage_data._jump_point_list, _stage_data._jump_time_list, m_JumpMonsterCounts,
        "跳跃僵尸数据点序列超出数量序列");
}

void EscapeGameRule::RaiseRoadblocks() {
  const Ref<Object> roadblocks = scenes::FindObject("Roadblock");
  for (const std::string& name : Split(_stage_data.Obstacle, '|')) {
    const Ref<Object> roadblock = roadblocks ? roadblocks->Find(name) : Ref<Object>();
    if (!roadblock) {
      LogError("路障数据超出场景路障上限");
      continue;
    }
    roadblock->SetActive(true);
  }
}

// --- Templates --------------------------------------------------------------------------------

void EscapeGameRule::LoadTemplates(const std::vector<std::vector<int>>& lists,
                                   std::vector<Ref<Object>>& into, std::vector<int>& ids,
                                   MonsterType type) {
  ids.clear();
  // Holds the ids already tried, including those whose template failed to load, so a repeated id
  // neither warns twice nor gets a greater share of the random picks. Lists of 3, 0, 3 and 5 leave
  // 3 and 5.
  std::vector<int> seen;
  for (const std::vector<int>& list : lists) {
    for (const int id : list) {
      // 0 is how the tables write "none".
      if (id == 0 || std::ranges::find(seen, id) != seen.end()) continue;
      seen.push_back(id);
      const MosterBaseAttribute& row = ReadMonsterTable::Instance().GetDataByID(id);
      const std::string path = MonsterTemplatePath(type, row.Key);
      const Ref<Object> original = TryLoadTemplate(path);
      if (!original) {
        LogWarning("stage {} names monster {}, which has no template {}", _stage_id, id, path);
        continue;
      }
      original->SetName(fmt::format("{}", id));
      // Both lists grow together, after the load has succeeded, so one index means the same
      // monster in each.
      into.push_back(original);
      ids.push_back(id);
    }
  }
}

// The ids are dropped because CreateNormalMonster sets its monsters up without one.
void EscapeGameRule::AddNormalMonster() {
  std::vector<int> ids;
  LoadTemplates(_stage_data._monster_list, _n_monster, ids, MonsterType::Normal);
}

void EscapeGameRule::AddEliteMonster() {
  LoadTemplates(_stage_data._elite_list, _e_monster, e_ids_, MonsterType::Elite);
}

void EscapeGameRule::AddBOSSMonster() {
  LoadTemplates(_stage_data._boss_list, _b_monster, b_ids_, MonsterType::Boss);
}

// --- Creation ---------------------------------------------------------------------------------

Ref<Object> EscapeGameRule::CreateNormalMonster(Vec3 point) {
  // Counted down before the check for templates: FillGroup loops until the counters are spent, and
  // without templates it would otherwise not end.
  --_n_number;
  if (_n_monster.empty()) return {};
  const Ref<Object> monster = Instantiate(RandomItem(_n_monster), point);
  Adopt(*monster);
  // RandomInt leaves out its upper bound, as the list pick in CreateLeader relies on, so this
  // gives whole degrees from 0 to 359.
  monster->SetRotation(Euler(0, static_cast<float>(RandomInt(0, kFullTurn)), 0));
  if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>())
    zombie->SetMonsterData();
  return monster;
}

Ref<Object> EscapeGameRule::CreateLeader(Vec3 point, std::vector<Ref<Object>>& templates,
                                         const std::vector<int>& ids) {
  if (templates.empty()) return {};
  const int pick = RandomInt(0, static_cast<int>(templates.size()));
  const Ref<Object> monster = Instantiate(templates[pick], point);
  Adopt(*monster);
  // The id travels beside the template: two tiers of one kind share a template.
  if (const Ref<MonsterBase> base = monster->GetComponent<MonsterBase>())
    base->InitAttribute(ids[pick]);
  return monster;
}

Ref<Object> EscapeGameRule::CreateEliteMonster(Vec3 point) {
  --_e_number;
  return CreateLeader(point, _e_monster, e_ids_);
}

Ref<Object> EscapeGameRule::CreateBossMonsterOnlyOne(Vec3 point) {
  // Set to zero rather than lowered by one: a count of 3 still makes a single boss.
  _b_number = 0;
  return CreateLeader(point, _b_monster, b_ids_);
}

// Leaves the group counters alone, since CreateJumpMonsterC counts its own leaps.
Ref<Object> EscapeGameRule::CreateJumpMonster(Vec3 startPoint, Vec3 endPoint) {
  if (_n_monster.empty()) return {};
  const Ref<Object> monster = Instantiate(RandomItem(_n_monster), startPoint);
  Adopt(*monster);
  if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>()) {
    zombie->SetTargetAndMove(endPoint);
    zombie->SetMonsterData();
  }
  return monster;
}

MonsterGroup EscapeGameRule::FillGroup(const std::map<int, StageTime>& counts,
                                       Ref<Object> bossPoint, Ref<Object> point, bool walking) {
  // Index 0 holds ordinary monsters, 1 elites and 2 the boss; ActiveMonster relies on this order.
  MonsterGroup made;
  if (!point || !point->parent()) return made;
  // The group is the parent of `point`, and its index among its siblings is the key that
  // CountGroups stored.
  const auto entry = counts.find(point->parent()->sibling_index());
  if (entry == counts.end()) return made;
  // These counters are members that the Create methods lower, so a new group overwrites whatever
  // they held before.
  _n_number = entry->second._normal_number;
  _e_number = entry->second._elite_number;
  _b_number = entry->second._boss_number;
  const auto placeFor = [&] {
    // Evaluated before the Create call lowers a counter, so the number includes the monster about
    // to be made. With 3 ordinary monsters, 1 elite and 4 places, the places used are 0, 3, 2, 1.
    const int place = escape_rules::GroupPlace(_n_number + _e_number, point->child_count());
    return place < 0 ? point->position() : point->child(place)->position();
  };
  while (_n_number + _e_number > 0) {
    if (_n_number > 0) {
      if (const Ref<Object> monster = CreateNormalMonster(placeFor())) {
        if (walking)
          if (const Ref<CommonMonsterBase> zombie = monster->GetComponent<CommonMonsterBase>())
            zombie->is_walk_state = true;
        made[0].push_back(monster);
      }
    }
    if (_e_number > 0) {
      if (const Ref<Object> monster = CreateEliteMonster(placeFor())) made[1].push_back(monster);
    }
  }
  // Without a boss point the group goes without its boss, and the attack zone keeps its radius.
  if (_b_number > 0 && bossPoint) {
    if (const Ref<Object> trigger = bossPoint->parent()->Find("AttackTrigger"))
      if (const Ref<SphereCollider> zone = trigger->GetComponent<SphereCollider>())
        zone->SetRadius(kBossAttackRadius);
    if (const Ref<Object> boss = CreateBossMonsterOnlyOne(bossPoint->position()))
      made[2].push_back(boss);
  }
  UpdateNumberText();
  return made;
}

MonsterGroup EscapeGameRule::CreateIdleMonster(Ref<Object> bossPoint, Ref<Object> point) {
  return FillGroup(m_IdleMonsterCounts, bossPoint, point, false);
}

MonsterGroup EscapeGameRule::CreateWalkMonster(Ref<Object> bossPoint, Ref<Object> point) {
  return FillGroup(m_WalkMonsterCounts, bossPoint, point, true);
}

// Only the ordinary count matters for a leaping group. The start and end groups may be null here,
// since the routine tests them before each leap.
void EscapeGameRule::CreateJumpMonster(Ref<Object> jumpPoint, Ref<Object> /*player*/) {
  if (!jumpPoint || !jumpPoint->parent()) return;
  const auto entry = m_JumpMonsterCounts.find(jumpPoint->parent()->sibling_index());
  if (entry == m_JumpMonsterCounts.end()) return;
  Run(&EscapeGameRule::CreateJumpMonsterC, entry->second._normal_number, jumpPoint->Find("Start"),
      jumpPoint->Find("End"));
}

void EscapeGameRule::ActiveMonster(const MonsterGroup& monsters, Ref<Object> /*target*/) {
  for (const Ref<Object>& monster : monsters[0]) {
    // Caught per monster, so one that fails does not keep the rest of the group asleep.
    try {
      if (monster) monster->Require<CommonMonsterBase>().ActivationMonster();
    } catch (const std::exception& failure) {
      LogWarning("a zombie of the group did not wake: {}", failure.what());
    }
  }
  for (const std::vector<Ref<Object>>* leaders : {&monsters[1], &monsters[2]}) {
    for (const Ref<Object>& monster : *leaders) {
      if (const Ref<GamingUI> hud = GamingUI::Find()) hud->InitRedWarning();
      if (const Ref<MonsterBase> base = monster ? monster->GetComponent<MonsterBase>() : nullptr)
        base->ActivationMonster();
    }
  }
}

// --- The battle -------------------------------------------------------------------------------

void EscapeGameRule::Update() {
  // Once the flag is set the clock stops. MoveCameraC sets it too, which can arm the exit before
  // the clock does; with a wait time of 0 it stays over the exit until the flag is up.
  if (!m_MoveMiddleEndFlag) {
    if (m_StartTime > kArmSeconds) {
      m_MoveMiddleEndFlag = true;
    } else {
      m_StartTime += Time::delta();
    }
  }
  if (const Ref<Object> captain = CaptainObject())
    if (const Ref<GamingUI> hud = GamingUI::Find())
      hud->UpdataKillText(escape_rules::DistanceShown(Distance(captain->position(), m_EndPoint)),
                          false);
  FaceEndSoldiers();
}

void EscapeGameRule::FaceEndSoldiers() {
  if (!m_End) return;
  for (const Ref<Soldier>& soldier : m_EndSoldierList) {
    if (!soldier) continue;
    const Ref<RoleController> role = soldier->GetComponent<RoleController>();
    // A soldier with a target keeps facing it; the others are turned back to the exit's direction
    // on this call, which comes each frame.
    if (role && !role->_look_target_obj) soldier->object().SetForward(m_End->forward());
  }
}

void EscapeGameRule::Success(const std::vector<Ref<Object>>& target) {
  if (const Ref<StageDataManage> stage = StageDataManage::Find()) stage->_is_monster_drop = false;
  // The routine takes the list by value because it runs on after this call has returned.
  Run(&EscapeGameRule::SuccessC, target);
}

void EscapeGameRule::EndSuccess() {
  LogInfo("逃生成功");
  if (const Ref<PublicSettlement> result = PublicSettlement::Find())
    result->SetData(GameSettlementState::Victory, 1);
}

void EscapeGameRule::MoveCamera(std::function<void()> moveMiddle, std::function<void()> moveEnd,
                                float waitTime) {
  Run(&EscapeGameRule::MoveCameraC, std::move(moveMiddle), std::move(moveEnd), waitTime);
}

}  // namespace muster
