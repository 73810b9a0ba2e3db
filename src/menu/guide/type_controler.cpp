/*
 * Puts one line of guide speech on screen, spells it out and routes taps back to it. ShowSpeak
 * picks a layout, hands its text field to TypeWriter and sets the mask's action to CloseTyper, so
 * a tap during typing completes the line. Whether the typing runs out or is cut short, it ends in
 * TyperText, which calls RunContinuation to move the guide on. Mask and confirm taps go through
 * one replaceable action each, held by TypeControler. HideAllSpeak takes the mask down, at once or
 * with a fade.
 */
#include "menu/guide/type_controler.h"

#include "core/sound/sound_manager.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menu/guide/guide_continuation.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(TypeControler);
REGISTER_COMPONENT(TypeWriter);

namespace {

constexpr float kMaskStartScale = 0.7f;
constexpr float kNodeEndScale = 0.8f;
constexpr float kChineseFontSize = 30;
constexpr float kOtherFontSize = 32;
constexpr float kChineseSpacing = 1.2f;
// Over a confirm button the commander's words stand a little higher.
constexpr float kAboveButtonRise = 4.65f;

// Without a profile this is false, so the text gets size 32 and line spacing 1.
bool ProfileInChinese() {
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  return profile && IsChineseLanguage(profile->_save_data.systemLanguage);
}

void SetShown(const Ref<Object>& node, bool shown) {
  if (!node) return;
  node->SetActive(shown);
  // Undoes the shrink to 0.8 that an animated HideAllSpeak leaves on the node.
  if (shown) node->SetLocalScale(1.0f);
}

}  // namespace

void TypeControler::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("maskButton", maskButton)("mask", mask)("npcNode", npcNode)("npcSpeakText", npcSpeakText);
  field("npcNode_leftdown", npcNode_leftdown)("npcSpeakText_leftdown", npcSpeakText_leftdown);
  field("playerNode", playerNode)("playerText", playerText)("playerImage", playerImage);
  field("playerPortraitOne", playerPortraitOne)("playerPortraitTwo", playerPortraitTwo);
  field("walkieTalkieNode", walkieTalkieNode)("walkieTalkieText", walkieTalkieText);
  field("asideNode", asideNode)("asideText", asideText)("anim", anim);
  field("comfirmButton", comfirmButton)("comfirmText", comfirmText);
}

void TypeControler::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("OnMaskTap", &TypeControler::OnMaskTap)("OnConfirmTap", &TypeControler::OnConfirmTap);
  action("ClickSound", &TypeControler::ClickSound);
}

void TypeControler::Awake() {
  // Noted before ShowSpeak moves the field, as the fixed point that every later shift is measured
  // from.
  if (npcSpeakText) npcTextAt_ = npcSpeakText->object().local_position();
}

// Follows the mask's active state, so it stays true during the 0.3 second fade out, until the mask
// is switched off.
bool TypeControler::showing() const { return maskButton && maskButton->object().active_self(); }

void TypeControler::FontSizeText() {
  const bool chinese = ProfileInChinese();
  for (const Ref<Text>& text :
       {npcSpeakText, npcSpeakText_leftdown, playerText, walkieTalkieText, asideText}) {
    if (!text) continue;
    text->SetFontSize(chinese ? kChineseFontSize : kOtherFontSize);
    text->SetLineSpacing(chinese ? kChineseSpacing : 1);
  }
}

void TypeControler::ShowSpeak(int _type, const std::string& str, bool showButton) {
  // Done for every line, so a language changed in the profile takes effect with the next one.
  FontSizeText();
  if (comfirmButton) comfirmButton->object().SetActive(showButton);
  // Back to the noted place first: the rise below is set from there and can't add up over several
  // lines with a button.
  if (npcSpeakText) npcSpeakText->object().SetLocalPosition(npcTextAt_);
  if (showButton) {
    ConfirmListenerChange([] {
      if (const Ref<TypeWriter> writer = TypeWriter::Find()) writer->CloseTyper();
      PlaySound(EffectSoundType::按钮_大);
    });
    if (comfirmButton) ToolControler::AddTriggersListener(comfirmButton->object(), true, true);
    if (comfirmText) comfirmText->SetText(UiText("comfirm"));
    if (npcSpeakText)
      npcSpeakText->object().SetLocalPosition(npcTextAt_ + Vec3(0, kAboveButtonRise, 0));
  }
  Ref<Text> field;
  switch (_type) {
    case kNarrator:
      ShowLayout(asideNode, "NarratorSpeak");
      field = asideText;
      break;
    case kPlayerOne:
    case kPlayerTwo:
      ShowLayout(playerNode, "PlayerSpeak");
      if (playerImage)
        playerImage->SetSprite(_type == kPlayerOne ? playerPortraitOne : playerPortraitTwo);
      // ShowLayout enables the animator only for a layout that was hidden; here it is also enabled
      // when the captain was already up.
      if (anim) anim->SetEnabled(true);
      field = playerText;
      break;
    case kCommander:
      ShowLayout(npcNode, "SirSpeak");
      field = npcSpeakText;
      break;
    case kCommanderLow:
      ShowLayout(npcNode_leftdown, "SirSpeak");
      field = npcSpeakText_leftdown;
      break;
    case kRadio:
      ShowLayout(walkieTalkieNode, "WaikieSpeak");
      field = walkieTalkieText;
      break;
    default:
      // An unknown kind starts no typing and keeps the layout and the mask's action as they were.
      return;
  }
  if (const Ref<TypeWriter> writer = TypeWriter::Find()) writer->StartTyper(field, str);
  // Replaces whatever action the mask had, so a caller that wants its own must set it after
  // ShowSpeak.
  MaskButtonListenerChange([] {
    if (const Ref<TypeWriter> writer = TypeWriter::Find()) writer->CloseTyper();
  });
}

