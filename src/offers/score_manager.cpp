/*
 * Raises the maximum and the upper limit as score is added, and starts each day from the limit.
 * _new_score stays untouched by additions until UpdateByDay() copies the limit into it.
 */
#include "offers/score_manager.h"

#include <algorithm>

namespace muster {

REGISTER_COMPONENT(ScoreManager);

namespace {

constexpr int kDailyFall = 20;
constexpr int kDiamondShare = 5;
constexpr int kPercent = 100;

}  // namespace

void ScoreSave::Fields(FieldList& field) {
  field("_upper_limit", _upper_limit)("_max_score", _max_score)("_new_score", _new_score)(
      "_is_recharge", _is_recharge);
}

void ScoreManager::AddMaxScoreByScore(int _score) {
  _save_data._max_score += _score;
  _save_data._upper_limit += _score;
  SaveData(false);
}

void ScoreManager::AddMaxScoreByDiamond(int diamonds) {
  // Whole-number division drops the rest: 100 diamonds add 5, 19 add nothing.
  AddMaxScoreByScore(diamonds * kDiamondShare / kPercent);
}

void ScoreManager::UpdateByDay() {
  if (!_save_data._is_recharge) {
    // The default limit of 120 becomes 100 after one day without a recharge, and it stops at 0.
    _save_data._upper_limit = std::max(_save_data._upper_limit - kDailyFall, 0);
  }
  _save_data._max_score = _save_data._upper_limit;
  _save_data._new_score = _save_data._upper_limit;
  _save_data._is_recharge = false;
  SaveData(false);
}

}  // namespace muster
