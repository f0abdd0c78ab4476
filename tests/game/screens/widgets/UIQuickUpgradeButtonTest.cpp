/*
 * Drives the quick upgrade button through the real main screen, from records to labels to
 * purchases. The offer cases write one content's records, open the screen and read the label,
 * level and cost shown, then lower the gold to see the button disable itself. The other tests hold
 * the button down until the gold runs short, and tap it when there is nothing to offer.
 */
#include "game/screens/widgets/UIQuickUpgradeButton.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/runtime/Input.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class UIQuickUpgradeButtonTest;

struct OfferCase {
  const char* name;
  std::function<void(UIQuickUpgradeButtonTest&)> records;
  // The test expects the other of the two objects to be hidden.
  const char* levelObject;  // "MainLevel" or "SubLevel"
  const char* levelLabel;
  const char* level;
  const char* cost;
};

void PrintTo(const OfferCase& c, std::ostream* out) { *out << c.name; }

class UIQuickUpgradeButtonTest : public MainScreenFixture {
 public:
  using RulesTest::delivery;
  using RulesTest::spot;
  using RulesTest::stall;
};

// Kept apart from its base so that the plain TEST_F tests can use the same helpers without needing
// a parameter.
class UIQuickUpgradeOfferTest : public UIQuickUpgradeButtonTest, public ::testing::WithParamInterface<OfferCase> {};

// The only activated content of each kind offers its cheapest step; its counter kind shows
// on the main level label, its chain kinds on the sub-level label.
TEST_P(UIQuickUpgradeOfferTest, TheOfferShowsItsLevelOnTheLabelOfItsKindAndItsCost) {
  const OfferCase& c = GetParam();
  c.records(*this);
  play().setGold(100000);
  openMain();
  EXPECT_TRUE(shown(c.levelObject));
  EXPECT_FALSE(shown(std::string(c.levelObject) == "MainLevel" ? "SubLevel" : "MainLevel"));
  EXPECT_EQ(text(c.levelLabel), c.level);
  EXPECT_EQ(text("TextCost"), c.cost);
  EXPECT_TRUE(shown("UpgradeMarker"));
  EXPECT_FALSE(shown("Disable"));
  EXPECT_FALSE(shown("TextMax"));

  play().setGold(1);  // the gold change refreshes it
  EXPECT_FALSE(shown("UpgradeMarker"));
  EXPECT_TRUE(shown("Disable"));
}

// Raising the counter level makes its step dearer than the chain's, which switches the offer: a
// stall's product costs 10 at level 1, below the process step's 50, but at level 30 the process
// step is the cheaper one.
const OfferCase kOffers[] = {
    {"StallProduct", [](auto& t) { t.stall(301); }, "MainLevel", "TextMainLevel", "1", "10"},
    {"StallProcess", [](auto& t) { t.stall(301).proudctLevel = 30; }, "SubLevel", "TextSubLevel", "1", "50"},
    {"TransporterTransport", [](auto& t) { t.delivery(201); }, "MainLevel", "TextMainLevel", "1", "15"},
    {"TransporterMove", [](auto& t) { t.delivery(201).transportLevel = 30; }, "SubLevel", "TextSubLevel", "1", "60"},
    {"ShipTransport", [](auto& t) { t.spot(101).shipTransportLevel = 3; }, "MainLevel", "TextMainLevel", "3", "24"},
    {"ShipMove", [](auto& t) { t.spot(101).shipTransportLevel = 20; }, "SubLevel", "TextSubLevel", "1", "80"},
};
INSTANTIATE_TEST_SUITE_P(Kinds, UIQuickUpgradeOfferTest, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIQuickUpgradeButtonTest, HoldingItBuysStepAfterStepAtTheShownCostsUntilTheGoldRunsShort) {
  stall(301);
  play().setGold(100);
  openMain();
  const engine::Vector2 center = buttonCenter("MainQuickUpgradeButton");
  engine::Input::press(center);
  int steps = 0;
  for (int frame = 0; frame < 64; ++frame) {
    // Gold and label are read before the frame, because a purchase in it already moves the label
    // on to the next step's cost.
    const BigInteger goldBefore = play().gold();
    const std::string shownCost = text("TextCost");
    this->frame();
    // Frames without a purchase are skipped, so the test does not depend on the repeat's timing.
    if (play().gold() == goldBefore) continue;
    SCOPED_TRACE(steps);
    EXPECT_EQ(engine::toString(goldBefore - play().gold()), shownCost);
    ++steps;
  }
  engine::Input::release(center);
  frame();
  EXPECT_EQ(steps, 7) << "10 + 11 + 12 + 13 + 14 + 16 + 17 of the 100";
  // The seven steps cost 93 together, and the 7 left cannot pay for another.
  EXPECT_EQ(play().gold(), 7);
  // Nothing is affordable now: the stall offers the last step it looked at.
  EXPECT_EQ(text("TextCost"), "50");
  EXPECT_TRUE(shown("Disable"));
}

TEST_F(UIQuickUpgradeButtonTest, WithNothingToOfferItShowsItsDisabledLookAndATapOnlyPlaysTheSound) {
  play().setGold(100000);
  openMain();
  EXPECT_TRUE(shown("Disable"));
  EXPECT_FALSE(shown("UpgradeMarker"));
  // Drops what opening the screen recorded, so that sounds() holds the tap's sound alone.
  clearCaptures();
  ASSERT_TRUE(tapButton("MainQuickUpgradeButton"));
  EXPECT_EQ(sounds(), Lines{"fx_ui_btn_upgrade"});
  EXPECT_EQ(play().gold(), 100000);
}

}  // namespace
}  // namespace screens_test
