#pragma once

#include <array>

#include "engine/scene/singleton.h"

namespace muster {

class Button;
class Image;
class Text;

/// The frame of the menu scene: the bottom bar of five tabs, the sliding row of tab pages behind
/// it, the top bar with level, gold and diamonds, and the input locks that the guide uses.
class LayerControler : public Singleton<LayerControler> {
 public:
  static constexpr int kTabCount = 5;
  static constexpr int kInformationTab = 0;
  static constexpr int kRoleTab = 1;
  static constexpr int kMapTab = 2;
  static constexpr int kChestTab = 3;
  static constexpr int kShopTab = 4;

  void Fields(FieldList& field) override;
  /// "OnClickDownButton" (with the tab's index), "OnLevelButton", "OnGoldButton",
  /// "OnDimondButton", "OnSetUpButton".
  void Actions(ActionList& action) override;

  /// A press on a tab button of the bottom bar.
  void OnClickDownButton(int index);
  /// Switches to a tab; `button` is the tab button that grows, the tab's own when absent.
  void OnButtonChangeLayer(int index, Ref<Button> button, bool isNavalGuide);
  void OnLevelButton();
  void OnGoldButton();
  void OnDimondButton();
  void OnSetUpButton();

  /// The level badge, its experience bar and text, from the profile.
  void SetLevelAndPro();
  /// Whether the buttons that stand on the map show: the map tab is current and neither the
  /// chapter list nor a lobby, which make way for themselves, nor the squad window is open.
  /// Without a menu they show.
  static bool ShowsMapButtons();
  /// The bar runs from the old level and experience to the new; a new level pops the star.
  void SetLevelAndProByAnim(int origeLevel, int nowLevel, float origeExp, float nowExp);
  /// The gold and diamond counters, from the profile.
  void SetCurrencyText();

  /// The name under each tab's icon, in the current language.
  void ShowTabNames();
  /// A lobby covers the menu: the tab bar slides down out of sight, the top bar ducks out and
  /// back, and the begin panel makes way.
  void InChallengeLayer();
  /// The lobby has gone: the bars come back where they rest. Only after an InChallengeLayer.
  void OutChanllengeLayer();

  /// Locks the tab bar and the top bar while the guide speaks; with `mapButton` the map too.
  void CloseAllButton(bool mapButton);
  /// Releases every lock of CloseAllButton and unlocks the map.
  void OpenAllButton();
  /// Whether the five tab buttons take touches.
  void SetDownFiveButton(bool _value);
  void OpenInformationButton();
  /// Leaves only the first stage's tile tappable on the map.
  void OpenMapOneShovelButton();

  std::vector<Ref<Button>> _buttonList;
  std::vector<Ref<Object>> goUIList;
  std::vector<float> _maskImagePosX;
  std::vector<float> _fiveLayerPos;
  std::vector<Ref<Image>> _buttonIcon;
  /// The name under each tab's icon.
  std::vector<Ref<Text>> _buttonText;
  Ref<Image> fiveButtonBg;
  std::vector<Ref<Object>> _redPointList;
  int lastButtonIndex = kMapTab;
  Ref<Object> fiveButtonNode;
  Ref<Image> _maskImage;
  float widthAll = 132;
  float widthSelect = 195;
  float heighAll = 120;
  Ref<Object> fiveLayer;
  std::vector<Ref<Object>> fiveLayerList;
  float changeLayerTime = 0.3f;
  Ref<Object> TopNode;
  Ref<Button> levelButton;
  Ref<Image> levelStart;
  Ref<Text> levelText;
  Ref<Image> levelPro;
  Ref<Text> levelProText;
  Ref<Button> goldButton;
  Ref<Text> goldNumberText;
  Ref<Button> dimondButton;
  Ref<Text> dimondNumberText;
  Ref<Button> setUpButton;
  int goleOrGem = 0;

 private:
  /// The experience bar at its fullest.
  static constexpr float kLevelBarWidth = 158;
  static constexpr float kLevelBarHeight = 50;
  static constexpr float kTallTabHeight = 170;
  static constexpr float kTallScreenShift = 50;

  void Start() override;
  void Update() override;
  void FitTallScreen();
  void ComeAndOutLayer(int index);
  Routine ButtonWitch(Ref<Button> pressed);
  void SetLayerActive(int index, int lastIndex);
  void SetFiveLayerActive(bool is_Show, int index);
  void RefreshRedPoints();
  /// Scrolls the shop to the section that the way in asked for.
  void ScrollShop();
  /// Asks the store for goods paid but not delivered.
  void PayNotSendCheck();
  void DoubleBack();
  void ThreeStagePop();
  void SetTopButtonsOn(bool on);
  /// Where the selection mark, the tab buttons and the tab bar rest, noted once.
  void RecordBarHomes();
  void SetChallengeButtonsOn(bool on);

  TaskHandle buttonWitch;
  /// Where the top bar rests; it ducks out by the same height from there.
  float topHomeY_ = 0;
  bool topHomeKnown_ = false;
  /// A lobby covers the menu, between InChallengeLayer and OutChanllengeLayer.
  bool inChallenge_ = false;
};

}  // namespace muster
