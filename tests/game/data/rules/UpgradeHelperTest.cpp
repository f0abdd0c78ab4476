/*
 * Runs the upgrade rules on the fixture's small tables and checks costs, levels, gold, raised
 * events and analytics, then which step the quick upgrade picks. Two sorts of level appear:
 * counters, whose cost comes from a curve, and chains, whose level is a row id leading to the next
 * row until one ends. The fixture's helpers return references into the stored records, so a test
 * sets a level and the gold, calls the rule and reads the same field back. Records keep their
 * state between the rows of a table, so the loops set up or clear what they depend on, and the
 * event log is opened only after that set-up.
 */
#include "game/data/rules/UpgradeHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/game/data/RulesFixture.h"

// Costs of the fixture tables used below:
//   stall 301 product 10 x 1.1^(level-1), stall 302 product 1000 x 1.1^(level-1), stall 303
//   product 10 x 1.1^(level-1) with both its curves ending at level 5;
//   delivery 201 transport 15 x 1.1^(level-1); spot 101 transport 20 x 1.1^(level-1) up to
//   level 10, then 60 x 1.05^(level-11);
//   StallLevels 1 -> 2 for 50; DeliveryLevels 1 -> 2 move 60, process 70;
//   FishingSpotLevels 1 -> 2 move 80, process 90, hire 100; 2 -> 3 process 350, hire 400;
//   DecoLevels 1 -> 2 for 200. Rows 2 (stall, delivery, deco, spot move) and 3 (spot) end.

