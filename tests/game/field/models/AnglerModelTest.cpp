/*
 * Drives a pooled angler frame by frame and checks its state, animator triggers, bait, line and
 * callbacks after each step. The fixture pops one angler per test and swaps in a controller
 * without transitions, so start() begins a fishing, step() or frames() moves time on, and
 * takeTriggers() reads and clears what was set in between. Two more tests cover pooled figures and
 * the table that maps a hire level to an angler template.
 */
#include "game/field/models/AnglerModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/Animator.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/settings/GameSettings.h"
#include "game/field/models/AnglerModelDictionary.h"
#include "game/field/models/CharacterModel.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;

// An angler from its pool at (2, 1, 3) facing +z, whose animator keeps every trigger set
// (its controller has no transitions), so a test reads which triggers each frame set.
class AnglerModelTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    angler = Tamlib::GamePoolManager::instance()->pop<AnglerModel>("Angler_01");
    ASSERT_NE(angler, nullptr);
    angler->transform()->setPosition({2.0f, 1.0f, 3.0f});
    // The controller is copied before its transitions are cleared, so the edit stays out of the
    // controller the angler came with.
    auto keeping = std::make_shared<engine::RuntimeAnimatorController>(
        *angler->animator()->runtimeAnimatorController());
    keeping->transitions.clear();
    angler->animator()->setRuntimeAnimatorController(keeping);
  }

  // The triggers set since the last call, then cleared.
  std::vector<std::string> takeTriggers() {
    std::vector<std::string> set;
    // The result follows this fixed order whatever order the triggers were set in; a trigger
    // outside these three would go unnoticed.
    for (std::string_view trigger : {eAniTrigger::Throw, eAniTrigger::Fighting, eAniTrigger::HookUp}) {
      if (angler->animator()->isTriggerSet(trigger)) set.emplace_back(trigger);
      angler->animator()->resetTrigger(trigger);
    }
    return set;
  }

  void start(float duration) {
    angler->startFishing(
        duration, [this](float value) { progress.push_back(value); }, [this] { ++done; });
  }

  AnglerModel* angler = nullptr;
  std::vector<float> progress;
  int done = 0;
};

using State = AnglerModel::eState;

TEST_F(AnglerModelTest, OneFishingStepsThroughItsStatesAtQuarterSecondFrames) {
  struct Frame {
    const char* name;
    std::vector<std::string> triggers;
    State state;
    bool baitShown;
    int done;
  };
  // Row i is the state after i steps of 0.25 s; row 0 is read before any step. Completion needs
  // the elapsed time to pass the duration: at 1.00 the angler is still hooked up, at 1.25 it is
  // done. The bait goes in one frame later still.
  const Frame frames[] = {
      {"started", {"Throw"}, State::Fishing, false, 0},
      {"0.25: fishing again", {"Throw"}, State::Fishing, false, 0},
      {"0.50: the bait is cast", {}, State::Fishing, true, 0},
      {"0.75: fighting", {"Fighting"}, State::Fighting, true, 0},
      {"1.00: hooked up at exactly the duration", {"HookUp"}, State::HookUp, true, 0},
      {"1.25: reeling in, done, idle", {}, State::Idle, true, 1},
      {"1.50: the bait is in", {}, State::Idle, false, 1},
  };
  start(1.0f);
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    const Frame& f = frames[i];
    SCOPED_TRACE(f.name);
    if (i > 0) step(0.25f);
    EXPECT_EQ(takeTriggers(), f.triggers);
    EXPECT_EQ(angler->curState(), static_cast<int>(f.state));
    EXPECT_EQ(angler->bait()->gameObject()->activeSelf(), f.baitShown);
    EXPECT_EQ(angler->lineRenderer()->gameObject()->activeSelf(), f.baitShown);
    EXPECT_EQ(done, f.done);
    // Cast 1.25 ahead of the angler, on the water; the line follows from the next frame.
    if (i == 2) {
      EXPECT_EQ(angler->bait()->position(), engine::Vector3(2.0f, 0.0f, 4.25f));
    }
    if (i == 3) {
      EXPECT_EQ(angler->lineRenderer()->getPosition(0), angler->rodEnd()->position());
      EXPECT_EQ(angler->lineRenderer()->getPosition(1), engine::Vector3(2.0f, 0.0f, 4.25f));
    }
  }
  // Multiples of 0.25 are exact in binary, so the floats can be compared for equality. The 1.50
  // frame adds no value because the angler is already idle.
  EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.25f}));
  // Reeled in above and behind the angler: + 1.5 up − 1 forward.
  EXPECT_EQ(angler->bait()->position(), engine::Vector3(2.0f, 2.5f, 2.0f));
}

