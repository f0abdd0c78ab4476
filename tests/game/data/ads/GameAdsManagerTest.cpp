/*
 * Drives the ad manager through its public calls against scripted ad and consent services and
 * checks what the caller's callback hears. The usual path is consent first, then the ad start-up,
 * then a request for a placement, then a few pumped frames in which the service delivers loads,
 * shows and closes. Results are read from three places: the recorded answers, the service's own
 * call list and the captured log. Scripts for the services have to be in place before the
 * start-up, because the first loads are asked for there. Time moves only as the tests step frames,
 * so waits of ten seconds and more are checked to the frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/ads/AdService.h"
#include "engine/services/consent/ConsentService.h"
#include "framework/data/consent/Ump.h"
#include "game/data/ads/ADXAdMobInterstitial.h"
#include "game/data/ads/AdFacebookReward.h"
#include "game/data/ads/AdMobRewardedInterstitial.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/tables/AdsIdTable.h"
#include "game/data/tables/AdsSystemTable.h"
#include "game/data/tables/GameTableManager.h"
#include "tests/game/data/RulesFixture.h"
#include "tests/support/TempDir.h"

namespace {

using engine::AdService;
using engine::AdUnitScript;
using engine::ConsentScript;
using engine::ConsentService;
using Tamlib::AdsUnit;
using Tamlib::eAdsDevice;

// A power of two, so adding frames up gives no rounding error: 32 frames are exactly one second,
// and 12 * 32 frames are exactly 12 seconds.
constexpr float Frame = 1.0f / 32.0f;
// Written exactly as the ad service records a show in its call list, since the tests compare whole
// strings: the kind, the word show, then the unit id.
constexpr const char* InterstitialShow = "interstitial show test-interstitial-android";
constexpr const char* RewardedShow = "rewarded show test-reward-android";

// The setting stays until it is set again, so a test that turns the network off inside a loop
// turns it back on before the next row.
void setInternet(bool reachable) {
  engine::Application::setInternetReachability(reachable ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                         : engine::NetworkReachability::NotReachable);
}

// Fresh records over the fixture tables, a fresh engine and ad manager, and the toasts the
// manager opened.
class GameAdsTest : public rules_test::RulesTest {
 protected:
  // The base set-up runs first, then the toast opener is put in, so a toast opened during a test
  // lands in `toasts` as its text instead of opening anything.
  void SetUp() override {
    RulesTest::SetUp();
    ads = GameAdsManager::instance();
    GameAdsManager::setToastOpener([this](const std::string& text) { toasts.push_back(text); });
  }
  void TearDown() override {
    // The opener captures this fixture by pointer and is held outside it, so it has to go before
    // the fixture object does.
    GameAdsManager::setToastOpener(nullptr);
    RulesTest::TearDown();
  }

  // The network delivers what is due, a frame runs, and the network delivers again.
  static void settle() {
    // The frame is enclosed by two deliveries so that results waiting before it and requests made
    // during it are both handled. That is why one call after showAds is enough for the tests to
    // see the final answer.
    AdService::flush();
    engine::Runtime::step(Frame);
    AdService::flush();
  }
  // As the Init scene does: the consent information first, then the ads start-up.
  void startAds(bool isNoAds = false) {
    // The order matters: the consent request is made, the UI thread is waited for, and only then
    // is the ad start-up asked for, which continues over the following frames.
    Ump::Init(nullptr, false, "");
    engine::AndroidBridge::waitForUiThread();
    ads->initialize(isNoAds);
    // At most 8 frames, a quarter of a second, are given to the start-up. If it hangs, the
    // assertion below fails instead of the loop running for ever.
    for (int frames = 0; frames < 8 && !ads->initialized(); ++frames) settle();
    ASSERT_TRUE(ads->initialized());
    settle();  // the units' first loads
  }
  // Appends instead of overwriting, so comparing the whole vector checks the value, the order and
  // that the callback ran exactly as often as expected. It captures the fixture, so it must not be
  // called after the test has ended.
  GameAdsManager::Callback recorder() {
    return [this](bool watched) { answers.push_back(watched); };
  }
  // Picks the shows out of the service's call list by the word with a space on both sides.
  // "rewarded show test-reward-android" is kept, while "rewarded load test-reward-android" and
  // "setAppMuted true" are passed over. The order of the calls is kept.
  static std::vector<std::string> shows() {
    std::vector<std::string> found;
    for (const std::string& call : AdService::calls()) {
      if (call.find(" show ") != std::string::npos) found.push_back(call);
    }
    return found;
  }
  UserDB& user() { return db<UserDB>(eDB::User); }
  // Frames with the tamper-resistant clock moving along.
  void runFrames(int frames) {
    // Unlike settle, this moves the fixture's clock by the same 1/32 s as the engine, so waits
    // measured on either one agree. There is one delivery per frame, before the step, so a load
    // asked for during a frame arrives at the start of the next.
    for (int frame = 0; frame < frames; ++frame) {
      AdService::flush();
      advanceClock(Frame);
      engine::Runtime::step(Frame);
    }
  }

  // Built before SetUp and destroyed after TearDown. As the first member declared here it also
  // outlives the vectors below it.
  engine::RuntimeScope runtime;
  // Has to be fetched again after each Runtime::reset, as the looping tests do, because the
  // pointer belongs to the engine run before the reset.
  GameAdsManager* ads = nullptr;
  std::vector<bool> answers;
  std::vector<std::string> toasts;
};

// One row of inputs and the results expected from them. The row "interstitial after stall 2"
// reads: placement 13, no-ads off, stall 2 activated, network on; the answer is true, the
// interstitial was shown, the reward flag stays false and no toast opens.
struct PlacementCase {
  const char* name;
  int placement;
  bool noAds;
  bool stallTwoActivated;
  bool internet;
  // True does not always mean that an ad was watched: placement 22 with no-ads answers true while
  // `shown` is null, because the ad was waived.
  bool answer;
  const char* shown;  // the ad the service showed, if any
  // The rewarded rows expect true even where nothing was shown, for example without internet or
  // for the inactive placement 21. The other rows expect the flag to stay false.
  bool rewardAdFlag;  // isShowedRewardAd after the answer
  // Only a rewarded request without internet tells the player. An interstitial in the same state
  // is refused silently.
  bool toast;
};

TEST_F(GameAdsTest, PlacementsAnswerByTheirRows) {
  const PlacementCase cases[] = {
      {"rewarded watched", 3, false, false, true, true, RewardedShow, true, false},
      {"rewarded without internet", 3, false, false, false, false, nullptr, true, true},
      {"rewarded inactive", 21, false, false, true, false, nullptr, true, false},
      {"rewarded waived by no-ads", 22, true, false, true, true, nullptr, true, false},
      {"rewarded waivable, no no-ads", 22, false, false, true, true, RewardedShow, true, false},
      {"rewarded not waivable, no-ads", 3, true, false, true, true, RewardedShow, true, false},
      {"interstitial before stall 2", 13, false, false, true, false, nullptr, false, false},
      {"interstitial after stall 2", 13, false, true, true, true, InterstitialShow, false, false},
      {"interstitial waived by no-ads", 13, true, false, true, true, nullptr, false, false},
      {"interstitial without internet", 13, false, true, false, false, nullptr, false, false},
      {"interstitial inactive", 23, false, true, true, false, nullptr, false, false},
      {"interstitial of an unregistered index", 28, false, true, true, false, nullptr, false, false},
      {"native", 24, false, true, true, false, nullptr, false, false},
      {"rewarded interstitial", 25, false, true, true, false, nullptr, false, false},
      {"kind none", 26, false, true, true, false, nullptr, false, false},
      {"banner", 27, false, true, true, false, nullptr, false, false},
      {"no row", 99, false, true, true, false, nullptr, false, false},
  };
  startAds();
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one manager and one set of records, so each row sets all its inputs again. A
    // no-ads setting or a reward flag left over from the row before would otherwise change the
    // next result.
    ads->setNoAds(c.noAds);
    stall(2, c.stallTwoActivated);
    setInternet(c.internet);
    user().setIsShowedRewardAd(false);
    AdService::clearCalls();
    answers.clear();
    toasts.clear();

    // Begins after the row has been prepared and ends with it, so a warning from one row cannot
    // satisfy or spoil the check of another.
    engine::LogCapture log;
    ads->showAds(c.placement, recorder());
    settle();
    EXPECT_EQ(answers, std::vector<bool>{c.answer});
    // Three of the refusals are expected to be logged as warnings: the missing row 99, the native
    // 24 and the rewarded interstitial 25. The kind none and the banner answer false without one.
    EXPECT_EQ(log.contains(engine::LogType::Warning, "answered false"),
              c.placement == 99 || c.placement == 24 || c.placement == 25);
    EXPECT_EQ(shows(), c.shown ? std::vector<std::string>{c.shown} : std::vector<std::string>{});
    EXPECT_EQ(user().isShowedRewardAd(), c.rewardAdFlag);
    EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{"Toast No Connect Internet"} : std::vector<std::string>{});
    // By now a shown ad has closed, so the showing state and the app's mute must both be undone.
    // Rows that were refused must never have left either of them set.
    EXPECT_FALSE(ads->isShowing());
    EXPECT_FALSE(AdService::appMuted());
    setInternet(true);
    settle();  // the next ad loads
  }
}

TEST_F(GameAdsTest, WithoutAToastOpenerTheToastIsOnlyLogged) {
  startAds();
  GameAdsManager::setToastOpener(nullptr);
  setInternet(false);
  engine::LogCapture log;
  // No settle follows: without internet, both the answer and the log line are there when showAds
  // returns.
  ads->showAds(eAdsSystem::OfflineReward, recorder());
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(log.contains(engine::LogType::Log, "toast not shown: Toast No Connect Internet")) << log.text();
}

// Covers the ways a request can end without a reward: closed early, failed to show, or never
// filled. Each row runs on a fresh engine with its own script for one unit, and the caller must
// hear false exactly once.
TEST_F(GameAdsTest, AnAdThatDoesNotEndAsWatchedAnswersFalse) {
  struct Case {
    const char* name;
    const char* unitId;
    AdUnitScript script;
    int placement;
  };
  const Case cases[] = {
      {"reward closed early",
       "test-reward-android",
       {AdUnitScript::Load::Fill, AdUnitScript::Show::CloseWithoutReward},
       3},
      {"reward fails to show", "test-reward-android", {AdUnitScript::Load::Fill, AdUnitScript::Show::FailToShow}, 3},
      {"reward never loads", "test-reward-android", {AdUnitScript::Load::NoFill}, 3},
      {"interstitial never loads", "test-interstitial-android", {AdUnitScript::Load::NoFill}, 13},
  };
  // Placement 13 answers false before stall 2 is activated, whatever the network does. Without
  // this line the interstitial row would pass without testing the failed load.
  stall(2, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime::reset();
    ads = GameAdsManager::instance();
    answers.clear();
    // Must come before startAds, which already asks for the first load of each unit. A script set
    // later would leave the normally filled first ad in place.
    AdService::setScript(c.unitId, c.script);
    startAds();
    ads->showAds(c.placement, recorder());
    settle();
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_FALSE(ads->isShowing());
  }
}

TEST_F(GameAdsTest, OneAdAtATime) {
  startAds();
  ads->showAds(eAdsSystem::OfflineReward, recorder());
  ads->showAds(eAdsSystem::OfflineReward, recorder());  // the same frame: the first is showing
  // The second request is refused inside its own call, while the first is still waiting for its ad
  // to end. So the first entry in `answers` belongs to the second request.
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(ads->isShowing());
  EXPECT_TRUE(AdService::appMuted());
  settle();
  // The refused request's false stays in front, and the watched ad's true is added once the ad has
  // closed.
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));

  answers.clear();
  // The nested request is refused inside its own call, so the order is true from the outer answer,
  // then false from the inner one.
  ads->showAds(eAdsSystem::OfflineReward, [this](bool watched) {
    answers.push_back(watched);
    ads->showAds(eAdsSystem::OfflineReward, recorder());  // from inside the answer
  });
  settle();
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  // The call list is not cleared in this test, so it covers both halves: one show from each. The
  // two refused requests never reached the service.
  EXPECT_EQ(shows(), (std::vector<std::string>{RewardedShow, RewardedShow}));
}

TEST_F(GameAdsTest, TheStartUpRegistersOneInterstitialAndOneRewardedUnit) {
  engine::LogCapture log;
  startAds();
  // The maps lead from a unit index to a package id. Packages and units draw their ids from one
  // running number: interstitial package 1 and its unit 2, then reward package 3 and its unit 4.
  // Other tests rely on 4 being the rewarded unit.
  EXPECT_EQ(ads->interstitialPkgIds(), (GameAdsManager::PackageIds{{0, 1}}));
  EXPECT_EQ(ads->rewardPkgIds(), (GameAdsManager::PackageIds{{0, 3}}));
  ASSERT_NE(ads->getUnit(2), nullptr);
  ASSERT_NE(ads->getUnit(4), nullptr);
  EXPECT_EQ(ads->getUnit(2)->unitId(), "test-interstitial-android");
  EXPECT_EQ(ads->getUnit(4)->unitId(), "test-reward-android");
  EXPECT_EQ(ads->getUnit(4)->appId(), "test-app-android");
  EXPECT_TRUE(ads->containRewardPkgId(3));
  EXPECT_FALSE(ads->containRewardPkgId(1));
  EXPECT_TRUE(ads->containInterstitialPkgId(1));
  EXPECT_TRUE(ads->isRewardLoaded());
  EXPECT_TRUE(AdService::pauseAppDuringAd());
  std::vector<std::string> calls = AdService::calls();
  // The whole list is compared, so the order is part of the rule: the service is initialized, the
  // pause setting is made, and then each unit asks for one load, the interstitial first.
  EXPECT_EQ(calls, (std::vector<std::string>{"initialize", "setPauseAppDuringAd true",
                                             "interstitial load test-interstitial-android",
                                             "rewarded load test-reward-android"}));
  EXPECT_TRUE(log.contains(engine::LogType::Log, "Current consent status: NotRequired"));
  EXPECT_TRUE(log.contains(engine::LogType::Log, "Adapter: com.harbour.engine.ads.LocalAdapter is initialized."));
  EXPECT_EQ(ConsentService::calls(), std::vector<std::string>{"requestConsentInfoUpdate"});  // no form
}

TEST_F(GameAdsTest, WithNoAdsTheStartUpLoadsNothingAndTheFirstShowOnlyStartsALoad) {
  // With no-ads set, the units are registered but their first loads are left out, which is why the
  // call list ends after the pause setting.
  startAds(true);
  EXPECT_EQ(AdService::calls(), (std::vector<std::string>{"initialize", "setPauseAppDuringAd true"}));
  AdService::clearCalls();
  ads->showAds(eAdsSystem::OfflineReward, recorder());
  EXPECT_EQ(answers, std::vector<bool>{false});
  // Showing without a loaded ad mutes the app, asks for a load, and unmutes it again, all before
  // showAds returns. The request answers false even though the load may succeed later, so it is
  // the next request that can profit from it.
  EXPECT_EQ(AdService::calls(),
            (std::vector<std::string>{"setAppMuted true", "rewarded load test-reward-android", "setAppMuted false"}));
}

// The table holds a rewarded row and no interstitial row. Registering both kinds must still give
// each a package, so that looking up index 0 finds something for either kind.
TEST_F(GameAdsTest, AKindWithoutAnAdsIdRowGetsAnEmptyPackage) {
  engine::TextAsset text{"AdsIdTable", R"([
    {"id": 2, "com": "AdMob", "device": "Android", "unit": "Reward", "unitIndex": 0, "appId": "app", "unitId": "reward"}
  ])"};
  AdsIdTable rewardOnly;
  rewardOnly.load(&text, "", "");
  // Calls the base class's start-up by name, which skips the manager's own, so that the two
  // registerKind calls below work with this test's table.
  ads->Tamlib::AdsManager<GameAdsManager>::initialize(false);
  ads->registerKind(AdsUnit::eUnit::Interstitial, eAdsDevice::Android, 0, rewardOnly);
  ads->registerKind(AdsUnit::eUnit::Reward, eAdsDevice::Android, 0, rewardOnly);
  // The running number shows the gap: interstitial package 1 gets no unit, so the reward package
  // is 2 and its unit is 3, where the full table gives 3 and 4.
  EXPECT_EQ(ads->interstitialPkgIds(), (GameAdsManager::PackageIds{{0, 1}}));
  EXPECT_EQ(ads->rewardPkgIds(), (GameAdsManager::PackageIds{{0, 2}}));
  EXPECT_TRUE(ads->getPackage(1)->units().empty());
  EXPECT_EQ(ads->getPackage(2)->units(), std::vector<int>{3});
  // The package is found but has no unit to ask, so the answer is false at once and no frame is
  // needed.
  ads->showInterstitial(0, recorder());
  EXPECT_EQ(answers, std::vector<bool>{false});
}

// A host that waits for the reward-ready answer.
struct Waiter : engine::MonoBehaviour {};

TEST_F(GameAdsTest, TheRewardReadyWaitAnswersByTheClockAndTheNetwork) {
  struct Case {
    const char* name;
    AdUnitScript::Load load;
    bool internet;
    bool disableCaller;
    // Empty means that the callback must never be called, which is what a disabled caller gets.
    std::optional<GameAdsManager::eAdsLoadResult> answer;
    // Real seconds from the ask to the answer: the wait looks at once, then every 0.5 s (a
    // load may land before the first look or just after it).
    double earliest;
    double latest;
  };
  const Case cases[] = {
      {"loads", AdUnitScript::Load::Fill, true, false, GameAdsManager::eAdsLoadResult::Done, 0.0, 0.5},
      {"never loads", AdUnitScript::Load::Silent, true, false, GameAdsManager::eAdsLoadResult::TimeOut, 10.5, 10.5},
      {"no internet", AdUnitScript::Load::Silent, false, false, GameAdsManager::eAdsLoadResult::InternetReachable, 0.0,
       0.0},
      {"caller disabled", AdUnitScript::Load::Silent, true, true, std::nullopt, 0.0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime::reset();
    ads = GameAdsManager::instance();
    AdService::setScript("test-reward-android", {c.load});
    startAds(true);  // no load at the start: the wait asks for it
    // Set after the start-up, which needs the network, so that only the wait itself meets the
    // missing connection.
    setInternet(c.internet);
    auto* waiter = engine::GameObject::create("waiter")->addComponent<Waiter>();
    if (c.disableCaller) waiter->setEnabled(false);
    std::vector<GameAdsManager::eAdsLoadResult> heard;
    // A negative start value lets the lower bound below fail too if the callback never ran, since
    // no row expects an answer before 0.
    double heardAt = -1.0;
    double start = engine::Time::realtimeSinceStartupAsDouble();
    ads->asyncRewardLoaded(waiter, [&](GameAdsManager::eAdsLoadResult result) {
      heard.push_back(result);
      heardAt = engine::Time::realtimeSinceStartupAsDouble() - start;
    });
    // 384 frames are 12 seconds, which goes past the time-out at 10.5 s and leaves room to notice
    // a second, unwanted answer.
    runFrames(12 * 32);
    if (c.answer) {
      EXPECT_EQ(heard, std::vector<GameAdsManager::eAdsLoadResult>{*c.answer});
      // The small margin covers the subtraction of two doubles. It is far below one frame, so an
      // answer one frame early or late still fails.
      EXPECT_GE(heardAt, c.earliest - 1e-6);
      EXPECT_LE(heardAt, c.latest + 1e-6);
    } else {
      EXPECT_TRUE(heard.empty());
    }
    // The next row's start-up runs before that row sets its own network state, so it must find the
    // network reachable.
    setInternet(true);
  }
}

// A wait is kept under its caller and its end does not remove it. Asking again for the same caller
// does nothing until stopRewardLoaded has been called, so a caller that wants a second answer has
// to stop the first wait.
TEST_F(GameAdsTest, AFinishedRewardReadyWaitStaysRegisteredUntilStopped) {
  AdService::setScript("test-reward-android", {AdUnitScript::Load::Silent});
  startAds();
  auto* waiter = engine::GameObject::create("waiter")->addComponent<Waiter>();
  std::vector<GameAdsManager::eAdsLoadResult> heard;
  auto record = [&heard](GameAdsManager::eAdsLoadResult result) { heard.push_back(result); };
  ads->asyncRewardLoaded(waiter, record);
  // 11 seconds, just past the time-out at 10.5 s, so each wait that really starts gives exactly
  // one TimeOut within its run.
  runFrames(11 * 32);
  ads->asyncRewardLoaded(waiter, record);  // still registered: nothing starts
  runFrames(11 * 32);
  EXPECT_EQ(heard.size(), 1u);
  ads->stopRewardLoaded(waiter);
  ads->asyncRewardLoaded(waiter, record);
  runFrames(11 * 32);
  // Three requests but two answers: the first and the third. The second was ignored, and its own
  // 11 seconds brought nothing.
  EXPECT_EQ(heard, std::vector<GameAdsManager::eAdsLoadResult>(2, GameAdsManager::eAdsLoadResult::TimeOut));
}

// A stand-in for the Init scene: the consent step, then the ads start-up, then "Play".
struct InitHost : engine::MonoBehaviour {
  std::string scene = "Init";
  // Seconds on the engine's real-time clock, not a duration. It stays at -1 until the coroutine
  // has come to its end.
  double reachedAt = -1.0;
  // Each step waits for the one before: the consent step first, with a time limit, then the ad
  // start-up, then one look per frame until the manager reports that it is initialized. The scene
  // name changes only after that, so "Init" means that some step is still pending.
  engine::Routine coStart() {
    co_await Ump::coInit("", GameAdsManager::StartupTimeLimit);
    GameAdsManager::instance()->initialize(false);
    while (!GameAdsManager::instance()->initialized()) co_await engine::nextFrame();
    scene = "Play";
    reachedAt = engine::Time::realtimeSinceStartupAsDouble();
  }
};

TEST_F(GameAdsTest, TheStartUpReachesPlayWhenAPlatformStaysSilent) {
  struct Case {
    const char* name;
    ConsentScript consent;
    bool serviceSilent;
    double playAfter;  // real seconds, at most
    // Silence is not treated alike. If the consent information never arrives, the units are still
    // registered after the limit. If consent is known to be required but its form never loads, the
    // run goes on without ads.
    bool unitsRegistered;
  };
  ConsentScript silentUpdate;
  silentUpdate.update = ConsentScript::Update::Silent;
  ConsentScript silentForm;
  silentForm.status = ConsentScript::Required;
  silentForm.formAvailable = true;
  silentForm.formLoad = ConsentScript::FormLoad::Silent;
  // Differs from silentForm only in that the form does load. The player's answer is left at the
  // script's default.
  ConsentScript consents = silentForm;
  consents.formLoad = ConsentScript::FormLoad::Form;
  const Case cases[] = {
      {"everything answers", ConsentScript{}, false, 0.125, true},
      {"the player consents", consents, false, 0.125, true},
      {"consent information silent", silentUpdate, false, 10.125, true},
      {"consent form never loads", silentForm, false, 10.125, false},
      {"ad service silent", ConsentScript{}, true, 10.125, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Runtime::reset();
    engine::LogCapture log;
    ConsentService::setScript(c.consent);
    AdService::setStartupScript({.silent = c.serviceSilent});
    auto* host = engine::GameObject::create("Init")->addComponent<InitHost>();
    engine::startCoroutine(*host, host->coStart());
    // Bounded at 21 seconds so that a start-up that never ends fails the checks below instead of
    // hanging the run.
    for (int frame = 0; frame < 21 * 32 && host->scene != "Play"; ++frame) {
      engine::AndroidBridge::waitForUiThread();
      settle();
    }
    EXPECT_EQ(host->scene, "Play");
    EXPECT_LE(host->reachedAt, c.playAfter);
    // Guards against giving up too soon: a silent platform must take between 9.875 and 10.125 s.
    // For the quick rows the bound is -0.125, which still catches a start-up that never arrived,
    // since reachedAt is then -1.
    EXPECT_GE(host->reachedAt, c.playAfter - 0.25);
    EXPECT_EQ(GameAdsManager::instance()->getUnit(4) != nullptr, c.unitsRegistered);
    // Counted, not just searched for: a run without units says so once, and a run with units not
    // at all.
    EXPECT_EQ(log.count(engine::LogType::Warning, "no ad unit is registered for this run"),
              c.unitsRegistered ? 0u : 1u);
  }
}

TEST_F(GameAdsTest, AConsentFormOnScreenWaitsForThePlayerWithoutALimit) {
  ConsentScript script;
  script.status = ConsentScript::Required;
  script.formAvailable = true;
  // No answer is scripted, so the form stays on the screen until answerForm is called below.
  script.playerAnswer = std::nullopt;
  ConsentService::setScript(script);
  engine::LogCapture log;
  auto* host = engine::GameObject::create("Init")->addComponent<InitHost>();
  engine::startCoroutine(*host, host->coStart());
  // 30 seconds, about three times the limit that ends a silent platform, to show that the limit no
  // longer counts once the form is visible.
  for (int frame = 0; frame < 30 * 32; ++frame) {
    engine::AndroidBridge::waitForUiThread();
    settle();
  }
  EXPECT_TRUE(ConsentService::isFormOnScreen());
  EXPECT_EQ(host->scene, "Init");
  ConsentService::answerForm(ConsentScript::Obtained);
  // Four frames are enough after the answer: the consent step ends, the ad start-up runs and the
  // waiting coroutine sees it finished.
  for (int frame = 0; frame < 4; ++frame) {
    engine::AndroidBridge::waitForUiThread();
    settle();
  }
  EXPECT_EQ(host->scene, "Play");
  EXPECT_NE(GameAdsManager::instance()->getUnit(4), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Log, "Current consent status: Required"));
  EXPECT_TRUE(log.contains(engine::LogType::Log, "Result consent status: Obtained"));
}

TEST_F(GameAdsTest, TheGamesOtherUnitsAreRegisteredByTheFramework) {
  // No start-up is run here. The package is made by hand and the three units are added to it
  // directly, which leaves the ads tables out of the test.
  int package = ads->addPackage();
  auto* rewardedInterstitial = static_cast<AdMobRewardedInterstitial*>(
      ads->getUnit(ads->addUnit<AdMobRewardedInterstitial>(package, "a", "ri")));
  auto* adx = ads->getUnit(ads->addUnit<ADXAdMobInterstitial>(package, "a", "adx"));
  auto* facebook = ads->getUnit(ads->addUnit<AdFacebookReward>(package, "a", "fb"));
  EXPECT_EQ(rewardedInterstitial->unitType(), AdsUnit::eUnit::RewardedInterstitial);
  EXPECT_EQ(adx->comType(), AdsUnit::eCom::ADX);
  EXPECT_EQ(adx->unitType(), AdsUnit::eUnit::Interstitial);
  EXPECT_EQ(facebook->comType(), AdsUnit::eCom::Facebook);
  EXPECT_FALSE(facebook->isLoaded());

  std::vector<std::pair<Tamlib::eAdsShowResult, Tamlib::eAdsPlayResult>> heard;
  auto record = [&heard](Tamlib::eAdsShowResult show, Tamlib::eAdsPlayResult play) { heard.emplace_back(show, play); };
  adx->request();
  rewardedInterstitial->request();
  AdService::flush();
  EXPECT_TRUE(adx->isLoaded());
  EXPECT_TRUE(rewardedInterstitial->isLoaded());
  // Shown through the units themselves and both at once, so the rule of one ad at a time, which
  // showAds keeps, does not apply.
  EXPECT_TRUE(adx->show(record));
  EXPECT_TRUE(rewardedInterstitial->show(record));
  settle();
  using Tamlib::eAdsPlayResult;
  using Tamlib::eAdsShowResult;
  EXPECT_EQ(heard, (std::vector<std::pair<eAdsShowResult, eAdsPlayResult>>{
                       {eAdsShowResult::Show, eAdsPlayResult::Done}, {eAdsShowResult::Show, eAdsPlayResult::Done}}));
  EXPECT_FALSE(facebook->show(record));
  // Two would mean that the shown ad was never released, and zero that no new one was asked for
  // after it closed.
  EXPECT_EQ(AdService::liveAdCount("rewardedInterstitial"), 1);  // the next one, loaded after the close
}

// Before the start-up has run, no unit is registered: the manager answers as a device
// without ads.
TEST(GameAdsManagerTest, AnswersAsADeviceWithoutAds) {
  engine::RuntimeScope runtime;
  engine::Resources::setAssetsRoot(testing_support::fixturesDir());
  GameTableManager* tables = GameTableManager::instance();
  // The table manager is a singleton, so the table may already be there from an earlier test in
  // the same process. It is loaded only if it is missing.
  if (!tables->isRegistered(eTable::AdsSystem)) {
    tables->Tamlib::TableManager<GameTableManager>::load<AdsSystemTable>(
        static_cast<int>(eTable::AdsSystem), GameTableManager::assetPath(eTable::AdsSystem), "", "");
  }
  GameAdsManager* ads = GameAdsManager::instance();
  auto answer = [ads](eAdsSystem placement) {
    std::vector<bool> answers;
    ads->showAds(placement, [&answers](bool watched) { answers.push_back(watched); });
    return answers;  // the answer comes before showAds returns
  };

  // The same two placements are asked for with no-ads off and then on. Interstitial turns from
  // false to true because it can be waived, while ProfitBoost needs a real ad and stays false.
  ads->setNoAds(false);
  EXPECT_EQ(answer(eAdsSystem::Interstitial), std::vector<bool>{false});
  EXPECT_EQ(answer(eAdsSystem::ProfitBoost), std::vector<bool>{false});
  ads->setNoAds(true);
  EXPECT_EQ(answer(eAdsSystem::Interstitial), std::vector<bool>{true});  // waived by no-ads
  EXPECT_EQ(answer(eAdsSystem::ProfitBoost), std::vector<bool>{false});
  EXPECT_EQ(answer(eAdsSystem::None), std::vector<bool>{false});  // no such placement
  ads->showAds(eAdsSystem::Interstitial, nullptr);                // no callback, no crash
}

// The callers' tests script the answer: at once, or in the manager's next frame, in place of
// the placement rules and the network, with the placements asked for listed.
TEST(GameAdsManagerTestAnswer, AScriptedAnswerComesAtOnceOrInTheNextFrame) {
  engine::RuntimeScope runtime;
  GameAdsManager* ads = GameAdsManager::instance();
  std::vector<bool> answers;
  auto record = [&answers](bool watched) { answers.push_back(watched); };

  // The first value is the answer, and the second tells whether it waits for the next frame.
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{true, false});
  ads->showAds(eAdsSystem::ProfitBoost, record);
  EXPECT_EQ(answers, std::vector<bool>{true}) << "watched, though no ad service was started";

  answers.clear();
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{false, true});
  engine::Runtime::step(Frame);
  ads->showAds(eAdsSystem::HeartCollectAll, record);
  // A request without a callback is still listed, although nobody hears its answer.
  ads->showAds(eAdsSystem::Interstitial, nullptr);
  EXPECT_TRUE(answers.empty());
  engine::Runtime::step(Frame);
  EXPECT_EQ(answers, std::vector<bool>{false});
  // Holds just the two requests of this half. ProfitBoost from the first half is gone because
  // setting a new scripted answer also empties the list.
  EXPECT_EQ(GameAdsManager::testRequests(), (std::vector<int>{11, 13}));

  // The script is static and would outlive this test, so it is taken away here to bring the real
  // placement rules back.
  GameAdsManager::setTestAnswer(std::nullopt);
  EXPECT_TRUE(GameAdsManager::testRequests().empty());
}

}  // namespace
