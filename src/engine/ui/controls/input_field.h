#pragma once

#include <string>

#include "engine/ui/controls/control.h"

namespace muster {

class Text;

/// One line that the player types or pastes into after tapping it. The caret goes where the text
/// is tapped, moves with the arrows, Home and End, and selects with Shift or a drag across the
/// text; Control with A selects all, with C or X copies or cuts the selection.
class InputField : public Control, public DragHandler {
 public:
  Signal<std::string> on_change;
  /// Enter was pressed.
  Signal<std::string> on_submit;

  void Fields(FieldList& field) override;

  const std::string& text() const { return text_; }
  /// Drops control characters and what exceeds the limit. The caret goes to the end.
  void SetText(std::string_view text);
  bool focused() const { return focused_; }
  void SetFocused(bool focused);
  /// In characters from the start; the selection runs from the anchor to the caret.
  int caret() const { return caret_; }
  int selection_anchor() const { return anchor_; }
  void Select(int anchor, int caret);
  std::string selected_text() const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  bool AcceptsDrag(const PointerEvent& event) const override;
  void OnDrag(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnDisable() override { focused_ = false; }
  void Update() override;

  void TakeKeys();
  void MoveCaret(int to, bool extend);
  /// Puts `typed` in place of the selection.
  void Replace(std::u32string_view typed);
  /// Changes the text to `characters` with the caret at `caret`, as the player's edit.
  void Edit(const std::u32string& characters, int caret);
  int length() const;
  /// The place between characters nearest to a point of the screen.
  int CaretAt(Vec2 screenPoint) const;
  void Show();
  void ShowCaret();

  std::string text_;
  /// In characters.
  int limit_ = 32;
  Ref<Text> label_;
  Ref<Object> placeholder_;
  Ref<Object> caretMark_;
  /// Stretched over the selected characters.
  Ref<Object> selectionMark_;
  bool focused_ = false;
  int caret_ = 0;
  int anchor_ = 0;
};

}  // namespace muster
