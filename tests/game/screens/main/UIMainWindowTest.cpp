/*
 * Exercises the main window as a whole: the currency counters, the buttons that events show or
 * hide, heart collection, the offer countdown, the dock flight and the quit question. Balances
 * change through the records, and the labels are then read frame by frame to follow the count-up.
 * Other parts are driven by raising their events or tapping their buttons. Where a test loops over
 * cases it reuses one window, so each pass has to bring its balance or dialog back to a known
 * state first.
 */
#include "game/screens/main/UIMainWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/ui/VisualEffect.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/services/GameManager.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "game/screens/main/UICurrencyPanel.h"
#include "game/screens/manager/WindowLayout.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class UIMainWindowTest : public MainScreenFixture {
 protected:
  // The texts the label shows over the next 16 frames (half a second), each once.
  Lines countUp(std::string_view label) {
    Lines shown;
    for (int frame = 0; frame < 16; ++frame) {
      this->frame();
      const std::string now = text(label);
      // Only a change from the previous text is recorded, so frames after the count has ended add
      // nothing. The first frame is recorded whatever it shows, so the result is not empty and
      // back() may be used on it.
      if (shown.empty() || shown.back() != now) shown.push_back(now);
    }
    return shown;
  }
};

TEST_F(UIMainWindowTest, ACounterCountsUpOverAThirdOfASecondOfRealTimeAndEndsOnTheNewBalance) {
  // The count takes ten frames, each adding about a tenth of the 300 gained: 981 after the first,
  // 1.04 A after the third, 1.25 A after the tenth.
  const Lines gold = {"981", "1.01 A", "1.04 A", "1.07 A", "1.1 A", "1.13 A", "1.16 A", "1.19 A", "1.23 A", "1.25 A"};
  struct Case {
    const char* name;
    float timeScale;
  };
  for (const Case& c : {Case{"playing", 1.0f}, Case{"time scale 0", 0.0f}}) {
    SCOPED_TRACE(c.name);
    play().setGold(950);
    // The window is opened in the first pass only. In the second, setting 950 starts from the
    // former 1,250, and the 12 frames let that change settle before the count under test.
    if (!main) openMain();
    frames(12);
    ASSERT_EQ(text("TextGold"), "950");
    // With a time scale of 0 scaled time stands still, so the same list of texts shows that the
    // counter runs on real time.
    engine::Time::setTimeScale(c.timeScale);
    play().increaseGold(300);
    EXPECT_EQ(countUp("TextGold"), gold);
    // The scale is global, so it is put back before the next pass and the gem check.
    engine::Time::setTimeScale(1.0f);
  }

  db<UserDB>(eDB::User).setGem(999);
  frames(12);
  db<UserDB>(eDB::User).increaseGem(1);
  // Gems are written in full with a thousands separator, where gold of this size is shortened to 1
  // with a letter.
  EXPECT_EQ(countUp("TextGem").back(), "1,000");
}

TEST_F(UIMainWindowTest, AGainDuringACountUpStartsAgainFromItsOwnFormerBalance) {
  play().setGold(950);
  openMain();
  play().increaseGold(300);
  frames(3);
  ASSERT_EQ(text("TextGold"), "1.04 A");
  play().increaseGold(100);  // 1,250 -> 1,350, while 1.04 A is on screen
  frame();
  // One frame adds a tenth of the new gain: 1,250 + 10 = 1,260. Had the count gone on from the
  // 1,040 on screen, a tenth of the way to 1,350 would have shown about 1.07 A.
  EXPECT_EQ(text("TextGold"), "1.26 A");
  EXPECT_EQ(countUp("TextGold").back(), "1.35 A");
}

