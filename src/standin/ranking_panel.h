#pragma once

#include <string>
#include <vector>

#include "engine/platform/host.h"
#include "engine/scene/singleton.h"

namespace muster {

class Object;
class Text;

/// The desktop's web view for the ranking page: a panel over the game that fetches the page,
/// lists its places and closes with its own control.
class RankingPanel : public Singleton<RankingPanel> {
 public:
  static constexpr std::string_view kTemplate = "UI/Standin/Ranking";

  void Fields(FieldList& field) override;
  void Actions(ActionList& action) override;

  /// The panel, made the first time.
  static Ref<RankingPanel> Get();
  void Open();
  void Load(const std::string& url);
  void Close();

  /// The places that a ranking page lists, in its order.
  static std::vector<std::string> ReadPlaces(std::string_view page);

 private:
  void Awake() override;
  void ShowPlaces(const std::vector<std::string>& places);

  Ref<Object> window;
  Ref<Object> mask;
  Ref<Text> title;
  Ref<Text> rows;
  /// Only the answer to the latest page counts.
  int page_ = 0;
};

/// The web view of the desktop host, on the ranking panel.
class PanelWebView : public WebView {
 public:
  void Show(const Margins& margins) override;
  void Load(const std::string& url) override;
  void Close() override;
};

}  // namespace muster
