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

class RoutineTest : public ::testing::Test {
 protected:
  RuntimeScope scope;
  GameObject* object = GameObject::create("Host");
  Host* host = object->addComponent<Host>();
  std::vector<std::string> log;
};

Routine countFrames(std::vector<std::string>* log, int frames) {
  for (int i = 0; i < frames; ++i) {
    log->push_back("step " + std::to_string(i) + " @" + std::to_string(Time::frameCount()));
    co_await nextFrame();
  }
  log->push_back("end @" + std::to_string(Time::frameCount()));
}

TEST_F(RoutineTest, FirstStepRunsInsideTheStartCallThenOncePerFrame) {
  Coroutine handle = startCoroutine(*host, countFrames(&log, 2));
  EXPECT_EQ(log, (std::vector<std::string>{"step 0 @0"}));
  EXPECT_TRUE(handle.isRunning());
  Runtime::step(0.5f);
  Runtime::step(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"step 0 @0", "step 1 @1", "end @2"}));
  EXPECT_TRUE(handle);
  EXPECT_FALSE(handle.isRunning());
}

}  // namespace
}  // namespace engine
