#pragma once

#include "core/windows/window_base.h"
#include "engine/scene/singleton.h"

namespace muster {

class Button;
class Text;

/// The results that the cloud popups show, as the online data manager reports them.
enum CloudResult {
  kCloudDownloaded = 2,
  kCloudDownloadFailed = 3,
  kCloudUploaded = 4,
  kCloudUploadFailed = 5,
};

/// What both cloud popups share: the texts, the result step and the restart that follows a
/// restore. `showHideLayer` is the window, `mask` the dimmer behind it.
class CloudWindow : public UIBase {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// Opens the window when it is closed (the type is then not used); when it is open, shows the
  /// result of that type after a short bounce. 2 leaves only the restart button.
  void OpenThisLayer(int type);
  void GetText();
  /// Ends the app: after a restore the player starts it again.
  void OnRestartButton();
  void CloseLayer() override;

  virtual void OnCloudUpButton() = 0;
  virtual void OnCloudDownButton() = 0;

  Ref<Image> mask;
  Ref<Object> showHideLayer;
  Ref<Text> title;
  Ref<Text> des;
  Ref<Button> closeButton;
  Ref<Button> cloudUpButton;
  Ref<Text> cloudUpButtonText;
  Ref<Button> cloudDownButton;
  Ref<Text> cloudDownButtonText;
  Ref<Button> restartButton;
  Ref<Text> restarText;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void ShowChoiceButtons(bool shown);
  void ShowResult(int type);
};

/// The cloud popup of the settings screen: upload or download, each after a confirmation.
class CloudPop : public Singleton<CloudPop, CloudWindow> {
 public:
  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  void OnCloudUpButton() override;
  void OnCloudDownButton() override;
  void GetTextTwo();
  void buttonCloudConfirm2_F();
  void buttonCloudCancel2_F();

  Ref<Object> CloudTwoPanel;
  Ref<Button> buttonCloudConfirm2;
  Ref<Text> buttonCloudConfirm2Text;
  Ref<Button> buttonCloudCancel2;
  Ref<Button> buttonCloudBG2;
  Ref<Text> CloudConfirmText2;
  /// 0 nothing pending, 1 upload, 2 download.
  int CurChooseType = 0;

 protected:
  void Start() override;
};

/// The cloud popup without a confirmation: its buttons upload or download at once.
class CloudPopStage : public Singleton<CloudPopStage, CloudWindow> {
 public:
  void OnCloudUpButton() override;
  void OnCloudDownButton() override;

 protected:
  void Awake() override;
};

/// The waiting layer while a cloud upload or download runs.
class CloudLoading : public Singleton<CloudLoading, UIBase> {
 public:
  void Fields(FieldList& field) override;

  void OpenLayer() override;

  Ref<Image> mask;
  Ref<Object> showHideLayer;
  Ref<Text> loading;

 private:
  void Awake() override;
};

}  // namespace muster
