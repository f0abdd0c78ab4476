/*
 * Drives the start-up while it is in its Init scene: the count of update prompts per version, the
 * prompt itself, platforms that never answer, and the consent form. Scripts set on the engine's
 * services decide how the platforms behave; they go in after start() and before the frames that
 * need them. The tests then run frames until a condition holds or a limit passes, and look at the
 * scene reached, the stored count and the log. The count is kept in PlayerPrefs with the version
 * string as its key, here "1.0.3".
 */
#include "app/scenes/InitScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/runtime/Application.h"
#include "engine/services/AppUpdateService.h"
#include "engine/services/ads/AdService.h"
#include "engine/services/analytics/Analytics.h"
#include "engine/services/consent/ConsentService.h"
#include "game/data/ads/GameAdsManager.h"
#include "engine/assets/Template.h"
#include "engine/ui/EventSystem.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/services/GameSceneManager.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/WindowTemplates.h"
#include "game/screens/manager/eWindow.h"
#include "tests/app/AppFixture.h"
#include "tests/support/TempDir.h"

namespace app_test {
namespace {

// One call with a given count in the prefs. An empty stored means that the key is missing. checked
// is the expected result: false lets the prompt open and raises the count, true leaves the count
// as it is.
struct VersionCheckCase {
  const char* name;
  int maxCheckCount;
  std::optional<int> stored;
  bool checked;
  int storedAfter;
};

// With a limit of 3 and a stored 2 the call returns false and stores 3; the next one finds 3,
// returns true and stores nothing new. A version without a count gets through once even with a
// limit of 0 or -2, and then has a count of 1.
TEST(InitSceneVersionCheckTest, ThePromptCountRisesPerVersionUpToTheLimit) {
  const VersionCheckCase cases[] = {
      {"no count yet", 3, std::nullopt, false, 1},
      {"below the limit", 3, 2, false, 3},
      {"at the limit", 3, 3, true, 3},
      {"above the limit", 3, 5, true, 5},
      {"a limit of 0, first time", 0, std::nullopt, false, 1},
      {"a limit of 0, after that", 0, 1, true, 1},
      {"a negative limit, first time", -2, std::nullopt, false, 1},
  };
  testing_support::TempDir data;
  // Moves the prefs to a temporary folder. The reload in the loop has to follow, so that no values
  // read from the former folder remain.
  engine::DataFolder::setPath(data.path());
  for (const VersionCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::reload();
    // Removes the count left by the row before, so that a row with no stored value really starts
    // without the key.
    engine::PlayerPrefs::deleteAll();
    if (c.stored) engine::PlayerPrefs::setInt("1.0.3", *c.stored);
    EXPECT_EQ(InitScene::isAlreadyVersionChecked(c.maxCheckCount, "1.0.3"), c.checked);
    EXPECT_EQ(engine::PlayerPrefs::getInt("1.0.3"), c.storedAfter);
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("1.0.4")) << "each version counts on its own";
  }
  // The folder setting is taken back while the TempDir still exists, and the reload then drops the
  // test's values from memory.
  engine::DataFolder::setPath(std::nullopt);
  engine::PlayerPrefs::reload();
}

class InitSceneTest : public AppTest {
 protected:
  // Starts the app with an update in the store and runs until the prompt is up.
  bool startUntilPrompt() {
    start();
    engine::AppUpdateService::setScript(engine::AppUpdateService::Script::UpdateAvailable);
    // Asks whether the manager exists before calling instance(), so that polling does not itself
    // create it.
    return runUntil([] { return GameUIManager::isInstantiated() && GameUIManager::instance()->existWindow(eWindow::MsgWindow); },
                    20.0);
  }
  bool isCurrent(std::string_view scene) { return GameSceneManager::instance()->isCurrentScene(scene); }
};

TEST_F(InitSceneTest, CancellingTheUpdatePromptGoesOnWithTheStartUp) {
  ASSERT_TRUE(startUntilPrompt());
  frames(64);
  EXPECT_TRUE(isCurrent(eScene::Init)) << "the start-up waits for the player";
  // The prompt is still unanswered and the count is already 1, so it is raised when the prompt is
  // due and not by the player's answer.
  EXPECT_EQ(engine::PlayerPrefs::getInt("1.0.3"), 1);
  ASSERT_TRUE(engine::EventSystem::tapButton("MsgCancelButton"));
  EXPECT_TRUE(runUntilHarbour());
  // Quitting and opening the store page belong to the confirm button; cancelling may do neither.
  EXPECT_FALSE(engine::Application::isQuitRequested());
  EXPECT_TRUE(engine::Application::openedUrls().empty());
}

TEST_F(InitSceneTest, ConfirmingTheUpdatePromptOpensTheStorePageAndQuits) {
  ASSERT_TRUE(startUntilPrompt());
  frames(16);  // the window's fade-in
  ASSERT_TRUE(engine::EventSystem::tapButton("MsgPairConfirmButton"));
  frames(1);
  EXPECT_EQ(engine::Application::openedUrls(), std::vector<std::string>{"market://details?id=com.harbour.game"});
  EXPECT_TRUE(engine::Application::isQuitRequested());
  // Quitting is only a request here and frames go on running, so the start-up must stay in Init by
  // itself.
  frames(64);
  EXPECT_TRUE(isCurrent(eScene::Init));
}

// A prompt the window manager cannot open (no template) would hold the start-up for ever.
TEST_F(InitSceneTest, AnUpdatePromptThatCannotOpenCountsAsCancelled) {
  start();
  // The template has to be gone before the prompt is due. registerAll() at the end puts it back
  // for the tests that follow.
  engine::Templates::remove(eWindow::path(eWindow::MsgWindow));
  engine::AppUpdateService::setScript(engine::AppUpdateService::Script::UpdateAvailable);
  EXPECT_TRUE(runUntilHarbour());
  EXPECT_EQ(engine::PlayerPrefs::getInt("1.0.3"), 1) << "the prompt's launch is counted";
  WindowTemplates::registerAll();
}

// The prefs are kept from one launch to the next, so the count goes 1, 2, 3 over the first three
// launches. The fourth finds 3 and goes on without a prompt.
TEST_F(InitSceneTest, ThePromptOpensThreeTimesPerVersion) {
  for (int launch = 1; launch <= 4; ++launch) {
    SCOPED_TRACE("launch " + std::to_string(launch));
    start();
    engine::AppUpdateService::setScript(engine::AppUpdateService::Script::UpdateAvailable);
    bool prompted = false;
    ASSERT_TRUE(runUntil([&] {
      // Remembers that the window was seen, since it is closed again by the time the run ends.
      prompted = prompted || (GameUIManager::isInstantiated() && GameUIManager::instance()->existWindow(eWindow::MsgWindow));
      if (prompted && GameUIManager::instance()->existWindow(eWindow::MsgWindow)) {
        // Repeated on each poll while the window exists, so a tap that comes too early, during the
        // fade-in, is made up for by a later one.
        engine::EventSystem::tapButton("MsgCancelButton");
      }
      const std::vector<std::string> entered = scenes();
      // Either scene shows that Init has been left, whether or not the opening is played.
      return std::find(entered.begin(), entered.end(), "Cartoon") != entered.end() ||
             std::find(entered.begin(), entered.end(), "Play") != entered.end();
    }));
    EXPECT_EQ(prompted, launch <= 3);
    // Ends this launch, so that the next start() counts as a new one.
    quit();
  }
}

struct SilentCase {
  const char* name;
  std::function<void()> script;  // what the platforms do, set once the app has started
  const char* warning;           // what the limit logs
};

// Without the opening (debug mode skips it), a start-up without silence takes about two
// seconds.
TEST_F(InitSceneTest, EachSilentPlatformHoldsTheStartUpForTheLimitOnly) {
  setDebugSettings({{"m_isDebugMode", true}, {"m_skipCartoon", true}});
  const SilentCase cases[] = {
      {"analytics", [] { engine::Analytics::setDependencyAnswer(engine::DependencyAnswer::Never); },
       "Analytics start-up: no answer after 10 s"},
      {"the update check", [] { engine::AppUpdateService::setScript(engine::AppUpdateService::Script::Never); },
       "The app store's update check: no answer after 10 s"},
      {"consent",
       [] {
         engine::ConsentScript consent;
         consent.update = engine::ConsentScript::Update::Silent;
         engine::ConsentService::setScript(consent);
       },
       "The consent service did not answer within 10 s"},
      {"the ads network",
       [] {
         engine::AdStartupScript ads;
         ads.silent = true;
         engine::AdService::setStartupScript(ads);
       },
       "Ads start-up waited"},
  };
  for (const SilentCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each platform is tried on a first launch with an empty log, so neither records nor warnings
    // of the case before affect the time or the count.
    emptyDataFolder();
    log->clear();
    start();
    c.script();
    ASSERT_TRUE(runUntilHarbour(30.0));
    // The lower bound shows that the limit was waited out. The upper one leaves 4 s for the rest
    // of the start-up, so waiting for two limits in a row, 20 s, would fail. Both need realTime()
    // to count from this case's start().
    EXPECT_GE(realTime(), 10.0);
    EXPECT_LE(realTime(), 14.0);
    // Exactly one warning: the limit must be logged, and only once. The text is matched in part,
    // as the ads case gives just the beginning of its message.
    EXPECT_EQ(log->count(engine::LogType::Warning, c.warning), 1u) << log->text();
    quit();
  }
}

// The consent form waits on the player: no limit runs while it is on screen.
TEST_F(InitSceneTest, TheConsentFormOnScreenHoldsTheStartUpUntilThePlayerAnswers) {
  setDebugSettings({{"m_isDebugMode", true}, {"m_skipCartoon", true}});
  start();
  engine::ConsentScript consent;
  consent.status = engine::ConsentScript::Required;
  consent.formAvailable = true;
  // No answer is given in advance, so the form stays up until answerForm() is called below.
  consent.playerAnswer = std::nullopt;
  engine::ConsentService::setScript(consent);
  ASSERT_TRUE(runUntil([] { return engine::ConsentService::isFormOnScreen(); }, 20.0));
  // 960 frames pass with the form up. A limit still running behind it would show up as a warning
  // in the log or as a change of scene.
  frames(30 * 32);
  EXPECT_TRUE(isCurrent(eScene::Init));
  EXPECT_EQ(log->count(engine::LogType::Warning), 0u) << log->text();
  engine::ConsentService::answerForm(engine::ConsentScript::Obtained);
  // The 3 s below are measured from the answer, so the time the player took is left out.
  const double answeredAt = realTime();
  ASSERT_TRUE(runUntilHarbour());
  EXPECT_LE(realTime() - answeredAt, 3.0);
  EXPECT_TRUE(GameAdsManager::instance()->initialized());
}

}  // namespace
}  // namespace app_test
