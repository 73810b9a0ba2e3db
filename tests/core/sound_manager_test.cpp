/*
 * Checks how EffectSoundManager creates, reuses, mutes and removes audio sources. The fixture
 * supplies short clips for a few kinds, a manager on an object of its own and a profile whose save
 * data holds the sound and music switches. Sounds played without a caller's source add components
 * to the manager's object, while a source handed in by a caller stays on that caller's object and
 * is merely remembered. Many tests therefore compare the number of sources on the manager with the
 * manager's own counts, after stepping time past a clean-up where removal depends on one.
 */
#include "core/sound/sound_manager.h"

#include "battle/flow/stage_data_manage.h"
#include "engine/time/time.h"
#include "profile/player_data_manage.h"
#include "support/engine_test.h"

namespace muster {
namespace {

/// A short silent mono 16-bit WAV file.
std::string SilentWav(float seconds) {
  constexpr uint32_t kRate = 8000;
  const auto frames = static_cast<uint32_t>(seconds * kRate);
  std::string bytes;
  // Writes the lowest byte first, as WAV requires: 8000 is 0x1F40 and becomes 40 1F 00 00 at width
  // 4.
  const auto put = [&](uint32_t value, int width) {
    for (int i = 0; i < width; ++i) bytes.push_back(char((value >> (8 * i)) & 0xff));
  };
  bytes += "RIFF";
  // The RIFF size leaves out the first 8 bytes of the file. For 0.3 seconds there are 2400 frames
  // of 2 bytes, so the data takes 4800 bytes and this field holds 4836.
  put(36 + frames * 2, 4);
  bytes += "WAVEfmt ";
  put(16, 4);
  put(1, 2);
  put(1, 2);
  put(kRate, 4);
  put(kRate * 2, 4);
  put(2, 2);
  put(16, 2);
  bytes += "data";
  put(frames * 2, 4);
  bytes.append(frames * 2, '\0');
  return bytes;
}

class SoundManagerTest : public EngineTest {
 protected:
  SoundManagerTest() {
    // The test that lists kinds without a clip subtracts these five from the total, so a name
    // added or removed here changes its expected number.
    for (const char* name : {"爆炸_小", "武器_手枪", "计数_金币", "关卡1", "大厅"})
      AddResource(fmt::format("Sound/{}.wav", name), SilentWav(0.3f));
    manager_ = Object::Create("Sound")->AddComponent<EffectSoundManager>();
    profile_ = Object::Create("Profile")->AddComponent<PlayerDataManage>();
    StepFrames();
  }

  void SetSwitches(bool sound, bool music) {
    profile_->_save_data._sound_effect = sound;
    profile_->_save_data._music = music;
  }

  // Counts looping and music sources as well as one-shots, so it can differ from
  // one_shot_source_count().
  int SourcesOnManager() const {
    return static_cast<int>(manager_->object().GetComponents<AudioSource>().size());
  }

