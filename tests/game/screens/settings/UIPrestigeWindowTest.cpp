/*
 * Checks the prestige window from paging through the tiers to buying one. A page's state follows
 * from the opened tiers, the current tier and the gold, and shows as one of three panels: done,
 * enabled or disabled. Only the enabled panel leads on to the confirm message, and the confirm
 * records the tier, takes the gold, resets the harbour, plays the cut scene and then shows the
 * result. The tests set the tier and the gold before each opening.
 */
#include "game/screens/settings/UIPrestigeWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/core/events/EventManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eTutorial.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/records/player/LinearQuestData.h"
#include "game/data/records/player/PrestigeDB.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/root/FieldTemplates.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

// The prestige window opened from the main window's button over a harbour with the field
// scene's cut scenes. The fixture's tiers: 1 (the default, opened, free), 2 (100,000 gold),
// then 3 to 7 after it.
class UIPrestigeWindowTest : public MainScreenFixture {
 protected:
  void SetUp() override {
    MainScreenFixture::SetUp();
    // The harbour and its cut scenes are set up before the main window opens, and the scenes are
    // built before their manager is initialised.
    startHarbour();
    // The tiers' scenery, once per test program.
    if (!engine::Templates::find("Prefabs/Prestige/Prestige_01")) FieldTemplates::registerPrestigeScenery();
    FieldTemplates::buildCutScenes();
    GameCutSceneManager::instance()->initialize();
    openMain();
  }

  // Opens the window at the current tier and steps past its opening.
  void openPrestige(int curPrestigeId, int gold) {
    // Tier and gold are set before the tap, so the window opens on that tier's page and judges it
    // by that gold.
    play().curPrestigeId = curPrestigeId;
    play().setGold(gold);
    ASSERT_TRUE(tapButton("MainPrestigeButton"));
    frames(8);
    clearCaptures();
  }
  // Null once the window is closed, which the tests use to check the closing.
  UIPrestigeWindow* window() const { return manager->getWindow<UIPrestigeWindow>("UIPrestigeWindow"); }
  std::string label(const char* name) const { return text(name, "UIPrestigeWindow"); }
  bool shownHere(const char* name) const { return shown(name, "UIPrestigeWindow"); }
  // The purchase panel shown, by its button's name.
  std::string statePanel() const {
    std::string panel;
    for (const char* name : {"PrestigeDoneButton", "PrestigeEnableButton", "PrestigeDisableButton"}) {
      // Names are joined, so two panels shown at once give a text that matches no expected value,
      // and no panel gives an empty one.
      if (shownHere(name)) panel += name;
    }
    return panel;
  }
  static PrestigeDB& prestiges() { return *DBHelper::get<PrestigeDB>(); }
};

TEST_F(UIPrestigeWindowTest, EachPageShowsItsTierAndItsPurchaseState) {
  struct Case {
    const char* name;
    int curPrestigeId;
    std::vector<int> opened;  // besides the default tier
    int gold;
    int pages;  // next-page taps after the opening
    const char* pageCount;
    const char* panel;
    bool needShown;
    bool abilityShown;
  };
  // The cases go from few opened tiers to more, because tiers added in one pass stay recorded for
  // the next. The gold limits are exact: 100,000 buys tier 2 and 99,999 does not. With tier 2
  // unopened, tier 3 stays disabled even at 900,000.
  const Case cases[] = {
      {"the default tier is done", 1, {}, 500000, 0, "1/7", "PrestigeDoneButton", false, false},
      {"the next one affordable", 1, {}, 100000, 1, "2/7", "PrestigeEnableButton", true, true},
      {"the next one short of gold", 1, {}, 99999, 1, "2/7", "PrestigeDisableButton", true, true},
      {"after an unopened tier", 3, {}, 900000, 0, "3/7", "PrestigeDisableButton", true, true},
      {"opened ones are done", 3, {2, 3}, 0, 0, "3/7", "PrestigeDoneButton", false, true},
      {"after an opened tier", 3, {2, 3}, 900000, 1, "4/7", "PrestigeEnableButton", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int id : c.opened) prestiges().add(id);
    openPrestige(c.curPrestigeId, c.gold);
    ASSERT_NE(window(), nullptr);
    // The window opens on the current tier, so no taps show that tier and one tap shows the one
    // after it.
    for (int tap = 0; tap < c.pages; ++tap) ASSERT_TRUE(tapButton("PrestigeNextButton"));
    EXPECT_EQ(label("TextPageCount"), c.pageCount);
    EXPECT_EQ(statePanel(), c.panel);
    EXPECT_EQ(shownHere("TextNeedPrestige"), c.needShown);
    EXPECT_EQ(shownHere("Ability"), c.abilityShown) << "a tier without a gold rate hides its bonus";
    // Each pass needs a closed window, since tier and gold are read for the next case at its own
    // opening.
    pressBack();
    frames(8);
    EXPECT_EQ(window(), nullptr);
  }
  EXPECT_EQ(tutorialRuns.front(), static_cast<int>(eTutorial::OpenPrestigeWindow));
}

TEST_F(UIPrestigeWindowTest, PagingStopsAtTheEndsOfTheTierChain) {
  // Opened without gold: paging does not depend on being able to pay.
  openPrestige(1, 0);
  EXPECT_FALSE(shownHere("PrestigePrevButton"));
  ASSERT_TRUE(tapButton("PrestigeNextButton"));
  EXPECT_EQ(label("TextPrestigeName"), "Town");
  EXPECT_TRUE(shownHere("PrestigePrevButton"));
  EXPECT_FALSE(shownHere("PrestigeNextButton")) << "tier 2 is the last one tier 1 leads to";
  ASSERT_TRUE(tapButton("PrestigePrevButton"));
  EXPECT_EQ(label("TextPageCount"), "1/7");
  // One sound for each of the two page taps.
  EXPECT_EQ(sounds(), (Lines{std::string(eSound::Se_BtnSub), std::string(eSound::Se_BtnSub)}));
}

