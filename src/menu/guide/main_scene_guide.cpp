/*
 * Points the player at one control or map tile by closing a round hole in a dark overlay and
 * setting a hand beside it. The entry methods lock the menu, find the target's screen point, place
 * the hand and pass the hole to Highlight, whose tween shows the hand at its end and then runs an
 * optional callback, such as opening the one button needed. CloseThisGuide hides it all and
 * unlocks the menu, while Update hides the overlay alone once another scene has replaced the menu.
 * Mask, hand and animator are shared by all targets.
 */
#include "menu/guide/main_scene_guide.h"

#include "core/scenes/scene_names.h"
#include "core/tables/stage_tables.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/view/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"
#include "menu/layer_controler.h"
#include "menu/map/begin_game_panel.h"
#include "menu/map/map_control.h"
#include "menu/map/map_generation.h"

namespace muster {

REGISTER_COMPONENT(MainSceneGuide);

namespace {

// The hole over the first tab and over the dig button of the begin panel, in the menu's layout.
constexpr Vec2 kInformationHole{0.093f, 0.044f};
constexpr Vec2 kShovelButtonHole{0.35f, 0.153f};
// End values for `_scale`. Highlight starts from 1, the whole screen, so a smaller number leaves a
// tighter hole.
constexpr float kInformationScale = 0.049f;
constexpr float kShovelMapScale = 0.114f;
constexpr float kShovelButtonScale = 0.075f;
// PlaceHand adds these to the target's point, so the hand stands beside the target and does not
// cover it.
constexpr Vec2 kInformationHand{40, 0};
constexpr Vec2 kControlHand{60, -40};
constexpr Vec2 kShovelButtonHand{80, -20};
constexpr Vec2 kTileHand{80, 0};

}  // namespace

void MainSceneGuide::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("anim", anim)("handeNode", handeNode)("animTime", animTime);
}

// A missing mask counts as hidden, which is why Update can use `mask` without a check of its own.
bool MainSceneGuide::showing() const { return mask && mask->object().active_self(); }

void MainSceneGuide::Update() {
  if (!showing() || scenes::current() == kMenuScene) return;
  if (anim) anim->SetEnabled(false);
  mask->object().SetActive(false);
  if (handeNode) handeNode->SetActive(false);
}

Vec2 MainSceneGuide::HoleOfScreenPoint(Vec2 point) {
  // The middle of the layout gives (0.5, 0.5), the form that `_U` and `_V` take in Highlight.
  return point / Vec2(kScreenWidth, kScreenHeight);
}

Vec2 MainSceneGuide::ScreenPointOf(const Object& uiObject) {
  const Ref<RectTransform> rect = uiObject.GetComponent<RectTransform>();
  if (!rect) return Vec2(0);
  const Rect shown = rect->screen_rect();
  // The centre of the rectangle: corners (100, 40) and (180, 80) give (140, 60).
  return (shown.min + shown.max) * 0.5f;
}

Vec2 MainSceneGuide::ScreenPointOfTile(const Object& tile) {
  const Ref<Camera> camera = Camera::Main();
  return camera ? Vec2(camera->WorldToScreenPoint(tile.position())) : Vec2(0);
}

void MainSceneGuide::Highlight(Vec2 hole, float toScale, std::function<void()> done) {
  if (!mask) return;
  mask->object().SetActive(true);
  Material& material = mask->OwnMaterial();
  material.SetFloat("_U", hole.x);
  material.SetFloat("_V", hole.y);
  // The material still holds the end scale of the last target, so it is opened fully before the
  // tween's first step.
  material.SetFloat("_scale", 1);
  const Ref<Image> image = mask;
  // Unscaled time lets the hole close even while game time is stopped.
  TweenFloat(mask, 1, toScale, animTime,
             [image](float value) { image->OwnMaterial().SetFloat("_scale", value); })
      .SetUnscaled()
      .OnComplete(this, [this, done = std::move(done)] {
        // The hand comes first because a callback may move it, as the one for the shovel button
        // does.
        ShowHand();
        if (done) done();
      });
}

void MainSceneGuide::ShowHand() {
  if (!handeNode) return;
  handeNode->SetActive(true);
  if (!anim) return;
  // Closing the guide disables the animator, so it is enabled again before the clip restarts from
  // its beginning.
  anim->SetEnabled(true);
  anim->Play("HandMove", 0, 0.0f);
}

void MainSceneGuide::PlaceHand(Vec2 screenPoint, Vec2 offset) {
  if (!handeNode) return;
  // Screen points count from a corner but the hand's local position from the middle: a tile at the
  // exact centre with kTileHand puts the hand at (80, 0).
  const Vec2 centre(kScreenWidth / 2.0f, kScreenHeight / 2.0f);
  handeNode->SetLocalPosition(Vec3(screenPoint - centre + offset, 0));
}

void MainSceneGuide::ShowThisGuideInfo(Ref<Object> obj) {
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->CloseAllButton(true);
  if (obj) PlaceHand(ScreenPointOf(*obj), kInformationHand);
  // The hole is fixed by constants here; `obj` moves the hand alone, and a null one leaves it
  // where it last stood.
  Highlight(kInformationHole, kInformationScale, [] {
    if (const Ref<LayerControler> menu = LayerControler::Find()) menu->OpenInformationButton();
  });
}

void MainSceneGuide::ShowThisGuideShovelMap() {
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->CloseAllButton(true);
  const Ref<MapGeneration> map = MapGeneration::Find();
  const Ref<Object> tile = map ? map->GetFristMap(kFirstStage) : Ref<Object>{};
  if (!tile) return;
  const Vec2 point = ScreenPointOfTile(*tile);
  PlaceHand(point, kTileHand);
  Highlight(HoleOfScreenPoint(point), kShovelMapScale, [] {
    if (const Ref<LayerControler> menu = LayerControler::Find()) menu->OpenMapOneShovelButton();
  });
}

void MainSceneGuide::ShowThisGuideShovelButton() {
  // The dig button's rectangle is read when the hole has closed, not at the call, so the hand
  // follows where the button stands by then.
  Highlight(kShovelButtonHole, kShovelButtonScale, [this] {
    if (const Ref<BeginGamePanel> panel = BeginGamePanel::Find())
      if (const Ref<Object> dig = panel->mining_button)
        PlaceHand(ScreenPointOf(*dig), kShovelButtonHand);
  });
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->OpenMapOneShovelButton();
  if (const Ref<MapControl> map = MapControl::Find())
    map->ControlBeginButtonClick(true, true, true, false);
}

void MainSceneGuide::PointToPoint(Ref<Object> obj, float toScale) {
  if (!obj) return;
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->CloseAllButton(true);
  const Vec2 point = ScreenPointOf(*obj);
  PlaceHand(point, kControlHand);
  Highlight(HoleOfScreenPoint(point), toScale, {});
}

void MainSceneGuide::PointToPointMap(Ref<Object> obj, float _scale) {
  if (!obj) return;
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->CloseAllButton(false);
  const Vec2 point = ScreenPointOfTile(*obj);
  PlaceHand(point, kTileHand);
  Highlight(HoleOfScreenPoint(point), _scale, {});
}

void MainSceneGuide::CloseThisGuide() {
  // Parts are checked one by one, so a missing mask or hand does not keep the menu locked.
  if (anim) anim->SetEnabled(false);
  if (mask) mask->object().SetActive(false);
  if (handeNode) handeNode->SetActive(false);
  if (const Ref<LayerControler> menu = LayerControler::Find()) menu->OpenAllButton();
}

}  // namespace muster
