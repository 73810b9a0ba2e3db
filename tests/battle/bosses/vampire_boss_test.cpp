/*
 * Tests a boss that drains by beams, melts into a pool and summons two shadows that drain on its
 * behalf. The clip hooks are called by hand in pairs, Start and then Over, and time is stepped to
 * let ticks, cooldowns and flights run. Shadows take their strength from the boss at the moment of
 * the summon, report their fall through ShadowBossList and send home what they drained. In the
 * guard mode the same drains go for the tower.
 */
#include "battle/bosses/guard_tower_fixture.h"
#include "battle/bosses/numbered/boss_ten_skills.h"
#include "battle/bosses/numbered/shadow_boss.h"
#include "battle/bosses/numbered_boss_fixture.h"
#include "battle/squad/role_controller.h"
#include "battle/squad/soldier.h"
#include "battle/squad/squad_manager.h"
#include "core/sound/sound_manager.h"

namespace muster {
namespace {

constexpr const char* kBossTen = R"({"monster": [
    {"ID": 1001, "Key": 1, "Type": 1, "Attack": 10, "HP": 100, "Speed": 2, "Run_Speed": 4,
     "Attack_Rate": 1, "Size": 1, "Attack_Range": 2, "Hit_Range": 2, "Run_Range": 8,
     "Drop_Pro": 0, "Reward": "", "Skill_Type": "0", "Skill_ID": "0", "Skin": 0},
    {"ID": 21002, "Key": 3091, "Type": 3, "Attack": 101, "HP": 1000, "Speed": 2,
     "Run_Speed": 4, "Attack_Rate": 2, "Size": 1, "Attack_Range": 3.8, "Hit_Range": 4.5,
     "Run_Range": 10, "Drop_Pro": 0, "Reward": "", "Skill_Type": "0",
     "Skill_ID": "3101|3102|3103", "Skin": 0}]})";

// The drain and the summon are open from full HP, the melt from 0.7 of it. Each Type matches a
// SkillIDMark in MakeBoss.
constexpr const char* kSkills = R"({"monster_skill": [
    {"ID": 3101, "Type": 101, "HP_Pro": 1.0, "Attack": 10, "Attack_Dis": 15, "Attack_Range": 15,
     "Attack_Width": 1, "Duration": 1, "CD_Time": 14},
    {"ID": 3102, "Type": 102, "HP_Pro": 0.7, "Attack": 0, "Attack_Dis": 20, "Attack_Range": 3,
     "Attack_Width": 1, "Duration": 2, "CD_Time": 12},
    {"ID": 3103, "Type": 103, "HP_Pro": 1.0, "Attack": 2, "Attack_Dis": 15, "Attack_Range": 15,
     "Attack_Width": 1, "Duration": 1, "CD_Time": 12}]})";

class VampireBoss : public GuardTowerTest<NumberedBossTest> {
 protected:
  VampireBoss() : GuardTowerTest(kBossTen, kSkills) {}

  // The shadow is an inactive child that carries its own Bar, Beam and Orb. The names Bar and Beam
  // occur in both boss and shadow, so each must find its own.
  BossMonster& MakeBoss(Vec3 at) {
    BossMonster& boss = SpawnBoss(R"({"name": "21002", "tag": "MonsterBoss", "layer": "Monster",
        "CharacterController": {"radius": 0.8, "height": 3, "center": [0, 1.5, 0]},
        "NavMeshAgent": {"speed": 0, "acceleration": 30, "stopping_distance": 1},
        "BossMonster": {"_blood_obj": "Bar"},
        "No10Skill_1": {"SkillIDMark": 101, "xixue": "Beam"},
        "No10Skill_2": {"SkillIDMark": 102},
        "No10Skill_3": {"SkillIDMark": 103, "Shadow_Obj": "Shadow"},
        "children": {"Bar": {}, "Beam": {"active": false, "FXLine": {}},
          "Shadow": {"active": false, "tag": "MonsterBoss",
            "CharacterController": {"radius": 0.8, "height": 3, "center": [0, 1.5, 0]},
            "NavMeshAgent": {"speed": 0, "acceleration": 30, "stopping_distance": 1},
            "ShadowMonster": {"_blood_obj": "Bar"}, "ShadowSkill": {"xixue": "Beam", "zhutijiaxue_fly": "Orb"},
            "children": {"Bar": {}, "Beam": {"active": false, "FXLine": {}},
                         "Orb": {"active": false}}}}})",
                                  21002, at);
    Hold(boss);
    return boss;
  }

  /// A wall of obstacles round the point, closing every way out.
  void WallIn(Vec3 at) {
    // Each wall stands 1.5 out and is one unit thick, which leaves one unit free on each side of
    // the point. It is stretched to 20 along the other axis, so the four overlap at the corners
    // and leave no gap.
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, -1)}) {
      Ref<Object> wall = Build(R"({"name": "Wall", "layer": "Obstacle",
          "BoxCollider": {"size": [1, 8, 1]}})");
      wall->SetPosition(at + side * 1.5f + Vec3(0, 2, 0));
      wall->SetLocalScale(Vec3(side.x != 0 ? 1 : 20, 1, side.z != 0 ? 1 : 20));
    }
  }
};

