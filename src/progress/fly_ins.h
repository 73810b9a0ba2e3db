#pragma once

#include <functional>
#include <vector>

#include "engine/data/resources.h"
#include "engine/scene/singleton.h"

namespace muster {

class Sprite;

/// The reward fly-ins of gold, diamonds, shovels, tactical guides, medals and role rewards: a few
/// copies of the reward's picture burst from where it was and stream to the counter or tab that
/// holds it. A flight only shows; the reward was granted before it left, and the counter it
/// reaches is refreshed on arrival.
class GetGoldDimondsControler : public Singleton<GetGoldDimondsControler> {
 public:
  static constexpr float kBurstSeconds = 0.25f;
  static constexpr float kFlightSeconds = 0.6f;
  /// The last copy leaves this much after the first.
  static constexpr float kStaggerSeconds = 0.3f;

  void Fields(FieldList& field) override;

  void GetGold(const Object& startObj, int64_t number);
  void GetDimond(const Object& startObj, int64_t number);
  void GetShovol(const Object& startObj);
  void GetTacticalGuide(const Object& startObj);
  void GetMedal(const Object& startObj);
  void GetRoleFrag(const Object& startObj, Asset<Sprite> m_icon);
  void GetRoleEq(const Object& startObj, Asset<Sprite> m_icon);

  /// A copy of the flying picture, hidden, that each flight copies.
  Ref<Object> unit;
  /// The "+amount" that rises where a reward was.
  Ref<Object> amountUnit;
  Asset<Sprite> goldSprite;
  Asset<Sprite> dimondSprite;
  Asset<Sprite> shovelSprite;
  Asset<Sprite> tacticalGuideSprite;
  Asset<Sprite> medalSprite;

  /// Flights under way, for tests and the bot.
  int flying() const { return flying_; }

 private:
  /// What a flight reaches, and what it refreshes there.
  enum class Goal { Gold, Diamonds, MapTab, RoleTab };

  void Fly(const Object& startObj, const Asset<Sprite>& sprite, int copies, Goal goal,
           int64_t amount);
  void ShowAmount(Vec2 at, const Asset<Sprite>& sprite, int64_t amount);
  Ref<Object> GoalObject(Goal goal) const;
  void Arrive(Goal goal, const Ref<Object>& target);

  std::vector<Ref<Object>> pool_;
  std::vector<Ref<Object>> amountPool_;
  int flying_ = 0;
};

/// The chest fly-in: a chest's picture arcs from where it was won to the chest tab.
class GetChestBox : public Singleton<GetChestBox> {
 public:
  static constexpr float kFlightSeconds = 0.8f;

  void Fields(FieldList& field) override;
  void StartAnim(const Object& begenObj, int iconID);

  Ref<Object> unit;
  /// Shown for a chest that has no picture of its own.
  Asset<Sprite> defaultSprite;

 private:
  std::vector<Ref<Object>> pool_;
};

/// The experience spark: a glowing mote that flies from a reward to the level badge in a second.
class ExpParticControler : public Singleton<ExpParticControler> {
 public:
  static constexpr float kFlightSeconds = 1;

  void Fields(FieldList& field) override;

  /// Flies to `target`, calls back on arrival, and answers the spark.
  Ref<Object> ShowExpParticByPos(const Object& origin, const Object& target,
                                 std::function<void()> callback);
  /// The same, and the target swells on arrival when `is_anim`.
  Ref<Object> ShowExpParticByPosAndScale(const Object& begin, const Object& end,
                                         std::function<void()> callback, bool is_anim);
  /// Between two points of this layer's space.
  Ref<Object> ShowExpParticByPos(Vec2 begin, Vec2 end, std::function<void()> callback);

  Ref<Object> unit;

 private:
  Ref<Object> Launch(Vec2 begin, Vec2 end, std::function<void()> callback, Ref<Object> swell);

  std::vector<Ref<Object>> pool_;
};

}  // namespace muster
