#pragma once

#include <vector>

#include "core/windows/window_base.h"
#include "engine/data/resources.h"

namespace muster {

class Animator;
class Button;
class Sprite;
class Text;

/// One day of the sign-in popup: its label, its amount, a tick once claimed and a glow on the
/// day that waits.
class SevenDayUnit : public Component {
 public:
  void Fields(FieldList& field) override;

  void SetData(int index);
  void Signed();
  void NoSign();
  void NowDaySign();

  Ref<Image> icon;
  Ref<Text> number;
  Ref<Text> dayNumber;
  Ref<Object> isSignImage;
  Ref<Object> partic;
  /// Only the seventh day has one.
  Ref<Object> lastPartic;
  int Index = 0;
};

/// The seven-day sign-in of the China edition: its menu button and the popup of the seven days,
/// which takes one claim a calendar day after the trusted-time check.
class SevenDaySignPop : public Singleton<SevenDaySignPop, UIBase> {
 public:
  /// Passed stages a player needs before the sign-in shows.
  static constexpr size_t kStagesBeforeSignIn = 3;

  void Fields(FieldList& field) override;
  /// "ReciveButton", "OnButtonOpenThisLayer" and the base's.
  void Actions(ActionList& action) override;

  /// Opens by itself on a day still to claim; answers whether it opened.
  bool OpenThisLayer();
  void OnButtonOpenThisLayer();
  void SetMainButton();
  void SetData();
  void ReciveButton();
  void CloseLayer() override;

  Ref<Object> mainSevenButtonOBJ;
  Ref<Button> mainSignButton;
  Ref<Object> mainSignPar;
  Ref<Animator> anim;
  Ref<Image> mask;
  Ref<Object> showHideLayer;
  Ref<Button> reciveButton;
  Ref<Text> RecivedText;
  Asset<Sprite> nReciveImage;
  Asset<Sprite> RecivedImage;
  Ref<Button> closeButton;
  std::vector<Ref<SevenDayUnit>> sevenListUnit;

 private:
  void Awake() override;
  void Start() override;
  void OnTime(int code);
  void SetClaimButton(bool claimed);
  static bool MayShow();

  bool claiming_ = false;
};

}  // namespace muster
