#pragma once

#include <string>

#include "engine/ui/controls/control.h"

namespace muster {

class Text;

/// One line that the player types or pastes into after tapping it.
class InputField : public Control {
 public:
  Signal<std::string> on_change;
  /// Enter was pressed.
  Signal<std::string> on_submit;

  void Fields(FieldList& field) override;

  const std::string& text() const { return text_; }
  /// Drops control characters and what exceeds the limit.
  void SetText(std::string_view text);
  bool focused() const { return focused_; }
  void SetFocused(bool focused);

  void OnPointerClick(const PointerEvent& event) override;

 private:
  void Awake() override { Show(); }
  void OnDisable() override { focused_ = false; }
  void Update() override;

  void TakeKeys();
  void Show();

  std::string text_;
  /// In characters.
  int limit_ = 32;
  Ref<Text> label_;
  Ref<Object> placeholder_;
  Ref<Object> caret_;
  bool focused_ = false;
};

}  // namespace muster