void TypeControler::ShowLayout(const Ref<Object>& shown, std::string_view entryState) {
  if (maskButton && !maskButton->object().active_self()) ShowMask();
  // Has to be read before SetShown activates the node. Kinds 1 and 2 share playerNode, so going
  // from one to the other swaps the portrait without replaying the entry state.
  const bool wasHidden = shown && !shown->active_self();
  for (const Ref<Object>& node :
       {asideNode, playerNode, npcNode, npcNode_leftdown, walkieTalkieNode}) {
    // The wanted node is skipped, so a speaker with two lines in a row isn't switched off and on
    // between them.
    if (node && node != shown) node->SetActive(false);
  }
  SetShown(shown, true);
  if (wasHidden && anim) {
    anim->SetEnabled(true);
    anim->Play(entryState, 0, 0.0f);
  }
}

void TypeControler::ShowMask() {
  if (!maskButton) return;
  Object& cover = maskButton->object();
  // Scale and clear colour are set before the cover is activated, so it starts small and
  // transparent and not at its full shade.
  cover.SetLocalScale(kMaskStartScale);
  if (const Ref<Image> image = cover.GetComponent<Image>()) image->SetColor(Color(0, 0, 0, 0));
  cover.SetActive(true);
  TweenScale(cover, 1.0f, kFadeSeconds).SetUnscaled();
  TweenAlpha(cover, maskColor_.a, kFadeSeconds).SetUnscaled();
}

// Kept for later and also put on the image at once, without a fade.
void TypeControler::SetMaskColor(Color color) {
  maskColor_ = color;
  if (!maskButton) return;
  if (const Ref<Image> image = maskButton->object().GetComponent<Image>()) image->SetColor(color);
}

void TypeControler::HideAllSpeak(bool needAnim) {
  const Ref<Object> nodes[] = {asideNode, npcNode, npcNode_leftdown, playerNode};
  if (!needAnim) {
    if (maskButton) maskButton->object().SetActive(false);
    for (const Ref<Object>& node : nodes)
      if (node) node->SetActive(false);
    return;
  }
  for (const Ref<Object>& node : nodes) {
    if (!node) continue;
    // The group lets one alpha value fade the node together with its children.
    const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()
                                       ? node->GetComponent<CanvasGroup>()
                                       : node->AddComponent<CanvasGroup>();
    group->SetAlpha(1);
    TweenAlpha(*node, 0, kFadeSeconds).SetUnscaled();
    TweenScale(*node, kNodeEndScale, kFadeSeconds).SetUnscaled();
  }
  if (!maskButton) return;
  TweenAlpha(maskButton, 0, kFadeSeconds).SetUnscaled().OnComplete(this, [this] {
    if (maskButton) maskButton->object().SetActive(false);
    // The fields are read again because the local array is gone by the time the fade completes.
    for (const Ref<Object>& node : {asideNode, npcNode, npcNode_leftdown, playerNode}) {
      if (!node) continue;
      node->SetActive(false);
      // SetShown restores the scale but not the alpha; a group left at 0 would keep the layout
      // invisible the next time it is shown.
      if (const Ref<CanvasGroup> group = node->GetComponent<CanvasGroup>()) Destroy(group);
    }
  });
}

void TypeControler::MaskButtonListenerChange(std::function<void()> callBack) {
  maskAction_ = std::move(callBack);
}

void TypeControler::ConfirmListenerChange(std::function<void()> callBack) {
  confirmAction_ = std::move(callBack);
}

void TypeControler::OnMaskTap() {
  // The action set before this tap runs, even if it sets another.
  const std::function<void()> action = maskAction_;
  if (action) action();
  ClickSound();
}

void TypeControler::OnConfirmTap() {
  const std::function<void()> action = confirmAction_;
  // An empty std::function throws when called, hence the test. Unlike a mask tap, no click sound
  // is added here; the action set by ShowSpeak plays its own.
  if (action) action();
}

void TypeControler::ClickSound() { PlaySound(EffectSoundType::按钮_标签); }

void TypeWriter::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("time", time);
}

void TypeWriter::StartTyper(Ref<Text> target, std::string str) {
  text = target;
  typeString = std::move(str);
  // Ends the previous line's routine, so two never write at once and an interrupted line doesn't
  // run the continuation.
  Stop(&TypeWriter::Typing);
  Run(&TypeWriter::Typing);
}

Routine TypeWriter::Typing() {
  // Replaces any value loaded through Fields each time typing starts.
  time = kSecondsPerCharacter;
  // One character a step: whole UTF-8 sequences, so that no half character is ever shown.
  for (size_t shown = 0; shown < typeString.size();) {
    ++shown;
    // Continuation bytes have the form 10xxxxxx. For the bytes 61 C3 A9 the prefix is 1 byte long,
    // then 3, never 2. An empty string skips the loop and goes straight to TyperText.
    while (shown < typeString.size() &&
           (static_cast<unsigned char>(typeString[shown]) & 0xC0) == 0x80)
      ++shown;
    if (text) text->SetText(typeString.substr(0, shown));
    co_await Seconds(time);
  }
  TyperText();
}

void TypeWriter::CloseTyper() {
  // Stopped first, or the routine could write a shorter prefix over the whole line and run the
  // continuation again.
  Stop(&TypeWriter::Typing);
  TyperText();
}

void TypeWriter::TyperText() {
  // The continuation runs even without a text field, so the guide still moves on.
  if (text) text->SetText(typeString);
  RunContinuation();
}

}  // namespace muster
