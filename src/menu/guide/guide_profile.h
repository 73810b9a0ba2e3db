#pragma once

#include <algorithm>

#include "profile/player_data_manage.h"

// What the guide's steps read and write of the player's profile, and what the main track and the
// one-time tips share. Every write saves the profile at once.
namespace muster::guide {

inline constexpr int kSecondStage = 1002;
/// The delay of the steps that wait a moment before they speak.
inline constexpr float kShortDelay = 0.3f;

inline PlayerDataManage* Profile() { return PlayerDataManage::Find().get(); }

inline const PlayerSaveData* Save() {
  const PlayerDataManage* profile = Profile();
  return profile ? &profile->_save_data : nullptr;
}

inline void SetStep(int PlayerSaveData::*step, int value) {
  if (PlayerDataManage* profile = Profile()) profile->SetStep(step, value);
}

inline void SetFlag(bool PlayerSaveData::*flag, bool value) {
  if (PlayerDataManage* profile = Profile()) profile->SetFlag(flag, value);
}

/// Whether the stage is among those the player has passed.
inline bool Passed(int stage) {
  const PlayerSaveData* save = Save();
  return save && std::ranges::find(save->_past_stage_list, stage) != save->_past_stage_list.end();
}

}  // namespace muster::guide
