/*
 * Checks a scene switch step by step: the old scene is disposed, the names move on, and the new
 * scene loads at once or after an asset unload. Each test begins with startWith, which goes
 * straight to the engine's loader, so the manager's names stay empty until the test switches
 * through loadScene or asyncLoadScene. The results are read from the journal and from the
 * manager's lookups. A lookup finds the new scene only after a later frame, in which its root
 * starts and registers itself.
 */
#include "framework/data/SceneManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/objects/World.h"
#include "engine/runtime/Time.h"
#include "tests/framework/data/SceneFixture.h"

namespace {

using namespace scene_fixture;
using Tamlib::LoadSceneData;

class SceneManagerTest : public SceneTest {};

// One way to switch and its expected outcome: loadedWithinCall tells whether the scene loads
// before the call returns, and unloads how many asset unloads have run by the time it loads.
struct SwitchCase {
  const char* label;
  bool async;
  std::optional<bool> unloadFlag;  // none: no load data
  bool loadedWithinCall;
  int unloads;
};

TEST_F(SceneManagerTest, ASwitchDisposesThenMovesTheNamesThenUnloadsThenLoads) {
  const SwitchCase cases[] = {
      {"sync, assets kept", false, false, true, 0},
      {"sync, assets unloaded", false, true, false, 1},
      {"async, load data says keep", true, false, false, 1},
      {"async, no load data", true, std::nullopt, false, 1},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.label);
    // SetUp runs once for the whole test, so each case has to reset the runtime and the asset
    // counters itself.
    engine::Runtime::reset();
    engine::Assets::reset();
    startWith("SceneB");
    Switcher* manager = Switcher::instance();
    // After startWith alone the current name is empty, and the disposal entry checked below would
    // read "still current no". Switching to SceneB through the manager gives it that name.
    manager->loadScene("SceneB", keepAssets());  // the names are now "" and "SceneB"
    frame();
    journal.clear();
    // The preparing switch may have raised this counter, so only the difference is checked.
    int collects = engine::Assets::collectCount();

    // Stays null when the case has no flag; loadData must then answer null as well.
    std::shared_ptr<LoadSceneData> data;
    if (c.unloadFlag) {
      data = std::make_shared<LoadSceneData>();
      data->isUnloadUnusedAssets = *c.unloadFlag;
    }
    if (c.async) {
      manager->asyncLoadScene("SceneA", [](float) {}, data);
    } else {
      manager->loadScene("SceneA", data);
    }

    // "still current yes" proves that the disposal ran before the names moved, although the
    // manager already answers with the new names by now.
    std::vector<std::string> expected{"dispose SceneB (prev '', still current yes)", "ui dispose"};
    if (c.loadedWithinCall) expected.push_back("load SceneA (unloads 0)");
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(manager->prevSceneName(), "SceneB");
    EXPECT_TRUE(manager->isCurrentScene("SceneA"));
    // Null even where the load has already run, because the new root registers itself only when it
    // starts in a frame.
    EXPECT_EQ(manager->getCurrentScene<Tamlib::Scene>(), nullptr);
    EXPECT_EQ(manager->getCurrentUI<Tamlib::UIScene>(), nullptr);
    EXPECT_EQ(manager->loadData(), data.get());
    EXPECT_EQ(engine::Assets::collectCount(), collects + 1);

    // The cases need different numbers of frames, so step until the scene has registered, with
    // eight as the limit against an endless loop.
    for (int frames = 0; frames < 8 && manager->getCurrentScene<TestScene>() == nullptr; ++frames) frame();
    expected = {"dispose SceneB (prev '', still current yes)", "ui dispose",
                "load SceneA (unloads " + std::to_string(c.unloads) + ")", "ui start SceneA", "start SceneA"};
    EXPECT_EQ(journal, expected);
    EXPECT_EQ(engine::Assets::unloadUnusedAssetsCount(), c.unloads);
    ASSERT_NE(manager->getCurrentScene<TestScene>(), nullptr);
    EXPECT_EQ(manager->getCurrentScene<TestScene>()->gameObject()->scene()->name(), "SceneA");
    EXPECT_EQ(engine::GameObject::find("SceneRoot")->scene()->name(), "SceneA");  // SceneB is gone
    EXPECT_EQ(manager->loadData(), data.get());
  }
}

TEST_F(SceneManagerTest, AsyncProgressIsReportedOncePerFrameBelowOneThenOneExactlyOnce) {
  startWith("SceneB");
  std::vector<std::pair<std::int64_t, float>> reports;
  // The frame of the call is the base for the check of the first report below.
  std::int64_t called = engine::Time::frameCount();
  Switcher::instance()->asyncLoadScene(
      "SceneA", [&](float progress) { reports.emplace_back(engine::Time::frameCount(), progress); }, nullptr);
  EXPECT_TRUE(reports.empty());  // the unloading comes first
  for (int i = 0; i < 8; ++i) frame();

  ASSERT_GE(reports.size(), 2u);
  // Leaves out the last report, which must be exactly 1. Each earlier one must be below 1 and be
  // followed by the next report one frame later, so neither a skipped frame nor two reports in one
  // frame would pass.
  for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
    EXPECT_LT(reports[i].second, 1.0f);
    EXPECT_EQ(reports[i + 1].first, reports[i].first + 1);
  }
  EXPECT_EQ(reports.back().second, 1.0f);
  // The first report comes in the frame in which the unloading ended and the load began.
  EXPECT_EQ(reports.front().first, called + 1);
  EXPECT_EQ(journal.back(), "start SceneA");
}

