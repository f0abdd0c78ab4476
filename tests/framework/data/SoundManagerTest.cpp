/*
 * Checks how the sound manager assigns speakers to sound paths and how limits, fades, switches and
 * volumes act on them. Music has a pool of one speaker and effects a pool of twenty; the tests
 * play paths, step the runtime to let time pass and then read the speakers in those pools. SetUp
 * registers three clips before it initializes the manager and steps one short frame, so each test
 * starts with the speakers ready.
 */
#include "framework/data/Sound/SoundManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace {

using Tamlib::SoundManager;
using Tamlib::SoundType;

class SoundManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::AudioClips::clear();
    for (const char* name : {"Sound/a", "Sound/b", "Sound/c"})
      engine::AudioClips::registerClip(name, std::make_shared<engine::AudioClip>(engine::AudioClip{name, 1000, 1000, 1}));
    manager = SoundManager::instance();
    manager->initialize();
    engine::Runtime::step(0.01f);
  }
  void TearDown() override { engine::AudioClips::clear(); }

  void playSE(const std::string& path, int sameCount = 3, float prevFadeOut = 0.0f) {
    manager->play(path, SoundType::SE, prevFadeOut, 0.0f, false, 1.0f, sameCount);
  }
  int sePlaying(const std::string& path) {
    int count = 0;
    // Counts a speaker only if it holds the path and its source is playing, so paused or finished
    // speakers are left out.
    for (auto* speaker : manager->sePool()) count += speaker->holds(path) && speaker->sound->isPlaying() ? 1 : 0;
    return count;
  }
  // Reads the front without a check, which relies on initialize having made the music speaker.
  engine::AudioSource* music() { return manager->bgmPool().front()->sound; }

  engine::RuntimeScope scope;
  SoundManager* manager = nullptr;
};

TEST_F(SoundManagerTest, MakesTheSpeakersAndThePublicPlayReachesThem) {
  EXPECT_EQ(manager->bgmPool().size(), 1u);
  EXPECT_EQ(manager->sePool().size(), 20u);
  EXPECT_EQ(manager->sePool().front()->gameObject()->name(), "SE_Speaker");
  playSE("Sound/a");
  EXPECT_TRUE(manager->isPlaying("Sound/a", SoundType::SE));
  manager->play("Sound/b", SoundType::Bgm, 0.0f, 0.0f, true, 0.3f, 3);
  EXPECT_TRUE(manager->isPlaying("Sound/b", SoundType::Bgm));
  EXPECT_EQ(manager->bgmPool().front()->defaultVolume, 1.0f) << "music always plays at default volume 1";
  EXPECT_FALSE(manager->isPlaying("Sound/zz", SoundType::SE));
}

TEST_F(SoundManagerTest, AMissingClipIsCachedAndLoadedOnce) {
  // A baseline, because only the increase counts. The failed lookup is remembered too, so two
  // plays of the same missing path add one load, not two.
  int loads = engine::AudioClips::loadCount();
  playSE("Sound/missing");
  playSE("Sound/missing");
  EXPECT_EQ(engine::AudioClips::loadCount(), loads + 1);
  EXPECT_FALSE(manager->isPlaying("Sound/missing", SoundType::SE));
  playSE("");
  EXPECT_EQ(engine::AudioClips::loadCount(), loads + 1) << "an empty path does nothing";
}

TEST_F(SoundManagerTest, TheLongestPlayedOfTooManySamePathEffectsFadesOut) {
  // With a limit of 3 all four keep playing, since the fourth call finds just three. The step
  // after each play gives the sounds different ages, which makes speaker 0 the longest played.
  for (int i = 0; i < 4; ++i) {
    playSE("Sound/a");
    engine::Runtime::step(0.1f);
  }
  EXPECT_EQ(sePlaying("Sound/a"), 4);
  engine::AudioSource* oldest = manager->sePool()[0]->sound;
  // This call finds four playing, one over the limit of 3, so the oldest begins a fade of half a
  // second.
  playSE("Sound/a", 3, 0.5f);
  EXPECT_EQ(sePlaying("Sound/a"), 5) << "the new one took a free speaker; the oldest is still fading";
  // 0.25 seconds is half of the fade, so the sound is quieter but still there. The next step
  // brings the total to 0.55 seconds, past the end.
  engine::Runtime::step(0.25f);
  EXPECT_LT(oldest->volume(), 1.0f);
  engine::Runtime::step(0.3f);
  EXPECT_FALSE(oldest->isPlaying());
  EXPECT_FALSE(manager->sePool()[0]->hasClip()) << "the faded speaker is freed";
}

