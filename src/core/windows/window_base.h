#pragma once

#include <functional>
#include <map>

#include "engine/animation/tween/tween.h"
#include "engine/scene/singleton.h"

namespace muster {

class CanvasGroup;
class Image;

/// A reward popup dims the screen a little more.
NAMED_ENUM(Popup, SetUp, RewardPopUp);
/// The way a window comes and goes.
NAMED_ENUM(LayerType, None, Scale, Fade, Move);

/// The base of every window: it shows and hides `thisLayer`, and the mask behind it, with one of
/// four transitions. It belongs on an object that stays active, with the two as its children.
///
/// system_tip.h and the template UI/SystemTip are a whole window to copy from.
class UIBase : public Component {
 public:
  void Fields(FieldList& field) override;
  /// "OpenLayer" and "CloseLayer", for buttons and animation events.
  void Actions(ActionList& action) override;

  /// Opening by Scale plays also while the game is paused; every closing takes game time, but
  /// for a window that `closesWhileStill`.
  virtual void OpenLayer();
  virtual void CloseLayer();
  bool is_open() const { return thisLayer && thisLayer->active_self(); }

  void SetMovePositon(Vec2 origePos, Vec2 tartgetPos);
  /// Called at the ends of the Scale transition only. Either may be empty.
  void SetActionBack(std::function<void()> m_open_end_back, std::function<void()> m_close_end_back);

  /// The object's canvas group, which is added if it has none.
  static Ref<CanvasGroup> AddCompents(Object& _obj);
  /// Fades a group in, or out and then hides its object.
  static Routine FadeValue(Ref<CanvasGroup> group, bool is_add);

  Popup popup = Popup::SetUp;
  LayerType layerType = LayerType::None;
  Ref<Object> thisLayer;
  /// May be absent.
  Ref<Image> Layermask;
  Vec2 moveOrigePos{0};
  Vec2 moveTargetPos{0};
  /// A window over a battle that its own game may stop (a first-encounter tip, the guide)
  /// closes by Scale in real time, or its mask would hold every touch until the game goes on.
  bool closesWhileStill = false;

 private:
  void ShowAtOnce(bool shown);
  void OpenByScale();
  void CloseByScale();
  void OpenByFade();
  void OpenByMove();
  void CloseByMove();
  void RestartFade(float fromAlpha, bool fadeIn);

  std::map<Popup, TaskHandle> Popup_Dic;
  /// The opening or closing under way: a new one cuts it short, end call and all.
  Sequence scaleTransition_;
  std::function<void()> open_end_back;
  std::function<void()> close_end_back;
};

}  // namespace muster