// Whether the tier was recorded when the gold first changed.
struct GoldWatch {
  GoldWatch() { Tamlib::Events::EventManager::AddListener(eTextEvent::Gold, Listener(this, &GoldWatch::onGold)); }
  // The watch lives on the test's stack, so it must leave the event manager before it is
  // destroyed. The listener is built again from the same object and method to name the one to
  // remove.
  ~GoldWatch() { Tamlib::Events::EventManager::RemoveListener(eTextEvent::Gold, Listener(this, &GoldWatch::onGold)); }
  // Notes at every gold change whether tier 2 was recorded by then, which keeps the order of
  // events for a check after the purchase is over.
  void onGold(Tamlib::Events::BaseEventArgs*) { recordedAtChange.push_back(DBHelper::get<PrestigeDB>()->contains(2)); }
  using Listener = Tamlib::Events::EventManager::Listener;
  std::vector<bool> recordedAtChange;
};

TEST_F(UIPrestigeWindowTest, TheConfirmBuysTheTierResetsTheHarbourAndPlaysTheCutSceneBeforeTheResult) {
  openPrestige(1, 150000);
  ASSERT_TRUE(tapButton("PrestigeNextButton"));
  ASSERT_TRUE(tapButton("PrestigeEnableButton"));
  frames(8);
  // The enabled panel only asks; the purchase waits for the confirm button of this message.
  EXPECT_EQ(text("TextDesc", "UIMsgWindow"), "Msg Reset Field");
  EXPECT_FALSE(prestiges().contains(2)) << "nothing before the confirm";

  // Created after the opening has set the gold, so its first entry comes from the purchase.
  GoldWatch watch;
  records_test::EventLog quests({eUIEvent::RefreshLinearQuest});
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  // Must hold before front() is read, as that is undefined on an empty vector.
  ASSERT_FALSE(watch.recordedAtChange.empty());
  EXPECT_TRUE(watch.recordedAtChange.front()) << "recorded before the gold is taken";
  EXPECT_TRUE(prestiges().contains(2));
  EXPECT_EQ(play().curPrestigeId, 2);
  // Paying 100,000 out of 150,000 would leave 50,000; the value of 100 shows that the reset came
  // on top of the payment.
  EXPECT_EQ(play().gold(), 100) << "the field's default gold after the reset";
  EXPECT_EQ(DBHelper::get<LinearQuestDB>()->getData(1)->questId, 4) << "the tier's first quest";
  // Searched for among the lines, so other quest refreshes raised by the reset do no harm.
  EXPECT_NE(std::find(quests.lines().begin(), quests.lines().end(), "RefreshLinearQuest(PrestigeOpenBytype)"),
            quests.lines().end());
  EXPECT_EQ(window(), nullptr) << "closed at once";
  EXPECT_TRUE(GameCutSceneManager::isAnyPlaying());
  EXPECT_FALSE(manager->existWindow("UIPrestigeResultWindow")) << "not before the cut scene ends";

  // Six seconds are enough for the cut scene to end, and the eight frames after it let the result
  // window open.
  frames(6 * 32);
  EXPECT_FALSE(GameCutSceneManager::isAnyPlaying());
  frames(8);
  ASSERT_TRUE(manager->existWindow("UIPrestigeResultWindow"));
  EXPECT_EQ(text("TextTitle", "UIPrestigeResultWindow"), "Town");
}

TEST_F(UIPrestigeWindowTest, OnlyAnEnablePageBuysWhateverTheGold) {
  struct Case {
    const char* name;
    int curPrestigeId;
    int gold;
    int pages;
    const char* button;
  };
  // Each case blocks the purchase for a different reason: tier already opened, gold one short, or
  // the tier before it unopened. The first and last have plenty of gold, so gold alone is shown
  // not to be enough.
  const Case cases[] = {
      {"the opened default tier", 1, 900000, 0, "PrestigeDoneButton"},
      {"short of gold", 1, 99999, 1, "PrestigeDisableButton"},
      {"after an unopened tier", 3, 900000, 0, "PrestigeDisableButton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    openPrestige(c.curPrestigeId, c.gold);
    for (int tap = 0; tap < c.pages; ++tap) ASSERT_TRUE(tapButton("PrestigeNextButton"));
    // A copy taken before the tap, so a tier recorded by mistake would show as a difference.
    const std::vector<int> opened = prestiges().prestigeIds();
    // Drops the sounds of the page taps, so the silence expected below is that of the panel.
    clearCaptures();
    // The tap must really land on the panel; otherwise the checks below would pass without having
    // tested anything.
    ASSERT_TRUE(tapButton(c.button)) << "the panel takes the tap";
    frames(8);
    EXPECT_FALSE(manager->existWindow("UIMsgWindow"));
    EXPECT_EQ(play().gold(), c.gold);
    EXPECT_EQ(play().curPrestigeId, c.curPrestigeId);
    EXPECT_EQ(prestiges().prestigeIds(), opened);
    EXPECT_TRUE(sounds().empty());
    EXPECT_FALSE(GameCutSceneManager::isAnyPlaying());
    pressBack();
    frames(8);
  }
}

}  // namespace
}  // namespace screens_test
