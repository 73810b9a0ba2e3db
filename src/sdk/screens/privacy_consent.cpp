/*
 * Asks for privacy consent and records the answer. Awake fills the labels, then Start may replace
 * the consent text and connects its links. The answer lives in a preference rather than in the
 * object, so HasConsent works without an instance, showprivacyLayer checks it before opening, and
 * EnterGame writes it.
 */
#include "sdk/screens/privacy_consent.h"

#include "core/text/text_table.h"
#include "engine/data/storage.h"
#include "engine/platform/host.h"
#include "engine/scene/object.h"
#include "engine/ui/graphics/text.h"
#include "sdk/sdk_facade.h"
#include "sdk/sdk_settings.h"

namespace muster {
namespace {

/// The channels that keep the consent text that the scene gives the layer.
constexpr std::string_view kOwnTextChannels[] = {"ulme", "ko"};
constexpr float kConsentTextSize = 32;

// True outside the China edition on Android, whatever the channel. Within it the channel must
// equal a listed name exactly, including case.
bool KeepsSceneText() {
  if (!SdkFuc::IsChineseAndroid()) return true;
  const std::string channel = SdkFuc::GetChineseChannel();
  for (const std::string_view own : kOwnTextChannels) {
    if (channel == own) return true;
  }
  return false;
}

}  // namespace

REGISTER_COMPONENT(Privacyagreement);

void Privacyagreement::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("privacyLayer", privacyLayer)("privacyContent", privacyContent)("title", title);
  field("agreeLabel", agreeLabel)("refuseLabel", refuseLabel);
}

void Privacyagreement::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("EnterGame", &Privacyagreement::EnterGame);
  action("ExitGameNoPrivacy", &Privacyagreement::ExitGameNoPrivacy);
}

void Privacyagreement::Awake() {
  // The layer's own texts, and the consent text that the scene gives it.
  const std::pair<Ref<Text>, std::string_view> labels[] = {{title, "PrivacyTitle"},
                                                           {agreeLabel, "PrivacyAgree"},
                                                           {refuseLabel, "PrivacyRefuse"},
                                                           {privacyContent, "PrivacySceneText"}};
  // The consent text is written here for everyone, and Start overwrites it where KeepsSceneText is
  // false, so this must run first.
  for (const auto& [label, key] : labels) {
    if (label) label->SetText(UiText(key));
  }
}

void Privacyagreement::Start() {
  if (!privacyContent) return;
  if (!KeepsSceneText()) {
    // Size and alignment change only together with the replaced text; a kept text stays laid out
    // as the scene has it.
    privacyContent->SetFontSize(kConsentTextSize);
    privacyContent->SetAlignment(Anchor::Center);
    privacyContent->SetText(UiText("PrivacyConsent"));
  }
  if (const Ref<TextLinks> links = privacyContent->GetComponent<TextLinks>()) {
    // The handler is added whichever text was chosen, as both may carry links.
    links->on_link.Add(this, [this](const std::string& keyword) { OnClickPrivacyURL(keyword); });
  }
}

bool Privacyagreement::HasConsent() { return preferences::GetInt(kPrivacyKey) == kGiven; }

bool Privacyagreement::is_shown() const { return privacyLayer && privacyLayer->active_self(); }

void Privacyagreement::showprivacyLayer() {
  if (!HasConsent()) privacyLayer->SetActive(true);
}

void Privacyagreement::OnClickPrivacyURL(const std::string& keyword) {
  if (keyword == kPrivacyLink) Host::Get().OpenUrl(kPrivacyUrl.value());
}

void Privacyagreement::EnterGame() {
  preferences::SetInt(kPrivacyKey, kGiven);
  privacyLayer->SetActive(false);
}

// Nothing is stored on refusal, so HasConsent stays false and showprivacyLayer will ask again.
void Privacyagreement::ExitGameNoPrivacy() { SdkFuc::ExitGame(); }

}  // namespace muster
