/*
 * Animates rewards, chests and experience sparks as pictures that fly along a curve to their goal.
 * The three components work alike: they take an idle copy from a pool, place it in their own local
 * space, hand it to ToolControler::BesselMove and deactivate it on landing, which frees it for the
 * next flight. What depends on the landing, such as refreshed counters, guide steps or the
 * caller's callback, runs from the move's final callback. Nothing here grants a reward; the
 * amounts passed in are only displayed.
 */
#include "progress/fly_ins.h"

#include <algorithm>

#include "core/sound/sound_manager.h"
#include "core/ui/ui_data.h"
#include "core/ui/ui_tools.h"
#include "engine/animation/tween/tweens.h"
#include "engine/math/random.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect_transform.h"
#include "menu/guide/naval_guide_controler.h"
#include "menu/layer_controler.h"
#include "profile/player_data_manage.h"

namespace muster {

REGISTER_COMPONENT(GetGoldDimondsControler);
REGISTER_COMPONENT(GetChestBox);
REGISTER_COMPONENT(ExpParticControler);

namespace {

constexpr int kMostCopies = 6;
constexpr float kBurstRadius = 70;
/// How far the curve of a flight bows out to the side.
constexpr float kBow = 160;
constexpr float kAmountRise = 90;
constexpr float kAmountSeconds = 0.9f;
constexpr float kArrivalSwell = 1.25f;
constexpr float kSwellSeconds = 0.12f;
// The guide's steps that a landed reward may start: the digging lesson, and the way on to the
// second stage, each of which runs only when it applies.
constexpr int kGuideShovel = 10;
constexpr int kGuideAfterReward = 70;

// Goes from the object's local space through world space into that of `space`, since source and
// goal may sit under different parents. The rectangle's center is used because the pivot may lie
// elsewhere; an object without a rectangle counts from its origin.
Vec2 CenterIn(const Object& obj, const Object& space) {
  Vec3 local(0);
  if (const Ref<RectTransform> rect = obj.GetComponent<RectTransform>())
    local = Vec3(rect->rect().center(), 0);
  return Vec2(space.InverseTransformPoint(obj.TransformPoint(local)));
}

// An inactive copy counts as free, so a caller must activate what it gets before asking again, or
// it receives the same copy twice. The pool grows only when every copy is in flight. The answer is
// empty when there is neither a free copy nor a template.
Ref<Object> TakeUnit(std::vector<Ref<Object>>& pool, const Ref<Object>& unit, Object& root) {
  // Copies destroyed elsewhere leave empty references, which have to go before the loop below
  // dereferences them.
  std::erase_if(pool, [](const Ref<Object>& copy) { return !copy; });
  for (const Ref<Object>& copy : pool)
    if (!copy->active_self()) return copy;
  if (!unit) return {};
  Ref<Object> copy = Instantiate(unit, Ref<Object>(&root));
  pool.push_back(copy);
  return copy;
}

/// A point beside the middle of the way, so that the flight arcs.
Vec2 BowOf(Vec2 from, Vec2 to, float side) {
  const Vec2 way = to - from;
  // The lower bound of 1 avoids a division by zero when start and end coincide; the normal is then
  // zero and the result is that same point.
  const float length = std::max(1.0f, glm::length(way));
  const Vec2 normal{-way.y / length, way.x / length};
  // From (0, 0) to (200, 0) the normal is (0, 1): side 1 gives (100, 160), side -1 gives (100,
  // -160), and side 0 stays on the straight line at (100, 0).
  return (from + to) * 0.5f + normal * (kBow * side);
}

void Swell(const Ref<Object>& target) {
  if (!target) return;
  // Ends at scale 1 whatever the scale was before, so it suits only targets that rest at 1. The
  // two halves take 0.24 seconds together.
  Sequence(target)
      .Append(TweenScale(target, kArrivalSwell, kSwellSeconds))
      .Append(TweenScale(target, 1.0f, kSwellSeconds));
}

void SetPicture(Object& copy, const Asset<Sprite>& sprite) {
  if (const Ref<Image> image = copy.GetComponent<Image>()) image->SetSprite(sprite);
}

}  // namespace

// Gold, diamonds and the rest.

void GetGoldDimondsControler::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("unit", unit)("amountUnit", amountUnit)("goldSprite", goldSprite);
  field("dimondSprite", dimondSprite)("shovelSprite", shovelSprite);
  field("tacticalGuideSprite", tacticalGuideSprite)("medalSprite", medalSprite);
}

