/*
 * Shows one notice at a time about a minor's play time or purchases. ShowPreventionAddictionLayer
 * writes the text and stores the kind in layerType, and OnclickBtn reads that field later to
 * choose between ending the game and hiding the layer.
 */
#include "sdk/screens/prevention_addiction_system.h"

#include <fmt/format.h>

#include "core/text/text_table.h"
#include "engine/base/text.h"
#include "engine/scene/object.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/text.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(PreventionAddictionSystem);

void PreventionAddictionSystem::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("PreventionAddictionLayer", PreventionAddictionLayer)("title", title);
  field("tipText", tipText)("tipBtText", tipBtText)("layerType", layerType);
}

void PreventionAddictionSystem::Actions(ActionList& action) {
  Singleton::Actions(action);
  action("OnclickBtn", &PreventionAddictionSystem::OnclickBtn);
}

// The limits hold in every scene, so the layer goes with the player.
void PreventionAddictionSystem::Awake() { scenes::KeepAcrossScenes(*object().root()); }

bool PreventionAddictionSystem::is_open() const {
  return PreventionAddictionLayer && PreventionAddictionLayer->active_self();
}

void PreventionAddictionSystem::ShowPreventionAddictionLayer(int type, float lastTime) {
  // Returning before layerType is touched keeps the button acting on the notice the player is
  // reading.
  if (is_open()) return;
  layerType = type;
  PreventionAddictionLayer->SetActive(true);
  // OnclickBtn repeats this test, so change both together or the button's label will not match
  // what it does.
  const bool endsTheGame = type == kPlayUsedUp || type == kNight;
  switch (type) {
    case kPlayedToday:
      // Two decimals are kept, so 0.5 hours fills the place as "0.50".
      tipText->SetText(
          ReplaceAll(UiText("MinorsPlayedToday"), "{0}", fmt::format("{:.2f}", lastTime)));
      break;
    case kPlayUsedUp:
      tipText->SetText(UiText("MinorsPlayUsedUp"));
      break;
    case kNight:
      tipText->SetText(UiText("MinorsNight"));
      break;
    case kNoPurchase:
      tipText->SetText(UiText("MinorsNoPurchase"));
      break;
    case kPurchaseTooLarge:
      tipText->SetText(UiText("MinorsPurchaseTooLarge"));
      break;
    case kMonthUsedUp:
      tipText->SetText(UiText("MinorsMonthUsedUp"));
      break;
    default:
      return;
  }
  tipBtText->SetText(UiText(endsTheGame ? "MinorsQuitGame" : "MinorsGotIt"));
  if (title) title->SetText(UiText("MinorsTitle"));
}

void PreventionAddictionSystem::OnclickBtn() {
  if (layerType == kPlayUsedUp || layerType == kNight) return SdkFuc::ExitGame();
  // This relies on the order of the enum: a kind added after kMonthUsedUp would get no answer from
  // the button until this bound moves.
  if (layerType >= kPlayedToday && layerType <= kMonthUsedUp) {
    PreventionAddictionLayer->SetActive(false);
  }
}

}  // namespace muster
