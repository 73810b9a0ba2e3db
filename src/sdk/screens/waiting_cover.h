#pragma once

#include <string_view>

#include "engine/scene/singleton.h"

namespace muster {

class Animator;
class Text;

/// The cover over the whole screen while an ad, a purchase or a server call is under way, which
/// turns into a notice when that fails. It never closes itself. Template "UI/WaitingCover".
class ADLoading : public Singleton<ADLoading> {
 public:
  /// What is waited for, or what failed.
  enum Kind { kAd = 0, kPurchase = 1, kConnecting = 2, kVipOnly = 3 };

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void OpenADLoading(int type);
  void OpenADLoadFailed(int type);
  void CloseADLoading();
  void GetText(int type);

  bool waiting() const;
  bool showing_failure() const;

 private:
  void Awake() override;
  void Show(bool failed);
  void PlayFromStart(std::string_view state);

  Ref<Object> gray_mask;
  Ref<Object> adloading_plane;
  Ref<Object> adloadfailed_plane;
  Ref<Text> loading_text;
  Ref<Text> loadfailed_up_text;
  Ref<Text> loadfailed_down_text;
  /// The label of the failure notice's button, which dismisses it.
  Ref<Text> dismiss_text;
};

}  // namespace muster