void GetGoldDimondsControler::GetGold(const Object& startObj, int64_t number) {
  // The number goes only to the floating label: the number of icons stays the same for any amount,
  // and zero shows no label.
  Fly(startObj, goldSprite, kMostCopies, Goal::Gold, number);
}

void GetGoldDimondsControler::GetDimond(const Object& startObj, int64_t number) {
  Fly(startObj, dimondSprite, kMostCopies, Goal::Diamonds, number);
}

void GetGoldDimondsControler::GetShovol(const Object& startObj) {
  // The first shovel starts the guide's digging lesson once it has landed.
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
    guide->is_getshovel = true;
  // Launched after the flag is set, because a flight without a goal arrives within this call and
  // Arrive reads the flag.
  Fly(startObj, shovelSprite, 1, Goal::MapTab, 0);
}

void GetGoldDimondsControler::GetTacticalGuide(const Object& startObj) {
  Fly(startObj, tacticalGuideSprite, 1, Goal::RoleTab, 0);
}

void GetGoldDimondsControler::GetMedal(const Object& startObj) {
  // Medals share the map tab with shovels, so their landing also passes the digging lesson check
  // in Arrive.
  Fly(startObj, medalSprite, 1, Goal::MapTab, 0);
}

void GetGoldDimondsControler::GetRoleFrag(const Object& startObj, Asset<Sprite> m_icon) {
  // The role tab has no branch in Arrive, so the landing only swells the tab's icon.
  Fly(startObj, m_icon, 1, Goal::RoleTab, 0);
}

void GetGoldDimondsControler::GetRoleEq(const Object& startObj, Asset<Sprite> m_icon) {
  Fly(startObj, m_icon, 1, Goal::RoleTab, 0);
}

// Finds where a flight ends in the menu. The answer is empty without a menu, button or tab icon,
// and Fly then skips the flight.
Ref<Object> GetGoldDimondsControler::GoalObject(Goal goal) const {
  const Ref<LayerControler> menu = LayerControler::Find();
  if (!menu) return {};
  const auto iconOf = [](const Ref<Button>& button) -> Ref<Object> {
    if (!button) return {};
    const Ref<Object> icon = button->object().Find("Icon");
    // A button without an "Icon" child serves as the goal itself.
    return icon ? icon : Ref<Object>(&button->object());
  };
  const auto tab = [&](int index) -> Ref<Object> {
    if (static_cast<size_t>(index) >= menu->_buttonIcon.size()) return {};
    const Ref<Image>& icon = menu->_buttonIcon[static_cast<size_t>(index)];
    return icon ? Ref<Object>(&icon->object()) : Ref<Object>{};
  };
  switch (goal) {
    case Goal::Gold:
      return iconOf(menu->goldButton);
    case Goal::Diamonds:
      return iconOf(menu->dimondButton);
    case Goal::MapTab:
      return tab(LayerControler::kMapTab);
    case Goal::RoleTab:
      return tab(LayerControler::kRoleTab);
  }
  return {};
}

