#pragma once

#include "core/windows/window_base.h"

namespace muster {

class Button;
class Text;

/// The system message popup, opened with a numeric code: login, cloud save, update and
/// redelivery messages. The first message stays until the player closes it.
class ChangeTimePop : public Singleton<ChangeTimePop, UIBase> {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Ignored while a message is open. Codes: 2 no network, 4 login failed, 5 cloud fetch failed,
  /// 7 update failed, 8 no update link, 9 late VIP delivery, 10 restored limited packs.
  void OpenLayer_New(int code);
  void CloseLayer() override;
  void PlayGame();

 private:
  void Awake() override;

  Ref<Object> showHidLayer;
  Ref<Image> mask;
  Ref<Text> des;
  Ref<Text> title;
  Ref<Text> closeLabel;
};

}  // namespace muster
