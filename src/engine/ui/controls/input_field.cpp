/*
 * Edits one line of text with a caret, a selection and a length limit. Text is stored as UTF-8,
 * but positions count decoded characters, so edits decode it, change it and encode it again. The
 * selection runs between anchor_, which stays put, and caret_, which moves; equal values mean
 * none. Typing, cutting and deleting go through Replace, then Edit, then Select, which clamps both
 * ends and redraws. While focused, Update takes the frame's keys and keeps the caret blinking.
 */
#include "engine/ui/controls/input_field.h"

#include <algorithm>
#include <cmath>

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/rect_transform.h"

namespace muster {

REGISTER_COMPONENT(InputField);

namespace {

/// A caret shows for half of each blink and hides for the other half.
constexpr float kBlinkSeconds = 1.0f;

// Covers newline and tab, so the text stays on one line.
bool IsControlCharacter(char32_t character) { return character < 0x20 || character == 0x7f; }

std::u32string WithoutControls(std::u32string_view characters) {
  std::u32string kept;
  for (char32_t character : characters) {
    if (!IsControlCharacter(character)) kept.push_back(character);
  }
  return kept;
}

}  // namespace

void InputField::Fields(FieldList& field) {
  Control::Fields(field);
  field("text", text_)("limit", limit_)("label", label_)("placeholder", placeholder_);
  field("caret", caretMark_)("selection", selectionMark_);
}

void InputField::Awake() {
  // Text from data starts with the caret at its end.
  caret_ = anchor_ = length();
  Show();
}

void InputField::SetText(std::string_view text) {
  std::u32string kept = WithoutControls(DecodeUtf8(text));
  // Cuts after decoding, so no character is split; a negative limit counts as zero.
  if (int(kept.size()) > limit_) kept.resize(size_t(std::max(limit_, 0)));
  const int end = int(kept.size());
  // Setting the same text only moves the caret to the end and does not fire on_change.
  if (EncodeUtf8(kept) == text_) {
    Select(end, end);
    return;
  }
  Edit(kept, end);
}

void InputField::SetFocused(bool focused) {
  // Only gaining focus needs an operable control; losing it works at any time.
  if (focused && !IsOperable()) return;
  focused_ = focused;
  Show();
}

void InputField::Select(int anchor, int caret) {
  anchor_ = std::clamp(anchor, 0, length());
  caret_ = std::clamp(caret, 0, length());
  Show();
}

std::string InputField::selected_text() const {
  const std::u32string characters = DecodeUtf8(text_);
  // The anchor may lie on either side of the caret, so the ends are sorted first.
  const auto [from, to] = std::minmax(anchor_, caret_);
  return EncodeUtf8(characters.substr(size_t(from), size_t(to - from)));
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  if (!IsOperable()) return;
  const int at = CaretAt(event.position);
  // Sets both ends, so that a drag following this press selects from here.
  Select(at, at);
}

void InputField::OnPointerClick(const PointerEvent&) { SetFocused(true); }

// The click that ends a tap gives focus, so the first tap focuses and later drags select.
bool InputField::AcceptsDrag(const PointerEvent&) const { return focused_ && IsOperable(); }

void InputField::OnDrag(const PointerEvent& event) { Select(anchor_, CaretAt(event.position)); }

void InputField::Update() {
  if (!focused_) return;
  // A press anywhere else ends the typing.
  for (const Pointer& pointer : Input::pointers()) {
    if (pointer.pressed && PressTargetAt(pointer.position).get() != &object()) {
      SetFocused(false);
      // The keys of this frame are then left unread.
      return;
    }
  }
  TakeKeys();
  ShowCaret();
}

void InputField::TakeKeys() {
  const bool extend = Input::KeyHeld(Key::Shift);
  const bool selected = anchor_ != caret_;
  if (Input::KeyHeld(Key::Control)) {
    if (Input::KeyPressed(Key::A)) Select(0, length());
    if ((Input::KeyPressed(Key::C) || Input::KeyPressed(Key::X)) && selected) {
      // The copy precedes the cut below, which removes the selection.
      Input::SetClipboard(selected_text());
    }
    if (Input::KeyPressed(Key::X) && selected) Replace(U"");
  }
  if (!Input::typed_text().empty()) Replace(DecodeUtf8(Input::typed_text()));
  if (Input::KeyPressed(Key::Backspace)) {
    // With nothing selected, selects the character before the caret for Replace to remove: in
    // "cat" with the caret at 3, the range 2 to 3 goes and "ca" remains. At position 0 the range
    // stays empty and nothing changes.
    if (anchor_ == caret_ && caret_ > 0) anchor_ = caret_ - 1;
    Replace(U"");
  }
  if (Input::KeyPressed(Key::Delete)) {
    if (anchor_ == caret_ && caret_ < length()) anchor_ = caret_ + 1;
    Replace(U"");
  }
  // An arrow without Shift ends a selection at its own side.
  if (Input::KeyPressed(Key::Left)) {
    // May pass -1 at the start of the text, which Select clamps to 0; the Right key relies on the
    // same clamp at the end.
    MoveCaret(selected && !extend ? std::min(anchor_, caret_) : caret_ - 1, extend);
  }
  if (Input::KeyPressed(Key::Right)) {
    MoveCaret(selected && !extend ? std::max(anchor_, caret_) : caret_ + 1, extend);
  }
  if (Input::KeyPressed(Key::Home)) MoveCaret(0, extend);
  if (Input::KeyPressed(Key::End)) MoveCaret(length(), extend);
  if (Input::KeyPressed(Key::Enter)) {
    // Enter is handled after the other keys, so listeners get this frame's typing. Focus ends
    // before they hear of it, which lets a listener focus the field again.
    SetFocused(false);
    on_submit.Fire(text_);
  }
}

void InputField::MoveCaret(int to, bool extend) { Select(extend ? anchor_ : to, to); }

void InputField::Replace(std::u32string_view typed) {
  std::u32string characters = DecodeUtf8(text_);
  // These are references to anchor_ and caret_, not copies, so they must be used before Select
  // moves either one.
  const auto [from, to] = std::minmax(anchor_, caret_);
  std::u32string kept = WithoutControls(typed);
  // Selected characters make room for what replaces them. With a limit of 10, 9 characters and 2
  // of them selected, room is 3, so only the first 3 of 5 typed are kept.
  const int room = limit_ - (int(characters.size()) - (to - from));
  if (int(kept.size()) > room) kept.resize(size_t(std::max(room, 0)));
  characters.replace(size_t(from), size_t(to - from), kept);
  Edit(characters, from + int(kept.size()));
}

void InputField::Edit(const std::u32string& characters, int caret) {
  std::string edited = EncodeUtf8(characters);
  const bool changed = edited != text_;
  // Must precede Select, which clamps to the length of text_ and shows it on the label.
  text_ = std::move(edited);
  Select(caret, caret);
  // Fires last, when text, caret and label already agree, so a listener may read or set the field.
  if (changed) on_change.Fire(text_);
}

int InputField::length() const { return int(DecodeUtf8(text_).size()); }

// Brings the screen point into the label's space and picks the nearest caret stop. With stops at
// 0, 10 and 20, x = 14 gives 1; a tie at 15 also gives 1, as a later stop must be strictly nearer.
int InputField::CaretAt(Vec2 screenPoint) const {
  if (!label_) return length();
  const std::vector<float> stops = label_->CaretStops();
  const Object& label = label_->object();
  const float x = label.InverseTransformPoint({screenPoint, label.position().z}).x;
  int nearest = 0;
  for (int i = 1; i < int(stops.size()); ++i) {
    if (std::abs(stops[size_t(i)] - x) < std::abs(stops[size_t(nearest)] - x)) nearest = i;
  }
  // Keeps the result a valid position in text_ even if the label reports more stops than that.
  return std::min(nearest, length());
}

void InputField::Show() {
  if (label_) label_->SetText(text_);
  // The hint gives way as soon as the field is focused, before anything is typed.
  if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
  ShowCaret();
}

void InputField::ShowCaret() {
  const bool selecting = focused_ && anchor_ != caret_;
  if (selectionMark_) selectionMark_->SetActive(selecting);
  if (!caretMark_ && !selecting) return;
  if (!focused_ || !label_) {
    if (caretMark_) caretMark_->SetActive(false);
    return;
  }
  const std::vector<float> stops = label_->CaretStops();
  // Gives the world x of a caret position; an index past the label's last stop uses that stop.
  const auto placeOf = [&](int index) {
    const float x = stops[size_t(std::clamp(index, 0, int(stops.size()) - 1))];
    return label_->object().TransformPoint({x, 0, 0}).x;
  };
  if (caretMark_) {
    // It blinks while the player waits, and shows steadily while a selection is made.
    const bool lit =
        selecting || std::fmod(Time::unscaled_now(), kBlinkSeconds) < kBlinkSeconds / 2;
    // Follows unscaled time, so it blinks on at a time scale of 0. At 12.3 seconds the remainder
    // 0.3 is below 0.5 and the caret shows; at 12.7 it hides.
    caretMark_->SetActive(lit);
    const Vec3 now = caretMark_->position();
    caretMark_->SetPosition({placeOf(caret_), now.y, now.z});
  }
  if (selecting) {
    const auto [from, to] = std::minmax(anchor_, caret_);
    const float left = placeOf(from);
    const float right = placeOf(to);
    float pivot = 0.5f;
    if (const Ref<RectTransform> rect = selectionMark_->GetComponent<RectTransform>()) {
      const float scale = std::abs(selectionMark_->world_scale().x);
      // The stops are in world units but the width is in the mark's own: 100 to 160 at a scale of
      // 2 needs a width of 30. A zero scale gives zero width instead of a division by zero.
      rect->SetWidth(scale > 0 ? (right - left) / scale : 0);
      pivot = rect->pivot().x;
    }
    const Vec3 now = selectionMark_->position();
    // The position is that of the pivot, so it lies the pivot's share of the way across: between
    // 100 and 160, a pivot of 0.5 puts it at 130.
    selectionMark_->SetPosition({Lerp(left, right, pivot), now.y, now.z});
  }
}

}  // namespace muster
