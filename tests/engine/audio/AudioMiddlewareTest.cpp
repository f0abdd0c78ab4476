/*
 * Drives the static AudioMiddleware inside a RuntimeScope and checks both what it logs and what it
 * reports as playing. Requests go in through the play, stop and fade calls, Runtime::step or
 * Runtime::advance moves the clock, and the results come back through the event log, the playing
 * counts and the play list volume. Because that state is static, a test relies on the fixture's
 * scope for its start, and the last test checks what Runtime::reset puts back.
 */
#include "engine/audio/AudioMiddleware.h"

#include <gtest/gtest.h>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

using Kind = SoundEvent::Kind;

class AudioMiddlewareTest : public ::testing::Test {
 protected:
  // Runs after the scope member is built, so the groups are described in a live runtime: the horn
  // lasts one second, the other loops.
  AudioMiddlewareTest() {
    AudioMiddleware::describeGroup("fx_environ_horn", 1.0f, false);
    AudioMiddleware::describeGroup("fx_gacha_ready", 0.0f, true);
  }
  RuntimeScope scope;
};

TEST_F(AudioMiddlewareTest, SoundsAreLoggedAndPlayForTheirGroupsLengthOrUntilStopped) {
  GameObject* car = GameObject::create("Car");
  GameObject* other = GameObject::create("Other");
  car->transform()->setPosition({3.0f, 0.0f, 4.0f});
  Runtime::step(0.5f);
  AudioMiddleware::playSound("fx_ui_btn_main");
  AudioMiddleware::playSound3D("fx_environ_horn", car, 2.0f);
  AudioMiddleware::playSound3D("fx_environ_horn", other);
  AudioMiddleware::playSound("fx_gacha_ready", 0.5f);

  // A reference to the live log: the stop events read through it further down are added after this
  // line.
  const auto& events = AudioMiddleware::events();
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].name, "fx_ui_btn_main");
  EXPECT_EQ(events[0].object, nullptr);
  EXPECT_EQ(events[1].object, car);
  EXPECT_EQ(events[1].position, (Vector3{3.0f, 0.0f, 4.0f}));
  EXPECT_EQ(events[1].volume, 1.0f) << "clamped";
  EXPECT_EQ(events[1].time, 0.5);
  EXPECT_FALSE(AudioMiddleware::isPlaying("fx_ui_btn_main")) << "an undescribed group is a one-shot of length 0";
  EXPECT_EQ(AudioMiddleware::playingCount("fx_environ_horn"), 2);

  AudioMiddleware::stopSoundOnObject("fx_environ_horn", car);
  EXPECT_EQ(AudioMiddleware::playingCount("fx_environ_horn"), 1) << "only the car's horn stops";
  Object::destroy(other);
  // The horn has played only 0.25 of its 1 second here, so its end comes from the destroyed object
  // and not from its length.
  Runtime::step(0.25f);
  EXPECT_FALSE(AudioMiddleware::isPlaying("fx_environ_horn")) << "a 3D sound ends with its object";

  Time::setTimeScale(0.0f);
  Runtime::advance(5.0f);
  EXPECT_TRUE(AudioMiddleware::isPlaying("fx_gacha_ready")) << "a looped group plays until stopped";
  AudioMiddleware::stopAllOfSound("fx_gacha_ready");
  EXPECT_FALSE(AudioMiddleware::isPlaying("fx_gacha_ready"));
  EXPECT_EQ(events.back().kind, Kind::StopAll);
  EXPECT_EQ(events[4].kind, Kind::Stop);
  EXPECT_EQ(events[4].object, car);
}

TEST_F(AudioMiddlewareTest, ThePlayListVolumeFadesOnRealTimeAndANewFadeReplacesTheOld) {
  AudioMiddleware::startPlayList("MainList");
  EXPECT_EQ(AudioMiddleware::currentPlayList(), "MainList");
  Time::setTimeScale(0.0f);
  AudioMiddleware::fadePlayListVolume(0.0f, 1.0f);
  Runtime::advance(0.5f);
  EXPECT_EQ(AudioMiddleware::playListVolume(), 0.5f);
  AudioMiddleware::fadePlayListVolume(1.0f, 0.25f);
  Runtime::advance(0.125f);
  // The new fade starts at 0.5 and is half done after 0.125 of 0.25 seconds: 0.5 + 0.5 * 0.5 =
  // 0.75.
  EXPECT_EQ(AudioMiddleware::playListVolume(), 0.75f) << "from where the first fade left it";
  Runtime::advance(1.0f);
  EXPECT_EQ(AudioMiddleware::playListVolume(), 1.0f);
  AudioMiddleware::fadePlayListVolume(0.2f, 0.0f);
  // A fade of zero length applies without any advance of the clock.
  EXPECT_EQ(AudioMiddleware::playListVolume(), 0.2f);
  EXPECT_EQ(AudioMiddleware::events().back().kind, Kind::PlayListFade);

  Runtime::reset();
  EXPECT_EQ(AudioMiddleware::playListVolume(), 1.0f);
  EXPECT_EQ(AudioMiddleware::currentPlayList(), "");
  EXPECT_TRUE(AudioMiddleware::events().empty());
}

}  // namespace
}  // namespace engine