  Ref<EffectSoundManager> manager_;
  Ref<PlayerDataManage> profile_;
};

TEST_F(SoundManagerTest, AOneShotIsReapedAtTheFirstCleanUpAfterItEnds) {
  manager_->PlaySingleMusic(EffectSoundType::爆炸_小);
  manager_->PlaySingleMusic(EffectSoundType::爆炸_小);
  EXPECT_EQ(SourcesOnManager(), 2);
  StepSeconds(EffectSoundManager::kCleanUpSeconds + 0.1f);
  EXPECT_EQ(SourcesOnManager(), 0);
  EXPECT_EQ(manager_->one_shot_source_count(), 0u);
}

TEST_F(SoundManagerTest, AOneShotPlayedInSilenceCanBeTurnedUpWhileItLasts) {
  SetSwitches(/*sound=*/false, /*music=*/true);
  manager_->PlaySingleMusic(EffectSoundType::爆炸_小);
  const Ref<AudioSource> source = manager_->object().GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  // With the switch off the sound still runs, at volume 0. That is what lets OpenAllEffectMusic()
  // make it audible partway through; a sound that was never started could not be raised.
  EXPECT_TRUE(source->is_playing());
  EXPECT_EQ(source->volume, 0);
  manager_->OpenAllEffectMusic();
  EXPECT_EQ(source->volume, 1);
}

TEST_F(SoundManagerTest, ACallersSourceIsHeldOnceAndDroppedWithItsObject) {
  const Ref<Object> gunner = Object::Create("Gunner");
  const Ref<AudioSource> source = gunner->AddComponent<AudioSource>();
  // Repeated shots from one source must not add an entry each, or the remembered list would grow
  // with every shot fired.
  for (int shot = 0; shot < 50; ++shot)
    manager_->PlaySingleMusic3D(EffectSoundType::武器_手枪, source);
  EXPECT_EQ(manager_->remembered_source_count(), 1u);
  Destroy(gunner);
  StepSeconds(EffectSoundManager::kCleanUpSeconds + 0.1f);
  EXPECT_EQ(manager_->remembered_source_count(), 0u);
  manager_->Close3DAudio(false);  // nothing dead is reached for
}

TEST_F(SoundManagerTest, ACallersSourceIsMutedNotPlayedWithTheSwitchOffAndSilentAfterTheBattle) {
  const Ref<AudioSource> source = Object::Create("Gunner")->AddComponent<AudioSource>();
  SetSwitches(false, true);
  manager_->PlaySingleSustainMusic3D(EffectSoundType::武器_手枪, source);
  EXPECT_TRUE(source->mute);
  EXPECT_FALSE(source->is_playing());
  // Changing the switches writes the save data and nothing else; the source picks up the new state
  // at the next play call, which unmutes and starts it.
  SetSwitches(true, true);
  manager_->PlaySingleSustainMusic3D(EffectSoundType::武器_手枪, source);
  EXPECT_FALSE(source->mute);
  EXPECT_TRUE(source->is_playing());
  EXPECT_TRUE(source->loop);

  // Stopped first, so that a silent source afterwards proves the next call did not start it.
  source->Stop();
  Object::Create("Battle")->AddComponent<StageDataManage>()->_is_game_over = true;
  manager_->PlaySingleMusic3D(EffectSoundType::武器_手枪, source);
  EXPECT_FALSE(source->is_playing());
  manager_->PlaySingleMusic(EffectSoundType::爆炸_小);  // the rest still sounds
  EXPECT_EQ(manager_->one_shot_source_count(), 1u);
}

TEST_F(SoundManagerTest, ASustainedKindRunsOnceUntilStopped) {
  manager_->PlaySingleSustainMusic(EffectSoundType::计数_金币);
  manager_->PlaySingleSustainMusic(EffectSoundType::计数_金币);
  EXPECT_EQ(SourcesOnManager(), 1);
  manager_->StopSingleSustainMusic(EffectSoundType::计数_金币);
  // A second stop finds nothing running and must pass without an error.
  manager_->StopSingleSustainMusic(EffectSoundType::计数_金币);
  StepFrames();
  EXPECT_EQ(SourcesOnManager(), 0);
}

TEST_F(SoundManagerTest, OneTrackPlaysAtATimeAndTheFadeEndsInSilence) {
  manager_->PlayLoopMusic(EffectSoundType::大厅);
  manager_->PlayLoopMusic(EffectSoundType::关卡1);
  // Each music kind has its own source, and the checks rely on their being listed in the order
  // they were created: the first kind at 0, the second at 1.
  const std::vector<Ref<AudioSource>> tracks = manager_->object().GetComponents<AudioSource>();
  ASSERT_EQ(tracks.size(), 2u);
  EXPECT_FALSE(tracks[0]->is_playing());
  EXPECT_TRUE(tracks[1]->is_playing());

  manager_->SlowDownMusic();
  // The fade is timed in physics steps: after 190 of them the track can still be heard, and 0.3
  // seconds later it has reached 0. The source keeps playing at that volume instead of stopping.
  StepSeconds(190 * Time::kPhysicsStep);
  EXPECT_GT(tracks[1]->volume, 0.05f);
  StepSeconds(0.3f);
  EXPECT_EQ(tracks[1]->volume, 0);
  EXPECT_TRUE(tracks[1]->is_playing());

  // Any music call ends the fade; the same kind starts over, as loud as the switch allows.
  manager_->SlowDownMusic();
  StepSeconds(0.5f);
  manager_->PlayLoopMusic(EffectSoundType::关卡1);
  // If the earlier fade were still running, these further steps would have pulled the volume below
  // 1.
  StepSeconds(0.5f);
  EXPECT_EQ(tracks[1]->volume, 1);
}

TEST_F(SoundManagerTest, ClearingEndsTheManagersSourcesAndKeepsRegisteredOnes) {
  const Ref<Object> turret = Object::Create("Turret");
  const Ref<AudioSource> own = turret->AddComponent<AudioSource>();
  // Passing an object along with its source registers the pair. Clearing then stops the turret's
  // source but leaves the component and the registration in place, whereas sources on the
  // manager's own object are removed.
  manager_->PlaySingleSustainMusic(EffectSoundType::计数_金币, turret, own);
  manager_->PlayLoopMusic(EffectSoundType::大厅);
  manager_->PlaySingleMusic(EffectSoundType::爆炸_小);
  manager_->ClearAllMusic();
  EXPECT_EQ(SourcesOnManager(), 0);
  EXPECT_FALSE(own->is_playing());

  // The turret's source is used again, whatever source it offers now.
  const Ref<AudioSource> other = turret->AddComponent<AudioSource>();
  // The registration goes by object, not by kind: another sound for the same turret still plays on
  // the first source, and the newly offered one is ignored.
  manager_->PlaySingleMusic(EffectSoundType::爆炸_小, turret, other);
  EXPECT_TRUE(own->is_playing());
  EXPECT_FALSE(other->is_playing());
  manager_->PlayLoopMusic(EffectSoundType::大厅);
  EXPECT_EQ(SourcesOnManager(), 1);
}

TEST_F(SoundManagerTest, AKindWithoutAClipIsAnErrorAndANameThatIsNoKindIsNone) {
  EXPECT_THROW(manager_->PlaySingleMusic(EffectSoundType::运输机), Error);
  // The name lookup works on the kinds alone; this kind has no clip in the fixture and is found
  // all the same.
  EXPECT_EQ(EffectSoundManager::KindByName("倒计时_GO"), EffectSoundType::倒计时_GO);
  EXPECT_EQ(EffectSoundManager::KindByName("boss死亡3"), std::nullopt);
}

TEST_F(SoundManagerTest, TheCheckNamesEveryKindWithoutAClip) {
  const std::vector<std::string> faults = FindSoundKindFaults();
  // Faults are listed in the order of the kinds' numbers, which is why kind 0 comes first below.
  // The total is written here as a literal and again in the next test, so a new kind means
  // changing both.
  EXPECT_EQ(faults.size(), 224u - 5u);
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults.front(), "the sound kind 0 (僵尸_出击) has no clip \"Sound/僵尸_出击\"");
}

TEST(SoundKindsTest, ThereAre224KindsNumberedWithoutGaps) {
  const std::vector<EffectSoundType> kinds = AllOf<EffectSoundType>();
  ASSERT_EQ(kinds.size(), 224u);
  for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(ToInt(kinds[i]), static_cast<int>(i));
  EXPECT_EQ(NameOf(EffectSoundType::大厅), "大厅");
  EXPECT_EQ(ToInt(EffectSoundType::大厅), 86);
  EXPECT_EQ(ToInt(EffectSoundType::普通蜘蛛_死亡2), 223);
}

}  // namespace
}  // namespace muster
