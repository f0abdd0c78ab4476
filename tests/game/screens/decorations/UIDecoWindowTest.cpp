/*
 * Runs the decoration window through a decoration's life: for sale, building, ready to open,
 * producing hearts, hearts ready, and levelled up to the last level. Tests prepare the wallet and
 * the records, open the window from the main screen, tap a button inside one decoration's row, and
 * compare the row, the records, the balances and the sounds. Which buttons and panels a row shows
 * is folded into one string, so a state is checked as a whole. Timers are run down by stepping
 * frames, and gems need care because changing them does not redraw the rows.
 */
#include "game/screens/decorations/UIDecoWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventManager.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/records/field/DecoData.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/timers/Schedule.h"
#include "game/screens/decorations/UIDecoLayoutGroupItem.h"
#include "game/screens/decorations/UIDecoTotalAbilityLayoutGroup.h"
#include "tests/game/data/RulesFixture.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

constexpr std::string_view Window = "UIDecoWindow";

// Depth-first search that tests the root itself first and returns the first match, or null. It
// does not look at whether an object is active, so hidden parts are found too. Searching under one
// row is needed because the rows use the same names for their parts.
engine::GameObject* findUnder(engine::GameObject& root, std::string_view name) {
  if (root.name() == name) return &root;
  for (engine::Transform* child : root.transform()->children()) {
    if (engine::GameObject* found = findUnder(*child->gameObject(), name)) return found;
  }
  return nullptr;
}

// The fixture's decorations: 401 for 500 gold (build 30 s, hearts every 60 s, ability 4125
// at 10 %), 402 for 20 gems (abilities 4128 at 5 % and 4130 at 10 %), 403 for 50 hearts, 404
// of field 2 for 1,500 gems.
// Their levels 1 -> 2 -> 3 give 10, 20 and 30 hearts and cost 200 and 400 gold to reach.
class UIDecoWindowTest : public MainScreenFixture {
 protected:
  // The main screen is opened here, but the decoration window is not, so a test can still arrange
  // records and balances before the rows are drawn.
  void SetUp() override {
    MainScreenFixture::SetUp();
    openMain();
  }

  // The checks end this helper only, not the test that called it, so after a failure here the test
  // goes on without a window.
  void openDecos() {
    ASSERT_TRUE(tapButton("MainDecoButton"));
    frames(8);
    ASSERT_NE(manager->getWindow<UIDecoWindow>(Window), nullptr);
  }

  // Looks the row up afresh on each call, so no pointer to it is kept while the window closes or
  // redraws. Null means that the window is closed or has no row for that id; the helpers below use
  // the result unchecked and need the window open.
  UIDecoLayoutGroupItem* row(int decoId) const {
    Tamlib::UIWindow* window = manager->getWindow<Tamlib::UIWindow>(Window);
    if (!window) return nullptr;
    for (auto* item : window->gameObject()->getComponentsInChildren<UIDecoLayoutGroupItem>(false)) {
      if (item->decoId() == decoId) return item;
    }
    return nullptr;
  }

  std::string rowText(int decoId, std::string_view label) const {
    engine::GameObject* object = findUnder(*row(decoId)->gameObject(), label);
    auto* text = object ? object->getComponent<engine::Text>() : nullptr;
    // A missing label gives a marker and not an empty string, so it cannot pass for a label that
    // is there but blank.
    return text ? text->text() : "<none>";
  }
  bool rowShows(int decoId, std::string_view part) const {
    engine::GameObject* object = findUnder(*row(decoId)->gameObject(), part);
    // Asks for activity in the hierarchy, so a part counts as hidden when any parent is switched
    // off.
    return object && object->activeInHierarchy();
  }
  bool rowInteractable(int decoId, std::string_view buttonName) const {
    engine::GameObject* object = findUnder(*row(decoId)->gameObject(), buttonName);
    auto* button = object ? object->getComponent<engine::Button>() : nullptr;
    return button && button->interactable();
  }
  // Taps the row's button at its centre on the screen.
  void tapRow(int decoId, std::string_view buttonName) {
    // The object is searched under the row because a lookup by name alone could land on another
    // decoration's button.
    engine::GameObject* object = findUnder(*row(decoId)->gameObject(), buttonName);
    ASSERT_NE(object, nullptr);
    tapAt(engine::EventSystem::screenRect(*object->getComponent<engine::RectTransform>()).center());
  }

