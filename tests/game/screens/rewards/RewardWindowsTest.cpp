/*
 * Drives the offline reward, ad reward and review windows by tapping their buttons, then checks
 * what was granted, recorded, shown and played. A test opens its window through the field screens
 * or a main window button, steps frames past the opening and clears the captures, so only its own
 * taps are counted. Balances are compared as differences around a tap, because the starting gold
 * and gems belong to the fixture. Ads are answered by the ads manager's test answer, which decides
 * whether a reward is earned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/OfflineRewardDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/GameManager.h"
#include "game/field/customers/AdGoldRewardSystem.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/messages/UIToastWindow.h"
#include "game/screens/rewards/UIAdRewardWindow.h"
#include "tests/game/screens/rewards/RewardWindowsFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

// The offline reward of a harbour earning 1,234 a minute, two minutes after the app went to
// the background: the reward counts half the minutes away, cut to a whole number.
class UIOfflineRewardWindowTest : public RewardWindowsFixture {
 protected:
  void SetUp() override {
    RewardWindowsFixture::SetUp();
    // The harbour and the stamp must be in place before the window opens, since the reward shown
    // is worked out from both: 120 seconds are 2 minutes, half of them is 1, and 1 x 1,234 gives
    // 1,234.
    GameManager::instance()->setCoreGame(&harbour);
    DBHelper::get<OfflineRewardDB>()->lastOfflineTime = now() - engine::TimeSpan::fromSeconds(120);
    FieldScreens::current().openOfflineRewardWindow();
    frames(8);
    clearCaptures();
  }
  void TearDown() override {
    // The harbour is a member of this test object, so the manager has to let go of its address
    // before the object is destroyed.
    GameManager::instance()->setCoreGame(nullptr);
    RewardWindowsFixture::TearDown();
  }

  // The stamp is optional: a grant empties it, so an empty stamp means that the time away has been
  // paid for.
  bool stamped() const { return DBHelper::get<OfflineRewardDB>()->lastOfflineTime.has_value(); }
  const UIToastWindow* toast() const { return manager->getWindow<UIToastWindow>("UIToastWindow"); }

  FixedProfitHarbour harbour{1234};
};

TEST_F(UIOfflineRewardWindowTest, TheClaimGrantsTheRewardClearsTheStampAndCloses) {
  // Amounts are shown in thousands with the letter A and cut, not rounded, to two decimals: 1,234
  // becomes 1.23 A, and the doubled 2,468 in a later test becomes 2.46 A.
  EXPECT_EQ(text("TextReward", "UIOfflineRewardWindow"), "1.23 A");
  const BigInteger before = gold();
  ASSERT_TRUE(tapButton("OfflineRewardGetButton"));
  EXPECT_EQ(gold() - before, 1234);
  EXPECT_FALSE(stamped());
  // Asserted rather than expected, because the delay is read through this pointer two lines on.
  ASSERT_NE(toast(), nullptr);
  EXPECT_EQ(toastText(), "+1.23 A gold");
  EXPECT_EQ(toast()->closeDelay(), 1.0f);
  EXPECT_EQ(sounds(), Lines{std::string(eSound::Se_Jingle_ObjComplete)});
  // The window is still closing right after the tap, so its absence is checked only after some
  // frames.
  frames(8);
  EXPECT_FALSE(isOpen("UIOfflineRewardWindow"));
}

TEST_F(UIOfflineRewardWindowTest, TheRewardIsCountedAgainAtTheClaim) {
  // The stamp is now 240 seconds old: half of 4 minutes is 2, and 2 x 1,234 is 2,468. The amount
  // shown at opening was 1,234, so paying that one would fail here.
  advanceClock(120);  // four minutes away by the claim: twice the reward shown
  const BigInteger before = gold();
  ASSERT_TRUE(tapButton("OfflineRewardGetButton"));
  EXPECT_EQ(gold() - before, 2468);
}

TEST_F(UIOfflineRewardWindowTest, AWatchedAdDoublesTheRewardAndItsToastStaysLonger) {
  const BigInteger before = gold();
  ASSERT_TRUE(tapButton("OfflineRewardAdsButton"));
  // The ad pays 2 x 1,234 for the same two minutes away.
  EXPECT_EQ(gold() - before, 2468);
  EXPECT_FALSE(stamped());
  EXPECT_EQ(toastText(), "+2.46 A gold");
  ASSERT_NE(toast(), nullptr);
  EXPECT_EQ(toast()->closeDelay(), 1.5f);
  EXPECT_EQ(analytics, Lines{"AdsSystem|AD_Common|AD_Offline_Reward"});
  // Exactly one request with this placement: a second request, or another placement, would fail
  // the comparison.
  EXPECT_EQ(GameAdsManager::testRequests(), std::vector<int>{static_cast<int>(eAdsSystem::OfflineReward)});
  frames(8);
  EXPECT_FALSE(isOpen("UIOfflineRewardWindow"));
}

TEST_F(UIOfflineRewardWindowTest, AFailedAdOrTheBackKeyGrantsNothingAndKeepsTheStamp) {
  // Set before the tap, since the answer is used when the ad button asks for an ad.
  GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{false});
  const BigInteger before = gold();
  ASSERT_TRUE(tapButton("OfflineRewardAdsButton"));
  frames(8);
  EXPECT_TRUE(isOpen("UIOfflineRewardWindow")) << "it stays for another try";
  EXPECT_TRUE(stamped());
  EXPECT_EQ(toastText(), "");

  // Leaving by the back key is no claim either: the stamp survives, so the time away can still be
  // rewarded later.
  pressBack();
  frames(8);
  EXPECT_FALSE(isOpen("UIOfflineRewardWindow"));
  EXPECT_EQ(gold(), before);
  EXPECT_TRUE(stamped());
  EXPECT_TRUE(analytics.empty());
}

class UIAdRewardWindowTest : public RewardWindowsFixture {
 protected:
  // Opens the window for one placement and reward and forgets what the opening itself raised. The
  // ad reports are emptied too, so later comparisons can expect exactly one line.
  void open(eAdsSystem placement, eReward type, BigInteger reward) {
    FieldScreens::current().openAdRewardWindow(placement, reward, type);
    frames(8);
    clearCaptures();
    analytics.clear();
  }
  bool shownHere(const char* object) const { return shown(object, "UIAdRewardWindow"); }
};

TEST_F(UIAdRewardWindowTest, AnAdCustomersGemsArePaidOnTheCloseTapAfterAWatchedAd) {
  // Listening starts before the window opens, so a leave event raised too early, at the opening or
  // by the ad, would be caught as well.
  records_test::EventLog leaves({eFieldEvent::LeaveAdCustomer});
  open(eAdsSystem::AdCustomerReward, eReward::Gem, 1500);
  EXPECT_TRUE(shownHere("GemContent"));
  EXPECT_FALSE(shownHere("GoldContent"));
  EXPECT_EQ(text("TextGem", "UIAdRewardWindow"), "1,500");
  // The reward button stays hidden until an ad has been watched; its appearance is the visible
  // sign that the reward is earned.
  EXPECT_FALSE(shownHere("AdRewardGemRewardButton"));
  const int gems = DBHelper::get<UserDB>()->gem();

  ASSERT_TRUE(tapButton("AdRewardAdsButton"));
  EXPECT_TRUE(shownHere("AdRewardGemRewardButton"));
  EXPECT_TRUE(shownHere("AdRewardAdsButton")) << "the ad button stays";
  EXPECT_EQ(analytics, Lines{"AdsSystem|AD_Common|AD_10Gem"});
  EXPECT_EQ(DBHelper::get<UserDB>()->gem(), gems) << "the ad only earns the reward";
  EXPECT_TRUE(leaves.lines().empty());

  // The earned reward is paid by the close button as well as by the reward button, so closing
  // after a watched ad loses nothing.
  ASSERT_TRUE(tapButton("AdRewardCloseButton"));
  EXPECT_EQ(DBHelper::get<UserDB>()->gem(), gems + 1500);
  // The toast writes the gems without the thousands separator that the window's own label uses.
  EXPECT_EQ(toastText(), "+1500 gems");
  EXPECT_EQ(leaves.lines(), Lines{"LeaveAdCustomer"});
  EXPECT_EQ(sounds(), Lines{std::string(eSound::Se_BtnClose)});
  frames(8);
  EXPECT_FALSE(isOpen("UIAdRewardWindow"));
}

TEST_F(UIAdRewardWindowTest, TheAdGoldOfferPaysItsGoldAndStartsItsWaitOver) {
  CoreGame& game = startHarbour();
  AdGoldRewardSystem& offer = *game.adGoldRewardSystem();
  // With no delay the offer becomes ready within two frames, which gives the test an open offer to
  // withdraw.
  offer.startSchedule(0.0f);
  frames(2);
  ASSERT_TRUE(offer.isReady());
  open(eAdsSystem::AdGoldReward, eReward::Gold, 5000);
  EXPECT_TRUE(shownHere("GoldContent"));
  EXPECT_FALSE(shownHere("GemContent"));
  EXPECT_EQ(text("TextGold", "UIAdRewardWindow"), "5 A");
  const BigInteger before = gold();
  ASSERT_TRUE(tapButton("AdRewardAdsButton"));
  EXPECT_EQ(analytics, Lines{"AdsSystem|AD_Common|AD_X10Gold"});
  ASSERT_TRUE(tapButton("AdRewardGoldRewardButton"));
  EXPECT_EQ(gold() - before, 5000);
  EXPECT_EQ(toastText(), "+5 A gold");
  EXPECT_FALSE(offer.isReady()) << "the open offer is withdrawn";
  // The fixture runs 32 frames a second, so a wait of 30 seconds is 960 frames. This stops at 952,
  // still waiting, and the next 16 frames reach 968, just past it.
  frames(30 * 32 - 8);
  EXPECT_FALSE(offer.isReady());
  frames(16);
  EXPECT_TRUE(offer.isReady()) << "the next offer opens after the AdRewardGoldTime wait";
}

TEST_F(UIAdRewardWindowTest, TheBackKeyOrAFailedAdGrantsAndRaisesNothing) {
  records_test::EventLog leaves({eFieldEvent::LeaveAdCustomer});
  struct Case {
    const char* name;
    bool watched;
    bool back;  // else the close button
  };
  // The two ways to leave empty-handed: the back key drops even an earned reward, while the close
  // button pays only when an ad was watched.
  const Case cases[] = {{"back after a watched ad", true, true}, {"close after a failed ad", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameAdsManager::setTestAnswer(GameAdsManager::TestAnswer{c.watched});
    open(eAdsSystem::AdCustomerReward, eReward::Gold, 700);
    const BigInteger before = gold();
    ASSERT_TRUE(tapButton("AdRewardAdsButton"));
    // The reward button appears exactly when the ad was watched, which shows that the first case
    // really had a reward to lose.
    EXPECT_EQ(shownHere("AdRewardGoldRewardButton"), c.watched);
    if (c.back) {
      pressBack();
    } else {
      ASSERT_TRUE(tapButton("AdRewardCloseButton"));
    }
    frames(8);
    EXPECT_FALSE(isOpen("UIAdRewardWindow"));
    EXPECT_EQ(gold(), before);
    EXPECT_EQ(toastText(), "");
  }
  // Checked after the loop, so one empty log covers both cases.
  EXPECT_TRUE(leaves.lines().empty());
}

TEST_F(UIAdRewardWindowTest, TheMainWindowsOfferIconOpensTheWindowWithTheOffersGold) {
  CoreGame& game = startHarbour();
  game.adGoldRewardSystem()->startSchedule(0.0f);
  frames(2);
  ASSERT_TRUE(tapButton("MainAdGoldRewardIcon"));
  frames(8);
  ASSERT_TRUE(isOpen("UIAdRewardWindow"));
  EXPECT_TRUE(shownHere("GoldContent"));
  EXPECT_EQ(text("TextGold", "UIAdRewardWindow"), "0") << "a harbour without stalls earns nothing";
  EXPECT_EQ(sounds(), Lines{std::string(eSound::Se_BtnMain)});
  ASSERT_TRUE(tapButton("AdRewardAdsButton"));
  // The window opened from the icon must carry the gold offer's placement through to the ad
  // request.
  EXPECT_EQ(GameAdsManager::testRequests(), std::vector<int>{static_cast<int>(eAdsSystem::AdGoldReward)});
}

using UIReviewWindowTest = RewardWindowsFixture;

TEST_F(UIReviewWindowTest, OpeningRecordsThePromptAndTheButtonOpensTheStorePage) {
  for (bool review : {false, true}) {
    SCOPED_TRACE(review ? "review" : "close");
    // Each pass starts with no opened pages and an unset flag, so what is found afterwards comes
    // from this opening alone.
    engine::Application::reset();
    DBHelper::get<UserDB>()->setIsShowedReview(false);
    FieldScreens::current().openReviewWindow();
    // Read before any frame runs: the flag is set during the open call, whichever button is tapped
    // later.
    EXPECT_TRUE(DBHelper::get<UserDB>()->isShowedReview()) << "recorded as it opens";
    frames(8);
    clearCaptures();
    ASSERT_TRUE(tapButton(review ? "ReviewButton" : "ReviewCloseButton"));
    frames(8);
    EXPECT_FALSE(isOpen("UIReviewWindow"));
    if (review) {
      EXPECT_EQ(engine::Application::openedUrls(), Lines{"market://details?id=com.harbour.game"});
      EXPECT_EQ(sounds(), Lines{std::string(eSound::Se_BtnMain)});
    } else {
      EXPECT_TRUE(engine::Application::openedUrls().empty());
    }
  }
}

}  // namespace
}  // namespace screens_test
