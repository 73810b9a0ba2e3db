#pragma once

#include "core/windows/window_base.h"

namespace muster {

class Text;

/// A short notice from the system with one confirm button: kind 1 or 2 picks its message.
class SystemTipsControl : public Singleton<SystemTipsControl, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "CloseSysTeamTip", for the confirm button.
  void Actions(ActionList& action) override;

  /// Any other kind keeps the message that was shown last.
  void OpenSysTeamTip(int _type);
  void CloseSysTeamTip();

 private:
  void Awake() override;
  void Start() override;

  Ref<Object> systeamtip_plane;
  Ref<Image> gray_mask;
  Ref<Object> sure_button;
  Ref<Text> title_text;
  Ref<Text> content_tip_text;
  Ref<Text> sure_button_text;
};

/// Receives the events of menu and battle animations, for the screens that they move.
class UIAnimtion : public Component {
 public:
  void Actions(ActionList& action) override;

  /// The chapter map fills its begin-game panel again.
  void OpenBeginGamePlane_An();
  /// "3", "2" and "1" tick; "GO" sounds its call and then the squad's cheer.
  void CountDownSound(const std::string& stage);
  /// The result screen's opening has ended: its buttons answer from now on.
  void SettlementEndAnimal();
  /// The role details' track has reached the middle of its advance.
  void AdvancedLevelAnCenter_An();
};

}  // namespace muster

namespace muster {

/// The experience spark of a reward popup: it flies from where the reward was to the experience
/// bar, and goes out there.
class AddExpPartic : public Component {
 public:
  static constexpr float kFlightSeconds = 1;

  void Fields(FieldList& field) override;
  void ShowThisLayer(const Object& benginObj);

 private:
  Ref<Object> expPos;
  Ref<Object> particObj;
};

}  // namespace muster
