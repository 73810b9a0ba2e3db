/*
 * Builds a row of bar segments from cloned templates and fills them from left to right as the
 * stage advances. SetData must come first: it takes the list, has ClonePublicProgress lay out the
 * objects and lights the first icon. UpdataPublicProgress then spreads one overall value over the
 * segments and lights each next icon as the segment before it fills up. The boss caution is
 * separate and shares no state with the bar.
 */
#include "battle/flow/hud/game_progress.h"

#include <cmath>

#include "battle/flow/hud/gaming_ui.h"
#include "core/sound/sound_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween/tweens.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect_transform.h"

namespace muster {

REGISTER_COMPONENT(GameProgress);

namespace {

constexpr float kFirstOffset = 100;
// The layout counts from 0 at the left; subtracting this turns its distances into anchored
// positions.
constexpr float kHalfScreen = 360;
constexpr int kFewSegments = 3;
constexpr float kBossAllowance = 1.2f;
constexpr float kOrdinaryAllowance = 0.9f;
constexpr float kCautionSeconds = 3;
constexpr int kAlarms = 3;
constexpr int kWarningLayer = 3;
constexpr int kWarningLoopLayer = 4;

constexpr std::string_view kOrdinaryIcon = "小怪图标";
constexpr std::string_view kBossIcon = "Boss图标";

RectTransform& BoxOf(const Object& object, std::string_view path = {}) {
  return object.Require<RectTransform>(path);
}

}  // namespace

void GameProgress::Fields(FieldList& field) {
  field("public_gameprogress_parent", public_gameprogress_parent);
  field("public_gameprogress_obj", public_gameprogress_obj)("public_Icon", public_Icon);
  field("Boss_Icon", Boss_Icon)("gameprogress_alllength", gameprogress_alllength);
}

// The layout needs both icon widths, so they are measured on the template before SetData can use
// them. The template has to be set by then, as it is used unchecked.
void GameProgress::Awake() {
  gameprogress_public_width = BoxOf(*public_gameprogress_obj, kOrdinaryIcon).width();
  gameprogress_boss_width = BoxOf(*public_gameprogress_obj, kBossIcon).width();
}

// The old list is replaced without destroying its objects, so a standing bar needs
// DestroyPublicProgress first.
void GameProgress::SetData(std::vector<GameProgressStruct> list) {
  publicProgress_list = std::move(list);
  ClonePublicProgress();
  temp_PublicProgress_value = 0;
  is_Updata_public = true;
  if (!publicProgress_list.empty()) LightIcon(publicProgress_list.front());
}

// Icon widths come off the total length first, and the shares divide the rest. With icons 40 and
// 60 wide and two waves of 0.5, the second a boss, 620 - 40 - 40 - 60 leaves 480, so each bar is
// 240 long. The first starts at 100 - 360 + 18 = -242 and the second at 358 - 360 + 36 = 34.
void GameProgress::ClonePublicProgress() {
  const float ordinary = gameprogress_public_width;
  const float boss = gameprogress_boss_width;
  float left = gameprogress_alllength;
  gameprogress_templength = kFirstOffset;
  // One or two segments give up one more ordinary width, which shortens their bars.
  if (publicProgress_list.size() < kFewSegments) left -= ordinary;
  for (const GameProgressStruct& segment : publicProgress_list)
    left -= segment.boss_id >= 1 ? boss : ordinary;
  float before = 0;
  for (GameProgressStruct& segment : publicProgress_list) {
    const bool bossWave = segment.boss_id >= 1;
    const Ref<Object> object = Instantiate(public_gameprogress_obj, public_gameprogress_parent);
    const float allowance =
        std::ceil((bossWave ? boss * kBossAllowance : ordinary * kOrdinaryAllowance) * 0.5f);
    segment.length = left * segment.proportion;
    // The segment hangs by its middle: its left end goes where the layout has got to.
    const float start = gameprogress_templength - kHalfScreen + allowance;
    BoxOf(*object).SetAnchoredPosition({start + segment.length / 2, 0});
    SetPublicProgressLength(*object, segment.length);
    SetPublicProgressIcon(*object, segment.boss_id);
    gameprogress_templength += segment.length + allowance;
    segment.obj = object;
    object->SetActive(true);
    before += segment.proportion;
    segment.temp_proportion = before;
  }
}

// The empty path stands for the segment itself. Its mask gets the full length while the fill
// inside starts at width 0, ready for SetFill to widen.
void GameProgress::SetPublicProgressLength(Object& segment, float length) {
  const float height = BoxOf(segment).height();
  for (const std::string_view part : {"", "底图", "外框", "填充图遮罩"})
    BoxOf(segment, part).SetSize({length, height});
  BoxOf(segment, "填充图遮罩/填充图").SetSize({0, height});
}

void GameProgress::SetPublicProgressIcon(Object& segment, int bossId) {
  // Both offsets follow the boss icon's width, so that the two kinds line up.
  const bool bossWave = bossId >= 1;
  Object& icon = segment.Child(bossWave ? kBossIcon : kOrdinaryIcon);
  // A boss icon 70 wide gives offsets of 20 for a boss and 13 for an ordinary wave.
  const float offset = bossWave ? std::ceil(gameprogress_boss_width / 3.5f)
                                : std::ceil(gameprogress_boss_width * 0.9f / 5);
  icon.SetActive(true);
  // The mark hangs by its middle, in the gap before its bar, so that the bar stays in sight.
  RectTransform& box = BoxOf(icon);
  box.SetPivot({0.5f, 0.5f});
  box.SetAnchoredPosition({-offset, 0});
}

void GameProgress::SetFill(const GameProgressStruct& segment, float width) {
  RectTransform& fill = BoxOf(*segment.obj, "填充图遮罩/填充图");
  fill.SetSize({width, BoxOf(*segment.obj).height()});
}

void GameProgress::LightIcon(const GameProgressStruct& segment) {
  const bool bossWave = segment.boss_id >= 1;
  segment.obj->Require<Image>(bossWave ? kBossIcon : kOrdinaryIcon)
      .SetSprite(bossWave ? Boss_Icon : public_Icon);
}

void GameProgress::UpdataPublicProgress(float value) {
  if (!is_Updata_public) return;
  // Completes every segment outright, so rounding in the shares cannot leave a sliver unfilled.
  // Later calls do nothing until the next SetData.
  if (value >= 1) {
    is_Updata_public = false;
    for (GameProgressStruct& segment : publicProgress_list) {
      segment.is_complete = true;
      SetFill(segment, segment.length);
      LightIcon(segment);
    }
    return;
  }
  if (value < temp_PublicProgress_value) return;
  temp_PublicProgress_value = value;
  // What is left of the value after the full segments. With shares 0.25, 0.25 and 0.5, a value of
  // 0.4 fills the first, leaves 0.15 and fills the second to 0.6 of its length.
  float left = value;
  for (size_t i = 0; i < publicProgress_list.size(); ++i) {
    GameProgressStruct& segment = publicProgress_list[i];
    // A share of 0 never gets in here, so the division is never by zero; such a segment counts as
    // complete at once.
    if (left < segment.proportion) {
      SetFill(segment, segment.length * left / segment.proportion);
      return;
    }
    left -= segment.proportion;
    // Keeps a full segment from lighting and bouncing the next icon again at each later call.
    if (segment.is_complete) continue;
    segment.is_complete = true;
    SetFill(segment, segment.length);
    if (i + 1 < publicProgress_list.size()) {
      const GameProgressStruct& next = publicProgress_list[i + 1];
      LightIcon(next);
      ScaleAnimal(next.obj->Child(next.boss_id >= 1 ? kBossIcon : kOrdinaryIcon));
    }
  }
}

// Shrinks, overshoots and settles back at 1, in 0.4 seconds altogether.
void GameProgress::ScaleAnimal(Object& icon) {
  Sequence(&icon)
      .Append(TweenScale(icon, 0.9f, 0.1f))
      .Append(TweenScale(icon, 1.2f, 0.15f))
      .Append(TweenScale(icon, 1, 0.15f));
}

// The alarms sound at 0, 1 and 2 seconds. The HUD, the animator and the sound manager are each
// optional, and a missing one drops only its own part.
void GameProgress::InitChallengeModelBossCaution() {
  if (const Ref<GamingUI> hud = GamingUI::Find()) {
    for (int alarm = 0; alarm < kAlarms; ++alarm)
      hud->Invoke(&GamingUI::BossSound, static_cast<float>(alarm));
  }
  if (const Ref<Animator> animator = GetComponent<Animator>()) {
    animator->Play("OpenBoss", kWarningLayer);
    animator->Play("OpenBoss_loop01", kWarningLoopLayer);
  }
  // A close still pending from an earlier caution would cut this one short, so it is stopped and
  // the three seconds start over.
  Stop(&GameProgress::CloseBossCaution);
  Run(&GameProgress::CloseBossCaution);
  if (const Ref<EffectSoundManager> sound = EffectSoundManager::Find())
    sound->PlayLoopMusic(EffectSoundType::关卡boss);
}

Routine GameProgress::CloseBossCaution() {
  co_await Seconds(kCautionSeconds);
  if (const Ref<Animator> animator = GetComponent<Animator>()) {
    animator->Play("None", kWarningLoopLayer);
    animator->Play("OpenBoss_Close", kWarningLayer);
  }
}

// Clearing the list also makes a later UpdataPublicProgress harmless, as it then has no segment
// objects to reach for.
void GameProgress::DestroyPublicProgress() {
  for (const GameProgressStruct& segment : publicProgress_list) {
    if (segment.obj) Destroy(segment.obj);
  }
  publicProgress_list.clear();
}

}  // namespace muster
