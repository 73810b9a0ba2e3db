/*
 * Runs the popup from its opening to the landing of its icon. OpenLayer sets texts and icon by
 * type, then fades the mask in with the buttons off. CloseButton picks the menu button to fly to,
 * sends the icon there, and only then closes the layer and pulses that button. The _type stored at
 * opening steers the closing steps, and closing_, cleared by the next opening, lets a single press
 * through.
 */
#include "menu/cavern/open_challenge_pop.h"

#include "core/sound/sound_manager.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/data/fields.h"
#include "engine/render/material.h"
#include "engine/scene/actions.h"
#include "engine/scene/object.h"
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
constexpr float kFade = 0.3f;
constexpr float kFlight = 0.5f;
constexpr Vec2 kCavernIconSize{230, 164};
constexpr Vec2 kGiftIconSize{181.6f, 156.8f};

void SetShown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

std::string OpenChallengePop::GetGiftName(int giftId) {
  switch (giftId) {
    case 1:
      return UiText("GiftName1");
    case 2:
      return UiText("GiftName2");
    case 3:
      return UiText("GiftName3");
    case 4:
      return UiText("GiftName4");
    case 1001:
      return UiText("GiftName5");
    case 1002:
      return UiText("GiftName6");
    case 2001:
      return UiText("GiftName7");
    case 2002:
      return UiText("GiftName8");
    case 3001:
      return UiText("GiftName9");
    case 3002:
      return UiText("GiftName10");
    case 4001:
      return UiText("GiftName11");
    default:
      return "";
  }
}

void OpenChallengePop::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("title", title)("epicchallengeText", epicchallengeText);
  field("unlockText", unlockText)("confirmText", confirmText)("icon", icon);
  field("confirmButton", confirmButton)("partic", partic)("pack_partic", pack_partic);
  field("lightMaterial", lightMaterial)("_type", _type);
}

void OpenChallengePop::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("CloseButton", &OpenChallengePop::CloseButton);
}

void OpenChallengePop::Awake() {
  layerType = LayerType::Scale;
  Layermask = {};
  if (object().child_count() >= 2) thisLayer = object().child(1);
}

// The mask may carry a button of its own besides the confirm button, so both are switched
// together; leaving one on would let a tap through during the opening fade.
void OpenChallengePop::SetTouchable(bool touchable) {
  if (confirmButton) confirmButton->SetInteractable(touchable);
  if (mask) {
    if (const Ref<Button> button = mask->GetComponent<Button>()) button->SetInteractable(touchable);
  }
}

void OpenChallengePop::OpenLayer(int m_type, int _index) {
  UIBase::OpenLayer();
  PlaySound(EffectSoundType::奖励小弹窗);
  _type = m_type;
  closing_ = false;
  SetShown(partic, true);
  SetShown(pack_partic, m_type == kGiftPack);
  if (unlockText) {
    unlockText->SetLineSpacing(IsChineseLanguage(ReadTextConfig::Instance().language()) ? 1.1f : 1);
  }
  if (title) title->SetText(UiText("Congratulations"));
  if (epicchallengeText) {
    epicchallengeText->SetText(m_type == kGiftPack ? GetGiftName(_index)
                                                   : UiText("Congratulations"));
  }
  if (unlockText)
    unlockText->SetText(UiText(m_type == kGiftPack ? "MiningGiftTip" : "FindChallenge"));
  if (confirmText) confirmText->SetText(UiText("comfirm"));
  if (icon) {
    Object& picture = icon->object();
    // The last flight left the icon at the menu button and hidden, so a new opening has to show it
    // and put its pose back.
    picture.SetActive(true);
    picture.SetLocalPose({2, 0, 0}, kNoRotation, Vec3(1));
    if (m_type == kGiftPack) {
      // The thousands of the id choose the picture: 1001 and 1002 both give 礼包_1, 4001 gives 礼包_4,
      // and ids 1 to 4 give 礼包_0.
      icon->LoadSprite(fmt::format("UI/公用/礼包_{}", _index / 1000));
      picture.Require<RectTransform>().SetSize(kGiftIconSize);
    } else {
      icon->LoadSprite("UI/公用/史诗挑战按钮icon");
      picture.Require<RectTransform>().SetSize(kCavernIconSize);
    }
  }
  SetTouchable(false);
  if (mask) {
    mask->object().SetActive(true);
    mask->SetAlpha(0);
    // The buttons come back once the mask has reached 0.8, after 0.3 s, so a tap cannot start the
    // closing flight halfway through the fade.
    TweenAlpha(mask, kMaskAlpha, kFade).OnComplete(Ref<OpenChallengePop>(this), [this] {
      SetTouchable(true);
    });
  }
}

