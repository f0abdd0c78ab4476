/*
 * Checks routines by stepping the runtime by hand and comparing a text log. A routine appends
 * lines as it runs, many stamped with the frame number, so one comparison proves both the order
 * and the frame of its resumes. The routines get pointers to a log owned by the test, which must
 * outlive their last resume. Coroutine handles and the runner's count then show whether a routine
 * still runs after it ended, was stopped, or lost its host.
 */
#include "engine/runtime/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {
namespace {

struct Host : MonoBehaviour {};

using Log_ = std::vector<std::string>;

class RoutineTest : public ::testing::Test {
 protected:
  // Declared first because members are built in this order: the runtime scope has to be there
  // before the object is created, and it is torn down last.
  RuntimeScope scope;
  GameObject* object = GameObject::create("Host");
  Host* host = object->addComponent<Host>();
  Log_ log;
};

// The frame count is 0 until the first step, so "@0" marks work done inside the start call itself.
std::string at() { return "@" + std::to_string(Time::frameCount()); }

Routine countFrames(Log_* log, int frames) {
  for (int i = 0; i < frames; ++i) {
    log->push_back("step " + std::to_string(i) + " " + at());
    co_await nextFrame();
  }
  log->push_back("end " + at());
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCallThenOncePerFrame) {
  Coroutine handle = startCoroutine(*host, countFrames(&log, 2));
  EXPECT_EQ(log, (Log_{"step 0 @0"}));
  // With two frames asked for, the routine is suspended at its first wait here; the second step
  // ends the loop and writes the "end" line.
  EXPECT_TRUE(handle.isRunning());
  Runtime::step(0.5f);
  Runtime::step(0.5f);
  EXPECT_EQ(log, (Log_{"step 0 @0", "step 1 @1", "end @2"}));
  EXPECT_TRUE(handle) << "the handle stays set after the routine ended";
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

Routine waitThen(Log_* log, WaitInstruction wait) {
  // The wait comes in as a value, so one routine body can serve every row of the case table.
  co_await wait;
  log->push_back("resumed " + at());
}

TEST_F(RoutineTest, EachWaitKindResumesInItsFrame) {
  struct Case {
    const char* name;
    WaitInstruction wait;
    float timeScale;
    const char* expected;  // frame of the resume, with frames of 0.25 s
  };
  // Each frame adds 0.25 s of real time. At half speed that is 0.125 s of scaled time, so a scaled
  // wait of 0.5 s takes four frames while the real-time wait still takes two.
  const Case cases[] = {
      {"next frame", nextFrame(), 1.0f, "resumed @1"},
      {"seconds", waitSeconds(0.5), 1.0f, "resumed @2"},
      {"seconds at half speed", waitSeconds(0.5), 0.5f, "resumed @4"},
      {"real seconds at half speed", waitRealSeconds(0.5), 0.5f, "resumed @2"},
      {"end of frame", endOfFrame(), 1.0f, "resumed @1"},
      {"fixed step", fixedStep(), 1.0f, "resumed @1"},
      {"stopped clock", waitSeconds(0.25), 0.0f, ""},
  };
  for (const Case& c : cases) {
    // The expected strings count frames from zero, so each case starts from a reset runtime and
    // makes its own host afterwards.
    Runtime::reset();
    GameObject* o = GameObject::create("Host");
    Host* h = o->addComponent<Host>();
    Log_ resumed;
    Time::setTimeScale(c.timeScale);
    startCoroutine(*h, waitThen(&resumed, c.wait));
    // The limit of six frames ends the stopped-clock case, whose wait is never met; the slowest of
    // the others needs four.
    for (int frame = 0; frame < 6 && resumed.empty(); ++frame) Runtime::step(0.25f);
    EXPECT_EQ(resumed.empty() ? std::string() : resumed.front(), c.expected) << c.name;
  }
}

struct PhaseProbe : MonoBehaviour {
  Log_* log = nullptr;
  void fixedUpdate() override { log->push_back("fixedUpdate"); }
  void update() override { log->push_back("update"); }
  void lateUpdate() override { log->push_back("lateUpdate"); }
};

// Each wait ends at a later point of the same frame than the one before it, so a single step
// carries the routine through all three.
Routine everyWait(Log_* log) {
  co_await fixedStep();
  log->push_back("fixed wait");
  co_await nextFrame();
  log->push_back("frame wait");
  co_await endOfFrame();
  log->push_back("end of frame wait");
}

TEST_F(RoutineTest, AFrameRunsItsPartsInTheFixedOrder) {
  auto* probe = GameObject::create("Probe")->addComponent<PhaseProbe>();
  probe->log = &log;
  Runtime::step(0.02f);
  // Drops what the first frame logged, so the comparison covers exactly one frame. The routine
  // then starts before that frame and is already waiting for its fixed step.
  log.clear();
  startCoroutine(*host, everyWait(&log));
  Runtime::HookId hook = Runtime::addHook(FramePhase::Update, [this] { log.push_back("update hook"); });
  Runtime::step(0.02f);
  // The hook captures the test object, so it is taken out once its one frame has run.
  Runtime::removeHook(hook);
  EXPECT_EQ(log, (Log_{"fixedUpdate", "fixed wait", "update", "update hook", "frame wait", "lateUpdate",
                       "end of frame wait"}));
}

TEST_F(RoutineTest, FixedStepsAccumulateScaledTime) {
  auto* probe = GameObject::create("Probe")->addComponent<PhaseProbe>();
  probe->log = &log;
  struct Case {
    float delta;
    int steps;
  };
  // 0.02 s steps: the remainder carries to the next frame.
  const Case frames[] = {{0.03f, 1}, {0.03f, 2}, {0.01f, 0}, {0.1f, 5}};
  // With the remainders: 0.03 gives one step and leaves 0.01; 0.04 gives two and leaves nothing;
  // 0.01 gives none; 0.11 gives five.
  for (const Case& frame : frames) {
    log.clear();
    Runtime::step(frame.delta);
    EXPECT_EQ(std::count(log.begin(), log.end(), "fixedUpdate"), frame.steps) << frame.delta;
  }
  // At scale zero even a whole second adds no scaled time, so no fixed step runs, while the
  // unscaled delta still reports the full second.
  Time::setTimeScale(0.0f);
  log.clear();
  Runtime::step(1.0f);
  EXPECT_EQ(std::count(log.begin(), log.end(), "fixedUpdate"), 0);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(Time::unscaledDeltaTime(), 1.0f);
}

Routine child(Log_* log) {
  log->push_back("child 1 " + at());
  co_await nextFrame();
  log->push_back("child 2 " + at());
  co_await nextFrame();
  log->push_back("child end " + at());
}

Routine parent(Log_* log) {
  log->push_back("parent " + at());
  // Awaiting a routine starts it at once, up to its first wait, and resumes this one in the same
  // frame in which the child ends.
  co_await child(log);
  log->push_back("parent after " + at());
}

TEST_F(RoutineTest, ANestedRoutineRunsOnTheSameHostAndThePauseEndsWithIt) {
  Coroutine outer = startCoroutine(*host, parent(&log));
  // The nested routine counts as a routine of the host in its own right, next to the one that
  // waits for it.
  EXPECT_EQ(host->runningRoutineCount(), 2);
  Runtime::step(0.1f);
  Runtime::step(0.1f);
  EXPECT_EQ(log, (Log_{"parent @0", "child 1 @0", "child 2 @1", "child end @2", "parent after @2"}));
  EXPECT_FALSE(outer.isRunning());
}

TEST_F(RoutineTest, StoppingTheOuterRoutineLeavesTheNestedOneRunning) {
  Coroutine outer = startCoroutine(*host, parent(&log));
  // Stopping ends only the outer routine. The child keeps its place on the host and runs to its
  // end at frame 2, but "parent after" is not written.
  stopCoroutine(*host, outer);
  EXPECT_FALSE(outer.isRunning());
  Runtime::step(0.1f);
  Runtime::step(0.1f);
  EXPECT_EQ(log, (Log_{"parent @0", "child 1 @0", "child 2 @1", "child end @2"}));
  stopCoroutine(*host, outer);  // ended: nothing happens
}

TEST_F(RoutineTest, RoutinesDieWithTheHostsDeactivationOrDestructionButNotWithDisabling) {
  Coroutine running = startCoroutine(*host, countFrames(&log, 100));
  host->setEnabled(false);
  Runtime::step(0.1f);
  EXPECT_TRUE(running.isRunning()) << "disabling the behaviour alone leaves its routines";
  // Deactivation stops the routines during this call, so the handle can be checked without another
  // step.
  object->setActive(false);
  EXPECT_FALSE(running.isRunning());
  EXPECT_EQ(host->runningRoutineCount(), 0);
  object->setActive(true);
  Runtime::step(0.1f);
  // The two entries are step 0 from the start call and step 1 from the frame with the behaviour
  // disabled.
  EXPECT_EQ(log.size(), 2u) << "a stopped routine does not come back";

  Coroutine second = startCoroutine(*host, countFrames(&log, 100));
  Object::destroy(object);
  Runtime::step(0.1f);
  EXPECT_FALSE(second.isRunning());
  EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

TEST_F(RoutineTest, AnInactiveHostRefusesToStartARoutine) {
  object->setActive(false);
  LogCapture capture;
  Coroutine handle = startCoroutine(*host, countFrames(&log, 1));
  // The refusal gives an empty handle, unlike that of an ended routine, which stays set. The body
  // does not even reach its first log line.
  EXPECT_FALSE(handle);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(capture.contains(LogType::Error, "Coroutine couldn't be started because the game object 'Host' is inactive!"));
}

Routine deactivateOwnHost(Log_* log, GameObject* object) {
  log->push_back("before");
  // A routine can only be suspended at a wait, so the code after this call still runs. The stop
  // takes effect at the following co_await, before the start call returns.
  object->setActive(false);
  log->push_back("after");
  co_await nextFrame();
  log->push_back("never");
}

Routine destroyOwnHost(GameObject* object) {
  // Waits first so that the host is destroyed from inside a frame, while the runner is resuming
  // this routine, and not during the start call.
  co_await nextFrame();
  Object::destroyImmediate(object);
  co_await nextFrame();
}

TEST_F(RoutineTest, ARoutineThatStopsItsOwnHostEndsAtItsNextWait) {
  Coroutine handle = startCoroutine(*host, deactivateOwnHost(&log, object));
  EXPECT_FALSE(handle.isRunning());
  EXPECT_EQ(log, (Log_{"before", "after"}));
  object->setActive(true);
  startCoroutine(*host, destroyOwnHost(object));
  Runtime::step(0.1f);
  EXPECT_EQ(RoutineRunner::runningCount(), 0u);
}

Routine throwing(Log_* log) {
  // Puts the throw into a later step, so the exception has to be caught by the runner during the
  // frame and not by the start call.
  co_await nextFrame();
  log->push_back("threw");
  throw std::runtime_error("routine failed");
}

Routine awaitHandle(Log_* log, Coroutine other) {
  co_await other;
  log->push_back("other ended " + at());
}

TEST_F(RoutineTest, AnExceptionEndsTheRoutineAndIsLoggedAndWaitersGoOn) {
  LogCapture capture;
  Coroutine failing = startCoroutine(*host, throwing(&log));
  GameObject* otherObject = GameObject::create("Other");
  // The waiter lives on another object. It is released by the end of the failing routine, however
  // that came about, and goes on in the same frame.
  startCoroutine(*otherObject->addComponent<Host>(), awaitHandle(&log, failing));
  Runtime::step(0.1f);
  EXPECT_FALSE(failing.isRunning());
  EXPECT_TRUE(capture.contains(LogType::Exception, "routine failed"));
  EXPECT_EQ(log, (Log_{"threw", "other ended @1"}));
}

Routine forever() {
  while (true) co_await nextFrame();
}

// Three rounds of 50 endless routines start and stop on one host, so the later rounds begin after
// earlier ones were cleared. After each round the runner must count none, and each handle of that
// round must report its routine as ended.
TEST_F(RoutineTest, StartingAndEndingRoutinesReusesTheirFrames) {
  for (int i = 0; i < 3; ++i) {
    std::vector<Coroutine> handles;
    for (int n = 0; n < 50; ++n) handles.push_back(startCoroutine(*host, forever()));
    Runtime::step(0.1f);
    stopAllCoroutines(*host);
    EXPECT_EQ(RoutineRunner::runningCount(), 0u);
    for (Coroutine& handle : handles) EXPECT_FALSE(handle.isRunning());
  }
}

}  // namespace
}  // namespace engine