TEST_F(UIMainWindowTest, OpeningShowsTheBalancesAndTheEventsDriveTheOtherParts) {
  play().setGold(1500);
  play().setHeart(7);
  db<UserDB>(eDB::User).setGem(12345);
  startHarbour();
  openMain();
  EXPECT_EQ(text("TextGold"), "1.5 A");
  EXPECT_EQ(text("TextHeart"), "7");
  EXPECT_EQ(text("TextGem"), "12,345");
  EXPECT_EQ(text("TextProfitPerMinute"), "0/min");
  EXPECT_FALSE(shown("MainCollectHeartButton")) << "no decoration is activated";
  EXPECT_FALSE(shown("MainAdGoldRewardIcon"));
  EXPECT_FALSE(shown("MainNoAdsButton"));
  EXPECT_FALSE(shown("MainEventPackageButton"));

  // The label and button checks that follow run without a frame in between, so each event has to
  // take effect while it is raised.
  FieldEvents::raise<SetActiveAdGoldRewardIconEventArgs>(eUIEvent::SetActiveAdGoldRewardIcon, true);
  EXPECT_TRUE(shown("MainAdGoldRewardIcon"));
  FieldEvents::raise<RefreshNoAdsEventArgs>(eUIEvent::RefreshNoAds);
  EXPECT_TRUE(shown("MainNoAdsButton"));
  EXPECT_TRUE(shown("MainEventPackageButton"));
  db<UserDB>(eDB::User).setNoAds(true);
  FieldEvents::raise<RefreshNoAdsEventArgs>(eUIEvent::RefreshNoAds);
  EXPECT_FALSE(shown("MainNoAdsButton")) << "owning no-ads hides its button";
  EXPECT_TRUE(shown("MainEventPackageButton"));

  // The fields are written directly, so the refresh has to be raised by hand. Level 2 has 20
  // hearts ready, the amount then shown on the button.
  deco(401).activated = true;
  deco(401).levelId = 2;
  RecordEvents::refreshCollectHeart();
  EXPECT_TRUE(shown("MainCollectHeartButton"));
  EXPECT_EQ(text("MainCollectHeartButtonText"), "20");
  // The effect works opposite to the amount: disabled while hearts are ready, enabled once the
  // button shows 0.
  EXPECT_FALSE(find("MainCollectHeartButton")->getComponent<engine::VisualEffect>()->enabled());
  deco(401).startHeartSchedule();
  RecordEvents::refreshCollectHeart();
  EXPECT_EQ(text("MainCollectHeartButtonText"), "0") << "activated, nothing ready";
  EXPECT_TRUE(find("MainCollectHeartButton")->getComponent<engine::VisualEffect>()->enabled());
}

// A counter panel of another window's layout counts as the main window does; switched off, it
// shows the new balance at once.
TEST_F(UIMainWindowTest, ACurrencyPanelCountsFromItsFirstActivationAndJumpsWhileSwitchedOff) {
  play().setGold(950);
  engine::GameObject& panelObject =
      *WindowLayout::rect(*rootCanvas->gameObject(), "CurrencyPanel", {600.0f, 80.0f}, {0.0f, 0.0f})->gameObject();
  auto* panel = panelObject.addComponent<UICurrencyPanel>();
  engine::Text* gold = WindowLayout::label(panelObject, "PanelGold", {200.0f, 60.0f}, {-200.0f, 0.0f});
  // The labels are handed over after the component is added but before the first frame, after
  // which the panel shows the current balance.
  panel->setLabels(gold, WindowLayout::label(panelObject, "PanelGem", {200.0f, 60.0f}, {0.0f, 0.0f}),
                   WindowLayout::label(panelObject, "PanelHeart", {200.0f, 60.0f}, {200.0f, 0.0f}));
  frame();
  EXPECT_EQ(gold->text(), "950");
  play().increaseGold(300);
  frames(3);
  EXPECT_EQ(gold->text(), "1.04 A");
  // Together with the three frames before, this makes 11, one more than the ten that a count-up
  // takes.
  frames(8);
  EXPECT_EQ(gold->text(), "1.25 A");

  panel->setEnabled(false);
  play().increaseGold(100);
  // Read without a frame in between, so the switched-off panel must have set its text at once,
  // with no count.
  EXPECT_EQ(gold->text(), "1.35 A");
  panel->Dispose();
  play().increaseGold(100);
  // Long enough for a whole count-up, so a panel that still listened would have reached 1.45 A by
  // now.
  frames(12);
  EXPECT_EQ(gold->text(), "1.35 A") << "a disposed panel no longer listens";
}

