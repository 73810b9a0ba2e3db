#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace muster {

class Animator;
class Image;
class Text;

/// The start scene's controller: the splash, the crowd data preload and the loading animation;
/// in the China edition the version check and the login; the server's notices; then a short
/// wait and the hand-over to the first scene.
class LoadingScene : public Singleton<LoadingScene> {
 public:
  /// The version that the store lists, as the project in CMakeLists.txt gives it.
  static constexpr std::string_view kVersion = "1.0.0";
  /// Each step of the wait before the first scene.
  static constexpr float kWaitStep = 0.016f;
  static constexpr float kWaitSeconds = 5;
  static constexpr float kChineseWaitSeconds = 3;
  static constexpr float kFennickSplashSeconds = 1.5f;
  /// The crowd data resources: Monster_1 to Monster_28, of which these three do not exist.
  static constexpr int kLastMonsterConfig = 28;
  static constexpr int kFirstMissingConfig = 12;
  static constexpr int kLastMissingConfig = 14;

  void Fields(FieldList& field) override;
  /// "OpenMainScence", for the loading animation's event.
  void Actions(ActionList& action) override;

  void PlayZEVALogo();
  /// Shows the version line and starts the data phase.
  void OpenMainScence();
  /// The China edition's version check, before its login.
  void CheckGamerVersion();
  /// Called at once overseas, and by the login screen in the China edition.
  void RequestData();
  /// Fetches the announcements and activities for the profile to keep.
  void GetHttpReuest();
  void LoadScence();
  /// A cloud archive reply, for the online data manager, unless the start has moved on.
  void BackRequestResult(const std::string& _data);

  /// Set once the wait has ended and the first scene is on its way.
  bool is_turn = false;
  bool is_result = false;
  bool is_no_file = false;

 private:
  void Awake() override;
  void Start() override;
  Routine StartRoutine();
  Routine PreloadMonsterConfigs();
  Routine WiatLoadScence();
  void ShowLogo();
  void OnVersionChecked(int code, const std::string& text);
  /// False when the player has begun the guide, or its stage cannot be opened yet.
  bool OpenFirstGuidedStage();

  Ref<Animator> animator_;
  Ref<Text> banben;
  Ref<Image> logoChina;
  Ref<Image> logoOther;
  Ref<Image> logoTorvel;
  Ref<Image> logoMirsek;
  Ref<Object> LogoKaiping;
  /// The update popup, shown instead of the next scene when the server has a newer version.
  Ref<Object> UpdateVersionUI;
  Ref<Text> loadingText;
  Ref<Text> gameName;
};

}  // namespace muster
