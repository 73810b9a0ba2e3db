/*
 * Turns a numeric code into a translated message and shows it in a popup that survives scene
 * changes. OpenLayer_New looks up the text key, fills the labels and then opens the layer through
 * the base window, while both ways of closing end in PlayGame.
 */
#include "sdk/screens/system_message.h"

#include <map>

#include "core/text/text_table.h"
#include "engine/scene/scenes.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"

namespace muster {
namespace {

const std::map<int, std::string_view>& MessageKeys() {
  static const std::map<int, std::string_view> keys = {
      {2, "NetUnreachable"},  {4, "LoginFailedAgain"}, {5, "CloudFetchFailed"},
      {7, "UpdateFailed"},    {8, "UpdateLinkBroken"}, {9, "VIPSuccess"},
      {10, "PurchaseBackOK"},
  };
  return keys;
}

}  // namespace

REGISTER_COMPONENT(ChangeTimePop);

void ChangeTimePop::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("showHidLayer", showHidLayer)("mask", mask)("des", des)("title", title);
  field("closeLabel", closeLabel);
}

void ChangeTimePop::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("CloseChangeTimePop", &ChangeTimePop::CloseLayer);
}

void ChangeTimePop::Awake() {
  // A message may come in any scene, so the popup outlives the one it came with.
  scenes::KeepAcrossScenes(*object().root());
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHidLayer;
}

void ChangeTimePop::OpenLayer_New(int code) {
  if (is_open()) return;
  const auto key = MessageKeys().find(code);
  // A code without an entry, such as 3 or 6, opens nothing and leaves the labels as they were.
  if (key == MessageKeys().end()) return;
  if (des) des->SetText(UiText(key->second));
  if (title) title->SetText(UiText("SysTeamTip"));
  if (closeLabel) closeLabel->SetText(UiText("comfirm"));
  OpenLayer();
}

void ChangeTimePop::CloseLayer() { PlayGame(); }

void ChangeTimePop::PlayGame() {
  // The base must be named here: a plain CloseLayer() would reach the override above, which calls
  // PlayGame again without end.
  if (is_open()) UIBase::CloseLayer();
}

}  // namespace muster