class UIMainWindowHeartTest : public UIMainWindowTest {
 protected:
  // A decoration that is activated without a running schedule counts as ready; starting the
  // schedule makes it wait. Called before the window opens, so that the button shows the right sum
  // from the start.
  void activate(int decoId, int levelId, bool ready) {
    DecoData& record = deco(decoId);
    record.activated = true;
    record.levelId = levelId;
    if (!ready) record.startHeartSchedule();
  }
};

TEST_F(UIMainWindowHeartTest, CollectingTakesEveryReadyDecorationInRecordOrderWithOneToastAndTheAdBeside) {
  activate(401, 1, true);  // 10
  activate(402, 2, true);  // 20
  activate(403, 3, true);  // 30
  openMain();
  ASSERT_EQ(text("MainCollectHeartButtonText"), "60");
  // Created after the window has opened and before the tap, so it holds the events of the
  // collection alone, limited to these three kinds.
  records_test::EventLog log({eTextEvent::Heart, eUIEvent::RefreshHeartCostButton, eFieldUIEvent::DecoHeart});
  clearCaptures();

  ASSERT_TRUE(tapButton("MainCollectHeartButton"));
  EXPECT_EQ(play().heart(), 60);
  // Each heart change raises RefreshHeartCostButton itself; the collection raises it again
  // for each decoration, then the decoration's overlay event.
  EXPECT_EQ(log.lines(),
            (Lines{"Heart(0->10)", "RefreshHeartCostButton", "RefreshHeartCostButton", "DecoHeart(401)",
                   "Heart(10->30)", "RefreshHeartCostButton", "RefreshHeartCostButton", "DecoHeart(402)",
                   "Heart(30->60)", "RefreshHeartCostButton", "RefreshHeartCostButton", "DecoHeart(403)"}));
  for (int id : {401, 402, 403}) EXPECT_FALSE(deco(id).isScheduleDone()) << id << "'s heart timer runs again";
  // One request for the whole collection, however many decorations were ready.
  EXPECT_EQ(GameAdsManager::testRequests(), std::vector<int>{static_cast<int>(eAdsSystem::HeartCollectAll)});
  EXPECT_EQ(sounds().back(), "fx_ui_btn_heart");
  frames(8);
  ASSERT_TRUE(manager->existWindow("UIToastWindow"));
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "+60 hearts");
  EXPECT_EQ(text("MainCollectHeartButtonText"), "0");
  EXPECT_EQ(countUp("TextHeart").back(), "60") << "the last of the three count-ups wins";
}

// The ad request does not depend on a gain: balance and toast stay untouched, yet the same single
// request is made as in a full collection.
TEST_F(UIMainWindowHeartTest, WithNothingReadyNothingIsGrantedButTheAdIsStillAsked) {
  activate(401, 1, false);
  openMain();
  clearCaptures();
  ASSERT_TRUE(tapButton("MainCollectHeartButton"));
  frames(8);
  EXPECT_EQ(play().heart(), 0);
  EXPECT_FALSE(manager->existWindow("UIToastWindow"));
  EXPECT_EQ(GameAdsManager::testRequests(), std::vector<int>{static_cast<int>(eAdsSystem::HeartCollectAll)});
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_heart"});
}