TEST_F(VampireBoss, TheDrainBeamsEachMemberNearItUntilItsBeamBreaks) {
  RoleController& near = Member({0, 0, 8});
  RoleController& other = Member({6, 0, 0});
  BossMonster& boss = MakeBoss({0, 0, 0});
  // The summon is also open from full HP; marking it as playing keeps it out of the drain's way.
  Skill<No10Skill_3>(boss).IsPlaySkill = true;
  StepFrames(2);
  No10Skill_1& drain = Skill<No10Skill_1>(boss);
  drain.OnSkill1_1Start();
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill);
  drain.OnSkill1_1Over();
  ASSERT_TRUE(drain.IsSuckBlood);
  EXPECT_EQ(drain.lineRenderers.size(), 2u);
  RoleController& late = Member({0, 0, -5});
  // Ticks come every 0.1 s and take 10 each, so 0.55 s gives five of them and a loss of 50.
  // Stopping halfway between two ticks keeps the count clear of frame rounding.
  StepSeconds(0.55f);
  EXPECT_EQ(near._role_hp, kFull - 50) << "ten a second";
  EXPECT_EQ(other._role_hp, kFull - 50);
  EXPECT_EQ(late._role_hp, kFull) << "one who comes near later gets no beam";

  near.object().SetPosition({0, 0, 20});
  StepFrames(2);
  EXPECT_EQ(drain.lineRenderers.size(), 1u) << "20 away breaks the beam";
  EXPECT_FALSE(drain.IsSkillCD);
  // With its last beam broken the drain ends. Until then IsSkillCD stays false, so a long drain
  // does not eat into its own cooldown.
  other.object().SetPosition({25, 0, 0});
  StepFrames(3);
  EXPECT_FALSE(drain.IsSuckBlood);
  EXPECT_TRUE(drain.IsSkillCD) << "the cooldown counts from the drain's end";
  drain.OnSkill1_3Over();
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
}

TEST_F(VampireBoss, HisGlideSoundsOnceForEachMelt) {
  Member({0, 0, 8});
  // Only the boss itself: his skills' own sounds are not counted here.
  BossMonster& boss = SpawnBoss(R"({"name": "21002", "tag": "MonsterBoss", "layer": "Monster",
      "CharacterController": {"radius": 0.8, "height": 3, "center": [0, 1.5, 0]},
      "NavMeshAgent": {"speed": 0, "acceleration": 30, "stopping_distance": 1},
      "BossMonster": {"_blood_obj": "Bar"}, "children": {"Bar": {}}})",
                                21002, Vec3(0));
  // A short silent clip for the glide, so that each play leaves a voice to count.
  std::string silence = "RIFF";
  // Writes the lowest byte first, as WAV needs: put(2036, 4) gives f4 07 00 00.
  const auto put = [&silence](uint32_t value, int width) {
    for (int i = 0; i < width; ++i) silence.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
  };
  // The RIFF size leaves out the first 8 bytes of the file, hence 36 bytes of header plus 2000 of
  // samples.
  put(36 + 2000, 4);
  silence += "WAVEfmt ";
  // PCM, one channel, 22050 samples a second at 16 bits, so 44100 bytes a second and 2 to a
  // sample. The 2000 bytes last about 0.05 s.
  for (const auto& [value, width] :
       {std::pair{16u, 4}, {1u, 2}, {1u, 2}, {22050u, 4}, {44100u, 4}, {2u, 2}, {16u, 2}})
    put(value, width);
  silence += "data";
  put(2000, 4);
  silence.append(2000, '\0');
  AddResource("Sound/Glide.wav", silence);
  EffectSoundManager& sound =
      Build(R"({"name": "Sound", "EffectSoundManager": {"effectAudioStuct": [
          {"ClipType": "boss液化移动", "audioClip": "Sound/Glide"}]}})")
          ->Require<EffectSoundManager>();
  StepFrames(2);
  const size_t before = sound.one_shot_source_count();
  boss.CurrentBossState = BossState::StopAttack;
  StepSeconds(0.5f);
  EXPECT_EQ(sound.one_shot_source_count(), before + 1) << "one glide sound, not one a step";
  // Leaving the melted state readies the sound again; the next StopAttack then counts as a new
  // melt.
  boss.CurrentBossState = BossState::Normal;
  StepSeconds(0.2f);
  boss.CurrentBossState = BossState::StopAttack;
  StepSeconds(0.2f);
  EXPECT_EQ(sound.one_shot_source_count(), before + 2) << "and one more for the next melt";
}