  // Presses the row's button at its centre, holds it for that many frames, releases it.
  void hold(int decoId, std::string_view buttonName, int holdFrames) {
    engine::GameObject* object = findUnder(*row(decoId)->gameObject(), buttonName);
    ASSERT_NE(object, nullptr);
    // The point is worked out once, so press and release hit the same place even if the row is
    // redrawn while it is held.
    const engine::Vector2 at = engine::EventSystem::screenRect(*object->getComponent<engine::RectTransform>()).center();
    engine::Input::press(at);
    frames(holdFrames);
    engine::Input::release(at);
    // One more frame lets the release be handled before the caller reads the result.
    frame();
  }

  // The state parts a row may show, in one string: the ones shown, in this order.
  std::string stateOf(int decoId) const {
    std::string parts;
    // The fixed order makes the result comparable as text: a producing row below the last level
    // reads ObjHeartTimePanel DecoUpgradeButton.
    for (const char* part : {"DecoBuyButton", "ObjBuildTimePanel", "DecoBuildButton", "ObjHeartTimePanel",
                             "DecoAcquireButton", "DecoUpgradeButton", "ObjMaxPanel"}) {
      if (!rowShows(decoId, part)) continue;
      if (!parts.empty()) parts += " ";
      parts += part;
    }
    return parts;
  }

  // Gems are written to the user record last, after the gold and heart changes. With the window
  // already open the rows would not notice them, so call this before opening it.
  void wallet(int gold, int gems, int hearts) {
    play().setGold(BigInteger(gold));
    play().setHeart(BigInteger(hearts));
    db<UserDB>(eDB::User).setGem(gems);
  }

  // With no timer started the hearts count as ready; starting the heart timer makes the row a
  // producing one. The reference is to the live record, so a test can keep it and watch the level
  // change.
  DecoData& activeDeco(int id, int levelId, bool heartsReady) {
    DecoData& data = deco(id);
    data.activated = true;
    data.levelId = levelId;
    if (!heartsReady) data.startHeartSchedule();
    return data;
  }
};

// The decoration's record before the window opens.
enum class Record { None, Building, Built, Producing, HeartsReady };

// What one row should show for a given record. heartText is Get until the decoration is activated
// and the level's hearts afterwards.
struct RowCase {
  const char* name;
  int decoId;
  Record record;
  int levelId;
  const char* state;
  const char* heartText;
  const char* level;
  // For sale: the price and whether the balance covers it; otherwise "".
  const char* price;
  bool buyable;
  // Activated below the last level: the next level's hearts; otherwise "".
  const char* nextHeart;
};

