#pragma once

#include <cstdint>

#include "core/windows/window_base.h"

namespace muster {

class Text;

/// The role tab's advance-book button, with the tactical guides held, and the help popup that
/// explains what they are for.
class RoleQualityControl : public Singleton<RoleQualityControl, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "OpenQualityPlane" and "CloseQualityPlane".
  void Actions(ActionList& action) override;

  void SetData();
  void GetText();
  void OpenQualityPlane();
  void CloseQualityPlane();

  Ref<Object> quality_button;
  Ref<Object> quality_plane;
  Ref<Image> gray_mask;
  Ref<Text> quality__help_title;
  Ref<Text> quality_help_details_text;
  Ref<Text> quality_help_closebutton;
  bool is_open_qualityhelp = false;
  int64_t up_quality_number = 0;

 private:
  void Awake() override;
};

/// The popup with the description of the role whose card asked for it.
class RoleIntroduction : public Singleton<RoleIntroduction, UIBase> {
 public:
  static constexpr float kHideDelay = 0.3f;

  void Fields(FieldList& field) override;
  /// "CloseIntroductionPlane", for its close button.
  void Actions(ActionList& action) override;

  void OpenIntroductionPlane();
  void SetData();
  void CloseIntroductionPlane();
  void WaitClose();

  Ref<Object> close_button;
  Ref<Object> introduction_plane;
  Ref<Object> introduction_plane_root;
  Ref<Text> _title;
  Ref<Text> _introduction_text;
  bool is_open_Iitroduction = false;

 private:
  void Start() override;
};

}  // namespace muster