TEST_F(SoundManagerTest, APausedEffectSpeakerIsReused) {
  playSE("Sound/a");
  manager->pause("Sound/a");
  // Speaker 0 is paused and speaker 1 was never used, yet the paused one is taken first, which
  // gives up the paused sound.
  playSE("Sound/b");
  EXPECT_TRUE(manager->sePool()[0]->holds("Sound/b"));
  EXPECT_FALSE(manager->sePool()[1]->hasClip());
}

TEST_F(SoundManagerTest, WhenEveryEffectSpeakerIsBusyTheSoundIsNotPlayed) {
  // The limit of 100 keeps the same-path rule out of the way, so the twenty plays fill all twenty
  // speakers.
  for (int i = 0; i < 20; ++i) playSE("Sound/a", 100);
  playSE("Sound/b", 100);
  EXPECT_FALSE(manager->isPlaying("Sound/b", SoundType::SE));
}

TEST_F(SoundManagerTest, StopFadesMusicButCutsEffects) {
  manager->play("Sound/a", SoundType::Bgm, 0.0f, 0.0f, true, 1.0f, 3);
  playSE("Sound/b");
  manager->stop(SoundType::SE, 5.0f);
  EXPECT_FALSE(manager->isPlaying("Sound/b", SoundType::SE)) << "effects stop at once, no fade";
  manager->stop(SoundType::Bgm, 0.5f);
  EXPECT_TRUE(music()->isPlaying());
  // A scale of 0 stops scaled time, so only a fade on real time can finish in the 0.6 seconds that
  // follow.
  engine::Time::setTimeScale(0.0f);
  engine::Runtime::step(0.6f);
  EXPECT_FALSE(music()->isPlaying()) << "the music fade runs on real time";
}

TEST_F(SoundManagerTest, SwitchesAndVolumes) {
  manager->setActiveBgm(false);
  manager->play("Sound/a", SoundType::Bgm, 0.0f, 0.5f, true, 1.0f, 3);
  EXPECT_EQ(music()->volume(), 0.0f) << "music switched off starts at volume 0";
  // Steps past the 0.5 seconds given to play, so a fade that ignored the switch would have raised
  // the volume by now.
  engine::Runtime::step(0.6f);
  EXPECT_EQ(music()->volume(), 0.0f);
  // The master volume is taken over while music is off and shows only once it is switched on: 1 ×
  // 0.5 = 0.5.
  manager->setMasterVolume(0.5f, 0.0f);
  EXPECT_EQ(music()->volume(), 0.0f) << "a volume change does not undo the switch";
  manager->setActiveBgm(true);
  EXPECT_EQ(music()->volume(), 0.5f) << "switched on: the calculated volume at once";
  manager->setVolume(SoundType::Bgm, 0.5f, 1.0f);
  engine::Runtime::step(0.5f);
  // Halfway through the one-second fade from 1 to 0.5 the music volume is 0.75, and the master
  // volume of 0.5 makes it 0.375.
  EXPECT_NEAR(music()->volume(), 0.375f, 1e-5f) << "volume fades run on scaled time";
  manager->pauseAll();
  EXPECT_FALSE(music()->isPlaying());
  manager->resumeAll();
  EXPECT_TRUE(music()->isPlaying());
}

TEST_F(SoundManagerTest, ThePlayListMovesOnAndWraps) {
  manager->playBgmList({"Sound/a", "Sound/b", "Sound/c"});
  std::string sequence;
  // 45 steps of 0.1 make 4.5 seconds, enough to get through three clips and back to the first.
  for (int i = 0; i < 45; ++i) {
    auto path = manager->bgmPool().front()->filepath.value_or("?");
    char title = path.back();
    // Adds a letter only when the path changes, so a clip that lasts many steps gives one letter.
    // A moment without a path would show as "?".
    if (sequence.empty() || sequence.back() != title) sequence += title;
    engine::Runtime::step(0.1f);
  }
  EXPECT_EQ(sequence.substr(0, 4), "abca");
  manager->play("Sound/b", SoundType::Bgm, 0.0f, 0.0f, false, 1.0f, 3);
  // Gives a list that was still running time to put its next path on the speaker.
  for (int i = 0; i < 12; ++i) engine::Runtime::step(0.1f);
  EXPECT_TRUE(manager->bgmPool().front()->holds("Sound/b")) << "a public music play ends the list";
}

}  // namespace
