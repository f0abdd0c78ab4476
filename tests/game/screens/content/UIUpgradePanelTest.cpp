/*
 * Tests the upgrade rows that the stall and fishing spot windows share, for nine kinds of upgrade.
 * A table gives each kind its record, expected texts, cost, sound and quest event, and one
 * parameterised test runs the whole tap cycle over it. Separate tests take rows to the end of
 * their range, where counters stop at INT_MAX and chains at their last level row, and check the
 * wording of values and the refusal of other kinds. Rows are found by names built from the kind,
 * and a gold change is what makes an open row redraw.
 */
#include "game/screens/content/UIUpgradePanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Log.h"
#include "engine/runtime/Input.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "tests/game/screens/content/ContentWindowFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

// Each kind's progress in its record: the counter, or the id of the level row.
int stallProduct(int id) { return DBHelper::get<StallDB>()->get(id)->proudctLevel; }
int stallProcess(int id) { return DBHelper::get<StallDB>()->get(id)->processLevelId; }
int deliveryTransport(int id) { return DBHelper::get<DeliveryDB>()->get(id)->transportLevel; }
int deliveryMove(int id) { return DBHelper::get<DeliveryDB>()->get(id)->moveLevelId; }
int deliveryProcess(int id) { return DBHelper::get<DeliveryDB>()->get(id)->processLevelId; }
int shipTransport(int id) { return DBHelper::get<FishingSpotDB>()->get(id)->shipTransportLevel; }
int shipMove(int id) { return DBHelper::get<FishingSpotDB>()->get(id)->shipMoveLevelId; }
int shipProcess(int id) { return DBHelper::get<FishingSpotDB>()->get(id)->shipProcessLevelId; }
int shipHire(int id) { return DBHelper::get<FishingSpotDB>()->get(id)->anglerHireLevelId; }

// One kind's expectations for a single step. The progress function reads the number that the step
// raises, from the record of contentId, while the level, cost and quest strings are compared
// exactly as the row and the event log write them.
struct UpgradeCase {
  const char* name;
  eUpgrade kind;
  int contentId;
  int (*progress)(int contentId);
  const char* levelBefore;
  const char* levelAfter;
  const char* cost;
  const char* sound;
  const char* quest;
};

// Kinds stored as a counter and kinds stored as a level row id share the table, because in these
// records both go up by one per step. The hire row is the one that writes its level against the
// total, as in 1/3.
const UpgradeCase kKinds[] = {
    {"StallProduct", eUpgrade::StallProduct, 302, &stallProduct, "1", "2", "1 A", "fx_ui_btn_upgrade",
     "RefreshLinearQuest(StallPriceLevelByType)"},
    {"StallProcess", eUpgrade::StallProcess, 302, &stallProcess, "1", "2", "50", "fx_ui_btn_upgrade",
     "RefreshLinearQuest(StallProcessLevelByType)"},
    {"TransporterTransport", eUpgrade::TransporterTransport, 202, &deliveryTransport, "1", "2", "1.5 A",
     "fx_ui_btn_upgrade", "RefreshLinearQuest(DeliveryVolumeLevelByType)"},
    {"TransporterMove", eUpgrade::TransporterMove, 202, &deliveryMove, "1", "2", "60", "fx_ui_btn_upgrade",
     "RefreshLinearQuest(DeliveryMoveLevelByType)"},
    {"TransportertProcess", eUpgrade::TransportertProcess, 202, &deliveryProcess, "1", "2", "70", "fx_ui_btn_upgrade",
     "RefreshLinearQuest(DeliveryProcessLevelByType)"},
    {"ShipTransport", eUpgrade::ShipTransport, 101, &shipTransport, "1", "2", "20", "fx_ui_btn_main",
     "RefreshLinearQuest(FishingSpotVolumeLevelByType)"},
    {"ShipMove", eUpgrade::ShipMove, 101, &shipMove, "1", "2", "80", "fx_ui_btn_main",
     "RefreshLinearQuest(FishingSpotMoveLevelByType)"},
    {"ShipProcess", eUpgrade::ShipProcess, 101, &shipProcess, "1", "2", "90", "fx_ui_btn_main",
     "RefreshLinearQuest(FishingSpotProcessLevelByType)"},
    {"ShipHire", eUpgrade::ShipHire, 101, &shipHire, "1/3", "2/3", "100", "fx_ui_btn_main",
     "RefreshLinearQuest(FishingSpotHireLevelByType)"},
};