namespace rules_test {
namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();

// Lines a change of gold raises, in this order. Paying 1000 of 1000 gives Gold(1000->0) first,
// then the three refreshes, so a missing Gold line shows that nothing was charged.
std::vector<std::string> goldEvents(int from, int to) {
  return {"Gold(" + std::to_string(from) + "->" + std::to_string(to) + ")", "RefreshQuickUpgradeButton",
          "RefreshLinearQuest(GoldGet)", "RefreshGoldCostButton"};
}

// Lines that close an upgrade call on a stall, delivery or fishing spot. They are expected even
// when the step changes nothing; a deco differs and raises only its effect, and only for a real
// step.
std::vector<std::string> contentEvents(const std::string& content) {
  return {"RefreshContentStatus(" + content + ")", "ShowLevelUpEffect(" + content + ")"};
}

// Takes the first list by value, so appending to it leaves the caller's list as it was.
std::vector<std::string> join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class UpgradeHelperTest : public RulesTest {
 protected:
  // Drops the entries left by the previous case, which would otherwise compete as candidates in
  // the next quick pick.
  void clearContents() {
    db<StallDB>(eDB::Stall).clear();
    db<DeliveryDB>(eDB::Delivery).clear();
    db<FishingSpotDB>(eDB::FishingSpot).clear();
  }
};

// A value exists only when the kind belongs to the content and the id has a curve. Fractions are
// cut: stall 301 at level 5 costs 10 x 1.1^4 = 14.64, so 14. Spot 101 changes segment after level
// 10: 20 x 1.1^9 = 47.16 gives 47, and level 11 starts again at 60 x 1.05^0 = 60.
TEST_F(UpgradeHelperTest, CurveValuesOnlyForTheThreeCounterPairs) {
  struct Case {
    eFieldContent content;
    eUpgrade upgrade;
    eUpgradeValue value;
    int id;
    int level;
    // An empty optional means no value at all, which is not the same as a cost of 0.
    std::optional<int> expected;
  } cases[] = {
      {eFieldContent::Stall, eUpgrade::StallProduct, eUpgradeValue::Cost, 301, 1, 10},
      {eFieldContent::Stall, eUpgrade::StallProduct, eUpgradeValue::Cost, 301, 5, 14},
      {eFieldContent::Delivery, eUpgrade::TransporterTransport, eUpgradeValue::Volume, 202, 2, 4},
      {eFieldContent::FishingSpot, eUpgrade::ShipTransport, eUpgradeValue::Cost, 101, 10, 47},  // bounded 1-10
      {eFieldContent::FishingSpot, eUpgrade::ShipTransport, eUpgradeValue::Cost, 101, 11, 60},  // open from 11
      {eFieldContent::FishingSpot, eUpgrade::ShipTransport, eUpgradeValue::Volume, 101, 1, 1},
      {eFieldContent::Stall, eUpgrade::ShipTransport, eUpgradeValue::Cost, 101, 1, std::nullopt},
      {eFieldContent::Delivery, eUpgrade::StallProduct, eUpgradeValue::Cost, 301, 1, std::nullopt},
      {eFieldContent::FishingSpot, eUpgrade::ShipMove, eUpgradeValue::Cost, 101, 1, std::nullopt},
      {eFieldContent::Stall, eUpgrade::StallProduct, eUpgradeValue::Cost, 999, 1, std::nullopt},
  };
  for (const Case& c : cases) {
    std::optional<BigInteger> value = UpgradeHelper::getUpgradeValue(c.content, c.upgrade, c.value, c.id, c.level);
    std::string name = engine::enumToString(c.upgrade) + " level " + std::to_string(c.level);
    if (c.expected) {
      // Ends the test before an empty optional would be dereferenced.
      ASSERT_TRUE(value) << name;
      EXPECT_EQ(*value, *c.expected) << name;
    } else {
      EXPECT_FALSE(value) << name;
    }
  }
}

// Takes one step of each kind with exactly the gold it costs. The price is that of the level being
// left: spot 101 going from 10 to 11 pays 47, the last cost of the first segment, and not the 60
// of the second.
TEST_F(UpgradeHelperTest, StepOfEachKindPaysItsCostAndRaisesItsEventsInOrder) {
  struct Case {
    eUpgrade upgrade;
    eFieldContent content;
    int id;
    // A function and not a stored reference, so the entry is made or found when its case runs. The
    // reference it returns serves both to set the level and to read it back.
    std::function<int&()> field;
    // A counter value or a row id, depending on the kind. ShipProcess starts at row 2 to cover the
    // step to row 3 for 350.
    int start;
    int cost;
    int after;
    std::vector<std::string> events;  // after the gold events
  } cases[] = {
      {eUpgrade::StallProduct, eFieldContent::Stall, 302, [this]() -> int& { return stall(302).proudctLevel; }, 1,
       1000, 2, join({"RefreshLinearQuest(StallPriceLevelByType)"}, contentEvents("Stall 302"))},
      {eUpgrade::StallProcess, eFieldContent::Stall, 301, [this]() -> int& { return stall(301).processLevelId; }, 1,
       50, 2, join({"RefreshLinearQuest(StallProcessLevelByType)"}, contentEvents("Stall 301"))},
      {eUpgrade::TransporterTransport, eFieldContent::Delivery, 201,
       [this]() -> int& { return delivery(201).transportLevel; }, 1, 15, 2,
       join({"RefreshLinearQuest(DeliveryVolumeLevelByType)"}, contentEvents("Delivery 201"))},
      {eUpgrade::TransporterMove, eFieldContent::Delivery, 201, [this]() -> int& { return delivery(201).moveLevelId; },
       1, 60, 2, join({"RefreshLinearQuest(DeliveryMoveLevelByType)"}, contentEvents("Delivery 201"))},
      {eUpgrade::TransportertProcess, eFieldContent::Delivery, 201,
       [this]() -> int& { return delivery(201).processLevelId; }, 1, 70, 2,
       join({"RefreshLinearQuest(DeliveryProcessLevelByType)"}, contentEvents("Delivery 201"))},
      {eUpgrade::ShipTransport, eFieldContent::FishingSpot, 101,
       [this]() -> int& { return spot(101).shipTransportLevel; }, 10, 47, 11,
       join({"RefreshLinearQuest(FishingSpotVolumeLevelByType)"}, contentEvents("FishingSpot 101"))},
      {eUpgrade::ShipMove, eFieldContent::FishingSpot, 101, [this]() -> int& { return spot(101).shipMoveLevelId; }, 1,
       80, 2, join({"RefreshLinearQuest(FishingSpotMoveLevelByType)"}, contentEvents("FishingSpot 101"))},
      {eUpgrade::ShipProcess, eFieldContent::FishingSpot, 101,
       [this]() -> int& { return spot(101).shipProcessLevelId; }, 2, 350, 3,
       join({"RefreshLinearQuest(FishingSpotProcessLevelByType)"}, contentEvents("FishingSpot 101"))},
      {eUpgrade::ShipHire, eFieldContent::FishingSpot, 101, [this]() -> int& { return spot(101).anglerHireLevelId; },
       1, 100, 2,
       join({"RefreshLinearQuest(FishingSpotHireLevelByType)", "HireAngler(101)"}, contentEvents("FishingSpot 101"))},
      {eUpgrade::DecoAmount, eFieldContent::Deco, 401, [this]() -> int& { return deco(401).levelId; }, 1, 200, 2,
       {"ShowLevelUpEffect(Deco 401)"}},
  };
  for (const Case& c : cases) {
    const std::string name = engine::enumToString(c.upgrade);
    // Several rows share one entry, such as delivery 201, whose other levels stay raised from
    // earlier rows. That does no harm, because a row sets and reads only the field of its own
    // kind.
    c.field() = c.start;
    EXPECT_FALSE(UpgradeHelper::isMaxLevel(c.upgrade, c.content, c.id)) << name;
    // One gold short must refuse and the exact price must allow, so the limit is inclusive: for
    // stall 302, 999 fails and 1000 passes.
    play().setGold(c.cost - 1);
    EXPECT_FALSE(UpgradeHelper::canUpgrade(c.upgrade, c.content, c.id)) << name;
    play().setGold(c.cost);
    EXPECT_TRUE(UpgradeHelper::canUpgrade(c.upgrade, c.content, c.id)) << name;

    // Opened after the gold is set, so that only the events of the step itself are compared.
    RuleEventLog log;
    UpgradeHelper::upgrade(c.upgrade, c.content, c.id);
    EXPECT_EQ(c.field(), c.after) << name;
    EXPECT_EQ(play().gold(), 0) << name;
    // Compares the whole list, so order counts: the payment comes first, then the quest refresh,
    // then the content. For a hire, HireAngler stands between the quest refresh and the content
    // refresh.
    EXPECT_EQ(log.lines(), join(goldEvents(c.cost, 0), c.events)) << name;
  }
}

// At the end of a counter or chain an upgrade call leaves level and gold alone and raises no gold
// or quest events. The content events still come, and HireAngler with them for a hire; a deco
// raises nothing.
TEST_F(UpgradeHelperTest, CounterAtItsCeilingAndChainAtItsEndChangeNothing) {
  struct Case {
    eUpgrade upgrade;
    eFieldContent content;
    int id;
    std::function<int&()> field;
    // The highest int for the three counters, and for the chains the id of the row that has no
    // next one: 2, or 3 for the process and hire rows of a spot.
    int last;
    std::vector<std::string> events;
  } cases[] = {
      {eUpgrade::StallProduct, eFieldContent::Stall, 301, [this]() -> int& { return stall(301).proudctLevel; },
       kIntMax, contentEvents("Stall 301")},
      {eUpgrade::TransporterTransport, eFieldContent::Delivery, 201,
       [this]() -> int& { return delivery(201).transportLevel; }, kIntMax, contentEvents("Delivery 201")},
      {eUpgrade::ShipTransport, eFieldContent::FishingSpot, 101,
       [this]() -> int& { return spot(101).shipTransportLevel; }, kIntMax, contentEvents("FishingSpot 101")},
      {eUpgrade::StallProcess, eFieldContent::Stall, 301, [this]() -> int& { return stall(301).processLevelId; }, 2,
       contentEvents("Stall 301")},
      {eUpgrade::TransporterMove, eFieldContent::Delivery, 201, [this]() -> int& { return delivery(201).moveLevelId; },
       2, contentEvents("Delivery 201")},
      {eUpgrade::TransportertProcess, eFieldContent::Delivery, 201,
       [this]() -> int& { return delivery(201).processLevelId; }, 2, contentEvents("Delivery 201")},
      {eUpgrade::ShipMove, eFieldContent::FishingSpot, 101, [this]() -> int& { return spot(101).shipMoveLevelId; }, 2,
       contentEvents("FishingSpot 101")},
      {eUpgrade::ShipProcess, eFieldContent::FishingSpot, 101,
       [this]() -> int& { return spot(101).shipProcessLevelId; }, 3, contentEvents("FishingSpot 101")},
      {eUpgrade::ShipHire, eFieldContent::FishingSpot, 101, [this]() -> int& { return spot(101).anglerHireLevelId; },
       3, join({"HireAngler(101)"}, contentEvents("FishingSpot 101"))},
      {eUpgrade::DecoAmount, eFieldContent::Deco, 401, [this]() -> int& { return deco(401).levelId; }, 2, {}},
  };
  engine::LogCapture quiet;  // the fixture's open-ended curves saturate at the ceiling
  for (const Case& c : cases) {
    const std::string name = engine::enumToString(c.upgrade);
    c.field() = c.last;
    // Far more gold than the chain steps cost, so a refusal there cannot come from a lack of
    // money.
    play().setGold(BigInteger("1000000000000000000000000000000"));
    EXPECT_TRUE(UpgradeHelper::isMaxLevel(c.upgrade, c.content, c.id)) << name;

    RuleEventLog log;
    UpgradeHelper::upgrade(c.upgrade, c.content, c.id);
    // For a counter this also shows that 1 was not added to the highest int, which would overflow.
    EXPECT_EQ(c.field(), c.last) << name;
    EXPECT_EQ(play().gold(), BigInteger("1000000000000000000000000000000")) << name;
    EXPECT_EQ(log.lines(), c.events) << name;
  }
  // Checked once after the loop, because the list gathers whatever all the rows sent.
  EXPECT_TRUE(analytics.empty());
}

// Curves whose segments all end stop the counter at their last level: the step beyond it would
// have no cost or value, so it is neither taken nor charged, and the level reads as the maximum.
TEST_F(UpgradeHelperTest, CounterStopsWhereItsBoundedCurvesEnd) {
  engine::LogCapture quiet;  // stall 303 has curves but no Stall row, which the step's analytics look up
  // One level below the end of both curves, so exactly one more step is possible. It costs 10 x
  // 1.1^3 = 13.31, cut to 13, and leaves 87 of the 100 gold.
  stall(303).proudctLevel = 4;
  play().setGold(100);
  EXPECT_FALSE(UpgradeHelper::isMaxLevel(eUpgrade::StallProduct, eFieldContent::Stall, 303));
  UpgradeHelper::upgrade(eUpgrade::StallProduct, eFieldContent::Stall, 303);
  EXPECT_EQ(stall(303).proudctLevel, 5);
  EXPECT_EQ(play().gold(), 100 - 13);  // 10 x 1.331 cut

  // With 87 gold still in hand, the refusal below comes from the end of the curves and not from
  // the price.
  EXPECT_TRUE(UpgradeHelper::isMaxLevel(eUpgrade::StallProduct, eFieldContent::Stall, 303));
  RuleEventLog log;
  UpgradeHelper::upgrade(eUpgrade::StallProduct, eFieldContent::Stall, 303);
  EXPECT_EQ(stall(303).proudctLevel, 5);
  EXPECT_EQ(play().gold(), 100 - 13);
  // The same pattern as a counter at its ceiling: the content events without any gold or quest
  // event.
  EXPECT_EQ(log.lines(), contentEvents("Stall 303"));
  // Open-ended curves keep the counter going.
  stall(301).proudctLevel = 5;
  // Same level 5 and same cost formula as stall 303; only the open end of the curve makes the
  // answer differ.
  EXPECT_FALSE(UpgradeHelper::isMaxLevel(eUpgrade::StallProduct, eFieldContent::Stall, 301));
}

// Pairs a kind with a content it does not belong to, or names an id without an entry. The content
// decides the events: stalls and fishing spots still raise theirs, while a deco or None raises
// nothing.
TEST_F(UpgradeHelperTest, KindOfAnotherContentOrMissingEntryChangesNothing) {
  // The call alone creates the entry. Stall 302, spot 102 and deco 402 are not touched here, so
  // they stay missing.
  stall(301);
  deco(401);
  play().setGold(1000);
  struct Case {
    eUpgrade upgrade;
    eFieldContent content;
    int id;
    std::vector<std::string> events;
  } cases[] = {
      {eUpgrade::ShipTransport, eFieldContent::Stall, 301, contentEvents("Stall 301")},
      {eUpgrade::StallProduct, eFieldContent::Stall, 302, contentEvents("Stall 302")},  // no entry
      {eUpgrade::ShipHire, eFieldContent::FishingSpot, 102, join({"HireAngler(102)"}, contentEvents("FishingSpot 102"))},
      {eUpgrade::StallProduct, eFieldContent::Deco, 401, {}},
      {eUpgrade::DecoAmount, eFieldContent::Deco, 402, {}},
      {eUpgrade::StallProduct, eFieldContent::None, 301, {}},
  };
  for (const Case& c : cases) {
    const std::string name = engine::enumToString(c.upgrade) + " on " + engine::enumToString(c.content);
    // False here does not mean that a step can be taken, only that no maximum was found; callers
    // need canUpgrade for the rest.
    EXPECT_FALSE(UpgradeHelper::isMaxLevel(c.upgrade, c.content, c.id)) << name;
    RuleEventLog log;
    UpgradeHelper::upgrade(c.upgrade, c.content, c.id);
    EXPECT_EQ(log.lines(), c.events) << name;
    EXPECT_EQ(play().gold(), 1000) << name;
  }
  // Both entries are still at level 1, so a kind of another content did not fall through to the
  // level they do have.
  EXPECT_EQ(stall(301).proudctLevel, 1);
  EXPECT_EQ(deco(401).levelId, 1);
}

// Calls the logging directly with the level reached. Only certain levels are sent, and they differ
// by kind: 80 is sent for ShipMove but not for ShipProcess, which sends 300, and a hire sends 2
// but not 10. A deco at level 10 sends nothing.
TEST_F(UpgradeHelperTest, MilestoneAnalytics) {
  // Supplies the number in the Village_3 prefix of the expected texts.
  play().curPrestigeId = 3;
  struct Case {
    eFieldContent content;
    eUpgrade upgrade;
    // Goes into the text as it is; stall 5 and spot 7 need no entry, since the level is passed in
    // as well.
    int id;
    int level;
    const char* sent;  // null: nothing
  } cases[] = {
      {eFieldContent::Stall, eUpgrade::StallProduct, 5, 10, "Village_3|Stall_Upgrade|Stall_Id_5_product_Lv10"},
      {eFieldContent::Stall, eUpgrade::StallProduct, 5, 11, nullptr},
      {eFieldContent::Stall, eUpgrade::StallProduct, 5, 3000, "Village_3|Stall_Upgrade|Stall_Id_5_product_Lv3000"},
      {eFieldContent::Stall, eUpgrade::StallProcess, 5, 170, "Village_3|Stall_Upgrade|Stall_Id_5_process_Lv170"},
      {eFieldContent::Stall, eUpgrade::StallProcess, 5, 500, nullptr},
      {eFieldContent::Delivery, eUpgrade::TransporterTransport, 201, 50,
       "Village_3|Stall_Upgrade|Stall_Id_201_transport_Lv50"},
      {eFieldContent::Delivery, eUpgrade::TransporterMove, 201, 220, "Village_3|Stall_Upgrade|Stall_Id_201_speed_Lv220"},
      {eFieldContent::Delivery, eUpgrade::TransportertProcess, 201, 250,
       "Village_3|Stall_Upgrade|Stall_Id_201_time_Lv250"},
      {eFieldContent::FishingSpot, eUpgrade::ShipTransport, 101, 2000,
       "Village_3|FishingSpot_Upgrade|FishingSpot_Id_101_Catches_Lv2000"},
      {eFieldContent::FishingSpot, eUpgrade::ShipMove, 101, 80, "Village_3|FishingSpot_Upgrade|FishingSpot_Id_101_Speed_Lv80"},
      {eFieldContent::FishingSpot, eUpgrade::ShipProcess, 101, 80, nullptr},
      {eFieldContent::FishingSpot, eUpgrade::ShipProcess, 101, 300,
       "Village_3|FishingSpot_Upgrade|FishingSpot_Id_101_Process_Lv300"},
      {eFieldContent::FishingSpot, eUpgrade::ShipHire, 7, 2, "Village_3|FishingSpot_Upgrade|FisinhSpot_Id_7_Angler_2"},
      {eFieldContent::FishingSpot, eUpgrade::ShipHire, 7, 10, nullptr},
      {eFieldContent::Deco, eUpgrade::DecoAmount, 401, 10, nullptr},
  };
  for (const Case& c : cases) {
    // Emptied for each row, so that a row expecting nothing is not failed by the text of the one
    // before.
    analytics.clear();
    UpgradeHelper::logUpgradeEvent(c.content, c.upgrade, c.id, c.level);
    // A null pointer must not be turned into a std::string, so it becomes an empty list instead.
    const std::vector<std::string> expected = c.sent ? std::vector<std::string>{c.sent} : std::vector<std::string>{};
    EXPECT_EQ(analytics, expected) << engine::enumToString(c.upgrade) << " " << c.level;
  }
}

// Three real steps give two messages: the stall goes from 9 to 10, which is sent, then from 10 to
// 11, which is not, and the hire reaches level 2. The level in the text is therefore the one after
// the step.
TEST_F(UpgradeHelperTest, StepsLogTheirNewLevel) {
  play().curPrestigeId = 2;
  // Enough for all three steps, which cost 21, 23 and 100.
  play().setGold(100000);
  stall(301).proudctLevel = 9;
  spot(101).anglerHireLevelId = 1;  // row 1 (level 1) leads to row 2 (level 2)
  UpgradeHelper::upgrade(eUpgrade::StallProduct, eFieldContent::Stall, 301);
  UpgradeHelper::upgrade(eUpgrade::StallProduct, eFieldContent::Stall, 301);
  UpgradeHelper::upgrade(eUpgrade::ShipHire, eFieldContent::FishingSpot, 101);
  EXPECT_EQ(analytics, (std::vector<std::string>{"Village_2|Stall_Upgrade|Stall_Id_301_product_Lv10",
                                                 "Village_2|FishingSpot_Upgrade|FisinhSpot_Id_101_Angler_2"}));
}

// The step a case expects to be offered. The level is the one held before the step and the cost is
// the price of leaving it: stall 301 at level 6 costs 16.
struct Pick {
  eFieldContent content;
  eUpgrade upgrade;
  int id;
  int level;
  int cost;
};

// A kind of content first settles on one step: its cheapest affordable one or, if none is
// affordable, the one it looked at last. The cheapest of these candidates is then picked, and the
// stall wins a tie with a delivery. A chain at its end is dropped as a candidate.
TEST_F(UpgradeHelperTest, QuickUpgradePick) {
  struct Case {
    const char* name;
    int gold;
    // Runs after the field and gold are set, so a case can replace both, as the one with another
    // field does.
    std::function<void()> setup;
    std::optional<Pick> expected;
  } cases[] = {
      {"a stall step beats a delivery step of equal cost", 40,
       [this] {
         // Equal only after the cut: 10 x 1.1^5 = 16.1 and 15 x 1.1 = 16.5 both give 16, so the
         // order of the kinds decides.
         stall(301).proudctLevel = 6;  // 16
         delivery(201).transportLevel = 2;  // 16
       },
       Pick{eFieldContent::Stall, eUpgrade::StallProduct, 301, 6, 16}},
      {"the cheaper kind wins", 40,
       [this] {
         // 10 x 1.1^6 = 17.71, cut to 17, one more than the delivery step.
         stall(301).proudctLevel = 7;  // 17
         delivery(201).transportLevel = 2;  // 16
       },
       Pick{eFieldContent::Delivery, eUpgrade::TransporterTransport, 201, 2, 16}},
      {"fishing spots offer their cheapest affordable step", 1000,
       [this] { spot(101).shipTransportLevel = 10; },  // 47; process 90, move 80, hire 100
       Pick{eFieldContent::FishingSpot, eUpgrade::ShipTransport, 101, 10, 47}},
      {"the cheapest affordable step over every entry of a kind", 5000,
       [this] {
         // Closes this stall's process chain, leaving its product step of 10. With 5000 gold that
         // competes with the 1000 and 50 of stall 302 and wins.
         stall(301).processLevelId = 2;
         stall(302);  // product 1000, process 50
       },
       Pick{eFieldContent::Stall, eUpgrade::StallProduct, 301, 1, 10}},
      {"of equal steps the first entry stays", 50,
       [this] {
         // At 61 the product step is beyond the 50 gold, so both stalls are left with a process
         // step of 50, and the later stall does not replace the earlier one.
         stall(301).proudctLevel = 20;  // 61
         stall(302);                    // process 50
       },
       Pick{eFieldContent::Stall, eUpgrade::StallProcess, 301, 1, 50}},
      {"nothing affordable: the cheapest last-looked-at step, unaffordable", 0,
       [this] {
         // The product step costs only 10 but is not offered: with nothing affordable, the last
         // step looked at stands even if an earlier one was cheaper.
         stall(301);     // process step 50 is looked at last
         delivery(201);  // move step 60
         spot(101);      // hire step 100
       },
       Pick{eFieldContent::Stall, eUpgrade::StallProcess, 301, 1, 50}},
      {"a chain at its end never wins over an affordable step", 20,
       [this] {
         stall(301).proudctLevel = 10;  // 23, unaffordable
         stall(301).processLevelId = 2;  // ended: the stalls offer a step that does nothing
         delivery(201).transportLevel = 2;  // 16
       },
       Pick{eFieldContent::Delivery, eUpgrade::TransporterTransport, 201, 2, 16}},
      {"a chain at its end never wins over an unaffordable step", 0,
       [this] {
         // With no gold the stall keeps its last step, the ended process chain, so it offers
         // nothing useful although its product step has a price of 10.
         stall(301).processLevelId = 2;
         delivery(201);  // move 60
       },
       Pick{eFieldContent::Delivery, eUpgrade::TransporterMove, 201, 1, 60}},
      {"only chains at their end: nothing", 0,
       [this] {
         // The product step of 10 and the transport step of 15 still exist, but without gold both
         // kinds end on a finished chain, which leaves no candidate.
         stall(301).processLevelId = 2;
         delivery(201).moveLevelId = 2;
       },
       std::nullopt},
      {"a counter at its ceiling is not offered", 100,
       [this] { stall(301).proudctLevel = kIntMax; },
       Pick{eFieldContent::Stall, eUpgrade::StallProcess, 301, 1, 50}},
      {"contents not activated are skipped", 100,
       [this] {
         // Passing false leaves the stall not activated. Were it counted, its product step of 10
         // would beat the delivery's 15.
         stall(301, false);
         delivery(201);
       },
       Pick{eFieldContent::Delivery, eUpgrade::TransporterTransport, 201, 1, 15}},
      {"contents of another field are skipped", 100,
       [this] {
         // Made while field 1 is played, so the stall is not part of field 2.
         stall(301);
         db<CorePlayDB>(eDB::CorePlay).addPlayData(2);
         db<CorePlayDB>(eDB::CorePlay).playFieldId = 2;
         // Field 2 has its own gold. The 100 rule out a lack of money as the reason for finding
         // nothing.
         db<CorePlayDB>(eDB::CorePlay).getPlayData()->setGold(100);
       },
       std::nullopt},
      {"no content: nothing", 1000, [] {}, std::nullopt},
  };
  for (const Case& c : cases) {
    clearContents();
    // Must come before play() is used: the case with another field leaves the field at 2, and the
    // gold would then go to the wrong play data.
    db<CorePlayDB>(eDB::CorePlay).playFieldId = 1;
    play().setGold(c.gold);
    c.setup();
    const std::optional<QuickUpgradeData> picked = UpgradeHelper::getQuickUpgradableData();
    if (!c.expected) {
      EXPECT_FALSE(picked) << c.name;
      // There is no pick to compare, so the checks below, which read it, are skipped.
      continue;
    }
    ASSERT_TRUE(picked) << c.name;
    EXPECT_EQ(picked->contentType, c.expected->content) << c.name;
    EXPECT_EQ(picked->upgradeType, c.expected->upgrade) << c.name;
    // Guards the id read that follows.
    ASSERT_NE(picked->contentRow, nullptr) << c.name;
    EXPECT_EQ(picked->contentRow->id(), c.expected->id) << c.name;
    EXPECT_EQ(picked->level, c.expected->level) << c.name;
    EXPECT_EQ(picked->cost, c.expected->cost) << c.name;
    // The button enables itself with canUpgrade of the pick.
    EXPECT_EQ(UpgradeHelper::canUpgrade(picked->upgradeType, picked->contentType, picked->contentRow->id()),
              c.gold >= c.expected->cost)
        << c.name;
  }
}

// Calls the three searches one by one on a shared list. They append to it, one candidate per kind
// and not per entry: two stalls, no delivery and one spot give two.
TEST_F(UpgradeHelperTest, EachSearchAddsOneCandidateOfItsKind) {
  stall(301);
  stall(302);
  spot(101);
  play().setGold(0);
  QuickUpgradeList list;
  UpgradeHelper::searchStallUpgradeData(list);
  UpgradeHelper::searchDeliveryUpgradeData(list);  // no delivery: nothing
  UpgradeHelper::searchFishingSpotUpgradeData(list);
  ASSERT_EQ(list.size(), 2u);
  // Nothing affordable: the last step looked at, of the last entry.
  EXPECT_EQ(list[0].upgradeType, eUpgrade::StallProcess);
  // Stall 302 and not 301: the rule that the first entry stays on equal cost holds for affordable
  // steps, while without gold the last entry replaces the earlier one.
  EXPECT_EQ(list[0].contentRow->id(), 302);
  EXPECT_EQ(list[1].upgradeType, eUpgrade::ShipHire);
  EXPECT_EQ(list[1].cost, 100);

  // The first set copies the hire candidate; the null one must keep those values, so that a search
  // without a result does not wipe a pick already held.
  QuickUpgradeData copy;
  copy.set(&list[1]);
  copy.set(nullptr);  // absent: unchanged
  EXPECT_EQ(copy.contentType, eFieldContent::FishingSpot);
  EXPECT_EQ(copy.level, 1);
}

}  // namespace
}  // namespace rules_test
