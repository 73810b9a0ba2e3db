/*
 * Opens a popup for one of two kinds of find, then sends its icon to the menu button that matches.
 * OpenLayer stores the kind in _type, which Target and Arrived read later, and keeps the buttons
 * locked until the mask has faded in. CloseButton locks them again and flies the icon; Arrived
 * refreshes the menu's entry, closes the popup and pulses the target. Without an icon or a target
 * the flight is skipped and Arrived runs directly.
 */
#include "menu/map/open_challenge_pop.h"

#include <fmt/format.h>

#include "core/effects/particle_helpers.h"
#include "core/sound/sound_manager.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/material.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/cavern/challenge_layer.h"
#include "offers/windows/shovel_gift_controler.h"

namespace muster {

REGISTER_COMPONENT(OpenChallengePop);

namespace {

constexpr float kMaskAlpha = 0.8f;
constexpr float kMaskSeconds = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr Vec3 kIconStart{2, 0, 0};
constexpr Vec2 kGiftIconSize{181.6f, 156.8f};
constexpr Vec2 kChallengeIconSize{230, 164};
constexpr float kChineseLineSpacing = 1.1f;

}  // namespace

void OpenChallengePop::Fields(FieldList& field) {
  UIBase::Fields(field);
  field("mask", mask)("title", title)("epicchallengeText", epicchallengeText);
  field("unlockText", unlockText)("confirmText", confirmText)("icon", icon);
  field("confirmButton", confirmButton)("partic", partic)("pack_partic", pack_partic);
  field("lightMaterial", lightMaterial)("_type", _type);
}

void OpenChallengePop::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("CloseButton", &OpenChallengePop::CloseButton);
}

void OpenChallengePop::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  const std::vector<Ref<Object>> children = object().children();
  // The second child is taken as the layer; a popup with fewer children leaves thisLayer as it
  // was.
  if (children.size() > 1) thisLayer = children[1];
}

void OpenChallengePop::Start() {
  if (confirmButton) confirmButton->on_click.Add(this, &OpenChallengePop::CloseButton);
  // A click on the mask closes the popup as the confirm button does, provided the mask carries a
  // Button.
  if (mask)
    if (const Ref<Button> button = mask->object().GetComponent<Button>())
      button->on_click.Add(this, &OpenChallengePop::CloseButton);
}

void OpenChallengePop::SetButtonsInteractable(bool interactable) {
  if (confirmButton) confirmButton->SetInteractable(interactable);
  if (mask)
    if (const Ref<Button> button = mask->object().GetComponent<Button>())
      button->SetInteractable(interactable);
}

// Maps the pack's id to the number in its text key: 1 to 4 stay as they are, and the larger ids
// continue from 5, so 2002 gives GiftName8. An id not listed gives an empty name.
std::string OpenChallengePop::GetGiftName(int giftId) {
  int number = 0;
  switch (giftId) {
    case 1:
    case 2:
    case 3:
    case 4:
      number = giftId;
      break;
    case 1001:
      number = 5;
      break;
    case 1002:
      number = 6;
      break;
    case 2001:
      number = 7;
      break;
    case 2002:
      number = 8;
      break;
    case 3001:
      number = 9;
      break;
    case 3002:
      number = 10;
      break;
    case 4001:
      number = 11;
      break;
    default:
      return {};
  }
  return UiText(fmt::format("GiftName{}", number));
}

std::string OpenChallengePop::GiftIconPath(int giftId) {
  // Integer division: 2001 and 2002 share picture 2, and ids 1 to 4 share picture 0.
  return fmt::format("UI/公用/礼包_{}", giftId / 1000);
}