class UIDecoRowStateTest : public UIDecoWindowTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(UIDecoRowStateTest, ARowShowsItsStateAndTheTextsOfItsLevel) {
  const RowCase& c = GetParam();
  // Chosen to fall on both sides of the prices: 1000 gold covers 500, 10 gems cover neither 20 nor
  // 1,500, and 40 hearts do not cover 50.
  wallet(1000, 10, 40);
  switch (c.record) {
    case Record::None:
      break;
    case Record::Building:
      deco(c.decoId).startBuildSchedule();
      break;
    case Record::Built:
      // A record with no timer running and not yet activated is what the window treats as built
      // and waiting to be opened.
      deco(c.decoId);
      break;
    case Record::Producing:
    case Record::HeartsReady:
      activeDeco(c.decoId, c.levelId, c.record == Record::HeartsReady);
      break;
  }
  openDecos();
  const int id = c.decoId;
  EXPECT_EQ(stateOf(id), c.state);
  EXPECT_EQ(rowText(id, "TextHeartCount"), c.heartText);
  EXPECT_EQ(rowText(id, "TextLevel"), c.level);
  // Holds in every state, even while the acquire button is hidden: level 3 gives 10 * 3 = 30.
  EXPECT_EQ(rowText(id, "DecoAcquireButtonText"), std::to_string(10 * std::stoi(c.level))) << "the level's hearts";
  // Price and buyability are compared for the sale state alone; the table leaves them blank for
  // the others.
  if (std::string(c.state) == "DecoBuyButton") {
    EXPECT_EQ(rowText(id, "DecoBuyButtonText"), c.price);
    EXPECT_EQ(rowInteractable(id, "DecoBuyButton"), c.buyable);
  }
  EXPECT_EQ(rowShows(id, "ObjArrow"), std::string(c.nextHeart) != "");
  if (std::string(c.nextHeart) != "") {
    EXPECT_EQ(rowText(id, "TextNextHeartCount"), c.nextHeart);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, UIDecoRowStateTest,
    ::testing::Values(
        RowCase{"ForSaleInGold", 401, Record::None, 1, "DecoBuyButton", "Get", "1", "500", true, ""},
        RowCase{"ForSaleInGems", 402, Record::None, 1, "DecoBuyButton", "Get", "1", "20", false, ""},
        RowCase{"ForSaleInGemsOfAnotherField", 404, Record::None, 1, "DecoBuyButton", "Get", "1", "1,500", false, ""},
        RowCase{"ForSaleInHeartsIsNotSold", 403, Record::None, 1, "DecoBuyButton", "Get", "1", "", false, ""},
        RowCase{"Building", 401, Record::Building, 1, "ObjBuildTimePanel",
                "Get", "1", "", false, ""},
        RowCase{"ReadyToOpen", 401, Record::Built, 1, "DecoBuildButton", "Get", "1", "", false,
                ""},
        RowCase{"Producing", 401, Record::Producing, 2,
                "ObjHeartTimePanel DecoUpgradeButton", "20", "2", "", false, "30"},
        RowCase{"HeartsReady", 401, Record::HeartsReady, 1,
                "DecoAcquireButton DecoUpgradeButton", "10", "1", "", false, "20"},
        RowCase{"HeartsReadyAtTheLastLevel", 401, Record::HeartsReady, 3,
                "DecoAcquireButton ObjMaxPanel", "30", "3", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIDecoWindowTest, BuyingAsksFirstThenTakesThePriceStartsTheBuildFliesToTheSignAndCloses) {
  constexpr engine::Vector3 signAt{40.0f, 0.0f, -30.0f};
  // The decoration is placed in the field at a point away from the origin, so the camera check at
  // the end cannot pass by staying at a default position.
  addDeco(401, signAt);
  wallet(800, 0, 100);
  // What the analytics event finds when it is sent: the record, its level and its timer.
  std::string atLog = "not sent";
  // Replaces the analytics sender with one that also looks at the record while the event is being
  // sent. That fixes the order: the record must exist and its build timer must run before the
  // event goes out.
  AnalyticsHelper::setSender([&](std::string_view name, std::string_view parameter, std::string_view value) {
    analytics.push_back(std::string(name) + "|" + std::string(parameter) + "|" + std::string(value));
    const DecoData* record = db<DecoDB>(eDB::Deco).get(401);
    atLog = record ? "level " + std::to_string(record->levelId) + (record->isScheduleDone() ? " idle" : " building")
                   : "no record";
  });
  openDecos();
  clearCaptures();

  // 100 hearts would cover the price of 50, so the refusal comes from the kind of price and not
  // from the balance.
  tapRow(403, "DecoBuyButton");
  frames(8);
  EXPECT_EQ(manager->getWindow<Tamlib::UIWindow>("UIMsgWindow"), nullptr) << "a heart price is not sold";
  EXPECT_EQ(db<DecoDB>(eDB::Deco).get(403), nullptr);

  clearCaptures();
  tapRow(401, "DecoBuyButton");
  frames(8);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_main"});
  EXPECT_EQ(text("TextDesc", "UIMsgWindow"), "Buy for Lighthouse?");
  EXPECT_EQ(db<DecoDB>(eDB::Deco).get(401), nullptr) << "nothing before the confirm";
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  // 800 - 500 = 300, taken at the confirm and not at the first tap.
  EXPECT_EQ(play().gold(), BigInteger(300));
  const DecoData* record = db<DecoDB>(eDB::Deco).get(401);
  ASSERT_NE(record, nullptr);
  EXPECT_FALSE(record->activated);
  EXPECT_EQ(atLog, "level 1 building");
  EXPECT_EQ(analytics, Lines{"Deco|Deco_Buy|Deco_Id_401"});
  // Read before further frames pass, while the row can still be looked up in the closing window.
  EXPECT_EQ(stateOf(401), "ObjBuildTimePanel");

  frames(48);  // the window's fade and the camera's flight
  EXPECT_EQ(manager->getWindow<UIDecoWindow>(Window), nullptr);
  const engine::Vector3 looksAt = cameraLooksAt();
  // Only the ground position is compared, with a small tolerance for the end of the camera's
  // movement.
  EXPECT_NEAR(looksAt.x, signAt.x, 0.01f);
  EXPECT_NEAR(looksAt.z, signAt.z, 0.01f);
}

TEST_F(UIDecoWindowTest, APriceTheBalanceDoesNotCoverAsksNothing) {
  // One short of each price: 499 against 500 gold and 19 against 20 gems.
  wallet(499, 19, 0);
  openDecos();
  EXPECT_FALSE(rowInteractable(401, "DecoBuyButton"));
  EXPECT_FALSE(rowInteractable(402, "DecoBuyButton"));
  // Tapping the disabled button must stop at the button: no question is asked and no record is
  // made.
  tapRow(402, "DecoBuyButton");
  frames(8);
  EXPECT_EQ(manager->getWindow<Tamlib::UIWindow>("UIMsgWindow"), nullptr);
  EXPECT_EQ(db<DecoDB>(eDB::Deco).get(402), nullptr);

  // The buy buttons are read again on a heart change (RefreshHeartCostButton), not on a gem
  // change alone.
  db<UserDB>(eDB::User).setGem(20);
  EXPECT_FALSE(rowInteractable(402, "DecoBuyButton"));
  // The heart itself pays for nothing here. Its change makes the row read the balance again, and
  // that finds the 20 gems set before.
  play().setHeart(BigInteger(1));
  EXPECT_TRUE(rowInteractable(402, "DecoBuyButton"));
}

TEST_F(UIDecoWindowTest, TheBuildRunsItsTimeDownAndOpeningTheBuiltDecorationRevealsItAndCloses) {
  addDeco(401, {0.0f, 0.0f, 0.0f});
  deco(401).startBuildSchedule();  // 30 s
  openDecos();
  // Opening the window has already used some frames, so less than 30 s is left and the whole
  // seconds read 29.
  EXPECT_EQ(rowText(401, "TextBuildTime"), "0:00:29");
  // Long enough to take the rest of the 30 s build to its end with the window open the whole time,
  // so the redraw has to come from the timer.
  frames(32 * 30);
  EXPECT_EQ(stateOf(401), "DecoBuildButton") << "the row redrew when the build ended";

  // The log starts after the wait, so the quest refresh found in it belongs to the opening tap.
  rules_test::RuleEventLog log;
  clearCaptures();
  tapRow(401, "DecoBuildButton");
  EXPECT_TRUE(db<DecoDB>(eDB::Deco).get(401)->activated);
  EXPECT_EQ(GameAdsManager::testRequests().back(), 13);
  const Lines& lines = log.lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "RefreshLinearQuest(DecoBuyByType)"), lines.end());
  for (const char* raised : {"RefreshHeartCostButton", "RefreshCollectHeart"}) {
    EXPECT_NE(std::find(bus().begin(), bus().end(), raised), bus().end()) << raised;
  }
  EXPECT_EQ(sounds().back(), "fx_ui_btn_main");
  // Opening the decoration closes the window by itself; no back press is involved, unlike after
  // collecting or levelling up.
  frames(8);
  EXPECT_EQ(manager->getWindow<UIDecoWindow>(Window), nullptr);
}

TEST_F(UIDecoWindowTest, CollectingHeartsStartsTheHeartTimerAndTheRowComesBackWhenItEnds) {
  activeDeco(401, 2, true);
  play().setHeart(BigInteger(5));
  openDecos();
  clearCaptures();
  tapRow(401, "DecoAcquireButton");
  // Level 2 gives 20 hearts: 5 + 20 = 25.
  EXPECT_EQ(play().heart(), BigInteger(25));
  EXPECT_EQ(stateOf(401), "ObjHeartTimePanel DecoUpgradeButton");
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_heart"});
  frames(8);
  EXPECT_EQ(text("TextDesc", "UIToastWindow"), "+20 hearts");
  EXPECT_NE(manager->getWindow<UIDecoWindow>(Window), nullptr) << "collecting keeps the window";

  // Runs past the 60 s heart timer that the collection started, after which the acquire button is
  // back without the window being reopened.
  frames(32 * 61);
  EXPECT_EQ(stateOf(401), "DecoAcquireButton DecoUpgradeButton");
}

TEST_F(UIDecoWindowTest, ALevelUpTakesGoldAndALevelUpThatMakesNoStepNeitherRedrawsNorSounds) {
  // The heart timer is running, so the state checked at the end still has the time panel. The
  // reference lets each step read the level straight from the record.
  DecoData& record = activeDeco(401, 1, false);
  wallet(500, 0, 0);
  openDecos();
  clearCaptures();
  tapRow(401, "DecoUpgradeButton");
  EXPECT_EQ(record.levelId, 2);
  // Level 2 costs 200: 500 - 200 = 300. The next step costs 400, so the hold below starts short of
  // gold.
  EXPECT_EQ(play().gold(), BigInteger(300));
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_upgrade"});
  EXPECT_EQ(rowText(401, "TextLevel"), "2");
  EXPECT_EQ(rowText(401, "TextLevelUpCost"), "400");

  // Held short of gold (400 for level 3): every repeat finds no step, so nothing at all
  // happens, the row as it was drawn.
  clearCaptures();
  // A marker is written over the drawn level. Any redraw would replace it with 2, so finding it
  // unchanged after the hold proves that the row was not touched.
  findUnder(*row(401)->gameObject(), "TextLevel")->getComponent<engine::Text>()->setText("unchanged");
  hold(401, "DecoUpgradeButton", 15);
  EXPECT_EQ(record.levelId, 2);
  EXPECT_EQ(play().gold(), BigInteger(300));
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(rowText(401, "TextLevel"), "unchanged") << "no redraw";

  // Held with gold enough: one step to the last level, one sound; the repeats after it find
  // no step.
  play().setGold(BigInteger(1000));
  hold(401, "DecoUpgradeButton", 15);
  EXPECT_EQ(record.levelId, 3);
  // A single step was paid: 1000 - 400 = 600. The hold outlasts that step, so a repeat that
  // charged or sounded again at the last level would show here or in the sounds.
  EXPECT_EQ(play().gold(), BigInteger(600));
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_upgrade"});
  EXPECT_EQ(stateOf(401), "ObjHeartTimePanel ObjMaxPanel");
}

TEST_F(UIDecoWindowTest, ARowShowsItsLastAbilityAndTheAbilityWindowSumsEveryRecordOfTheField) {
  // Activation is not required for the totals: decoration 401 is still being built, and its 10 %
  // appears in the sum below.
  deco(401).startBuildSchedule();  // still building: it counts
  activeDeco(402, 1, true);
  openDecos();
  EXPECT_EQ(tutorialRuns, std::vector<int>{2001});
  // The label runs into the value because the row joins them without a space; the ability window
  // keeps them in two texts, which are joined with a space below.
  EXPECT_EQ(rowText(401, "TextAbility"), "All Ship Amount Up10.0%");
  EXPECT_EQ(rowText(402, "TextAbility"), "All Transport Amount Up10.0%") << "the second of two";

  clearCaptures();
  ASSERT_TRUE(tapButton("DecoTotalAbilityButton"));
  frames(8);
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_main"});
  Tamlib::UIWindow* window = manager->getWindow<Tamlib::UIWindow>("UIDecoTotalAbilityWindow");
  ASSERT_NE(window, nullptr);
  Lines lines;
  for (auto* line : window->gameObject()->getComponentsInChildren<UIDecoTotalAbilityLayoutGroupItem>(false)) {
    lines.push_back(findUnder(*line->gameObject(), "TextAbility")->getComponent<engine::Text>()->text() + " " +
                    findUnder(*line->gameObject(), "TextAbilityValue")->getComponent<engine::Text>()->text());
  }
  // Decoration 401 brings 10 % ship amount, and 402 brings 5 % stall sell amount and 10 %
  // transport amount. Abilities that no record raises keep their line at 0.0%, and the comparison
  // fixes the order of the lines as well.
  EXPECT_EQ(lines, (Lines{"All Ship Amount Up 10.0%", "All Ship Speed Up 0.0%", "All Ship Time Down 0.0%",
                          "All Stall Sell Amount Up 5.0%", "All Stall Sell Time Down 0.0%",
                          "All Transport Amount Up 10.0%", "All Transport Speed Up 0.0%",
                          "All Transport Time Down 0.0%"}));
  pressBack();
  frames(8);
  // The back press closes the ability window on top and leaves the decoration window under it
  // open.
  EXPECT_NE(manager->getWindow<UIDecoWindow>(Window), nullptr);
}

}  // namespace
}  // namespace screens_test
