#pragma once

#include <string>

#include "engine/scene/singleton.h"

namespace muster {

class Object;
class Text;

/// The China edition's login screen in the start scene. The sales channel decides which buttons
/// it offers; a login fetches the account's cloud save, installs it or starts the profile afresh,
/// and lets the start go on. A failure leaves the screen up with a message, to try again.
class CHAndroidLogin : public Singleton<CHAndroidLogin> {
 public:
  /// The login kinds that the facade passes to the channel platform.
  static constexpr int kWextalPlatform = 1;
  static constexpr int kZKPlatform = 2;
  static constexpr int kCommonPlatform = 1;

  void Fields(FieldList& field) override;
  /// "WextalLogin", "ZKLogin" and "CommonLogin", for the buttons.
  void Actions(ActionList& action) override;

  /// Shown by the start after its version check, hidden after a login; on Android it asks for
  /// consent first while the player has not given it.
  void ShowLogin(bool bShow);
  void CommonLogin();
  void WextalLogin();
  void ZKLogin();

  bool is_shown() const;
  /// Whether the channel offers the two platform buttons rather than the common one.
  static bool OffersPlatformButtons(const std::string& channel);

 private:
  void Awake() override;
  void Login(int platform);
  void OnLogin(int code, const std::string& text);
  void OnCloudSave(int code, const std::string& text);

  Ref<Object> Canvas_BG;
  Ref<Object> WextalBt;
  Ref<Object> ZKBt;
  Ref<Object> CommonLoginBt;
  Ref<Text> title;
  Ref<Text> wextalLabel;
  Ref<Text> zkLabel;
  Ref<Text> commonLabel;
};

}  // namespace muster
