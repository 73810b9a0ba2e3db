/*
 * Turns completed achievements into banner texts, queues them and shows them one after another.
 * ShowComplete fills the queue and starts the ShowQueued routine if none is running; the routine
 * empties the queue and then ends.
 */
#include "progress/achievement_pop_up.h"

#include "core/sound/sound_manager.h"
#include "core/tables/progress_tables.h"
#include "core/text/text_table.h"
#include "core/ui/ui_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/graphics/text.h"

namespace muster {

REGISTER_COMPONENT(AchievementPopUp);

void AchievementPopUp::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("banner", banner)("title_text", title_text)("describe_text", describe_text);
  field("anim", anim);
}

void AchievementPopUp::Awake() {
  // Achievements are reached in battles as well as in the menu.
  scenes::KeepAcrossScenes(*object().root());
  if (banner) banner->SetActive(false);
}

void AchievementPopUp::ShowComplete(AchievementType type, int target_id, int level) {
  const AchievementStruct& row =
      ReadAchievementData::Instance().GetDataByLevel(type, level, target_id);
  // The key carries the kind's number: kind 3 reads 成就3描述.
  std::string text = ReadTextConfig::Instance().GetText(
      "成就描述", fmt::format("成就{}描述", static_cast<int>(type)));
  const auto replace = [&](std::string_view what, const std::string& with) {
    // Only the first occurrence is replaced, and a text without the placeholder stays as it is.
    if (const size_t at = text.find(what); at != std::string::npos)
      text.replace(at, what.size(), with);
  };
  replace("{n}", std::to_string(row.Number));
  // For these two kinds the target id is a role's number, which gives the name.
  if (type == AchievementType::Role_level || type == AchievementType::Role_Kill_Monster)
    replace("{role}", UIDatamManager::GetRoleName(static_cast<RoleType>(target_id)));
  waiting_.push_back(std::move(text));
  // A running routine checks the queue again after each banner, so it picks this text up; a second
  // routine would compete for the same banner.
  if (!showing_) Run(&AchievementPopUp::ShowQueued);
}

Routine AchievementPopUp::ShowQueued() {
  showing_ = true;
  while (!waiting_.empty()) {
    if (title_text) title_text->SetText(UiText("AchievementDone"));
    if (describe_text) describe_text->SetText(waiting_.front());
    waiting_.pop_front();
    if (banner) banner->SetActive(true);
    PlaySound(EffectSoundType::奖励小弹窗);
    if (anim) anim->Play("Banner");
    // Three queued texts take about 6.6 seconds, 2.2 for each.
    co_await RealSeconds(kShownSeconds);
    if (banner) banner->SetActive(false);
  }
  showing_ = false;
}

}  // namespace muster