void OpenChallengePop::OpenLayer(int m_type, int _index) {
  UIBase::OpenLayer();
  PlaySound(EffectSoundType::奖励小弹窗);
  _type = m_type;
  ShowEffect(partic);
  if (_type == kGiftPack) ShowEffect(pack_partic);
  if (mask) mask->object().SetActive(true);

  const bool chinese = IsChineseLanguage(ReadTextConfig::Instance().language());
  if (unlockText) unlockText->SetLineSpacing(chinese ? kChineseLineSpacing : 1);
  if (title) title->SetText(UiText("Congratulations"));
  if (_type == kGiftPack) {
    if (epicchallengeText) epicchallengeText->SetText(GetGiftName(_index));
    if (unlockText) unlockText->SetText(UiText("MiningGiftTip"));
  } else {
    if (epicchallengeText) epicchallengeText->SetText(UiText("Congratulations"));
    if (unlockText) unlockText->SetText(UiText("FindChallenge"));
  }
  if (confirmText) confirmText->SetText(UiText("comfirm"));

  if (icon) {
    Object& body = icon->object();
    body.SetActive(true);
    // An earlier flight left the icon at its target and Arrived switched it off, so its place,
    // turn and scale are reset on opening.
    body.SetLocalPosition(kIconStart);
    body.SetLocalRotation(kNoRotation);
    body.SetLocalScale(Vec3(1));
    const bool gift = _type == kGiftPack;
    icon->SetSprite(TryLoad<Sprite>(gift ? GiftIconPath(_index) : "UI/公用/史诗挑战按钮icon"));
    if (const Ref<RectTransform> rect = body.GetComponent<RectTransform>())
      rect->SetSize(gift ? kGiftIconSize : kChallengeIconSize);
  }

  SetButtonsInteractable(false);
  if (mask) {
    // Unscaled, so that the fade ends and the buttons unlock even while game time is stopped.
    TweenAlpha(mask, kMaskAlpha, kMaskSeconds).SetUnscaled().OnComplete(this, [this] {
      SetButtonsInteractable(true);
    });
  } else {
    // With no mask there is no fade whose end could unlock the buttons, so it is done here.
    SetButtonsInteractable(true);
  }
}

Ref<Image> OpenChallengePop::Target() const {
  if (_type == kGiftPack) {
    const Ref<ShovolGiftControler> offer = ShovolGiftControler::Find();
    if (offer && offer->MainGiftButton)
      return offer->MainGiftButton->object().GetComponent<Image>();
    return {};
  }
  // The cavern's entry shows from now on, so the icon has somewhere to land.
  if (const Ref<ChallengeLayer> cavern = ChallengeLayer::Find()) {
    cavern->MainLayerShow();
    return cavern->mainIcon;
  }
  return {};
}

void OpenChallengePop::CloseButton() {
  // Locked before the flight, so that a second click on them does not start another one; the next
  // OpenLayer unlocks them.
  SetButtonsInteractable(false);
  const Ref<Image> target = Target();
  if (!icon || !target || !icon->object().parent()) {
    Arrived(target);
    return;
  }
  // The target may have another parent, so its place is converted to the space of the icon's
  // parent, in which the tween moves.
  const Vec3 at =
      ToolControler::LocalPositonToLocalPosition(target->object(), *icon->object().parent());
  const Ref<RectTransform> rect = icon->object().GetComponent<RectTransform>();
  const float height = rect ? rect->size().y : 0;
  // The icon ends half its height below the target's point: with the challenge icon's 164, a y of
  // 100 becomes 18.
  TweenLocalPosition(icon, Vec3(at.x, at.y - 0.5f * height, icon->object().local_position().z),
                     kFlightSeconds)
      .SetEase(Ease::OutCirc)
      .SetUnscaled()
      .OnComplete(this, [this, target] { Arrived(target); });
}

void OpenChallengePop::Arrived(Ref<Image> target) {
  if (_type == kGiftPack) {
    if (const Ref<ShovolGiftControler> offer = ShovolGiftControler::Find())
      offer->SetMainGiftData();
  } else if (const Ref<ChallengeLayer> cavern = ChallengeLayer::Find()) {
    cavern->MainLayerShow();
  }
  if (icon) icon->object().SetActive(false);
  CloseLayer();
  if (!target) return;
  // The button that now leads to the find pulses once, lit up.
  const Asset<Material> light = lightMaterial ? lightMaterial->Clone() : Asset<Material>{};
  // The sequence is made on the target rather than on this popup, which has just been closed.
  Sequence pulse(target);
  pulse.Append(TweenScale(target, 0.7f, 0.2f))
      .AppendCallback([target, light] {
        if (!light) return;
        target->SetMaterial(light);
        // Set on the clone, so that the shared lightMaterial keeps its own value.
        light->SetFloat("_highlight", 1);
      })
      .Append(TweenScale(target, 1.1f, 0.2f))
      .Append(TweenScale(target, 1.0f, 0.1f))
      .AppendCallback([target] { target->SetMaterial({}); })
      .SetUnscaled();
}

void OpenChallengePop::CloseLayer() {
  UIBase::CloseLayer();
  if (mask) {
    TweenAlpha(mask, 0, kMaskSeconds).SetUnscaled().OnComplete(this, [this] {
      // The mask is switched off at the end of its fade, since doing it earlier would hide the
      // fade.
      if (mask) mask->object().SetActive(false);
    });
  }
  if (partic) partic->SetActive(false);
  if (pack_partic) pack_partic->SetActive(false);
}

}  // namespace muster
