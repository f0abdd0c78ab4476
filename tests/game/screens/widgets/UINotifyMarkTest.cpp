/*
 * Checks when a notification mark is visible, with one table of rule cases and one test of its
 * events. In a table case, the setup lambda writes the records first, then place() builds a lone
 * mark or a field overlay that carries one, runs a frame and hands back the mark's object for its
 * active flag to be compared. The event test keeps one Shop mark alive while the records change
 * under it, so it shows which refreshes reach a mark and that hiding does not cut it off.
 */
#include "game/screens/widgets/UINotifyMark.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/assets/Template.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/player/AdsTimerDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/field/overlays/UIFieldDock.h"
#include "game/field/overlays/UIFieldFishingSpot.h"
#include "game/field/overlays/UIFieldStall.h"
#include "game/field/root/FieldTemplates.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens_test {
namespace {

// Declared ahead because Setup names the fixture, Case holds a Setup, and the fixture in turn
// derives from WithParamInterface<Case>.
class UINotifyMarkTest;
using Setup = std::function<void(UINotifyMarkTest&)>;

// Where the mark sits: a mark of a kind on its own, or the mark of a field overlay, which the
// screens attach and the overlay gives its id.
enum class Host { Mark, DockOverlay, StallOverlay, FishingSpotOverlay };

struct Case {
  const char* name;
  Host host;
  // place() reads this for Host::Mark alone, so the overlay rows leave it as {}.
  eUINotifyMarkEvent kind;  // for Host::Mark
  Setup setup;
  bool shown;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures; without
// it the struct would be dumped as raw bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

// The lambdas of kCases are not members of the fixture, so whatever they call has to be in its
// public section. That is why the inherited record helpers are brought in again there.
class UINotifyMarkTest : public ScreenFixture, public ::testing::WithParamInterface<Case> {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    // overlay() looks its templates up by path, so they are registered before a test body runs.
    FieldTemplates::registerOverlays();
  }

  // The mark's object after the host has been set up and one frame has run.
  engine::GameObject* place(const Case& c) {
    engine::GameObject* root = nullptr;
    switch (c.host) {
      case Host::Mark: {
        // Here the mark sits on the root object itself, so this branch runs its own frame and
        // returns early instead of searching for a child.
        root = engine::GameObject::create("Mark", rootCanvas->transform());
        root->addComponent<UINotifyMark>()->setEventType(c.kind);
        frame();
        return root;
      }
      case Host::DockOverlay:
        root = overlay(ePool::UIFieldDock);
        root->getComponent<UIFieldDock>()->initialize(2, nullptr);
        break;
      case Host::StallOverlay:
        root = overlay(ePool::UIFieldStall);
        root->getComponent<UIFieldStall>()->initialize(301, 201, nullptr);
        break;
      case Host::FishingSpotOverlay:
        root = overlay(ePool::UIFieldFishingSpot);
        root->getComponent<UIFieldFishingSpot>()->initialize(101, nullptr);
        break;
    }
    frame();
    // The overlays carry their mark as a child with this name. The caller reads the child's own
    // active flag, not the overlay's.
    return root->transform()->find("NotifyMark")->gameObject();
  }

  engine::GameObject* overlay(std::string_view pool) {
    auto made = engine::Templates::find("UI/Field/" + std::string(pool));
    return made ? made->instantiate(fieldCanvas->transform()) : nullptr;
  }

 public:
  using RecordsTest::db;
  using RulesTest::deco;
  using RulesTest::delivery;
  using RulesTest::play;
  using RulesTest::spot;
  using RulesTest::stall;

