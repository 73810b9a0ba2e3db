#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/singleton.h"
#include "engine/ui/graphics/sprite.h"

namespace muster {

class Animator;
class Button;
class Image;
class Text;

/// The first-encounter tip: the first time a battle brings one of six special zombie kinds, the
/// fight stops and a popup explains the kind with its picture. Each kind is explained once per
/// player; kinds met while a tip is open wait their turn.
class ShieldPop : public Singleton<ShieldPop> {
 public:
  /// The kind that stage 1201 explains each time it is played.
  static constexpr int kShieldKind = 1024;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Explains a kind once per player.
  void ShowThisLayer(int id);
  /// Explains the shield bearer, whether or not the player has seen it.
  void ShowThisLayer();
  void CloseThisLayer();
  /// The end of the closing animation.
  void CloseEvent();
  void GetText(int id);
  void SetFontSize();

  bool showing() const;

  Ref<Image> mask;
  Ref<Image> showCloseObj;
  Ref<Text> title;
  Ref<Text> leftText;
  Ref<Text> desText;
  Ref<Button> comfirmButton;
  Ref<Text> comfirmText;
  Ref<Image> desImage;
  Asset<Sprite> sp1, sp2, sp3, sp4, sp5, sp6;
  /// The kinds waiting for their tip, in the order they came, the one showing first.
  std::vector<int> mosterIDList;
  Ref<Animator> anim;
  int MonsterId = 0;

 private:
  void Start() override;
  void Open(int id);
  Asset<Sprite> PictureOf(int id) const;
};

/// The description of a kind: the text split at "%", every second part in the warning colour.
std::string ColourKeyWords(std::string_view text, std::string_view colour);

}  // namespace muster
