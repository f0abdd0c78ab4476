/*
 * Plays a one-second timeline frame by frame and checks which signals fire, when and in what
 * order. The receiver writes each signal with the player's time into a log, and the stopped event
 * writes into the same log, so one comparison covers both. Further tests jump the time, restart
 * the player from inside one of its own signals, and bind tracks to objects that are later
 * replaced or destroyed.
 */
#include "engine/motion/TimelinePlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

// A power of two, so sums of frames are exact: 8 frames make 0.25, 16 make 0.5 and 32 make 1.0.
// Signals can therefore be expected on an exact frame.
constexpr float Frame = 1.0f / 32.0f;

// Writes "<signal>@<time>" for each signal it receives.
struct Receiver : MonoBehaviour {
  TimelinePlayer* player = nullptr;
  std::vector<std::string> log;
  // std::to_string writes six decimals and substr keeps five characters, so 0.53125 becomes
  // "0.531".
  void note(const char* what) { log.push_back(std::string(what) + "@" + std::to_string(player->time()).substr(0, 5)); }
  void a() { note("a"); }
  void b() { note("b"); }
  void c() { note("c"); }
  void end() { note("end"); }
  // What the cut scene manager does when the next cut scene in its list is this one again.
  void replay() {
    note("replay");
    // This runs while the player is still delivering signals, so the pass in progress is stopped
    // from within before play begins a new one.
    player->gameObject()->setActive(false);
    player->gameObject()->setActive(true);
    player->play();
  }
};

// A one-second timeline with signals a at 0.25, b and c at 0.5 and end at 1.
class TimelinePlayerTest : public ::testing::Test {
 protected:
  TimelinePlayerTest() {
    GameObject* object = GameObject::create("CutScene");
    player = object->addComponent<TimelinePlayer>();
    receiver = object->addComponent<Receiver>();
    receiver->player = player;
    player->setDuration(1.0);
    // Added out of time order on purpose: firing has to follow the times. At 0.5, where b and c
    // tie, the tests expect the order in which they were added.
    player->addSignal(1.0, "end", receiver, &Receiver::end);
    player->addSignal(0.5, "b", receiver, &Receiver::b);
    player->addSignal(0.25, "a", receiver, &Receiver::a);
    player->addSignal(0.5, "c", receiver, &Receiver::c);
    player->stopped() += [this](TimelinePlayer* stopped) {
      EXPECT_EQ(stopped, player);
      receiver->log.push_back("stopped");
    };
  }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) Runtime::step(Frame);
  }

  // Members are initialised before the constructor body runs, so the runtime is up by the time the
  // body creates its objects.
  RuntimeScope scope;
  TimelinePlayer* player = nullptr;
  Receiver* receiver = nullptr;
};

TEST_F(TimelinePlayerTest, SignalsFireOnceInOrderAsPlaybackPassesThem) {
  frames(4);
  EXPECT_TRUE(receiver->log.empty()) << "it never starts by itself";
  player->play();
  // Seven frames reach 0.21875, just short of a; the next one lands on 0.25 exactly.
  frames(7);
  EXPECT_DOUBLE_EQ(player->time(), 7 * Frame);
  EXPECT_TRUE(receiver->log.empty());
  frames(1);
  EXPECT_EQ(receiver->log, (std::vector<std::string>{"a@0.250"}));
  frames(24);
  EXPECT_EQ(receiver->log, (std::vector<std::string>{"a@0.250", "b@0.500", "c@0.500", "end@1.000", "stopped"}));
  EXPECT_FALSE(player->isPlaying());
  // Ending by itself also takes the time back to 0.
  EXPECT_EQ(player->time(), 0.0);
  frames(40);
  EXPECT_EQ(receiver->log.size(), 5u) << "nothing more once it has ended";
}