  // Gold, hearts and gems of the play and user records.
  void wallet(int gold, int hearts, int gems) {
    play().setGold(gold);
    play().setHeart(hearts);
    db<UserDB>(eDB::User).setGem(gems);
  }
  // Creates records for the last ids only: bought(102, 302) touches neither 101 nor 301. An id of
  // 0 skips the record but is still stored as the last one.
  void bought(int lastSpot, int lastStall) {
    if (lastSpot > 0) spot(lastSpot);
    if (lastStall > 0) stall(lastStall);
    play().lastFishingSpotId = lastSpot;
    play().lastStallId = lastStall;
  }
  // With heartsReady the schedule is simply left unstarted, which counts as ready; starting it
  // makes the hearts unavailable, so that another rule can be tested alone.
  DecoData& activeDeco(int id, int levelId, bool heartsReady) {
    DecoData& data = deco(id);
    data.activated = true;
    data.levelId = levelId;
    if (!heartsReady) data.startHeartSchedule();
    return data;
  }
};

TEST_P(UINotifyMarkTest, ShowsExactlyWhileItsRuleHolds) {
  const Case& c = GetParam();
  // The records are complete before the mark exists, so its first evaluation already sees the
  // final state and no refresh event is needed.
  c.setup(*this);
  engine::GameObject* mark = place(c);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->activeSelf(), c.shown);
}

