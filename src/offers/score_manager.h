#pragma once

#include "profile/save_store_base.h"

namespace muster {

/// The spending score, which decides the offers that a player is shown. Its upper limit sinks
/// on each day without a recharge.
struct ScoreSave {
  int _upper_limit = 120;
  int _max_score = 100;
  int _new_score = 100;
  /// The day saw a recharge.
  bool _is_recharge = false;

  void Fields(FieldList& field);
};

/// The owner of the spending score.
class ScoreManager : public SaveStore<ScoreManager, ScoreSave> {
 public:
  static constexpr std::string_view kSaveFile = "ScoreManager.json";

  int GetMaxScore() const { return _save_data._max_score; }
  int GetScore() const { return _save_data._new_score; }
  /// Raises the day's maximum and the upper limit. Saves.
  void AddMaxScoreByScore(int _score);
  /// A purchase of diamonds: five in a hundred of them count as score.
  void AddMaxScoreByDiamond(int diamonds);
  /// Unless the day saw a recharge, the upper limit sinks by 20; the day starts at the limit.
  void UpdateByDay() override;
};

}  // namespace muster
