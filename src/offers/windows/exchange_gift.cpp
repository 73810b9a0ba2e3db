/*
 * Takes a typed code, has the server redeem it and passes the resulting product numbers to the
 * restored-goods popup. OnExchangeButton() checks the code locally and sends it, and OnRedeemed()
 * reads the answer. Between the two, redeeming_ blocks another request and a waiting cover is
 * shown. Refusals end in Tell(), which writes a message and leaves the window open for another
 * try.
 */
#include "offers/windows/exchange_gift.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/text/text_table.h"
#include "engine/base/text.h"
#include "engine/data/json.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "offers/windows/back_gift.h"
#include "profile/player_data_manage.h"
#include "sdk/screens/waiting_cover.h"
#include "sdk/sdk_facade.h"

namespace muster {

REGISTER_COMPONENT(ExchangeGift);

namespace {

/// What the server's answer says: Type 1 gives goods by product number; Status 1 redeemed now,
/// 2 used before, anything else an unknown code.
constexpr int kGoods = 1;
constexpr int kRedeemed = 1;
constexpr int kUsedBefore = 2;

// Strips blanks, tabs and line ends at both ends only, so a pasted code with a trailing line end
// matches the same code typed by hand. Text of blanks alone becomes empty.
std::string Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// Reads a list such as "3, 14" as 3 and 14; parts that are not numbers are left out.
std::vector<int> ProductsOf(std::string_view goods) {
  std::vector<int> products;
  for (const std::string& item : Split(goods, ','))
    if (const std::optional<int> number = ParseInt(Trimmed(item))) products.push_back(*number);
  return products;
}

}  // namespace

void ExchangeGift::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("mask", mask)("showHideLayer", showHideLayer)("codeInput", codeInput)("title", title);
  field("hint", hint)("message", message)("exchangeText", exchangeText);
}

void ExchangeGift::Actions(ActionList& action) {
  UIBase::Actions(action);
  action("OnExchangeButton", &ExchangeGift::OnExchangeButton);
}

void ExchangeGift::Awake() {
  layerType = LayerType::Scale;
  Layermask = mask;
  thisLayer = showHideLayer;
}

// A new code clears what was said of the last one.
void ExchangeGift::Start() {
  // Also fires for codes set by the program if the field reports those, which does no harm as
  // OpenLayer() clears the message anyway.
  if (codeInput)
    codeInput->on_change.Add(this, [this](const std::string&) {
      if (message) message->SetText("");
    });
}

void ExchangeGift::OpenLayer() {
  PlaySound(EffectSoundType::按钮_大);
  UIBase::OpenLayer();
  if (codeInput) codeInput->SetText("");
  GetText();
  if (message) message->SetText("");
}

void ExchangeGift::CloseLayer() {
  PlaySound(EffectSoundType::按钮_大);
  UIBase::CloseLayer();
}

void ExchangeGift::GetText() {
  if (title) title->SetText(UiText("ExchangeTitle"));
  if (hint) hint->SetText(UiText("ExchangeHint"));
  if (exchangeText) exchangeText->SetText(UiText("ExchangeButton"));
}

void ExchangeGift::Tell(std::string_view key) {
  if (message) message->SetText(UiText(key));
}

// A code goes to the server once: a second tap finds it under way, and a code this player has
// redeemed before is refused here.
void ExchangeGift::OnExchangeButton() {
  // The flag is set before the request goes out and cleared first thing in OnRedeemed().
  if (redeeming_ || !codeInput) return;
  const std::string code = Trimmed(codeInput->text());
  if (code.empty()) return Tell("ExchangeEmpty");
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Compares the trimmed code, the same form in which OnRedeemed() stores it. Without a profile
  // the check is skipped and the server decides.
  if (profile && std::ranges::count(profile->_save_data._giftCode, code) > 0)
    return Tell("ExchangeUsed");
  PlaySound(EffectSoundType::按钮_大);
  redeeming_ = true;
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->OpenADLoading(ADLoading::kConnecting);
  SdkFuc::ObtainItemByCode(code, WhileAlive([this, code](int result, const std::string& text) {
                             OnRedeemed(code, result, text);
                           }));
}

void ExchangeGift::OnRedeemed(const std::string& code, int result, const std::string& text) {
  // Cleared before the answer is looked at, so each early return below leaves the button usable
  // again.
  redeeming_ = false;
  if (const Ref<ADLoading> cover = ADLoading::Find()) cover->CloseADLoading();
  // A failed request says nothing about the code, so the player is told of the network and the
  // code is not recorded.
  if (result != kResultOk) return Tell("ExchangeNoNetwork");
  const std::optional<Json> reply = Json::TryParse(text);
  // Status is needed for every later decision; an answer that is no object or lacks a whole number
  // there is treated as an unknown code.
  if (!reply || !reply->is_object() || !(*reply)["Status"].is_integer()) {
    return Tell("ExchangeInvalid");
  }
  const int64_t status = (*reply)["Status"].AsInt64();
  // Comes before the goods are read, since this answer needs neither a type nor a goods list.
  if (status == kUsedBefore) return Tell("ExchangeUsed");
  const bool goods = (*reply)["Type"].is_integer() && (*reply)["Type"].AsInt64() == kGoods;
  const std::vector<int> products = (*reply)["Goodsinfo"].is_string()
                                        ? ProductsOf((*reply)["Goodsinfo"].AsString())
                                        : std::vector<int>{};
  // All three must hold: status 1, type 1 and at least one readable product number. A redeemed
  // code with an empty goods list is reported as invalid and not recorded.
  if (status != kRedeemed || !goods || products.empty()) return Tell("ExchangeInvalid");
  // The code is the player's from now on, whatever the popup below makes of it.
  if (const Ref<PlayerDataManage> profile = PlayerDataManage::Find()) {
    profile->_save_data._giftCode.push_back(code);
    profile->SaveData(false);
  }
  // Calls the base directly, because this class's own CloseLayer() would also play the button
  // sound.
  UIBase::CloseLayer();
  // The goods are not paid here; the popup keeps them until the player receives them.
  if (const Ref<BackGift> popup = BackGift::Find()) popup->ShowThisLayer(products, true, 0);
}

}  // namespace muster
