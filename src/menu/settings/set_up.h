/*
 * Declares the settings window's state: the widgets it draws on, the three flags it draws from and
 * the index of the chosen language. The handlers change the flags and the index; GetText,
 * TextFontSize and SetMusicSoundButton turn them into labels, sizes and switches. Start has to run
 * before the list of language names is usable.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/text/language.h"
#include "core/windows/window_base.h"
#include "engine/data/resources.h"

namespace muster {

class Button;
class Sprite;
class Text;

/// The settings window: the music, sound and effect switches, the language page, the service
/// rows and the game reset. A language change reloads the texts of every screen of the menu.
class SetUp : public Singleton<SetUp, UIBase> {
 public:
  // Sets the length of kLanguageNames and the bound of the search in IndexOfLanguage, so it must
  // equal the number of names listed.
  static constexpr int kLanguageCount = 11;
  static constexpr float kPageShift = 681;

  void Fields(FieldList& field) override;
  /// The handlers of its buttons, each by its name.
  void Actions(ActionList& action) override;

  void OpenLayer() override;
  void CloseLayer() override;
  void RefreshAllText();
  void SetData() { SetMusicSoundButton(); }
  void SetResetText();
  void OpenGMSetting();

  void OnAppIDBt();
  void OnCloseButton() { CloseLayer(); }
  void OnMusicButton();
  void OnSoundButton();
  void OnEffectButton();
  void OnCommentButton();
  void OnFollowFBButton();
  void OnFollowTWITTERButton();
  void OnBBSButton();
  void OnChangeLaugeButton();
  void OnGameResetButton();
  void OnReturnSetButton();
  void OnExchangeGiftButton();
  void OnCloudButton();
  void OnSelctLanButton(int index);

  void GetText();
  void TextFontSize();
  void SetMusicSoundButton();
  void SetLanButtonColorAndText();

  /// The page index of a saved language, if the page lists it.
  static std::optional<int> IndexOfLanguage(SystemLanguage language);

  Ref<Image> mask;
  Ref<Text> setLayerTitle;
  Ref<Button> closeButton;
  Ref<Object> settingLayer;
  Ref<Object> laugeLayer;
  // In each switch the ...OnText label shows the word Off and ...YesText the word On; one of the
  // two is visible at a time.
  Ref<Text> musicText, musicOnText, musicYesText;
  Ref<Button> musicButton;
  Ref<Image> musicMoveIm;
  Ref<Text> soundText, soundOnText, soundYesText;
  Ref<Button> soundButton;
  Ref<Image> soundMoveIm;
  Ref<Text> effectText, effectOnText, effectYesText;
  Ref<Button> effectButton;
  Ref<Image> effectMoveIm;
  Asset<Sprite> ButtonSpYes;
  Asset<Sprite> ButtonSpNo;
  // Working copies of the saved switches; true holds until Start reads a profile.
  bool isMusic = true;
  bool isSound = true;
  bool isEffect = true;
  Ref<Text> languageText, nowLanguage;
  Ref<Button> changeButton;
  Ref<Text> changeText;
  Ref<Text> lickUsText, lickUsDes;
  Ref<Button> commentButton;
  Ref<Text> commentDes;
  Ref<Text> contactUsText;
  Ref<Button> followButton_FB, followButton_TWI;
  Ref<Object> exchangeGift;
  Ref<Button> exchangeButton;
  Ref<Text> exchangeText;
  Ref<Text> CloudTitle, CloudDes;
  Ref<Button> CloudButton;
  Ref<Text> CloudButtonText;
  Ref<Text> ChangeNodelanguageText;
  Ref<Button> confirmLauButton;
  Ref<Text> confirmText;
  std::vector<Ref<Button>> languageButtonList;
  // Language names under the indices 0 to 10, filled by Start; the [] of a map adds an empty entry
  // for a key it lacks.
  std::map<int, std::string> languageStrDic;
  // The row last tapped, or the language found by Start; it takes effect in OnReturnSetButton.
  int lanIndex = 0;
  Ref<Button> AppIDBt;
  Ref<Text> AppIDBtText;
  Ref<Button> gameResetButton;
  Ref<Text> gameResetText;
  Ref<Button> BBSButton;
  Ref<Object> GMSetting;

 private:
  void Awake() override;
  void Start() override;
  void ShowSwitch(bool on, const Ref<Button>& button, const Ref<Text>& offText,
                  const Ref<Text>& onText, const Ref<Image>& knob, bool animate);
  void ShowLinkRows();

  bool started_ = false;
};

}  // namespace muster