// GoogleTest finds this by argument lookup and prints the case's name in failures, in place of the
// raw bytes of the struct.
void PrintTo(const UpgradeCase& c, std::ostream* out) { *out << c.name; }

// Relies on the order of the enum: every kind from ShipTransport upwards counts as a fishing spot
// row, with no upper bound. Pass it only kinds that have a row.
bool isSpotKind(eUpgrade kind) { return kind >= eUpgrade::ShipTransport; }
// A closed range in enum order. Whatever falls outside both this and isSpotKind is taken as a
// stall row, so a kind inserted among these would change which window and tab the helpers use.
bool isDeliveryKind(eUpgrade kind) { return kind >= eUpgrade::TransporterTransport && kind <= eUpgrade::TransportertProcess; }

// The rows of the three contents, opened through the quest bar, the delivery's on its tab.
class UIUpgradePanelTest : public ContentWindowFixture {
 protected:
  // All three contents are owned before a window opens, because the stall window needs its
  // delivery as well as its stall.
  void SetUp() override {
    ContentWindowFixture::SetUp();
    spot(101);
    stall(302);
    delivery(202);
  }

  // Opens the window holding that kind's row (on its tab) and forgets the captures.
  void openRowOf(eUpgrade kind) {
    // Delivery rows live in the stall window too, so they start from the stall quest and need the
    // extra tab tap below.
    openThroughQuest(isSpotKind(kind) ? kSpotQuest : kStallQuest);
    if (isDeliveryKind(kind)) {
      EXPECT_TRUE(tapButton("StallTabDeliveryButton"));
    }
    clearCaptures();
  }
  static const char* windowOf(eUpgrade kind) { return isSpotKind(kind) ? "UIFishingSpotWindow" : "UIStallWindow"; }
  // Builds the object's name from the enumerator, so StallProduct with Button gives
  // UpgradeStallProductButton. The spelling of the enumerator is therefore part of the name:
  // TransportertProcess must be kept as it is in both places.
  static std::string part(eUpgrade kind, const char* name) { return "Upgrade" + engine::enumToString(kind) + name; }
  std::string rowText(eUpgrade kind, const char* name) const { return text(part(kind, name), windowOf(kind)); }
  bool rowShown(eUpgrade kind, const char* name) const { return shown(part(kind, name), windowOf(kind)); }
  bool rowEnabled(eUpgrade kind) const { return buttonInteractable(part(kind, "Button"), windowOf(kind)); }
};

class UIUpgradeKindTest : public UIUpgradePanelTest, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UIUpgradeKindTest, ATapTakesTheShownCostRaisesTheLevelByOneAndPlaysTheKindsSound) {
  const UpgradeCase& c = GetParam();
  // Gold is emptied before the window opens, so the row is first drawn in its disabled state.
  play().setGold(0);
  openRowOf(c.kind);
  const std::string button = part(c.kind, "Button");
  EXPECT_EQ(rowText(c.kind, "Level"), c.levelBefore);
  EXPECT_EQ(rowText(c.kind, "ButtonText"), c.cost);
  EXPECT_TRUE(rowShown(c.kind, "Arrow"));
  EXPECT_TRUE(rowShown(c.kind, "NextValue"));
  EXPECT_FALSE(rowShown(c.kind, "Max"));

  // Short of gold: the row is off, and a tap (or a hold) changes nothing.
  EXPECT_FALSE(rowEnabled(c.kind));
  const int progress = c.progress(c.contentId);
  {
    // This log lives in its own block, so it has stopped before the paid tap gets a log of its
    // own.
    rules_test::RuleEventLog events;
    tapAt(buttonCenter(button));
    // Holding the button can repeat a step, so the press is kept down for 12 frames to show that
    // the repeats are refused as well as the single tap.
    engine::Input::press(buttonCenter(button));
    frames(12);
    engine::Input::release(buttonCenter(button));
    frame();
    EXPECT_EQ(c.progress(c.contentId), progress);
    EXPECT_EQ(events.lines(), Lines{});
    EXPECT_EQ(sounds(), Lines{});
  }