// Most rules come as a showing and a hiding case, often one unit apart, such as 49 and 50 gold for
// the start spot. DecoNothingAffordableOrOwned gives 1,000 hearts, more than the 50 that
// decoration 403 costs, and still expects no mark.
const Case kCases[] = {
    // The dock: the next fishing spot decides whenever there is one.
    {"DockNextSpotTooDearStallAffordable",
     Host::DockOverlay,
     {},
     [](auto& t) {
       // 4500 gold would pay for the next stall, for which 4000 is enough two cases below, but not
       // for the next spot. The mark stays hidden because the stall is not consulted while a spot
       // is left.
       t.bought(101, 301);
       t.wallet(4500, 0, 0);
     },
     false},
    {"DockNextSpotAffordable",
     Host::DockOverlay,
     {},
     [](auto& t) {
       t.bought(101, 301);
       t.wallet(5000, 0, 0);
     },
     true},
    {"DockEverySpotBoughtNextStallAffordable",
     Host::DockOverlay,
     {},
     [](auto& t) {
       // 102 is the last spot, so the decision passes on to the stall after 301.
       t.bought(102, 301);
       t.wallet(4000, 0, 0);
     },
     true},
    {"DockEverythingBought",
     Host::DockOverlay,
     {},
     [](auto& t) {
       t.bought(102, 302);
       t.wallet(100000, 0, 0);
     },
     false},
    // A fresh save looks at the start spot of the field's dock, which is numbered apart from
    // the field.
    {"DockFreshSaveStartSpotAffordable", Host::DockOverlay, {}, [](auto& t) { t.wallet(50, 0, 0); }, true},
    {"DockFreshSaveStartSpotTooDear", Host::DockOverlay, {}, [](auto& t) { t.wallet(49, 0, 0); }, false},

    // The stall and its delivery. At their last levels the chains' cost columns are 0, which
    // any gold covers: such a step does not exist and never counts.
    {"StallLastLevelsWithPayableCostColumns",
     Host::StallOverlay,
     {},
     [](auto& t) {
       // With 0 gold only a step costing 0 could raise the mark, so this isolates the last rows of
       // the three chains.
       t.stall(301).proudctLevel = 40;
       t.stall(301).processLevelId = 2;
       t.delivery(201).transportLevel = 40;
       t.delivery(201).moveLevelId = 2;
       t.delivery(201).processLevelId = 2;
       t.wallet(0, 0, 0);
     },
     false},
    {"StallOnlyTheDeliveryTransportAffordable",
     Host::StallOverlay,
     {},
     [](auto& t) {
       t.stall(301).processLevelId = 2;
       t.stall(301).proudctLevel = 40;
       // The new delivery record starts at transport level 1. Gold equal to the price is enough,
       // and nothing else here can be paid with 15.
       t.delivery(201);
       t.wallet(15, 0, 0);  // transport at level 1 costs 15, the stall's product at 40 far more
     },
     true},
    {"FishingSpotLastLevelsWithPayableCostColumns",
     Host::FishingSpotOverlay,
     {},
     [](auto& t) {
       FishingSpotData& spot = t.spot(101);
       // All three chains stand at their last level, which leaves the transport counter as the
       // only step that costs gold.
       spot.anglerHireLevelId = spot.shipMoveLevelId = spot.shipProcessLevelId = 3;
       spot.shipTransportLevel = 30;
       t.wallet(0, 0, 0);
     },
     false},
    {"FishingSpotTransportAffordable",
     Host::FishingSpotOverlay,
     {},
     [](auto& t) {
       FishingSpotData& spot = t.spot(101);
       spot.anglerHireLevelId = spot.shipMoveLevelId = spot.shipProcessLevelId = 3;
       t.wallet(20, 0, 0);
     },
     true},

    // Decorations: 401 in gold (500), 402 in gems (20), 403 in hearts (50), 404 in gems (1,500).
    {"DecoNothingAffordableOrOwned", Host::Mark, eUINotifyMarkEvent::Deco, [](auto& t) { t.wallet(499, 1000, 19); },
     false},
    {"DecoUnownedInGold", Host::Mark, eUINotifyMarkEvent::Deco, [](auto& t) { t.wallet(500, 0, 0); }, true},
    {"DecoUnownedInGems", Host::Mark, eUINotifyMarkEvent::Deco, [](auto& t) { t.wallet(0, 0, 20); }, true},
    {"DecoOwnedStillBuilding", Host::Mark, eUINotifyMarkEvent::Deco,
     [](auto& t) {
       // The wallet covers all four prices, so only ownership keeps the mark hidden. The records
       // are not activated, hence neither a level-up nor hearts count yet.
       t.deco(401);
       t.deco(402);
       t.deco(403);
       t.deco(404);
       t.wallet(100000, 100000, 100000);
     },
     false},
    {"DecoLastLevelWithPayableCostColumn", Host::Mark, eUINotifyMarkEvent::Deco,
     [](auto& t) {
       // The running heart schedules rule out the hearts, and 404, which is not owned, cannot be
       // paid from an empty wallet. Only the 0 in the cost column of level 3 could raise the mark.
       for (int id : {401, 402, 403}) t.activeDeco(id, 3, false);
       t.wallet(0, 0, 0);
     },
     false},
    {"DecoLevelUpAffordable", Host::Mark, eUINotifyMarkEvent::Deco,
     [](auto& t) {
       // 200 gold buys no new decoration, as the three others are priced in gems or hearts, so the
       // level-up of 401 must be what shows the mark.
       t.activeDeco(401, 1, false);
       t.wallet(200, 0, 0);
     },
     true},
    {"DecoHeartsReady", Host::Mark, eUINotifyMarkEvent::Deco,
     [](auto& t) {
       // The last level and an empty wallet leave the waiting hearts as the only reason to show.
       t.activeDeco(401, 3, true);
       t.wallet(0, 0, 0);
     },
     true},

    {"ShopNoFreeBoxTimer", Host::Mark, eUINotifyMarkEvent::Shop, [](auto&) {}, false},
    {"ShopFreeBoxTimerDone", Host::Mark, eUINotifyMarkEvent::Shop,
     [](auto& t) { t.template db<AdsTimerDB>(eDB::AdsTimer).getOrAdd(static_cast<int>(eAdsSystem::FreeManagerBox)); },
     true},
    {"ShopFreeBoxTimerRunning", Host::Mark, eUINotifyMarkEvent::Shop,
     [](auto& t) {
       // A record whose schedule was never started counts as done, as the case above relies on, so
       // the cool-down has to be started explicitly.
       t.template db<AdsTimerDB>(eDB::AdsTimer).getOrAdd(static_cast<int>(eAdsSystem::FreeManagerBox))->startSchedule();
     },
     false},

    {"PrestigeNextAffordable", Host::Mark, eUINotifyMarkEvent::Prestige, [](auto& t) { t.wallet(100000, 0, 0); }, true},
    {"PrestigeNextTooDear", Host::Mark, eUINotifyMarkEvent::Prestige, [](auto& t) { t.wallet(99999, 0, 0); }, false},
    {"PrestigeLastWhateverTheGold", Host::Mark, eUINotifyMarkEvent::Prestige,
     [](auto& t) {
       // Prestige 2 has no successor, so no amount of gold matters. The billion still fits the int
       // that wallet() takes.
       t.play().curPrestigeId = 2;
       t.wallet(1000000000, 0, 0);
     },
     false},

    {"ManagerCardsAndHeartsEnough", Host::Mark, eUINotifyMarkEvent::Manager,
     [](auto& t) {
       t.template db<ManagerDB>(eDB::Manager).addManager(1001, 2);
       t.wallet(0, 10, 0);
     },
     true},
    {"ManagerHeartsShort", Host::Mark, eUINotifyMarkEvent::Manager,
     [](auto& t) {
       t.template db<ManagerDB>(eDB::Manager).addManager(1001, 2);
       t.wallet(0, 9, 0);
     },
     false},
    {"ManagerAtItsLastLevel", Host::Mark, eUINotifyMarkEvent::Manager,
     [](auto& t) {
       // Five cards and 100 hearts exceed the 2 and 10 that suffice above, so only the ability id,
       // set to the last one, hides the mark.
       t.template db<ManagerDB>(eDB::Manager).addManager(1001, 5);
       t.template db<ManagerDB>(eDB::Manager).getManager(1001)->managerAbilityId = 12;
       t.wallet(0, 100, 0);
     },
     false},

    {"BoosterOneIdle", Host::Mark, eUINotifyMarkEvent::Booster,
     [](auto& t) {
       // Starting three boosters still leaves one idle, and a single idle one is enough.
       for (int id : {1, 2, 3}) t.template db<BoosterDB>(eDB::Booster).get(id)->startSchedule();
     },
     true},
    {"BoosterAllRunning", Host::Mark, eUINotifyMarkEvent::Booster,
     [](auto& t) {
       // Walks the records instead of listing ids, so boosters added to the data are started too.
       for (const auto& [id, booster] : t.template db<BoosterDB>(eDB::Booster).datas()) booster->startSchedule();
     },
     false},

    {"LinearQuestReached", Host::Mark, eUINotifyMarkEvent::LinearQuest, [](auto& t) { t.spot(101); }, true},
    {"LinearQuestNotReached", Host::Mark, eUINotifyMarkEvent::LinearQuest, [](auto&) {}, false},
};

