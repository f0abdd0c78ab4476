/*
 * Steps the runtime by hand and checks how an AudioSource moves through its clip and how
 * AudioTween changes its volume. Playback follows real time, while a fade follows scaled or real
 * time according to its flag, so the tests set the time scale to 0 to tell the two apart. The
 * callbacks count completions, which shows that a killed fade or one whose source is destroyed
 * does not report an end.
 */
#include "engine/audio/AudioSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioTween.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace {

using engine::AudioSource;
using engine::AudioTween;

class AudioSourceTest : public ::testing::Test {
 protected:
  engine::RuntimeScope scope;
  // Members are built in declaration order, so the scope has to stay above this line for the
  // object to be created in a live runtime.
  AudioSource* source = engine::GameObject::create("Speaker")->addComponent<AudioSource>();
  // One second of sound at 1000 samples a second, so a step of 0.5 reads as 500 samples.
  std::shared_ptr<engine::AudioClip> clip = std::make_shared<engine::AudioClip>(engine::AudioClip{"beep", 1000, 1000, 1});
};

TEST_F(AudioSourceTest, PlaysOnRealTimeAndStopsAtTheEndOfAnUnloopedClip) {
  source->setClip(clip);
  source->play();
  engine::Time::setTimeScale(0.0f);
  engine::Runtime::step(0.5f);
  EXPECT_EQ(source->timeSamples(), 500) << "playback ignores the time scale";
  source->pause();
  engine::Runtime::step(0.5f);
  EXPECT_EQ(source->timeSamples(), 500);
  EXPECT_FALSE(source->isPlaying());
  source->unPause();
  // 500 + 750 samples would pass the end at 1000, so the source stops there.
  engine::Runtime::step(0.75f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->timeSamples(), 1000) << "an ended clip keeps its position at the end";
  source->loop = true;
  source->play();
  engine::Runtime::step(1.25f);
  EXPECT_TRUE(source->isPlaying());
  // 1.25 seconds are 1250 samples, which wrap round the 1000-sample clip to 250.
  EXPECT_EQ(source->timeSamples(), 250);
  source->setClip(nullptr);
  source->play();
  EXPECT_FALSE(source->isPlaying()) << "nothing plays without a clip";
}

TEST_F(AudioSourceTest, FadesOnScaledOrRealTimeAndKillStopsThemWithoutCompleting) {
  int completed = 0;
  source->setVolume(1.0f);
  AudioTween::fade(source, 0.0f, 1.0f, false, [&] { ++completed; });
  engine::Runtime::step(0.25f);
  EXPECT_NEAR(source->volume(), 0.75f, 1e-5f);
  engine::Time::setTimeScale(0.0f);
  engine::Runtime::step(0.25f);
  EXPECT_NEAR(source->volume(), 0.75f, 1e-5f) << "a scaled fade waits while time stands";
  engine::Time::setTimeScale(1.0f);
  engine::Runtime::step(1.0f);
  EXPECT_EQ(source->volume(), 0.0f);
  EXPECT_EQ(completed, 1);
  engine::Runtime::step(1.0f);
  EXPECT_EQ(completed, 1) << "completes once";

  engine::Time::setTimeScale(0.0f);
  AudioTween::fade(source, 1.0f, 0.5f, true, [&] { ++completed; });
  engine::Runtime::step(0.25f);
  EXPECT_NEAR(source->volume(), 0.5f, 1e-5f) << "an unscaled fade runs on real time";
  // Returns how many fades it stopped; the first fade has already completed and is not counted.
  EXPECT_EQ(AudioTween::kill(source), 1);
  engine::Runtime::step(1.0f);
  EXPECT_NEAR(source->volume(), 0.5f, 1e-5f);
  EXPECT_EQ(completed, 1);

  AudioTween::fade(source, 0.2f, 0.0f, true, [&] { ++completed; });
  EXPECT_NEAR(source->volume(), 0.2f, 1e-6f) << "a zero-length fade applies at once";
  // The callback has run before fade returns, with no step in between.
  EXPECT_EQ(completed, 2);
}

TEST_F(AudioSourceTest, ADestroyedSourceEndsItsFades) {
  int completed = 0;
  AudioTween::fade(source, 0.0f, 1.0f, true, [&] { ++completed; });
  // The source goes with its object, so from here on only the counter and the static tween count
  // may be read.
  engine::Object::destroyImmediate(source->gameObject());
  engine::Runtime::step(2.0f);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(AudioTween::activeCount(), 0);
}

}  // namespace
