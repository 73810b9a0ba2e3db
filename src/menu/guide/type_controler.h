#pragma once

#include <functional>
#include <string>

#include "engine/data/resources.h"
#include "engine/math/color.h"
#include "engine/scene/singleton.h"

namespace muster {

class Animator;
class Button;
class Image;
class Sprite;
class Text;

/// The guide's speaker panel: a dark mask over the screen, which is also what the player taps to
/// go on, and one of six speaker layouts (narrator, the captain with one of two faces, the
/// commander in the middle or at the lower left, the radio) with its text and an optional confirm
/// button.
class TypeControler : public Singleton<TypeControler> {
 public:
  /// Speaker kinds.
  static constexpr int kNarrator = 0;
  static constexpr int kPlayerOne = 1;
  static constexpr int kPlayerTwo = 2;
  static constexpr int kCommander = 3;
  static constexpr int kCommanderLow = 4;
  static constexpr int kRadio = 5;
  static constexpr float kMaskAlpha = 0.85f;
  static constexpr float kFadeSeconds = 0.3f;

  void Fields(FieldList& field) override;
  /// "OnMaskTap", "OnConfirmTap", "ClickSound".
  void Actions(ActionList& action) override;

  /// Shows `str` as a line of speaker kind `_type` and types it.
  void ShowSpeak(int _type, const std::string& str, bool showButton);
  void HideAllSpeak(bool needAnim);
  /// What a tap on the mask does from now on; the tap sound follows it.
  void MaskButtonListenerChange(std::function<void()> callBack);
  /// What the confirm button does from now on.
  void ConfirmListenerChange(std::function<void()> callBack);
  void ClickSound();
  void FontSizeText();
  /// The shade of the mask from now on: clear lets the battle show through a line.
  void SetMaskColor(Color color);
  bool showing() const;

  Ref<Button> maskButton;
  Ref<Object> mask;
  Ref<Object> npcNode;
  Ref<Text> npcSpeakText;
  Ref<Object> npcNode_leftdown;
  Ref<Text> npcSpeakText_leftdown;
  Ref<Object> playerNode;
  Ref<Text> playerText;
  Ref<Image> playerImage;
  Asset<Sprite> playerPortraitOne;
  Asset<Sprite> playerPortraitTwo;
  Ref<Object> walkieTalkieNode;
  Ref<Text> walkieTalkieText;
  Ref<Object> asideNode;
  Ref<Text> asideText;
  Ref<Animator> anim;
  Ref<Button> comfirmButton;
  Ref<Text> comfirmText;

 private:
  void OnMaskTap();
  void OnConfirmTap();
  void ShowMask();
  /// Shows one layout and hides the others; the entry state plays when it was hidden.
  void ShowLayout(const Ref<Object>& shown, std::string_view entryState);

  void Awake() override;

  /// Where the commander's words stand in the layout.
  Vec3 npcTextAt_{0};
  Color maskColor_{0, 0, 0, kMaskAlpha};
  std::function<void()> maskAction_;
  std::function<void()> confirmAction_;
};

/// Types a line of the guide into its text field one character at a time; once it is whole, the
/// guide's table of what comes next decides what happens at once and what the next tap does.
class TypeWriter : public Singleton<TypeWriter> {
 public:
  static constexpr float kSecondsPerCharacter = 0.05f;

  void Fields(FieldList& field) override;

  void StartTyper(Ref<Text> text, std::string str);
  /// Completes the line at once.
  void CloseTyper();
  /// Writes the whole line and looks up what follows it.
  void TyperText();

  Ref<Text> text;
  std::string typeString;
  float time = 0.1f;

 private:
  Routine Typing();
};

}  // namespace muster
