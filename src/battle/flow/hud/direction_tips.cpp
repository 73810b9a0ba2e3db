/*
 * Marks objects outside the picture with an arrow or icon at the screen's edge. ArrowUITipControl
 * copies a template under a common parent, keeps it in one of two lists, and attaches an
 * EnemyDirectTip to the object to be followed. That component projects its object in each
 * LateUpdate, lets PlaceOnEdge choose the spot, and moves, turns or hides the tip. The tip and the
 * followed object are separate in the scene, so either can go first, and both sides check for an
 * empty reference.
 */
#include "battle/flow/hud/direction_tips.h"

#include <cmath>
#include <string>

#include "core/ui/ui_data.h"
#include "engine/data/fields.h"
#include "engine/render/screen.h"
#include "engine/render/view/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(EnemyDirectTip);
REGISTER_COMPONENT(ArrowUITipControl);

namespace {

constexpr float kSideIn = 0.05f;
constexpr float kTopIn = 0.97f;
constexpr float kBottomIn = 0.03f;
constexpr float kEliteScale = 0.7f;
constexpr float kDegrees = 57.29578f;
constexpr int kIconStyle = 3;

Vec2 ViewportToScreen(Vec2 viewport) { return viewport * kScreenSize; }

}  // namespace

// Works in viewport units, 0 to 1 across the picture. A point at (1.4, 0.5) in front of the camera
// gives Right at (0.95, 0.5). The vertical test comes last, so a corner point such as (1.4, -0.2)
// counts as Down but is pulled in on both axes, to (0.95, 0.03). A point exactly on the border
// keeps its place and the last direction.
EdgePlace PlaceOnEdge(Vec3 viewport, Direction last) {
  // Behind the camera the picture is mirrored, so the tip goes to the other side.
  const float flip = viewport.z < 0 ? -1.0f : 1.0f;
  EdgePlace place{false, {viewport.x * flip, viewport.y * flip}, last};
  Vec2& at = place.viewport;
  if (at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1) {
    place.hidden = true;
    return place;
  }
  if (at.x > 1) {
    place.direction = Direction::Right;
    at.x = 1 - kSideIn;
  } else if (at.x < 0) {
    place.direction = Direction::Left;
    at.x = kSideIn;
  }
  if (at.y > 1) {
    place.direction = Direction::Top;
    at.y = kTopIn;
  } else if (at.y < 0) {
    place.direction = Direction::Down;
    at.y = kBottomIn;
  }
  return place;
}

// --- The tip on its object --------------------------------------------------------------------

void EnemyDirectTip::Fields(FieldList& field) {
  Component::Fields(field);
  field("enemyDirectUI", enemyDirectUI)("is_Open", is_Open)("is_boss", is_boss)("Role", Role);
}

void EnemyDirectTip::Start() { InitDirectTip(); }

// Needs is_boss and enemyDirectUI to be set by the time it runs from Start; otherwise dis_text
// stays empty and the distance calls do nothing. The number stays hidden until UpdataDistance asks
// for it.
void EnemyDirectTip::InitDirectTip() {
  if (!is_boss || !enemyDirectUI || enemyDirectUI->child_count() == 0) return;
  dis_text = enemyDirectUI->child(0)->GetComponentInChildren<Text>(true);
  if (!dis_text) return;
  dis_text->object().SetActive(false);
  dis_text->SetText("");
}

void EnemyDirectTip::UpdataDistance(int dis, bool is_display) {
  if (!dis_text) return;
  dis_text->object().SetActive(is_display);
  if (is_display) dis_text->SetText(std::to_string(dis));
}

void EnemyDirectTip::DestroyDirect() {
  if (!enemyDirectUI) return;
  is_Open = false;
  // The tip is not a child of the followed object, so it would stay on screen if it were not
  // destroyed here.
  Destroy(enemyDirectUI);
}

void EnemyDirectTip::OnDestroy() { DestroyDirect(); }

void EnemyDirectTip::LateUpdate() {
  if (is_Open && enemyDirectUI) CheckUpInSight();
}

void EnemyDirectTip::CheckUpInSight() {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return;
  const Vec3 viewport = camera->WorldToViewportPoint(position());
  // The last direction goes in and the new one is kept for the next frame.
  const EdgePlace place = PlaceOnEdge(viewport, direction);
  direction = place.direction;
  enemyDirectUI->SetActive(!place.hidden);
  const Vec2 at = ViewportToScreen(place.viewport);
  enemyDirectUI->SetPosition(Vec3(at, 0));
  // Icons of soldiers and airdrops stay upright; the rest is for arrows.
  if (Role) return;
  const Vec2 toward = ViewportToScreen(Vec2(viewport)) - at;
  // Measured from the tip to the object's projected point. The 90 degrees are taken off because an
  // arrow at zero points up: an object straight above gives 0, one to the right gives -90.
  float angle = std::atan2(toward.y, toward.x) * kDegrees - 90;
  // The point used for the angle is not mirrored, so for an object behind the camera a tip at the
  // bottom edge would point up into the picture. Half a turn aims it down: 0 becomes -180.
  if (direction == Direction::Down && angle >= -90 && angle <= 90) angle -= 180;
  enemyDirectUI->SetLocalEulerAngles({0, 0, angle});
  UpdataDiatancePos();
}