INSTANTIATE_TEST_SUITE_P(Rules, UINotifyMarkTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class UINotifyMarkEventTest : public ScreenFixture {};

// A mark hears RefreshNotifyMark of its own kind and of All only, also while it is hidden.
TEST_F(UINotifyMarkEventTest, AMarkIsEvaluatedByEventsOfItsKindAndAllAndShowsItselfAgain) {
  engine::GameObject* shop = engine::GameObject::create("ShopMark", rootCanvas->transform());
  shop->addComponent<UINotifyMark>()->setEventType(eUINotifyMarkEvent::Shop);
  AdsTimerData* freeBox = db<AdsTimerDB>(eDB::AdsTimer).getOrAdd(static_cast<int>(eAdsSystem::FreeManagerBox));
  frame();
  ASSERT_TRUE(shop->activeSelf());

  // Starting the schedule makes the mark outdated without evaluating it. It must therefore stay
  // visible through the Deco event and vanish only at the All event.
  freeBox->startSchedule();
  db<UserDB>(eDB::User).increaseGem(1);  // RefreshNotifyMark (Deco)
  EXPECT_TRUE(shop->activeSelf()) << "a Deco event passes a Shop mark by";
  play().increaseGold(1);  // RefreshNotifyMark (All)
  EXPECT_FALSE(shop->activeSelf());

  // The free box's cool-down (600 s) runs out with the frames' time.
  for (int minute = 0; minute <= 10; ++minute) engine::Runtime::step(60.0f);
  // The loop makes eleven steps of 60 s, 660 s in all, which is past the 600 s. Checking the timer
  // first separates a timer failure from a mark failure.
  ASSERT_TRUE(freeBox->isScheduleDone());
  // Sends the All event again, this time to an inactive object. A mark that listened only while
  // active would stay hidden for good.
  play().increaseGold(1);
  EXPECT_TRUE(shop->activeSelf()) << "the hidden mark kept listening";
}

}  // namespace
}  // namespace screens_test