// Shows the amount, lets the copies burst out around the source and then sends them to the goal
// one after another. Arrive runs once for the whole group, not once for each copy.
void GetGoldDimondsControler::Fly(const Object& startObj, const Asset<Sprite>& sprite, int copies,
                                  Goal goal, int64_t amount) {
  const Ref<Object> target = GoalObject(goal);
  const Vec2 from = CenterIn(startObj, object());
  if (amount > 0) ShowAmount(from, sprite, amount);
  // Without a goal there is nothing to fly to, but the arrival still has to happen so that the
  // counters are refreshed when a menu exists.
  if (!target) {
    Arrive(goal, target);
    return;
  }
  // Measured once at the start: the copies do not follow a goal that moves during the flight.
  const Vec2 to = CenterIn(*target, object());
  Random& random = Random::Shared();
  for (int i = 0; i < copies; ++i) {
    const Ref<Object> copy = TakeUnit(pool_, unit, object());
    if (!copy) return;
    SetPicture(*copy, sprite);
    copy->SetActive(true);
    // Starts invisible at scale 0; this also clears the scale left from the copy's earlier flight.
    copy->SetLocalScale(Vec3(0));
    copy->SetLocalPosition({from, 0});
    // Several copies scatter up to 70 units around the source; a single one just rises by 40.
    const Vec2 burst =
        copies > 1 ? from + random.InsideUnitCircle() * kBurstRadius : from + Vec2{0, 40};
    // Spreads the departures evenly: of six copies the first leaves at once, the second after a
    // fifth of kStaggerSeconds and the sixth after all of it. A single copy skips the formula,
    // which would divide by zero.
    const float leave = copies > 1 ? kStaggerSeconds * static_cast<float>(i) / (copies - 1) : 0;
    // The last copy waits longest and flies as long as the others, so its landing ends the group.
    const bool last = i == copies - 1;
    ++flying_;
    Sequence(copy)
        .Append(TweenScale(copy, 1.0f, kBurstSeconds).SetEase(Ease::OutBack))
        .Join(TweenLocalPosition(copy, Vec3(burst, 0), kBurstSeconds).SetEase(Ease::OutQuad))
        .AppendInterval(leave)
        .AppendCallback([this, copy, burst, to, goal, target, last, side = random.Float(-1, 1)] {
          // The side is drawn for each copy, so the group fans out on differently bent curves
          // instead of sharing one path.
          ToolControler::BesselMove(copy, burst, BowOf(burst, to, side), to, kFlightSeconds,
                                    [this, copy, goal, target, last] {
                                      copy->SetActive(false);
                                      --flying_;
                                      // Runs for each landing copy, so the goal pulses along with
                                      // the stream.
                                      Swell(target);
                                      if (last) Arrive(goal, target);
                                    });
        });
  }
}

void GetGoldDimondsControler::ShowAmount(Vec2 at, const Asset<Sprite>& sprite, int64_t amount) {
  const Ref<Object> label = TakeUnit(amountPool_, amountUnit, object());
  if (!label) return;
  label->SetActive(true);
  label->SetLocalScale(Vec3(1));
  label->SetLocalPosition({at, 0});
  if (const Ref<Object> icon = label->Find("Icon")) SetPicture(*icon, sprite);
  if (const Ref<Object> value = label->Find("Value"))
    value->Require<Text>().SetText("+" + ToolControler::UnitConversion(static_cast<float>(amount)));
  label->Require<RectTransform>();
  // The label comes from a pool, so tweens left from its earlier use must not run against the new
  // ones.
  KillTweens(label);
  // The earlier fade ended at alpha 0; this sets the label opaque again at once.
  TweenAlpha(label, 1, 0);
  // The rise lasts 0.9 seconds. The fade starts at 0.54 and lasts 0.36, so both end together, and
  // the label then goes back to the pool.
  Sequence(label)
      .Append(TweenLocalY(label, at.y + kAmountRise, kAmountSeconds).SetEase(Ease::OutQuad))
      .Insert(kAmountSeconds * 0.6f, TweenAlpha(label, 0, kAmountSeconds * 0.4f))
      .AppendCallback([label] { label->SetActive(false); });
}

void GetGoldDimondsControler::Arrive(Goal goal, const Ref<Object>& /*target*/) {
  // Grants leave the top bar alone, so the counters follow the flights.
  const Ref<LayerControler> menu = LayerControler::Find();
  if (!menu) return;
  const Ref<NavalGuideControler> guide = NavalGuideControler::Find();
  // Only currencies have a counter to refresh; the sound tells gold from diamonds.
  if (goal == Goal::Gold || goal == Goal::Diamonds) {
    PlaySound(goal == Goal::Gold ? EffectSoundType::金币_小 : EffectSoundType::计数_钻石);
    menu->SetCurrencyText();
    if (guide) guide->StartGuideStep(kGuideAfterReward);
  }
  // Shovels ask for the digging lesson only while it is still to come.
  const Ref<PlayerDataManage> profile = PlayerDataManage::Find();
  // Needs both the flag from GetShovol and a profile whose lesson is not yet marked as done.
  if (goal == Goal::MapTab && guide && guide->is_getshovel && profile &&
      !profile->_save_data._guideShovel)
    guide->StartGuideStep(kGuideShovel);
}