TEST_F(VampireBoss, AWalledInSummonBringsItsShadowsUpWhereTheBossStands) {
  Member({0, 0, 10});
  BossMonster& boss = MakeBoss({0, 0, 0});
  StepFrames(2);
  // The walls go round where the boss stands now, since it may have moved in the frames before.
  WallIn(boss.position());
  StepFrames(1);
  No10Skill_3& summon = Skill<No10Skill_3>(boss);
  // Every draw lies behind a wall: the draws stop and the boss's own spot is taken.
  const Vec3 spot = summon.SpawnPoint();
  EXPECT_NEAR(spot.x, boss.position().x, 0.01f);
  EXPECT_NEAR(spot.z, boss.position().z, 0.01f);

  // The HP must fall before the summon, because the shadows are sized from what is left: 1000 less
  // 500, times ten, is 5000. Their attack is 0.3 of 101, that is 30.3, rounded to 30.
  boss.UpdateHp(-500);
  summon.OnSkill3_1Start();
  summon.OnSkill3_1Over();
  ASSERT_EQ(summon.ShadowBossList.size(), 2u);
  EXPECT_TRUE(summon.IsPlaySkill);
  const ShadowMonster& shadow = summon.ShadowBossList[0]->Require<ShadowMonster>();
  EXPECT_EQ(shadow.TotleHp, 5000) << "ten times what the boss has left";
  EXPECT_EQ(shadow.baseAttribute.Attack, 30) << "0.3 of 101, rounded";
  EXPECT_EQ(summon.ShadowBossList[0]->Require<ShadowSkill>().skillData.Attack, 1)
      << "0.6 of a drain is raised to 1";
  EXPECT_FALSE(shadow._is_reward);
}

// A shadow killed by itself leaves the list, and the boss stays in its Skill state while another
// lives. One that falls with the boss keeps its entry, so the size stays at 1.
TEST_F(VampireBoss, ShadowsReportTheirFallAndFallWithTheirMaster) {
  Member({0, 0, 30});
  BossMonster& boss = MakeBoss({0, 0, 0});
  StepFrames(2);
  No10Skill_3& summon = Skill<No10Skill_3>(boss);
  summon.OnSkill3_1Start();
  summon.OnSkill3_1Over();
  ASSERT_EQ(summon.ShadowBossList.size(), 2u);
  StepFrames(2);
  // Copied out of the list, because the entry is removed when this shadow falls.
  const Ref<Object> first = summon.ShadowBossList[0];
  first->Require<ShadowMonster>().UpdateHp(-first->Require<ShadowMonster>().TotleHp);
  EXPECT_EQ(summon.ShadowBossList.size(), 1u);
  EXPECT_FALSE(first->Require<ShadowSkill>().IsSkillActive) << "a fallen shadow drains no more";
  EXPECT_EQ(boss.CurrentBossState, BossState::Skill) << "it waits for the second";

  const Ref<Object> second = summon.ShadowBossList[0];
  boss.UpdateHp(-boss.TotleHp);
  StepFrames(2);
  EXPECT_TRUE(second->Require<ShadowMonster>()._is_death) << "it falls with its master";
  EXPECT_EQ(summon.ShadowBossList.size(), 1u) << "without reporting";
  StepSeconds(1.5f);
  EXPECT_FALSE(second) << "and is gone a second later";
}

