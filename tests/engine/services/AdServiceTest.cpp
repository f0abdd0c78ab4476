/*
 * Runs ads against a local service whose answers are scripted per ad unit. A test sets a script,
 * loads or shows an ad, and calls flush so that the answers already due have been delivered before
 * it checks anything. The handlers run on the service's thread, not the caller's, so what they
 * record is guarded by a mutex in most tests. The service also keeps a list of the calls it
 * received, which a new runtime scope starts afresh.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/ads/AdService.h"
#include "engine/services/ads/InterstitialAd.h"
#include "engine/services/ads/RewardedAd.h"
#include "engine/services/ads/RewardedInterstitialAd.h"

namespace {

using engine::AdService;
using engine::AdUnitScript;

// What a rewarded ad's handlers heard, in order, and whether any ran on the test's thread.
class RewardedLog {
 public:
  // Has to be built before the load, or the first events go unheard. The handlers capture this
  // object, so it must stay in place for as long as the ad can still raise events.
  explicit RewardedLog(engine::RewardedAd& ad) {
    ad.OnAdLoaded.add([this] { note("loaded"); });
    ad.OnAdFailedToLoad.add([this](const engine::AdError& error) { note("failedToLoad " + error.message); });
    ad.OnAdOpening.add([this] { note("opening"); });
    ad.OnAdFailedToShow.add([this](const engine::AdError& error) { note("failedToShow " + error.message); });
    ad.OnUserEarnedReward.add([this](const engine::Reward& reward) { note("reward " + reward.type); });
    ad.OnAdClosed.add([this] { note("closed"); });
    ad.OnPaidEvent.add([this](const engine::AdValue& value) { note("paid " + value.currencyCode); });
  }
  std::vector<std::string> events() {
    std::lock_guard guard(m_mutex);
    return m_events;
  }
  bool heardOnCallerThread() {
    std::lock_guard guard(m_mutex);
    return m_onCaller;
  }

 private:
  void note(std::string event) {
    std::lock_guard guard(m_mutex);
    m_events.push_back(std::move(event));
    // Once set, the flag stays set, so a single event on the wrong thread shows up however many
    // others follow.
    m_onCaller = m_onCaller || std::this_thread::get_id() == m_caller;
  }
  std::mutex m_mutex;
  std::vector<std::string> m_events;
  // Taken when the log is built, so the thread that builds it is the one the handlers must not run
  // on.
  std::thread::id m_caller = std::this_thread::get_id();
  bool m_onCaller = false;
};

struct ScriptCase {
  const char* name;
  AdUnitScript::Load load;
  AdUnitScript::Show show;
  std::vector<std::string> events;  // after a load, a flush, a show and a flush
};

TEST(AdServiceTest, AnswersEachScriptFromItsOwnThread) {
  // A filled ad that opens also reports a payment, even if no reward follows. Showing an ad that
  // did not load fails with its own message, so the show script plays no part in the last two
  // cases.
  const ScriptCase cases[] = {
      {"fill and watch",
       AdUnitScript::Load::Fill,
       AdUnitScript::Show::RewardThenClose,
       {"loaded", "opening", "paid USD", "reward coins", "closed"}},
      {"closed early",
       AdUnitScript::Load::Fill,
       AdUnitScript::Show::CloseWithoutReward,
       {"loaded", "opening", "paid USD", "closed"}},
      {"show fails",
       AdUnitScript::Load::Fill,
       AdUnitScript::Show::FailToShow,
       {"loaded", "failedToShow The ad failed to show."}},
      {"never closes", AdUnitScript::Load::Fill, AdUnitScript::Show::Silent, {"loaded", "opening", "paid USD"}},
      {"no fill",
       AdUnitScript::Load::NoFill,
       AdUnitScript::Show::RewardThenClose,
       {"failedToLoad No fill.", "failedToShow The ad has not been loaded."}},
      {"silent load",
       AdUnitScript::Load::Silent,
       AdUnitScript::Show::RewardThenClose,
       {"failedToShow The ad has not been loaded."}},
  };
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scope for each case, so the call list compared at the end holds only this case's load
    // and show.
    engine::RuntimeScope runtime;
    AdService::setScript("unit", {c.load, c.show});
    auto ad = engine::RewardedAd::create("unit");
    RewardedLog log(*ad);
    ad->loadAd({});
    // Without this the show could come before the load's answer and fail as not loaded.
    AdService::flush();
    ad->show();
    // Checked before the second flush: the ad is given up by the show call itself, not by the
    // later close event.
    EXPECT_FALSE(ad->isLoaded());  // a shown ad is used up
    AdService::flush();
    EXPECT_EQ(log.events(), c.events);
    EXPECT_FALSE(log.heardOnCallerThread());
    EXPECT_EQ(AdService::calls(), (std::vector<std::string>{"rewarded load unit", "rewarded show unit"}));
  }
}

// The unit has no script here; being offline is enough to turn its load into a network error.
TEST(AdServiceTest, LoadsWithoutInternetFail) {
  engine::RuntimeScope runtime;
  engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
  auto ad = engine::InterstitialAd::create("unit");
  std::vector<std::string> heard;
  std::mutex mutex;
  ad->OnAdFailedToLoad.add([&](const engine::AdError& error) {
    // The handler writes from the service's thread, so the list is locked while it grows.
    std::lock_guard guard(mutex);
    heard.push_back(error.message);
  });
  ad->loadAd({});
  AdService::flush();
  EXPECT_EQ(heard, std::vector<std::string>{"Network error."});
  EXPECT_FALSE(ad->isLoaded());
}

TEST(AdServiceTest, ADestroyedAdRaisesNothingAndTheNetworkLetsItGo) {
  engine::RuntimeScope runtime;
  // The script delays the close, so it is still pending when the ad is destroyed below.
  AdService::setScript("unit", {AdUnitScript::Load::Fill, AdUnitScript::Show::RewardThenClose, 0.0, 0.3});
  auto ad = engine::RewardedAd::create("unit");
  auto forgotten = engine::RewardedAd::create("unit");
  forgotten.reset();  // the game let go of it without destroying it: the network still holds it
  EXPECT_EQ(AdService::liveAdCount("rewarded"), 2);

  RewardedLog log(*ad);
  ad->loadAd({});
  AdService::flush();
  ad->show();
  AdService::flush();  // the opening is due now, the close only later
  ad->destroy();
  // Waits past the time of the delayed close, so that the missing "closed" and reward lines prove
  // they were dropped and not merely late.
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  AdService::flush();
  EXPECT_EQ(log.events(), (std::vector<std::string>{"loaded", "opening", "paid USD"}));
  // Destroying the ad also removes its handlers, so nothing keeps pointing at the log.
  EXPECT_EQ(ad->OnAdClosed.size(), 0u);
  // Only the destroyed ad is gone; the forgotten one still counts, because dropping the last
  // pointer outside the service does not release it.
  EXPECT_EQ(AdService::liveAdCount("rewarded"), 1);
  EXPECT_EQ(AdService::calls().back(), "rewarded destroy unit");
}

TEST(AdServiceTest, RewardedInterstitialLoadHandsOverTheAd) {
  engine::RuntimeScope runtime;
  std::shared_ptr<engine::RewardedInterstitialAd> loaded;
  std::optional<engine::AdError> failure;
  std::mutex mutex;
  // Both loads share this completion, and each call overwrites both results. A success therefore
  // clears the failure left by the load before it, which the later check relies on.
  auto completion = [&](std::shared_ptr<engine::RewardedInterstitialAd> ad, std::optional<engine::AdError> error) {
    std::lock_guard guard(mutex);
    loaded = std::move(ad);
    failure = std::move(error);
  };
  AdService::setScript("empty", {AdUnitScript::Load::NoFill});
  engine::RewardedInterstitialAd::load("empty", {}, completion);
  AdService::flush();
  EXPECT_EQ(loaded, nullptr);
  ASSERT_TRUE(failure);
  EXPECT_EQ(failure->message, "No fill.");

  // This unit has no script of its own and is filled, so a fill is the default answer.
  engine::RewardedInterstitialAd::load("unit", {}, completion);
  AdService::flush();
  ASSERT_NE(loaded, nullptr);
  EXPECT_TRUE(loaded->isLoaded());
  EXPECT_FALSE(failure);
  std::vector<std::string> heard;
  loaded->OnAdDidDismissFullScreenContent.add([&](const std::string& text) {
    std::lock_guard guard(mutex);
    heard.push_back("dismissed " + text);
  });
  // The reward goes to the callback given to show, while the dismissal goes to the event. The
  // reward arrives first, and the dismissal's text names the ad kind and the unit.
  loaded->show([&](const engine::Reward& reward) {
    std::lock_guard guard(mutex);
    heard.push_back("reward " + reward.type);
  });
  AdService::flush();
  EXPECT_EQ(heard, (std::vector<std::string>{"reward coins", "dismissed rewardedInterstitial unit"}));
}

TEST(AdServiceTest, StartUpReportsItsAdaptersUnlessSilent) {
  engine::RuntimeScope runtime;
  std::vector<std::string> adapters;
  std::thread::id reportedOn;
  std::mutex mutex;
  AdService::initialize([&](const engine::InitializationStatus& status) {
    std::lock_guard guard(mutex);
    // Notes the thread of the report, to be compared with the test's own after the flush.
    reportedOn = std::this_thread::get_id();
    for (const auto& adapter : status.adapters) adapters.push_back(adapter.name);
  });
  AdService::flush();
  EXPECT_EQ(adapters, std::vector<std::string>{std::string(engine::AdStartupScript::LocalAdapterClassName)});
  EXPECT_NE(reportedOn, std::this_thread::get_id());

  adapters.clear();
  // A silent start-up makes no report, so the list cleared just above has to stay empty.
  AdService::setStartupScript({.silent = true});
  AdService::initialize([&](const engine::InitializationStatus&) { adapters.push_back("reported"); });
  AdService::flush();
  EXPECT_TRUE(adapters.empty());

  AdService::setAppMuted(true);
  AdService::setPauseAppDuringAd(true);
  EXPECT_TRUE(AdService::appMuted());
  EXPECT_TRUE(AdService::pauseAppDuringAd());
  // The second initialize is recorded although it was never answered: the list holds what was
  // asked of the service, not what came of it.
  EXPECT_EQ(AdService::calls(),
            (std::vector<std::string>{"initialize", "initialize", "setAppMuted true", "setPauseAppDuringAd true"}));
}

}  // namespace