void EnemyDirectTip::UpdataDiatancePos() {
  // The number stays upright while its arrow turns.
  if (is_boss && dis_text)
    dis_text->object().SetLocalEulerAngles({0, 0, -enemyDirectUI->local_euler_angles().z});
}

// --- The maker --------------------------------------------------------------------------------

void ArrowUITipControl::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("Arrow_parent", Arrow_parent)("Arrow_public", Arrow_public)("Arrow_boss", Arrow_boss);
  field("RoleIcon_tip", RoleIcon_tip)("AirDrop_tip", AirDrop_tip);
}

Ref<Object> ArrowUITipControl::MakeTip(const Ref<Object>& original, float scale) {
  const Ref<Object> tip = Instantiate(original, Arrow_parent);
  tip->SetLocalPosition(Vec3(0));
  tip->SetLocalScale(scale);
  // Stays off until the first CheckUpInSight has placed it, so it doesn't appear at the parent's
  // centre.
  tip->SetActive(false);
  return tip;
}

Ref<Object> ArrowUITipControl::CloneArrowBoss(int _type) {
  const Ref<Object> tip = MakeTip(Arrow_boss, _type == kElite ? kEliteScale : 1);
  arrow_list.push_back(tip);
  return tip;
}

Ref<Object> ArrowUITipControl::CloneArrowPublic() {
  const Ref<Object> tip = MakeTip(Arrow_public, 1);
  arrow_list.push_back(tip);
  return tip;
}

Ref<Object> ArrowUITipControl::CloneRoleIcon(RoleType _roleType) {
  const Ref<Object> tip = MakeTip(RoleIcon_tip, 1);
  if (const Ref<Object> face = tip->Find("头像遮罩/头像")) {
    face->Require<Image>().SetSprite(UIDatamManager::GetRoleIcon(_roleType, kIconStyle));
  }
  // Icons and arrows have separate lists so that one group can be cleared without the other.
  role_list.push_back(tip);
  return tip;
}

Ref<Object> ArrowUITipControl::CloneAirDropIcon() {
  const Ref<Object> tip = MakeTip(AirDrop_tip, 1);
  role_list.push_back(tip);
  return tip;
}

EnemyDirectTip& ArrowUITipControl::Attach(Object& target, Ref<Object> tip) {
  EnemyDirectTip& direct = *target.AddComponent<EnemyDirectTip>();
  direct.enemyDirectUI = std::move(tip);
  // LateUpdate ignores the tip until this is set.
  direct.is_Open = true;
  return direct;
}

void ArrowUITipControl::AddArrowTip(Ref<Object> _obj, int _type) {
  // One tip per object, whichever kind came first. The test comes before the copy is made, so a
  // repeated call leaves no stray tip behind.
  if (!_obj || _obj->GetComponent<EnemyDirectTip>()) return;
  const bool big = _type == kBoss || _type == kElite;
  EnemyDirectTip& direct = Attach(*_obj, big ? CloneArrowBoss(_type) : CloneArrowPublic());
  direct.is_boss = big;
}

void ArrowUITipControl::AddRoleIconTip(Ref<Object> _obj, RoleType _roleType) {
  if (!_obj || _obj->GetComponent<EnemyDirectTip>()) return;
  // Role is what keeps the icon from being turned like an arrow.
  Attach(*_obj, CloneRoleIcon(_roleType)).Role = true;
}

void ArrowUITipControl::AddAirDropIconTip(Ref<Object> _obj) {
  if (!_obj || _obj->GetComponent<EnemyDirectTip>()) return;
  Attach(*_obj, CloneAirDropIcon()).Role = true;
}

void ArrowUITipControl::DstroyCloneArrow() {
  for (const Ref<Object>& tip : arrow_list) {
    // DestroyDirect leaves its entry in this list, so some entries may already be gone.
    if (tip) Destroy(tip);
  }
  arrow_list.clear();
}

void ArrowUITipControl::DstroyCloneRoleIcon() {
  for (const Ref<Object>& tip : role_list) {
    if (tip) Destroy(tip);
  }
  role_list.clear();
}

}  // namespace muster
