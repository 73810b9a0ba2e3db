#pragma once

#include "engine/scene/singleton.h"

namespace muster {

class Image;
class Text;

/// The map's hell-mode button and the show that opens the hard chapters: a great emblem that
/// lands on the screen, shrinks into the button and leaves it with its hard-mode picture.
class NoADGetText : public Singleton<NoADGetText> {
 public:
  static constexpr const char* kHardPicture = "UI/Hard/主页小地图";

  void Fields(FieldList& field) override;

  /// The emblem's show; the caller has hidden the button before.
  void DoAnima();
  void GetText();
  void ShowButton();
  void Hide();

  Ref<Text> NoADGetButtonText;
  /// Where the emblem flies to.
  Ref<Object> zj;
  /// The great emblem.
  Ref<Object> image;
  Ref<Text> HellModeText;
  /// The dark cover behind the show.
  Ref<Image> zhezhao;
  Ref<Image> zjButton;

 private:
  void Start() override;
  /// The button takes the hard-mode picture at its own size.
  void DressButton();
};

}  // namespace muster
