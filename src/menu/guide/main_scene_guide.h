#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Animator;
class Image;

/// The guide's pointer over the menu: it darkens the screen but for a round hole over one control
/// or one map tile, closes the hole onto it, then shows a hand beside it, while the menu and the
/// map are locked so that only the target answers. The dark lets every touch through.
class MainSceneGuide : public Singleton<MainSceneGuide> {
 public:
  void Fields(FieldList& field) override;

  /// The information tab; `obj` places the hand.
  void ShowThisGuideInfo(Ref<Object> obj);
  void ShowThisGuideShovelMap();
  void ShowThisGuideShovelButton();
  /// Any control of the interface.
  void PointToPoint(Ref<Object> obj, float toScale);
  /// A tile of the 3D map.
  void PointToPointMap(Ref<Object> obj, float _scale);
  void CloseThisGuide();
  bool showing() const;

  /// Where the hole stands over a point of the layout, in shares of its width and height.
  static Vec2 HoleOfScreenPoint(Vec2 point);

  /// The overlay outlives the menu, but what it points at does not: a hole still open when
  /// another scene is in place (the fight of the second stage leaves its pointer up) closes.
  void Update() override;

  Ref<Image> mask;
  Ref<Animator> anim;
  Ref<Object> handeNode;
  float animTime = 0.5f;

 private:
  /// The hole closes from all the screen onto (u, v); then the hand shows and `done` runs.
  void Highlight(Vec2 hole, float toScale, std::function<void()> done);
  void ShowHand();
  void PlaceHand(Vec2 screenPoint, Vec2 offset);
  static Vec2 ScreenPointOf(const Object& uiObject);
  static Vec2 ScreenPointOfTile(const Object& tile);
};

}  // namespace muster