// The members stand 4 from the shadow once it is moved, and about 20.4 from the boss, outside the
// boss's own drain reach of 15. The blow of 300 leaves room for the healing to show.
TEST_F(VampireBoss, AShadowsDrainHealsItsMasterByAllItTook) {
  RoleController& a = Member({20, 0, 4});
  RoleController& b = Member({20, 0, -4});
  BossMonster& boss = MakeBoss({0, 0, 0});
  StepFrames(2);
  No10Skill_3& summon = Skill<No10Skill_3>(boss);
  summon.OnSkill3_1Start();
  summon.OnSkill3_1Over();
  StepFrames(2);
  boss.UpdateHp(-300);
  ShadowSkill& drain = summon.ShadowBossList[0]->Require<ShadowSkill>();
  summon.ShadowBossList[0]->SetPosition({20, 0, 0});
  drain.skillData.Attack = 7;
  drain.OnSkill1_1Start();
  drain.OnSkill1_1Over();
  ASSERT_EQ(drain.lineRenderers.size(), 2u);
  StepSeconds(0.35f);
  const int64_t taken = (kFull - a._role_hp) + (kFull - b._role_hp);
  // Three ticks fit into 0.35 s, and each takes 7 from both members: 42 in all, so the boss should
  // end at 742 of 1000.
  EXPECT_EQ(taken, 2 * 3 * 7);
  // Both members go 30 or more from the shadow, which breaks the beams and ends the drain; the
  // healing arrives after that.
  a.object().SetPosition({50, 0, 0});
  b.object().SetPosition({-20, 0, 0});
  StepFrames(3);
  EXPECT_FALSE(drain.IsSuckBlood);
  StepSeconds(1.2f);
  EXPECT_EQ(boss.CurrentHp, boss.TotleHp - 300 + taken) << "what it drained flies home";
}

// A loss of 400 leaves 0.6 of the HP, under the melt's 0.7. The stun falls while the tag is
// Untagged, and waking must not lose the return to MonsterBoss, or the squad could never aim at
// him again.
TEST_F(VampireBoss, AStunWhileLiquidStillBringsHimBackTargetable) {
  Member({0, 0, 30});
  BossMonster& boss = MakeBoss({0, 0, 0});
  StepFrames(2);
  boss.UpdateHp(-400);
  No10Skill_2& melt = Skill<No10Skill_2>(boss);
  ASSERT_TRUE(melt.IsSkillActive) << "it melts from seven tenths of its HP";
  melt.OnSkill2_Start();
  melt.OnSkill2_Over();
  EXPECT_EQ(boss.CurrentBossState, BossState::StopAttack);
  EXPECT_TRUE(boss.object().HasTag("Untagged")) << "the squad cannot aim at a pool";
  boss.SleepMonster();
  StepSeconds(1);
  boss.ActivationMonster();
  StepSeconds(1.2f);
  EXPECT_TRUE(boss.object().HasTag("MonsterBoss"));
  EXPECT_EQ(boss.CurrentBossState, BossState::Normal);
  EXPECT_TRUE(melt.IsSkillCD) << "its cooldown counts from the reappearance";
}

// The tower at 10 is within the drain's 15 and the member at 40 is not, so a single beam is
// expected.
TEST_F(VampireBoss, InTheGuardModeTheBossAndItsShadowsDrainTheTower) {
  RoleController& member = Member({0, 0, 40});
  DefenseTowerManager& tower = GuardTowerAt({0, 0, 10});
  BossMonster& boss = MakeBoss({0, 0, 0});
  StepFrames(2);
  No10Skill_1& drain = Skill<No10Skill_1>(boss);
  drain.OnSkill1_1Start();
  drain.OnSkill1_1Over();
  ASSERT_EQ(drain.lineRenderers.size(), 1u) << "a beam to the tower";
  StepSeconds(0.35f);
  const double afterBoss = tower.currHp;
  EXPECT_LT(afterBoss, kTowerHp) << "the drain pulls at the tower";
  // The boss's own drain is stopped and its beams cleared, so that any further loss of the tower's
  // HP comes from the shadows.
  drain.IsSuckBlood = false;
  drain::ClearBeams(drain.lineRenderers, drain.objects);

  No10Skill_3& summon = Skill<No10Skill_3>(boss);
  summon.OnSkill3_1Start();
  summon.OnSkill3_1Over();
  ASSERT_EQ(summon.ShadowBossList.size(), 2u);
  StepFrames(2);
  ShadowMonster& shadow = summon.ShadowBossList[0]->Require<ShadowMonster>();
  EXPECT_EQ(shadow.PlayerRoleTarget.get(), &tower.object()) << "a shadow too goes for the tower";
  ShadowSkill& shadowDrain = summon.ShadowBossList[0]->Require<ShadowSkill>();
  shadowDrain.OnSkill1_1Start();
  shadowDrain.OnSkill1_1Over();
  ASSERT_TRUE(shadowDrain.IsSuckBlood);
  StepSeconds(0.25f);
  EXPECT_LT(tower.currHp, afterBoss);
  EXPECT_GT(shadowDrain.TempSuckBloodNumber, 0) << "what it took from the tower heals its master";
  EXPECT_EQ(member._role_hp, kFull);
}

}  // namespace
}  // namespace muster
