#pragma once

#include <vector>

#include "core/tables/enums.h"
#include "engine/scene/singleton.h"

namespace muster {

class Text;

/// The screen edge that a tip sits at.
enum class Direction { Left = 0, Right = 1, Top = 2, Down = 3 };

/// Where a tip goes for a thing at a viewport point: hidden while the thing is on screen,
/// otherwise held at the nearest edge. The angle turns an arrow toward the thing.
struct EdgePlace {
  bool hidden = false;
  Vec2 viewport{0};
  Direction direction = Direction::Left;
};
EdgePlace PlaceOnEdge(Vec3 viewport, Direction last);

/// The part of a tip that lives on the thing it points to: it places the tip at the edge of the
/// screen every frame, hides it while the thing is in sight, and turns an arrow toward it.
class EnemyDirectTip : public Component {
 public:
  void Fields(FieldList& field) override;

  /// A boss's distance, shown while the squad has a scout.
  void UpdataDistance(int dis, bool is_display);
  void DestroyDirect();

  Ref<Object> enemyDirectUI;
  bool is_Open = false;
  bool is_boss = false;
  bool Role = false;
  Ref<Text> dis_text;
  Direction direction = Direction::Left;

 private:
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;
  void InitDirectTip();
  void CheckUpInSight();
  void UpdataDiatancePos();
};

/// The HUD's maker of direction tips: arrows to bosses, elites and the last zombies of a wave,
/// and portraits of waiting roles and airdrop boxes that slide along the screen's edge.
class ArrowUITipControl : public Singleton<ArrowUITipControl> {
 public:
  static constexpr int kOrdinary = 0;
  static constexpr int kBoss = 1;
  static constexpr int kElite = 2;

  void Fields(FieldList& field) override;

  /// Once per object, whatever kind of tip it asks for later.
  void AddArrowTip(Ref<Object> _obj, int _type);
  void AddRoleIconTip(Ref<Object> _obj, RoleType _roleType);
  void AddAirDropIconTip(Ref<Object> _obj);
  void DstroyCloneArrow();
  void DstroyCloneRoleIcon();

  Ref<Object> Arrow_parent;
  Ref<Object> Arrow_public;
  Ref<Object> Arrow_boss;
  Ref<Object> RoleIcon_tip;
  Ref<Object> AirDrop_tip;
  std::vector<Ref<Object>> arrow_list;
  std::vector<Ref<Object>> role_list;

 private:
  Ref<Object> CloneArrowBoss(int _type);
  Ref<Object> CloneArrowPublic();
  Ref<Object> CloneRoleIcon(RoleType _roleType);
  Ref<Object> CloneAirDropIcon();
  Ref<Object> MakeTip(const Ref<Object>& original, float scale);
  static EnemyDirectTip& Attach(Object& target, Ref<Object> tip);
};

}  // namespace muster
