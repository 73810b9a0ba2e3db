#pragma once

#include <memory>
#include <string>

#include "engine/scene/scenes.h"
#include "engine/scene/singleton.h"

namespace muster {

class Image;

/// Loads the next scene behind the loading cover and lets it in once a counter has run to 100, so
/// that the cover and its tip stay up for at least 100 frames.
class AsynchronousLoad : public Singleton<AsynchronousLoad> {
 public:
  static constexpr float kTipSeconds = 0.4f;
  static constexpr float kCloseDelay = 0.4f;
  static constexpr unsigned kFull = 100;
  /// Tips 1 to 14 are drawn in turn; the last one comes up on a coin toss.
  static constexpr int kDrawnTips = 14;
  static constexpr int kLastTip = 15;

  void Fields(FieldList& field) override;

  /// A second call while a load runs only shows a new tip.
  Routine loadScene(std::string m_Scenename);
  /// Draws a tip that differs from the last one of 1 to 14, and shows it.
  void UpdataLoadTip();

  bool is_loading() const { return is_begin; }
  unsigned progress() const { return _nowprocess; }
  int tip_index() const { return _index; }

 private:
  void Update() override;

  Ref<Object> loading_plane;
  /// Fills with the counter; may be absent.
  Ref<Image> progress_bar;
  int _index = 0;
  bool is_begin = false;
  std::shared_ptr<SceneLoad> async;
  unsigned _nowprocess = 0;
};

}  // namespace muster
