#pragma once

#include <vector>

#include "core/windows/window_base.h"

namespace muster {

class Animator;
class Button;
class Text;

/// Asks the player to rate the game after the 5th, 10th and 15th passed stage, once each, until
/// the player has rated it.
class Compolent : public Singleton<Compolent, UIBase> {
 public:
  static constexpr float kOpenDelay = 1;
  static constexpr float kStarsDelay = 0.15f;
  /// The chapter map's guide has shown its first steps by then.
  static constexpr int kGuideStepBeforeAsking = 3;

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Only when the passed stages reach a count to ask at, and only once for each.
  void OpenLayer() override;
  void CloseLayer() override;
  bool ShouleShowThisLayer();
  void GetText();
  void OpenAnim();
  void RateUs();

 private:
  void Start() override;

  Ref<Image> mask;
  Ref<Object> windowLayer;
  Ref<Text> titleText;
  Ref<Text> desText;
  Ref<Text> rateUsText;
  Ref<Animator> anim;
  std::vector<Ref<Object>> startList;
};

}  // namespace muster