  play().setGold(1000000);
  EXPECT_TRUE(rowEnabled(c.kind)) << "the gold change refreshed the row";
  // Created after the gold change, so the events counted below come from the tap alone.
  rules_test::RuleEventLog events;
  ASSERT_TRUE(tapButton(button));
  // The gold spent is turned back into the row's notation and compared with the shown cost. For
  // StallProduct 1000 is taken, which reads 1 A.
  EXPECT_EQ(BigIntHelper::valueToUnit(BigInteger(1000000) - play().gold()), c.cost);
  EXPECT_EQ(c.progress(c.contentId), progress + 1);
  EXPECT_EQ(rowText(c.kind, "Level"), c.levelAfter);
  EXPECT_EQ(sounds(), Lines{c.sound});
  // Exactly one: a step must refresh its quest, and must not do so twice.
  EXPECT_EQ(std::count(events.lines().begin(), events.lines().end(), c.quest), 1);
  EXPECT_EQ(std::count(events.lines().begin(), events.lines().end(), "RefreshGoldCostButton"), 1);
}

// The case name becomes part of the test's name, so it has to be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, UIUpgradeKindTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIUpgradePanelTest, ACounterReachingItsCeilingShowsMaxAndKeepsItsTexts) {
  struct Case {
    const char* name;
    eUpgrade kind;
    int contentId;
    int (*progress)(int contentId);
    // Gives the address of the live counter. It is a function and not a stored pointer because the
    // record is looked up at the moment of writing, after the window has opened.
    int* (*field)();
  };
  const Case cases[] = {
      {"StallProduct", eUpgrade::StallProduct, 302, &stallProduct,
       [] { return &DBHelper::get<StallDB>()->get(302)->proudctLevel; }},
      {"TransporterTransport", eUpgrade::TransporterTransport, 202, &deliveryTransport,
       [] { return &DBHelper::get<DeliveryDB>()->get(202)->transportLevel; }},
      {"ShipTransport", eUpgrade::ShipTransport, 101, &shipTransport,
       [] { return &DBHelper::get<FishingSpotDB>()->get(101)->shipTransportLevel; }},
  };
  engine::LogCapture log;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The level is set once the window is open (the quest bar claims a quest it reaches
    // instead of leading there); the gold change then redraws the row. The curves saturate
    // far below the gold given.
    play().setGold(0);
    // Opening comes before the counter is raised, and the gold change after it; in another order
    // the quest bar would claim its quest, or the row would still show the old level.
    openRowOf(c.kind);
    *c.field() = INT_MAX - 1;
    // Ten to the power of 60, passed as a string since no built-in integer holds it. It has to
    // exceed the cost at the highest level, or the last step would be refused.
    play().setGold(BigInteger("1" + std::string(60, '0')));
    // INT_MAX - 1, one step short of the ceiling.
    ASSERT_EQ(rowText(c.kind, "Level"), "2147483646");
    const std::string cost = rowText(c.kind, "ButtonText");
    const std::string next = rowText(c.kind, "NextValue");
    ASSERT_TRUE(tapButton(part(c.kind, "Button")));
    EXPECT_EQ(c.progress(c.contentId), INT_MAX);
    // The counter has moved to 2147483647, yet the label keeps 2147483646: at the ceiling the row
    // switches to Max and leaves level, cost and next value as last written.
    EXPECT_EQ(rowText(c.kind, "Level"), "2147483646");
    EXPECT_EQ(rowText(c.kind, "ButtonText"), cost);
    EXPECT_EQ(rowText(c.kind, "NextValue"), next);
    EXPECT_TRUE(rowShown(c.kind, "Max"));
    EXPECT_FALSE(rowShown(c.kind, "Arrow"));
    EXPECT_FALSE(rowShown(c.kind, "NextValue"));
    EXPECT_FALSE(rowEnabled(c.kind));
    // Each case starts from the quest bar, so the window has to be gone before the next one opens.
    pressBack();
    frames(8);
  }
}

