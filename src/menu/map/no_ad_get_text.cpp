/*
 * Dresses the map's hard-mode button and plays the emblem show that introduces it. Start fills in
 * references that are still empty and gives the button its hard picture if the saved IsHard is 1.
 * DoAnima builds one sequence that leads to ShowButton and then to Hide. ShowButton destroys the
 * emblem, and Hide destroys its target and the cover, so one run uses up the objects of the show.
 */
#include "menu/map/no_ad_get_text.h"

#include "core/sound/sound_manager.h"
#include "core/text/language.h"
#include "core/text/text_table.h"
#include "engine/animation/tween/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/sprite.h"
#include "engine/ui/graphics/text.h"
#include "menu/daily/no_ad_day_gift.h"
#include "menu/map/chapter_control.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(NoADGetText);

namespace {

constexpr float kChineseCaption = 25;
constexpr float kOtherCaption = 23;
constexpr float kLandFrom = 10;
constexpr float kShrinkTo = 0.3f;

}  // namespace

void NoADGetText::Fields(FieldList& field) {
  field("NoADGetButtonText", NoADGetButtonText)("zj", zj)("image", image);
  field("HellModeText", HellModeText)("zhezhao", zhezhao)("zjButton", zjButton);
}

void NoADGetText::Start() {
  // The button is the chapter list's switch between the normal and the hard chapters.
  if (!zjButton)
    if (const Ref<ChapterControl> chapters = ChapterControl::Find();
        chapters && chapters->SwitchButton)
      zjButton = chapters->SwitchButton->GetComponent<Image>();
  // The caption is the one under the menu's button of the no-ads pack's daily gift.
  if (!NoADGetButtonText)
    if (const Ref<NoAdDayGift> gift = NoAdDayGift::Find(); gift && gift->mainButton)
      if (const Ref<Object> name = gift->mainButton->object().Find("Name"))
        NoADGetButtonText = name->GetComponent<Text>();
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  if (profile && profile->_save_data.IsHard == 1) DressButton();
}

void NoADGetText::DressButton() {
  if (!zjButton) return;
  // The sprite is set first because the native size is taken from it.
  zjButton->SetSprite(TryLoad<Sprite>(kHardPicture));
  zjButton->SetNativeSize();
}

void NoADGetText::GetText() {
  if (!NoADGetButtonText) return;
  NoADGetButtonText->SetText(UiText("DailyTitleGiftText"));
  const bool chinese = IsChineseLanguage(ReadTextConfig::Instance().language());
  NoADGetButtonText->SetFontSize(chinese ? kChineseCaption : kOtherCaption);
}

void NoADGetText::DoAnima() {
  if (zhezhao) zhezhao->object().SetActive(true);
  if (!image) return;
  image->SetActive(true);
  if (HellModeText) HellModeText->SetText(UiText("地狱模式"));
  PlaySound(EffectSoundType::地狱模式动画音效);
  // The emblem's own scale is read before it is enlarged tenfold, as it is the size to land at.
  const Vec3 own = image->local_scale();
  image->SetLocalScale(own * kLandFrom);
  // The emblem lands after 0.7 seconds, holds for 2 and shrinks for 1, so ShowButton runs at 3.7.
  // The cover starts to fade at 4.7, and Hide follows at 5.7, or at 4.7 without a cover.
  Sequence show(this);
  show.AppendInterval(0.5f).Append(TweenScale(image, own, 0.2f)).AppendInterval(2);
  show.Append(TweenScale(image, kShrinkTo, 1));
  if (zj) {
    show.Join(TweenPosition(image, zj->position(), 1).OnComplete(this, &NoADGetText::ShowButton));
  } else {
    // With no target to fly to, the emblem shrinks where it stands and the button appears after
    // that.
    show.AppendCallback([this] { ShowButton(); });
  }
  show.AppendInterval(1);
  if (zhezhao) show.Append(TweenColor(zhezhao, Color(0, 0, 0, 0), 1));
  show.AppendCallback([this] { Hide(); });
}

void NoADGetText::ShowButton() {
  DressButton();
  if (image) Destroy(image);
  if (!zjButton) return;
  Object& button = zjButton->object();
  button.SetActive(true);
  Sequence pop(this);
  pop.Append(TweenScale(zjButton, 1.2f, 0.3f)).Append(TweenScale(zjButton, 1.0f, 0.2f));
}

void NoADGetText::Hide() {
  if (zj) Destroy(zj);
  if (zhezhao) Destroy(zhezhao->object());
}

}  // namespace muster