TEST_F(UIMainWindowTest, TheOfferCountdownShowsMinutesAndSecondsWhileTheGameModeIsCore) {
  CoreGame& harbour = startHarbour();
  openMain();
  AdGoldRewardSystem& offer = *harbour.adGoldRewardSystem();
  // A remaining time of 0 means that the offer is not open yet, so the helper below keeps stepping
  // in that case too.
  offer.startSchedule(0.0f);  // the offer opens at once and stays 180 s
  // Frames of a quarter second until the offer has less time left; then a frame of no time,
  // in which the window redraws what the offer counted in the last one.
  auto runUntilBelow = [&](float seconds) {
    while (offer.remainTime() == 0.0f || offer.remainTime() >= seconds) engine::Runtime::step(0.25f);
    engine::Runtime::step(0.0f);
  };
  // Steps of a quarter second stop the offer between 125.65 and 125.9 s. The label drops the
  // fraction: 125 s is 2:05, where rounding up would give 2:06.
  runUntilBelow(125.9f);
  ASSERT_GE(offer.remainTime(), 125.0f);
  EXPECT_EQ(text("TextAdGoldRewardLimitTime"), "2:05");
  // Stops between 0.7 and 0.95 s, above the half second where rounding to the nearest would give
  // 0:01. The label must already read 0:00.
  runUntilBelow(0.95f);
  ASSERT_GT(offer.remainTime(), 0.5f);
  EXPECT_EQ(text("TextAdGoldRewardLimitTime"), "0:00");

  // Leaving Core mode stops the redrawing, so the label has to keep the last text it was given.
  GameManager::instance()->setMode(GameManager::eMode::None);
  offer.startSchedule(0.0f);
  runUntilBelow(60.0f);
  EXPECT_EQ(text("TextAdGoldRewardLimitTime"), "0:00") << "outside Core the label stays";
}

// Compares each axis within a thousandth, as a position reached through a camera flight need not
// match the target to the last bit.
void expectNear(engine::Vector3 actual, engine::Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

TEST_F(UIMainWindowTest, TheDockButtonFliesTheCameraToTheDock) {
  CoreGame& harbour = startHarbour();
  openMain();
  clearCaptures();
  ASSERT_TRUE(tapButton("MainMoveDockButton"));
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_main"});
  const CameraController& camera = *harbour.cameraController();
  // The flight starts within the tap, and the camera must be back in its normal mode once the 40
  // frames have passed.
  EXPECT_EQ(camera.cameraMode(), eCameraMode::ForceMove);
  frames(40);
  EXPECT_EQ(camera.cameraMode(), eCameraMode::Game);
  expectNear(cameraLooksAt(), dockAt);
}

TEST_F(UIMainWindowTest, TheBackKeyAsksToQuitAndOnlyConfirmingSavesEveryRecordAndEndsTheApp) {
  struct Case {
    const char* name;
    const char* button;
    bool quits;
  };
  // Cancel has to come first: confirming leaves a quit request and saved files behind, and the
  // cancel case expects neither.
  for (const Case& c : {Case{"cancel", "MsgCancelButton", false}, Case{"confirm", "MsgPairConfirmButton", true}}) {
    SCOPED_TRACE(c.name);
    if (!main) openMain();
    pressBack();
    frames(8);
    ASSERT_TRUE(manager->existWindow("UIMsgWindow"));
    EXPECT_EQ(text("TextDesc", "UIMsgWindow"), "Msg Quit App");
    ASSERT_TRUE(tapButton(c.button));
    int saved = 0;
    // Files without content are not counted, so a file that exists but is empty does not pass as a
    // saved record.
    for (const auto& [name, bytes] : fileBytes()) saved += bytes.empty() ? 0 : 1;
    // Checked before another frame runs, so confirming must save within the tap itself.
    EXPECT_EQ(saved, c.quits ? 18 : 0);
    EXPECT_EQ(engine::Application::isQuitRequested(), c.quits);
    // Quitting is only requested, so the runtime can still be stepped to see the question close
    // and the main window stay.
    frames(8);
    EXPECT_FALSE(manager->existWindow("UIMsgWindow"));
    EXPECT_TRUE(manager->existWindow("UIMainWindow"));
  }
}

}  // namespace
}  // namespace screens_test
