#pragma once

#include <string_view>

#include "core/windows/window_base.h"

namespace muster {

class Button;
class Text;

/// The game reset: two panels that ask before every store is wiped, what was bought is kept aside
/// to be given back, and the app ends so that the player starts afresh.
class ResetData : public Singleton<ResetData> {
 public:
  static constexpr float kRestartDelay = 2.5f;

  void Fields(FieldList& field) override;
  /// The buttons' actions, each by its name.
  void Actions(ActionList& action) override;

  /// The settings window's reset row.
  void OnResetRow();
  void OpenResetWindows();
  void GetText();
  void GetText2();
  void OnClickButtonReset();
  void OnClickButtonCancel();
  void OnClickButtonConfirm2();
  void OnClickButtonCancel2();
  void RestartGame();

  Ref<Object> SelfPanel;
  Ref<Text> textRestDesc;
  Ref<Button> buttonReset;
  Ref<Text> buttonText;
  Ref<Text> windowsTitle;
  Ref<Button> buttonCancel;
  Ref<Button> resetBG;
  Ref<Object> Panel2Times;
  Ref<Button> buttonConfirm2;
  Ref<Text> buttonConfirm2Text;
  Ref<Button> buttonCancel2;
  Ref<Button> buttonBG2;
  Ref<Text> ConfirmText2;

 private:
  bool confirmed_ = false;
};

/// The small popup with one fixed message, chosen by its kind, and a confirm button. While one
/// shows, further requests are refused, so a message is never replaced under the player's eyes.
class ICloudPop : public Singleton<ICloudPop, UIBase> {
 public:
  void Fields(FieldList& field) override;
  /// "CloseLayer", for the confirm button.
  void Actions(ActionList& action) override;

  void OpenLayer_New_KVT(int code);
  void CloseLayer() override;
  void PlayGame();
  /// The China edition's sales channels whose players have the chat group.
  static bool HasChatGroup(std::string_view channel);

  Ref<Object> showHidLayer;
  Ref<Image> mask;
  Ref<Text> des;
  Ref<Button> closeButton;
  Ref<Text> OKdes;
  int inputCode = 0;

 private:
  void Start() override;
};

}  // namespace muster
