#include "engine/ui/controls/input_field.h"

#include "engine/base/text.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/pointer_router.h"
#include "engine/ui/text/text_layout.h"

namespace muster {

REGISTER_COMPONENT(InputField);

void InputField::Fields(FieldList& field) {
  Control::Fields(field);
  field("text", text_)("limit", limit_)("label", label_)("placeholder", placeholder_);
  field("caret", caret_);
}

void InputField::SetText(std::string_view text) {
  std::u32string kept;
  for (char32_t character : DecodeUtf8(text)) {
    if (character < 0x20 || character == 0x7f) continue;
    if (int(kept.size()) >= limit_) break;
    kept.push_back(character);
  }
  std::string clean = EncodeUtf8(kept);
  if (clean == text_) return;
  text_ = std::move(clean);
  Show();
  on_change.Fire(text_);
}

void InputField::SetFocused(bool focused) {
  if (focused && !IsOperable()) return;
  focused_ = focused;
  Show();
}

void InputField::OnPointerClick(const PointerEvent&) { SetFocused(true); }

void InputField::Update() {
  if (!focused_) return;
  // A press anywhere else ends the typing.
  if (Input::pointer_pressed() && PressTargetAt(Input::pointer()).get() != &object()) {
    SetFocused(false);
    return;
  }
  TakeKeys();
}

void InputField::TakeKeys() {
  if (!Input::typed_text().empty()) SetText(text_ + Input::typed_text());
  if (Input::KeyPressed(Key::Backspace) && !text_.empty()) {
    std::u32string characters = DecodeUtf8(text_);
    characters.pop_back();
    SetText(EncodeUtf8(characters));
  }
  if (Input::KeyPressed(Key::Enter)) {
    SetFocused(false);
    on_submit.Fire(text_);
  }
}

void InputField::Show() {
  if (label_) label_->SetText(text_);
  if (placeholder_) placeholder_->SetActive(text_.empty() && !focused_);
  if (!caret_) return;
  caret_->SetActive(focused_);
  if (focused_ && label_) {
    const TextLayout& layout = label_->layout();
    const float end = text_.empty() ? layout.bounds().center().x : layout.bounds().max.x;
    const Vec3 at = label_->object().TransformPoint({end, 0, 0});
    const Vec3 now = caret_->position();
    caret_->SetPosition({at.x, now.y, now.z});
  }
}

}  // namespace muster
