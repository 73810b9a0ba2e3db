#pragma once

#include <string>

#include "core/windows/window_base.h"

namespace muster {

class Button;
class InputField;
class Text;

/// The exchange-code popup of the settings window: the player types a code, the publisher's
/// server redeems it, and what it gives waits in the restored-goods popup to be received.
class ExchangeGift : public Singleton<ExchangeGift, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "OnExchangeButton" and the base's.
  void Actions(ActionList& action) override;

  void OpenLayer() override;
  void CloseLayer() override;
  void OnExchangeButton();
  void GetText();

  Ref<Image> mask;
  Ref<Object> showHideLayer;
  Ref<InputField> codeInput;
  Ref<Text> title;
  Ref<Text> hint;
  Ref<Text> message;
  Ref<Text> exchangeText;

  /// A redemption waits for the server's answer.
  bool redeeming() const { return redeeming_; }

 private:
  void Awake() override;
  void Start() override;
  void OnRedeemed(const std::string& code, int result, const std::string& text);
  void Tell(std::string_view key);

  bool redeeming_ = false;
};

}  // namespace muster