void OpenChallengePop::CloseButton() {
  if (closing_) return;
  closing_ = true;
  SetTouchable(false);
  Ref<Image> target;
  if (_type == kGiftPack) {
    const Ref<ShovolGiftControler> offer = ShovolGiftControler::Find();
    if (offer && offer->MainGiftButton) target = offer->MainGiftButton->GetComponent<Image>();
  } else if (const Ref<ChallengeLayer> lobby = ChallengeLayer::Find()) {
    // The entry shows now, so that the icon has somewhere to land.
    lobby->MainLayerShow();
    target = lobby->mainIcon;
  }
  const Ref<OpenChallengePop> self(this);
  // Shared ending, for a finished flight and for the case without one. The popup may be gone when
  // the flight ends, hence the test of self. The icon is hidden before the layer closes, so it
  // does not linger over the button that pulses next.
  const auto arrived = [self, target] {
    if (!self) return;
    if (self->_type == kGiftPack) {
      if (const Ref<ShovolGiftControler> offer = ShovolGiftControler::Find())
        offer->SetMainGiftData();
    } else if (const Ref<ChallengeLayer> lobby = ChallengeLayer::Find()) {
      lobby->MainLayerShow();
    }
    if (self->icon) self->icon->object().SetActive(false);
    self->CloseLayer();
    self->Pulse(target);
  };
  // With no icon, no target button or no parent to measure in there is nothing to fly, and the
  // ending runs at once so that the popup still closes.
  if (!icon || !target || !icon->object().parent()) return arrived();
  const Ref<Object> picture(&icon->object());
  const Vec3 to = ToolControler::LocalPositonToLocalPosition(target->object(), *picture->parent());
  const float height = picture->Require<RectTransform>().size().y;
  // The landing point lies half the icon's height below the target's position: a cavern icon 164
  // high lands 82 lower, a gift icon of 156.8 lands 78.4 lower.
  TweenLocalPosition(picture, {to.x, to.y - 0.5f * height, 0}, kFlight)
      .SetEase(Ease::OutCirc)
      .OnComplete(self, arrived);
}

void OpenChallengePop::Pulse(const Ref<Image>& target) {
  if (!target) return;
  const Ref<Object> button(&target->object());
  // The button shrinks to 0.7, takes the light material, grows to 1.1, settles at 1 and drops the
  // material again, 0.5 s in all. Both callbacks test target, as the button may vanish between
  // steps; without a lightMaterial the scaling runs alone.
  Sequence(button)
      .Append(TweenScale(button, 0.7f, 0.2f))
      .AppendCallback([target, material = lightMaterial] {
        if (!target || !material) return;
        target->SetMaterial(material);
        target->OwnMaterial().SetFloat("_highlight", 1);
      })
      .Append(TweenScale(button, 1.1f, 0.2f))
      .Append(TweenScale(button, 1.0f, 0.1f))
      .AppendCallback([target] {
        if (target) target->SetMaterial({});
      });
}

void OpenChallengePop::CloseLayer() {
  UIBase::CloseLayer();
  if (mask) {
    // The mask is switched off only after its fade, or it would vanish with a jump.
    const Ref<Image> dim = mask;
    TweenAlpha(dim, 0.0f, kFade).OnComplete(Ref<OpenChallengePop>(this), [dim] {
      if (dim) dim->object().SetActive(false);
    });
  }
  SetShown(partic, false);
  SetShown(pack_partic, false);
}

}  // namespace muster