TEST_F(TimelinePlayerTest, SettingTheTimeFiresNoSignalItSkips) {
  struct Case {
    const char* name;
    int framesBefore;  // of playback before the time is set
    double setTo;
    std::vector<std::string> log;  // after the rest of the timeline has played
  };
  // A signal exactly at the new time is not skipped: set to 0.5, b and c fire on the next frame,
  // at 0.531. Ten frames reach 0.3125, past a, so going back to 0.125 makes a fire a second time.
  // Setting 7.0 is held to the duration, and end still fires.
  const Case cases[] = {
      {"over a", 0, 0.375, {"b@0.500", "c@0.500", "end@1.000", "stopped"}},
      {"onto b and c", 0, 0.5, {"b@0.531", "c@0.531", "end@1.000", "stopped"}},
      {"back before a", 10, 0.125, {"a@0.250", "a@0.250", "b@0.500", "c@0.500", "end@1.000", "stopped"}},
      {"to the end", 2, 1.0, {"end@1.000", "stopped"}},
      {"past the end", 2, 7.0, {"end@1.000", "stopped"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    receiver->log.clear();
    player->play();
    frames(c.framesBefore);
    player->setTime(c.setTo);
    EXPECT_LE(player->time(), 1.0);
    // More than the 32 frames of the whole timeline, so each case has stopped before the next one
    // plays the same player.
    frames(40);
    EXPECT_EQ(receiver->log, c.log);
  }
}

TEST_F(TimelinePlayerTest, ASignalThatReplaysItsPlayerEndsThatPass) {
  // Added last at 0.5, so b and c are delivered before it in that frame.
  player->addSignal(0.5, "replay", receiver, &Receiver::replay);
  player->play();
  frames(16);
  // Deactivating stopped it; the replay runs from 0 and the passed pass fires nothing more.
  EXPECT_EQ(receiver->log, (std::vector<std::string>{"a@0.250", "b@0.500", "c@0.500", "replay@0.500", "stopped"}));
  EXPECT_TRUE(player->isPlaying());
  // The new pass began inside this frame and has not advanced yet, so a is due eight frames later.
  EXPECT_EQ(player->time(), 0.0);
  frames(8);
  EXPECT_EQ(receiver->log.back(), "a@0.250");
}

TEST_F(TimelinePlayerTest, TracksAreListedAndRebound) {
  auto* first = GameObject::create("FirstModel")->addComponent<Receiver>();
  auto* second = GameObject::create("SecondModel")->addComponent<Receiver>();
  const TimelineTrack* animation = player->addTrack("Animation Track", TrackOutputType::Animator);
  const TimelineTrack* activation = player->addTrack("Activation Track", TrackOutputType::GameObject);
  const TimelineTrack* other = player->addTrack("Other Track", TrackOutputType::Animator);
  player->setGenericBinding(animation, first);
  player->setGenericBinding(activation, first->gameObject());
  player->setGenericBinding(other, first);

  // What a reveal does: rebind the animator outputs of one stream to the revealed model.
  for (const PlayableBinding& output : player->outputs()) {
    // The type test passes over the activation track and the name test passes over "Other Track",
    // which must keep its first binding.
    if (output.outputType != TrackOutputType::Animator || output.streamName != "Animation Track") continue;
    player->clearGenericBinding(output.sourceObject);
    player->setGenericBinding(output.sourceObject, second);
  }
  ASSERT_EQ(player->outputs().size(), 3u);
  EXPECT_EQ(player->outputs()[1].sourceObject, activation);
  EXPECT_EQ(player->outputs()[1].streamName, "Activation Track");
  EXPECT_EQ(player->getGenericBinding(animation), second);
  EXPECT_EQ(player->getGenericBinding(activation), first->gameObject());
  EXPECT_EQ(player->getGenericBinding(other), first);

  Object::destroyImmediate(second->gameObject());
  EXPECT_EQ(player->getGenericBinding(animation), nullptr) << "a destroyed binding reads as none";

  auto* stranger = GameObject::create("Stranger")->addComponent<TimelinePlayer>();
  // Same name and type as a track of the first player, so only the identity of the track can tell
  // them apart.
  const TimelineTrack* foreign = stranger->addTrack("Animation Track", TrackOutputType::Animator);
  LogCapture log;
  player->setGenericBinding(foreign, first);
  EXPECT_EQ(player->getGenericBinding(foreign), nullptr);
  EXPECT_TRUE(log.contains(LogType::Error, "no such track"));
}

}  // namespace
}  // namespace engine