// Chests.

void GetChestBox::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("unit", unit)("defaultSprite", defaultSprite);
}

// Flies one chest picture to the chest tab. Without the menu, the tab's icon or a copy it returns
// early, and then the guide step does not start either.
void GetChestBox::StartAnim(const Object& begenObj, int iconID) {
  const Ref<LayerControler> menu = LayerControler::Find();
  if (!menu || menu->_buttonIcon.size() <= LayerControler::kChestTab) return;
  const Ref<Image> tab = menu->_buttonIcon[LayerControler::kChestTab];
  if (!tab) return;
  const Ref<Object> copy = TakeUnit(pool_, unit, object());
  if (!copy) return;
  Asset<Sprite> sprite = UIDatamManager::GetSpriteByChestID(iconID);
  // A chest id without a picture of its own falls back to the default sprite.
  SetPicture(*copy, sprite ? sprite : defaultSprite);
  const Vec2 from = CenterIn(begenObj, object());
  const Vec2 to = CenterIn(tab->object(), object());
  copy->SetActive(true);
  copy->SetLocalPosition({from, 0});
  copy->SetLocalScale(Vec3(0));
  const Ref<Object> goal(&tab->object());
  if (const Ref<NavalGuideControler> guide = NavalGuideControler::Find())
    guide->StartGuideStep(kGuideAfterReward);
  // The chest pops up to 1.3 in place, then shrinks to 0.7 while it travels; both tweens start in
  // the same callback and last equally long.
  Sequence(copy)
      .Append(TweenScale(copy, 1.3f, GetGoldDimondsControler::kBurstSeconds).SetEase(Ease::OutBack))
      .AppendCallback([copy, from, to, goal] {
        ToolControler::BesselMove(copy, from, BowOf(from, to, 1), to, kFlightSeconds, [copy, goal] {
          copy->SetActive(false);
          Swell(goal);
        });
        TweenScale(copy, 0.7f, kFlightSeconds);
      });
}

// Experience.

void ExpParticControler::Fields(FieldList& field) {
  Singleton::Fields(field);
  field("unit", unit);
}

Ref<Object> ExpParticControler::ShowExpParticByPos(const Object& origin, const Object& target,
                                                   std::function<void()> callback) {
  return Launch(CenterIn(origin, object()), CenterIn(target, object()), std::move(callback), {});
}

Ref<Object> ExpParticControler::ShowExpParticByPosAndScale(const Object& begin, const Object& end,
                                                           std::function<void()> callback,
                                                           bool is_anim) {
  // The goal swells on landing only if asked. The cast is needed because the swell changes the
  // scale of an object that was passed as const.
  return Launch(CenterIn(begin, object()), CenterIn(end, object()), std::move(callback),
                is_anim ? Ref<Object>(const_cast<Object*>(&end)) : Ref<Object>{});
}

Ref<Object> ExpParticControler::ShowExpParticByPos(Vec2 begin, Vec2 end,
                                                   std::function<void()> callback) {
  // These points must already be in this object's local space; the overloads that take objects
  // convert them first.
  return Launch(begin, end, std::move(callback), {});
}

// The common end of the public overloads. The returned spark belongs to the pool: after landing,
// the same object may serve another flight.
Ref<Object> ExpParticControler::Launch(Vec2 begin, Vec2 end, std::function<void()> callback,
                                       Ref<Object> swell) {
  const Ref<Object> spark = TakeUnit(pool_, unit, object());
  if (!spark) {
    // With no spark to fly, the callback runs at once, so whatever the caller tied to the landing
    // still happens.
    if (callback) callback();
    return {};
  }
  spark->SetActive(true);
  spark->SetLocalPosition({begin, 0});
  spark->SetLocalScale(Vec3(1));
  ToolControler::BesselMove(spark, begin, BowOf(begin, end, -1), end, kFlightSeconds,
                            [spark, swell, callback = std::move(callback)] {
                              // The spark is freed before the callback, which may therefore launch
                              // another flight that reuses it.
                              spark->SetActive(false);
                              Swell(swell);
                              if (callback) callback();
                            });
  return spark;
}

}  // namespace muster
