/*
 * Covers the screen during a wait and turns into a failure notice on request. Opening and failing
 * both go through the same three steps: Show switches the panels, PlayFromStart restarts the
 * animation and GetText fills the labels. No state is kept besides the panels' own active flags,
 * which waiting and showing_failure read back.
 */
#include "sdk/screens/waiting_cover.h"

#include "core/text/text_table.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"

namespace muster {
namespace {

constexpr std::string_view kAdIcon = "AD图标";

}  // namespace

REGISTER_COMPONENT(ADLoading);

void ADLoading::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("gray_mask", gray_mask)("adloading_plane", adloading_plane);
  field("adloadfailed_plane", adloadfailed_plane)("loading_text", loading_text);
  field("loadfailed_up_text", loadfailed_up_text)("loadfailed_down_text", loadfailed_down_text);
  field("dismiss_text", dismiss_text);
}

// The failure notice's button dismisses it: nothing else closes a failure.
void ADLoading::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("CloseADLoading", &ADLoading::CloseADLoading);
}

void ADLoading::Awake() {
  // One cover serves every scene: an operation may end after the scene that began it.
  scenes::KeepAcrossScenes(*object().root());
}

void ADLoading::OpenADLoading(int type) {
  // The icon shows for an ad and is hidden for the other three kinds; a type outside the range
  // leaves it as it was.
  if (type >= kAd && type <= kVipOnly) {
    if (const Ref<Object> icon = adloading_plane->Find(kAdIcon)) icon->SetActive(type == kAd);
  }
  Show(false);
  PlayFromStart("ADLoading_Open");
  // A purchase waits under the same general loading text as an ad, so it is passed on as kAd. Its
  // own text matters only on failure, when OpenADLoadFailed passes the type unchanged.
  GetText(type == kConnecting || type == kVipOnly ? type : kAd);
}

void ADLoading::OpenADLoadFailed(int type) {
  Show(true);
  PlayFromStart("ADLoading_Close");
  GetText(type);
}

void ADLoading::CloseADLoading() {
  if (!gray_mask) return;
  gray_mask->SetActive(false);
  adloading_plane->SetActive(false);
  adloadfailed_plane->SetActive(false);
}

void ADLoading::Show(bool failed) {
  gray_mask->SetActive(true);
  adloading_plane->SetActive(true);
  // The failure panel comes on top of the other two rather than replacing them, and a new wait
  // switches an old failure off here.
  adloadfailed_plane->SetActive(failed);
}

void ADLoading::PlayFromStart(std::string_view state) {
  // The explicit time 0 begins the state again even when it was the last one played.
  if (const Ref<Animator> animator = GetComponent<Animator>()) animator->Play(state, -1, 0.0f);
}

void ADLoading::GetText(int type) {
  const ReadTextConfig& texts = ReadTextConfig::Instance();
  // The general text is written first on each call, so "Connecting" from an earlier wait does not
  // linger in the next one.
  loading_text->SetText(texts.GetText("UI", "LOADING"));
  loadfailed_down_text->SetText(texts.GetText("UI", "FALLEDTIPS"));
  if (dismiss_text) dismiss_text->SetText(texts.GetText("UI", "comfirm"));
  switch (type) {
    case kAd:
      loadfailed_up_text->SetText(texts.GetText("UI", "LOADINGFALLED"));
      break;
    case kPurchase:
      loadfailed_up_text->SetText(texts.GetText("UI", "BuyInFailure"));
      break;
    case kConnecting:
      loading_text->SetText(texts.GetText("UI", "Connecting"));
      break;
    case kVipOnly:
      loadfailed_up_text->SetText(texts.GetText("UI", "NeedVIP"));
      break;
    default:
      break;
  }
}

bool ADLoading::waiting() const {
  // The mask is active during a failure too, so the mask alone cannot tell a wait from a notice.
  return gray_mask && gray_mask->active_self() && !showing_failure();
}

bool ADLoading::showing_failure() const {
  return adloadfailed_plane && adloadfailed_plane->active_self();
}

}  // namespace muster