TEST_F(UIUpgradePanelTest, TheLastChainRowShowsMaxWithItsCostWritten) {
  // Here progress is the id of a level row. lastRow is the final id of the chain, and level and
  // cur are the texts expected on it.
  struct Case {
    const char* name;
    eUpgrade kind;
    const char* level;
    const char* cur;
    int lastRow;
    int* (*field)();
  };
  // Stall process last: its last row reaches the stall quest the bar leads by.
  const Case cases[] = {
      {"TransporterMove", eUpgrade::TransporterMove, "2", "2", 2,
       [] { return &DBHelper::get<DeliveryDB>()->get(202)->moveLevelId; }},
      {"ShipHire", eUpgrade::ShipHire, "3/3", "Ship Amount", 3,
       [] { return &DBHelper::get<FishingSpotDB>()->get(101)->anglerHireLevelId; }},
      {"StallProcess", eUpgrade::StallProcess, "2", "1.5 s", 2,
       [] { return &DBHelper::get<StallDB>()->get(302)->processLevelId; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // As above: the last rows are set once the window is open, and a gold change redraws.
    openRowOf(c.kind);
    *c.field() = c.lastRow;
    // Adding the kind gives each case a different amount, so the call is a real change of gold
    // every time and the row is redrawn.
    play().setGold(1000000 + static_cast<int>(c.kind));
    EXPECT_EQ(rowText(c.kind, "Level"), c.level);
    EXPECT_EQ(rowText(c.kind, "CurValue"), c.cur);
    EXPECT_EQ(rowText(c.kind, "ButtonText"), "0") << "the row's cost column, written although no step follows";
    EXPECT_TRUE(rowShown(c.kind, "Max"));
    EXPECT_FALSE(rowShown(c.kind, "Arrow"));
    EXPECT_FALSE(rowShown(c.kind, "NextValue"));
    // Over a million gold is at hand, so the row is off because the chain has ended and not for
    // want of gold.
    EXPECT_FALSE(rowEnabled(c.kind));
    pressBack();
    frames(8);
  }
}

TEST_F(UIUpgradePanelTest, ChainValuesReadAsSecondsSpeedsAndAnglerCounts) {
  play().setGold(1000000);
  // The three ship rows read below sit in the same window, so opening it once for the hire row is
  // enough.
  openRowOf(eUpgrade::ShipHire);
  // The hire row writes a caption as its current value and the count, x2, as its next; the other
  // chain rows write a value on both sides.
  EXPECT_EQ(rowText(eUpgrade::ShipHire, "CurValue"), "Ship Amount");
  EXPECT_EQ(rowText(eUpgrade::ShipHire, "NextValue"), "x2");
  EXPECT_EQ(rowText(eUpgrade::ShipProcess, "CurValue"), "4 s");
  EXPECT_EQ(rowText(eUpgrade::ShipProcess, "NextValue"), "3.5 s");
  EXPECT_EQ(rowText(eUpgrade::ShipMove, "CurValue"), "2");
  EXPECT_EQ(rowText(eUpgrade::ShipMove, "NextValue"), "2.5");
  EXPECT_EQ(rowText(eUpgrade::ShipHire, "Title"), "Hire Angler");
}

TEST_F(UIUpgradePanelTest, ARowOfAKindOutsideOneToNineThrowsWhenItIsMade) {
  for (const eUpgrade kind : {eUpgrade::None, eUpgrade::DecoAmount}) {
    const int value = static_cast<int>(kind);
    SCOPED_TRACE(value);
    engine::LogCapture log;
    // The row is built straight on the root canvas, with no window around it. The exception is
    // looked for in the captured log, so the loop goes on to the second kind.
    UIUpgradePanel::buildRow(*rootCanvas->gameObject(), kind, {0.0f, 0.0f});
    EXPECT_TRUE(log.contains(engine::LogType::Exception,
                             "Not expected direction value: " + std::to_string(value) + " (Parameter 'upgradeType')"))
        << log.text();
  }
}

}  // namespace
}  // namespace screens_test