TEST_F(AnglerModelTest, AFishingTooShortForItsStepsLeavesTheBaitOutUntilALaterOneReelsIn) {
  start(0.5f);
  // The three frames reach 0.25, 0.5 and 0.75; only the last passes the duration of 0.5.
  frames(3, 0.25f);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(angler->curState(), static_cast<int>(State::Idle));
  EXPECT_TRUE(angler->bait()->gameObject()->activeSelf()) << "the reel-in step never came";
  frames(8, 0.25f);
  EXPECT_TRUE(angler->bait()->gameObject()->activeSelf()) << "nothing dispatches in Idle";

  start(1.0f);
  // Six frames reach 1.50, one past the completion at 1.25, since the bait is taken in on the
  // frame after done.
  frames(6, 0.25f);
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(angler->bait()->gameObject()->activeSelf());
}

TEST_F(AnglerModelTest, ARestartWhileFishingKeepsTheElapsedTime) {
  start(1.0f);
  frames(2, 0.25f);
  // Drops the first start's Throw, so the one read below can only come from the restart.
  takeTriggers();
  start(1.0f);
  EXPECT_EQ(takeTriggers(), std::vector<std::string>{"Throw"}) << "Fishing begins again";
  progress.clear();
  step(0.25f);
  EXPECT_EQ(progress, std::vector<float>{0.75f});

  frames(3, 0.25f);  // done at 1.25
  EXPECT_EQ(done, 1);
  progress.clear();
  start(1.0f);
  step(0.25f);
  EXPECT_EQ(progress, std::vector<float>{0.25f}) << "Idle starts the count again";
}

TEST_F(AnglerModelTest, ADoneCallbackThatStartsAnotherFishingEndsInIdleAsDoneAlwaysDoes) {
  // The callback replaces itself while it runs; the angler keeps a copy to run.
  int calls = 0;
  std::function<void()> again = [&] {
    ++calls;
    angler->startFishing(0.5f, nullptr, again);
  };
  angler->startFishing(0.5f, nullptr, again);
  // Twelve frames are 3 s. The first fishing is done at 0.75, and a second one would have had time
  // to finish as well, so a single call shows that it was dropped.
  frames(12, 0.25f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(angler->curState(), static_cast<int>(State::Idle));
}

TEST_F(AnglerModelTest, DisposingGoesBackToIdleAndToThePool) {
  start(1.0f);
  frames(2, 0.25f);
  // Disposed at 0.5 s, in the middle of a fishing, so the state has to be reset rather than run
  // out.
  angler->Dispose();
  EXPECT_EQ(angler->curState(), static_cast<int>(State::Idle));
  EXPECT_FALSE(angler->gameObject()->activeSelf());
  EXPECT_EQ(Tamlib::GamePoolManager::instance()->getPoolPopCount("Angler_01"), 0);
}

using ModelsTest = FieldTest;

TEST_F(ModelsTest, AFigurePlaysItsDefaultClipEachTimeItIsTakenOut) {
  auto* pools = Tamlib::GamePoolManager::instance();
  auto* manager = pools->pop<CharacterModel>("Manager_01");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->animator()->currentStateName(), "Manager_Idle");
  // Leaves the default clip. The pop below must return the same copy, otherwise a fresh figure
  // would pass without any reset.
  manager->animator()->play("Walk");
  manager->Dispose();
  EXPECT_EQ(pools->pop<CharacterModel>("Manager_01"), manager);
  EXPECT_EQ(manager->animator()->currentStateName(), "Manager_Idle");
}

TEST_F(ModelsTest, TheAnglerDictionaryNamesTheTemplateOfEachHireLevel) {
  AnglerModelDictionary models = AnglerModelDictionary::fromSettings(GameSettings::instance()->anglerModel());
  for (int level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    ASSERT_NE(models.find(level), nullptr);
    EXPECT_EQ(models.getModelName(level), GameSettings::instance()->anglerModel().getModelName(level));
    EXPECT_NE(Tamlib::GamePoolManager::instance()->pop<AnglerModel>(*models.getModelName(level)), nullptr);
  }
  EXPECT_EQ(models.getModelName(4), std::nullopt);

  GameSettings::AnglerModel broken;
  // A path with no template behind it is logged and left out of the dictionary, so find gives null
  // for its level.
  broken.models.add(1, "Model/Angler/Missing");
  EXPECT_EQ(AnglerModelDictionary::fromSettings(broken).find(1), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Model/Angler/Missing"));
}

}  // namespace
