/*
 * Runs an ads manager and its units against the engine's scripted ad service, to pin down ids, the
 * turn order of units, and when and on which thread a show gets its answer. A typical test puts
 * units in a package, requests them, flushes the service so the scripted network events are
 * raised, shows the package and then steps a frame. That order matters: a show before the flush
 * finds nothing loaded, and the answer to a closed or failed ad waits for the next frame. The
 * answers collect in the fixture, and the service's call log shows what the units asked of the
 * network.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/services/Thread.h"
#include "engine/services/ads/AdService.h"
#include "framework/data/ads/ADXInterstitial.h"
#include "framework/data/ads/ADXRewarded.h"
#include "framework/data/ads/AdMobBanner.h"
#include "framework/data/ads/AdMobInterstitial.h"
#include "framework/data/ads/AdMobRewarded.h"
#include "framework/data/ads/AdsManager.h"

namespace {

using engine::AdService;
using engine::AdUnitScript;
using Tamlib::AdsUnit;
using Tamlib::eAdsPlayResult;
using Tamlib::eAdsShowResult;

// Passing itself as the template argument makes instance() hand back a TestAds pointer, which the
// fixture keeps.
struct TestAds : Tamlib::AdsManager<TestAds> {};

// A rewarded unit whose network events a test raises itself.
struct ScriptedRewarded : Tamlib::AdMobRewarded {
  // Calls the unit's own failure handler directly, so the test picks both the moment and the
  // thread instead of leaving them to the scripted service.
  void raiseFailedToLoad() { handleRewardedAdFailedToLoad({3, "No fill."}); }
};

// One callback as it was heard. The defaulted equality compares all four fields, so an expected
// Answer fixes the thread and the frame along with the two results.
struct Answer {
  eAdsShowResult show;
  eAdsPlayResult play;
  bool onMainThread;
  // The frame in which the callback ran, not the one in which show() was called.
  std::int64_t frame;
  bool operator==(const Answer&) const = default;
};

// The engine, a fresh manager, and the answers its shows gave.
class AdsFrameworkTest : public ::testing::Test {
 protected:
  // The manager comes from instance(), so it is initialize() that brings the ids back to the start
  // before a test body runs.
  void SetUp() override {
    manager = TestAds::instance();
    manager->initialize(false);
  }

  // The callback captures the fixture and appends to one shared list, so the size of answers
  // counts callbacks over several shows unless the test clears it.
  AdsUnit::Callback recorder() {
    return [this](eAdsShowResult show, eAdsPlayResult play) {
      answers.push_back({show, play, std::this_thread::get_id() == mainThread, engine::Time::frameCount()});
    };
  }
  // The network delivers what is due, then a frame runs.
  static void settle() {
    // The flush must come first: the events it raises are then pending when the frame runs. The
    // other way round, their answers would wait for a further frame.
    AdService::flush();
    engine::Runtime::step(1.0f / 32.0f);
  }
  // Keeps the order of the log, so a test can check the sequence of one kind of call without the
  // loads and destroys in between.
  static std::vector<std::string> callsStartingWith(std::string_view prefix) {
    std::vector<std::string> found;
    for (const std::string& call : AdService::calls()) {
      if (call.starts_with(prefix)) found.push_back(call);
    }
    return found;
  }

  // Declared first, so it is built before the other members and torn down after them.
  engine::RuntimeScope runtime;
  TestAds* manager = nullptr;
  std::vector<Answer> answers;
  std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(AdsFrameworkTest, IdsStartAtOneAfterInitializeAndUnitsSitUnderTheManager) {
  int package = manager->addPackage();
  // Packages and units draw their ids from the same sequence: the package took 1, so the first
  // unit gets 2.
  int unit = manager->addUnit<Tamlib::AdMobRewarded>(package, "app", "reward");
  EXPECT_EQ(package, 1);
  EXPECT_EQ(unit, 2);
  AdsUnit* registered = manager->getUnit(unit);
  ASSERT_NE(registered, nullptr);
  EXPECT_EQ(registered->uuid(), 2);
  EXPECT_EQ(registered->appId(), "app");
  EXPECT_EQ(registered->unitId(), "reward");
  EXPECT_EQ(registered->transform()->parent(), manager->transform());
  EXPECT_EQ(registered->gameObject()->name(), "Tamlib.AdMobRewarded");
  EXPECT_EQ(manager->getPackage(package)->units(), std::vector<int>{unit});
  EXPECT_EQ((manager->getUnit<Tamlib::AdMobRewarded>(AdsUnit::eCom::AdMob, AdsUnit::eUnit::Reward)), registered);
  // The requested type has to match as well as the company and kind: a reward unit is registered,
  // but it is not an AdMobInterstitial, so the result is null.
  EXPECT_EQ((manager->getUnit<Tamlib::AdMobInterstitial>(AdsUnit::eCom::AdMob, AdsUnit::eUnit::Reward)), nullptr);
  EXPECT_EQ(manager->getUnit(99), nullptr);

  // A second initialize() starts the ids over, so the next package is 1 again, and its argument is
  // what isNoAds() reports.
  manager->initialize(true);
  EXPECT_EQ(manager->addPackage(), 1);
  EXPECT_TRUE(manager->isNoAds());
}

TEST_F(AdsFrameworkTest, APackageShowsItsLoadedUnitsInTurn) {
  int package = manager->addPackage();
  int a = manager->addUnit<Tamlib::AdMobInterstitial>(package, "app", "A");
  int b = manager->addUnit<Tamlib::AdMobInterstitial>(package, "app", "B");
  manager->request(a);
  manager->request(b);
  // The turns are A, B, then A again. Each unit was requested once, so the third show can find A
  // loaded only because A fetched a new ad by itself after its first show.
  for (int i = 0; i < 3; ++i) {
    AdService::flush();
    manager->show(package, recorder());
    settle();
  }
  EXPECT_EQ(callsStartingWith("interstitial show"),
            (std::vector<std::string>{"interstitial show A", "interstitial show B", "interstitial show A"}));
  ASSERT_EQ(answers.size(), 3u);
  for (const Answer& answer : answers) EXPECT_EQ(answer.play, eAdsPlayResult::Done);
}

TEST_F(AdsFrameworkTest, AnUnloadedUnitIsAskedToLoadAndTheNextShowStartsAtIt) {
  int package = manager->addPackage();
  manager->addUnit<Tamlib::AdMobInterstitial>(package, "app", "A");
  int b = manager->addUnit<Tamlib::AdMobInterstitial>(package, "app", "B");
  manager->request(b);
  AdService::flush();
  manager->show(package, recorder());  // A is not loaded: asked to load, B shows
  settle();
  // The load that the first show asked of A was delivered by the flush inside settle(), so A is
  // ready now.
  manager->show(package, recorder());
  settle();
  EXPECT_EQ(callsStartingWith("interstitial show"),
            (std::vector<std::string>{"interstitial show B", "interstitial show A"}));
  std::vector<std::string> calls = AdService::calls();
  // Cuts off the later reloads and the second show. Had fewer than three calls been logged, resize
  // would pad with empty strings and the comparison would fail.
  calls.resize(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"interstitial load B", "interstitial load A", "interstitial show B"}));
}

TEST_F(AdsFrameworkTest, AShowThatCannotStartAnswersAtOnceWithNoneToPlay) {
  struct Case {
    const char* name;
    bool internet;
    bool knownPackage;
    eAdsShowResult answer;
    std::vector<std::string> calls;  // every unit unloaded
  };
  const Case cases[] = {
      {"no unit loaded", true, true, eAdsShowResult::Exhausted, {"interstitial load A", "interstitial load B"}},
      {"no internet", false, true, eAdsShowResult::InternetNotRechable, {}},
      {"unknown package", true, false, eAdsShowResult::InvalidPackage, {}},
  };
  int package = manager->addPackage();
  manager->addUnit<Tamlib::AdMobInterstitial>(package, "app", "A");
  manager->addUnit<Tamlib::AdMobInterstitial>(package, "app", "B");
  // Silent loads raise no event, so the loads asked for in the first row never complete and both
  // units stay unloaded for the rows after it.
  AdService::setDefaultScript({AdUnitScript::Load::Silent});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AdService::clearCalls();
    answers.clear();
    engine::Application::setInternetReachability(c.internet ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                                            : engine::NetworkReachability::NotReachable);
    // The ids given out here are 1 to 3, so 99 matches no package. Reachability is set again for
    // each row, so the offline row does not leak into this one.
    manager->show(c.knownPackage ? package : 99, recorder());
    // No flush or frame has run since show(), so the answer must have come from within the call
    // itself.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].show, c.answer);
    EXPECT_EQ(answers[0].play, eAdsPlayResult::None);
    EXPECT_EQ(AdService::calls(), c.calls);
  }
}

TEST_F(AdsFrameworkTest, ARewardedCloseAnswersOnTheFrameAfterTheEvent) {
  struct Case {
    const char* name;
    AdUnitScript::Show show;
    eAdsPlayResult play;
  };
  // Both rows end with a close; whether the reward came before it decides between Done and Stop.
  const Case cases[] = {{"watched", AdUnitScript::Show::RewardThenClose, eAdsPlayResult::Done},
                        {"closed early", AdUnitScript::Show::CloseWithoutReward, eAdsPlayResult::Stop}};
  int package = manager->addPackage();
  int unit = manager->addUnit<Tamlib::AdMobRewarded>(package, "app", "reward");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    answers.clear();
    AdService::setScript("reward", {AdUnitScript::Load::Fill, c.show});
    manager->request(unit);
    AdService::flush();
    manager->show(package, recorder());
    EXPECT_TRUE(manager->isShowing());
    manager->request(unit);  // ignored while showing
    AdService::flush();      // the close has been raised on the network's thread
    EXPECT_TRUE(answers.empty());
    // Read after the close was raised but before the frame that answers it. If the count is 10
    // here, the answer must carry 11.
    std::int64_t closedBefore = engine::Time::frameCount();
    settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (Answer{eAdsShowResult::Show, c.play, true, closedBefore + 1}));
    EXPECT_FALSE(manager->isShowing());
    // Delivers the load the unit started after the close, and runs another frame in which a
    // duplicate answer would turn up.
    settle();
    EXPECT_EQ(answers.size(), 1u);                    // one answer per show
    EXPECT_TRUE(manager->getUnit(unit)->isLoaded());  // the next ad loaded by itself
  }
}

// A loaded ad that fails to show answers on the next frame, stops showing and loads again,
// so the following show works; for both full-screen kinds.
TEST_F(AdsFrameworkTest, AFailedShowAnswersFailAndTheNextShowWorks) {
  struct Case {
    const char* name;
    bool rewarded;
  };
  for (const Case& c : {Case{"interstitial", false}, Case{"rewarded", true}}) {
    SCOPED_TRACE(c.name);
    answers.clear();
    // A new package for each kind, so the show can pick no unit but this row's.
    int package = manager->addPackage();
    int unit = c.rewarded ? manager->addUnit<Tamlib::AdMobRewarded>(package, "app", c.name)
                          : manager->addUnit<Tamlib::AdMobInterstitial>(package, "app", c.name);
    AdService::setScript(c.name, {AdUnitScript::Load::Fill, AdUnitScript::Show::FailToShow});
    manager->request(unit);
    AdService::flush();
    manager->show(package, recorder());
    // Raises the failure without running a frame, which leaves the answer pending for the check
    // below.
    AdService::flush();
    EXPECT_TRUE(answers.empty());
    // The script changes before the unit loads its next ad, so the second show runs to its end
    // instead of failing again.
    AdService::setScript(c.name, {AdUnitScript::Load::Fill, AdUnitScript::Show::RewardThenClose});
    settle();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].play, eAdsPlayResult::Fail);
    EXPECT_TRUE(answers[0].onMainThread);
    EXPECT_FALSE(manager->getUnit(unit)->isShowing());

    AdService::flush();  // the new ad has loaded
    manager->show(package, recorder());
    settle();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].play, eAdsPlayResult::Done);
  }
}

TEST_F(AdsFrameworkTest, AShowWithoutACallbackStillEndsTheShowing) {
  int package = manager->addPackage();
  int unit = manager->addUnit<Tamlib::AdMobInterstitial>(package, "app", "A");
  manager->request(unit);
  AdService::flush();
  // There is nobody to answer, yet the end of the ad must still clear the showing state, or the
  // second show below could not run.
  manager->show(package, nullptr);
  EXPECT_TRUE(manager->isShowing());
  settle();
  EXPECT_FALSE(manager->isShowing());
  AdService::flush();
  manager->show(package, recorder());
  settle();
  // The one answer belongs to the second show, as the first had no recorder.
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].play, eAdsPlayResult::Done);
}

TEST_F(AdsFrameworkTest, TheRewardedUnitLeavesNoStaleAdObjects) {
  int package = manager->addPackage();
  int unit = manager->addUnit<Tamlib::AdMobRewarded>(package, "app", "reward");
  // The first load fails, so the unit starts the loop holding an ad object that never loaded.
  AdService::setScript("reward", {AdUnitScript::Load::NoFill});
  manager->request(unit);
  AdService::flush();
  AdService::setScript("reward", {});
  for (int i = 0; i < 3; ++i) {
    manager->show(package, recorder());  // the first finds the unit unloaded and loads it
    settle();
    AdService::flush();
    // Four loads and three destroys leave one live object: the failed ad goes when the first pass
    // loads again, and the next two passes each replace an ad that was shown.
    EXPECT_EQ(AdService::liveAdCount("rewarded"), 1);
  }
  std::vector<std::string> lifecycle;
  for (const std::string& call : AdService::calls()) {
    if (!call.ends_with(" show reward")) lifecycle.push_back(call);
  }
  EXPECT_EQ(lifecycle,
            (std::vector<std::string>{"rewarded load reward", "rewarded destroy reward", "rewarded load reward",
                                      "rewarded destroy reward", "rewarded load reward", "rewarded destroy reward",
                                      "rewarded load reward"}));
  // The first pass shows no ad but is answered too, so three shows give three answers.
  EXPECT_EQ(answers.size(), 3u);
}

// A load failure raised on the network's thread while an answer is pending is answered from
// the next frame, on the main thread.
TEST_F(AdsFrameworkTest, AFailedLoadWithAPendingAnswerIsAnsweredOnTheMainThread) {
  int package = manager->addPackage();
  // Built by hand so that the test holds a ScriptedRewarded pointer; this addUnit() overload
  // registers a unit that already exists.
  auto* unit = engine::GameObject::create("unit")->addComponent<ScriptedRewarded>();
  manager->addUnit(unit, package, "app", "reward");
  // A silent show raises no event, so the failure raised below is the one thing that can end it.
  AdService::setScript("reward", {AdUnitScript::Load::Fill, AdUnitScript::Show::Silent});
  unit->request();
  AdService::flush();
  manager->show(package, recorder());
  // Joining before the check means the handler has finished: an empty list then shows that the
  // answer was deferred, not that the thread was slow.
  engine::Thread([unit] { unit->raiseFailedToLoad(); }).join();
  EXPECT_TRUE(answers.empty());
  settle();
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0], (Answer{eAdsShowResult::Show, eAdsPlayResult::Fail, true, engine::Time::frameCount()}));
  EXPECT_FALSE(unit->isShowing());
}

TEST_F(AdsFrameworkTest, AFailedLoadCanBeRetriedAfterThreeRealSeconds) {
  int package = manager->addPackage();
  auto* unit = manager->getUnit(manager->addUnit<Tamlib::AdMobInterstitial>(package, "app", "A"));
  auto* interstitial = static_cast<Tamlib::AdMobInterstitial*>(unit);
  AdService::setScript("A", {AdUnitScript::Load::NoFill});
  interstitial->request();
  settle();
  // The coroutine waits and then requests again. Here the test starts it, with the unit itself as
  // its host.
  engine::startCoroutine(*interstitial, interstitial->coFailedToRequest());
  // The two advances bracket the wait: at 2.9 s there is still one load, and by 3.1 s there are
  // two.
  engine::Runtime::advance(2.9f);
  EXPECT_EQ(callsStartingWith("interstitial load").size(), 1u);
  engine::Runtime::advance(0.2f);
  EXPECT_EQ(callsStartingWith("interstitial load").size(), 2u);
}

TEST_F(AdsFrameworkTest, TheBannerAndTheADXUnitsHoldTheirState) {
  int package = manager->addPackage();
  auto* banner = static_cast<Tamlib::AdMobBanner*>(
      manager->getUnit(manager->addUnit<Tamlib::AdMobBanner>(package, "app", "banner")));
  EXPECT_FALSE(banner->isLoaded());
  EXPECT_FALSE(banner->show(recorder()));
  // The view exists as soon as request() returns, so the banner can be shown with no flush in
  // between.
  banner->request();
  ASSERT_NE(banner->bannerView(), nullptr);
  EXPECT_EQ(banner->bannerView()->size(), (engine::AdSize{engine::AdSize::FullWidth, 50}));
  EXPECT_EQ(banner->bannerView()->position(), engine::AdPosition::Bottom);
  EXPECT_TRUE(banner->show(recorder()));
  EXPECT_TRUE(banner->bannerView()->isShown());
  banner->hide();
  EXPECT_FALSE(banner->bannerView()->isShown());
  EXPECT_TRUE(answers.empty());

  for (AdsUnit* adx : {manager->getUnit(manager->addUnit<Tamlib::ADXInterstitial>(package, "app", "x")),
                       manager->getUnit(manager->addUnit<Tamlib::ADXRewarded>(package, "app", "y"))}) {
    EXPECT_EQ(adx->comType(), AdsUnit::eCom::ADX);
    EXPECT_FALSE(adx->isLoaded());
    // Neither ADX unit has been requested, so a show is refused through the return value.
    EXPECT_FALSE(adx->show(recorder()));
  }
}

}  // namespace
