#pragma once

#include <string>
#include <string_view>

#include "engine/scene/singleton.h"

namespace muster {

class Object;
class Text;

/// The privacy consent of the China edition on Android: asked once per installation, before the
/// login. Agreeing lets the player on; refusing ends the app.
class Privacyagreement : public Singleton<Privacyagreement> {
 public:
  /// The preference that holds the consent: 1 once given.
  static constexpr std::string_view kPrivacyKey = "PrivacyKey";
  static constexpr int kGiven = 1;
  /// The keyword of the consent text's link to the privacy policy.
  static constexpr std::string_view kPrivacyLink = "privacy";

  void Fields(FieldList& field) override;
  /// "EnterGame" (agree) and "ExitGameNoPrivacy" (refuse), for the buttons.
  void Actions(ActionList& action) override;

  /// Shows the layer while consent is missing.
  void showprivacyLayer();
  /// Opens the privacy policy in the browser for its keyword; other keywords do nothing.
  void OnClickPrivacyURL(const std::string& keyword);
  void EnterGame();
  void ExitGameNoPrivacy();

  bool is_shown() const;
  static bool HasConsent();

 private:
  void Awake() override;
  void Start() override;

  Ref<Object> privacyLayer;
  Ref<Text> privacyContent;
  Ref<Text> title;
  Ref<Text> agreeLabel;
  Ref<Text> refuseLabel;
};

}  // namespace muster