TEST_F(SceneManagerTest, TheFirstSceneHasNoLoadDataAndEmptyNames) {
  startWith("SceneB");
  Switcher* manager = Switcher::instance();
  EXPECT_EQ(manager->loadData(), nullptr);
  EXPECT_TRUE(manager->isCurrentScene(""));
  EXPECT_EQ(manager->prevSceneName(), "");
  // The empty current name becomes the previous one: the pair ("", "") turns into ("", "SceneA"),
  // so the previous name looks unchanged.
  manager->loadScene("SceneA", keepAssets());
  EXPECT_EQ(manager->prevSceneName(), "");
  EXPECT_FALSE(manager->isCurrentScene(""));
}

TEST_F(SceneManagerTest, ASecondSwitchWhileTheFirstWaitsIsNotRefusedAndTheLastSceneStays) {
  startWith("SceneB");
  Switcher* manager = Switcher::instance();
  auto first = std::make_shared<LoadSceneData>();
  auto second = std::make_shared<LoadSceneData>();
  manager->loadScene("SceneA", first);
  manager->loadScene("Other", second);
  EXPECT_EQ(manager->loadData(), second.get());
  // The names move with each call and do not wait for the load: ("", "") becomes ("", "SceneA")
  // and then ("SceneA", "Other"), while neither scene has loaded yet.
  EXPECT_EQ(manager->prevSceneName(), "SceneA");
  frame();
  frame();
  std::vector<std::string> loaded;
  for (engine::Scene* scene : engine::World::loadedScenes()) loaded.push_back(scene->name());
  // SceneA did load, but Other then replaced it. DontDestroyOnLoad is the engine's own scene for
  // objects that outlive a switch.
  EXPECT_EQ(loaded, (std::vector<std::string>{"Other", "DontDestroyOnLoad"}));
  EXPECT_NE(manager->getCurrentScene<OtherScene>(), nullptr);
  // Both unloads had run before SceneA loaded, hence the count of 2; the second call did not
  // cancel the first load.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "load SceneA (unloads 2)"), 1);
}

TEST_F(SceneManagerTest, ASceneRootThatNeverRegisteredIsNotDisposed) {
  startWith("Loose");
  Switcher::instance()->loadScene("SceneA", keepAssets());
  // The manager disposes the scene that registered with it, and Loose did not, so neither
  // "dispose" nor "ui dispose" appears. SceneA's load is the last entry because no frame has run
  // to start it.
  EXPECT_EQ(journal, (std::vector<std::string>{"load Loose (unloads 0)", "ui start Loose", "start Loose",
                                               "load SceneA (unloads 0)"}));
}

TEST_F(SceneManagerTest, MissingLoadDataOrCallbackIsRefusedBeforeAnythingChanges) {
  startWith("SceneB");
  Switcher* manager = Switcher::instance();
  journal.clear();
  // loadScene requires load data. asyncLoadScene accepts null there, as the "async, no load data"
  // case shows, but requires the callback, so the next call passes valid data to isolate that
  // check.
  EXPECT_THROW(manager->loadScene("SceneA", nullptr), std::invalid_argument);
  EXPECT_THROW(manager->asyncLoadScene("SceneA", nullptr, keepAssets()), std::invalid_argument);
  EXPECT_TRUE(journal.empty());
  // These are the values from before any switch, and the old scene is still registered, so the
  // refusal came ahead of the disposal and the change of names.
  EXPECT_EQ(manager->loadData(), nullptr);
  EXPECT_TRUE(manager->isCurrentScene(""));
  EXPECT_NE(manager->getCurrentScene<TestScene>(), nullptr);
}

TEST_F(SceneManagerTest, AnUnknownSceneStillDisposesAndMovesTheNames) {
  startWith("SceneB");
  Switcher* manager = Switcher::instance();
  engine::LogCapture log;
  // The old scene is disposed and the names have moved even though the load fails, so afterwards
  // the current name is that of a scene that does not exist.
  manager->loadScene("Nowhere", keepAssets());
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Nowhere"));
  EXPECT_TRUE(manager->isCurrentScene("Nowhere"));
  EXPECT_EQ(manager->getCurrentScene<TestScene>(), nullptr);

  int reports = 0;
  manager->asyncLoadScene("Nowhere", [&](float) { ++reports; }, nullptr);
  for (int i = 0; i < 4; ++i) frame();
  // A failed load reports no progress at all, not even the closing 1, so a caller that waits for 1
  // would wait forever.
  EXPECT_EQ(reports, 0);
}

TEST_F(SceneManagerTest, TypedLookupsAnswerNullForAnotherClassOrName) {
  startWith("Other");
  Switcher* manager = Switcher::instance();
  // startWith leaves the current name empty, so this switch is needed for the lookups by the name
  // "Other".
  manager->loadScene("Other", keepAssets());
  frame();
  OtherScene* other = nullptr;
  // A non-null dummy that is never dereferenced. It shows that a failed lookup writes null to the
  // output rather than leaving it untouched.
  TestScene* test = reinterpret_cast<TestScene*>(1);

  EXPECT_NE(manager->getCurrentScene<OtherScene>(), nullptr);
  EXPECT_EQ(manager->getCurrentScene<TestScene>(), nullptr);
  EXPECT_NE(manager->getCurrentUI<OtherUI>(), nullptr);
  EXPECT_EQ(manager->getCurrentUI<TestUI>(), nullptr);
  EXPECT_TRUE(manager->tryGetCurrentScene("Other", other));
  EXPECT_EQ(other, manager->getCurrentScene<OtherScene>());
  EXPECT_FALSE(manager->tryGetCurrentScene("Other", test));
  EXPECT_EQ(test, nullptr);
  // Here the class fits and the name does not. The pointer was set by the successful lookup above
  // and must be cleared.
  EXPECT_FALSE(manager->tryGetCurrentScene("SceneA", other));
  EXPECT_EQ(other, nullptr);
}

}  // namespace
