/*
 * Checks a fishing spot and its ship through their whole life: the build timer, the activation and
 * its reveal, the ship's stats and trips, the hiring of anglers, the manager figure and the
 * disposal. Each test writes the spot's record first and starts the harbour afterwards, because
 * the record decides whether the spot comes up with a timer, a build-complete button or a working
 * ship. The tests then step the game, raise field events or force a ship state, and read the
 * results from the ship, the dock's fish, the overlays and the recorder's list of calls. Overlays
 * and views come from pools and are switched off on return, whereas the ship is destroyed.
 */
#include "game/field/fishing/FishingSpot.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/motion/Body.h"
#include "engine/motion/Steering.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/core/events/EventManager.h"
#include "engine/runtime/Time.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DockDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/services/GameSceneManager.h"
#include "game/field/cutscenes/CutScene.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/fishing/ShipModel.h"
#include "game/field/models/AnglerModel.h"
#include "game/field/models/CharacterModel.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/overlays/UIFieldFishingSpot.h"
#include "game/field/overlays/UIFieldProcess.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "game/field/root/FieldLayout.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;
using State = Ship::eState;

constexpr int kSpot = 1;  // the scene's first spot: fish 3, volume 1000, hire/move/process rows from 1
constexpr int kFish = 3;
constexpr int kManager = 1007;

class FishingSpotTest : public FieldTest {
 protected:
  // Spot 1 bought and activated, hiring at that FishingSpotLevels row; the harbour not
  // started yet.
  FishingSpotData& buySpot(int hireLevelId = 1) {
    // Call this before the harbour starts, so that the first ship is built from the record. The
    // hiring test keeps the returned reference to raise the hire level later, while the ship is
    // already sailing.
    db<FishingSpotDB>().add(kSpot);
    FishingSpotData& record = *db<FishingSpotDB>().get(kSpot);
    record.activated = true;
    record.anglerHireLevelId = hireLevelId;
    return record;
  }
  FishingSpot& spot() { return *harbour().getFishingSpot(kSpot); }
  // Looks the ship up at each call, so it stays correct when headFirstFor replaces the ship.
  // Without a ship the exception makes GoogleTest fail the test.
  Ship& ship() {
    Ship* current = spot().ship();
    if (!current) throw std::runtime_error("the spot has no ship");
    return *current;
  }
  BigInteger docked() { return db<DockDB>().get(1)->getAmount(kFish); }
  // Activates the spot again until its new ship heads first for the dock (or the spot).
  void headFirstFor(bool dock) {
    // A new ship may head for either end, so the spot is disposed of and activated again until the
    // direction fits. The last node of the ship's path tells where it is heading. The limit of 32
    // attempts keeps the loop from running forever if one direction never comes up.
    for (int attempt = 0; attempt < 32; ++attempt) {
      const bool toDock = engine::LinePath::isSameSpot(ship().path().endNode(), ship().dockPoint());
      if (toDock == dock) return;
      spot().Dispose();
      spot().activate(false);
    }
    FAIL() << "no ship headed that way";
  }
  int state() { return ship().curState(); }
};

// ---- stats ----

struct ShipStatsCase {
  const char* name;
  int hireLevelId;
  bool manager;           // manager 1007 in the slot: 0.25 of every kind
  std::vector<int> decos;  // 403: 0.25 of every kind; 404: speed +4, time -0.9
  std::size_t anglers;
  int volume;
  float speed, time;
};

// Adds GoogleTest's parameter interface to the spot fixture, so each row of the table runs as a
// test of its own with a fresh fixture.
class ShipStatsTest : public FishingSpotTest, public ::testing::WithParamInterface<ShipStatsCase> {};

TEST_P(ShipStatsTest, TheShipCarriesPerAnglerAndTakesTheBonusesWithinTheLimits) {
  const ShipStatsCase& c = GetParam();
  FishingSpotData& record = buySpot(c.hireLevelId);
  // Manager and decorations are entered before the start, since the figures are read straight from
  // the new ship without a refresh.
  if (c.manager) {
    db<ManagerDB>().addManager(kManager, 1);
    record.slot.equip(1, kManager);
  }
  for (int deco : c.decos) db<DecoDB>().add(deco);
  startHarbour();

  EXPECT_EQ(ship().anglerModels().size(), c.anglers);
  EXPECT_EQ(ship().transportVolume(), c.volume);
  EXPECT_EQ(ship().moveSpeed(), c.speed);
  EXPECT_EQ(ship().processTime(), c.time);
  EXPECT_EQ(ship().getComponent<engine::Steering>()->maxVelocity, c.speed);
  EXPECT_EQ(spot().managerModel() != nullptr, c.manager);
}

// The fixture's limits: LimitMoveSpeed 8.5, LimitProcessTime 0.5; base speed 2, time 4.
const ShipStatsCase kShipStats[] = {
    {"NoAnglerCarriesNothing", 10, false, {}, 0, 0, 2.0f, 4.0f},
    {"OneAngler", 1, false, {}, 1, 1000, 2.0f, 4.0f},
    {"TwoAnglers", 2, false, {}, 2, 2000, 2.0f, 4.0f},
    {"ThreeAnglers", 3, false, {}, 3, 3000, 2.0f, 4.0f},
    {"ManagerAndDecorationHalf", 2, true, {403}, 2, 2500, 3.0f, 2.0f},
    {"BeyondTheLimits", 1, false, {404}, 1, 1000, 8.5f, 0.5f},
};
// GoogleTest adds the row's name to the test name, so names must be unique within the table and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Ships, ShipStatsTest, ::testing::ValuesIn(kShipStats),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the cycle ----

struct ShipCycleCase {
  const char* name;
  bool firstToDock;
  std::vector<int> states;  // the states after the first Move, in order
};

class ShipCycleTest : public FishingSpotTest, public ::testing::WithParamInterface<ShipCycleCase> {};

TEST_P(ShipCycleTest, TheShipShuttlesBetweenItsEndsFishingAtTheSpotAndUnloadingAtTheDock) {
  const ShipCycleCase& c = GetParam();
  buySpot();
  startHarbour();
  // Fixes the random element before anything is recorded; the expected states depend on which end
  // the ship reaches first.
  headFirstFor(c.firstToDock);
  ASSERT_EQ(state(), static_cast<int>(State::Move));
  {
    // Placed on its line between 0.2 and 0.8 of its length from the line's first node.
    const float along = *ship().path().project(ship().transform()->position());
    EXPECT_GE(along, 0.2f * ship().path().length() - 1e-3f);
    EXPECT_LT(along, 0.8f * ship().path().length() + 1e-3f);
  }

  std::vector<int> seen;
  std::vector<BigInteger> dockAtUnload;
  bool catchShownAfterFishing = false;
  for (int stop = 0; stop < static_cast<int>(c.states.size()); ++stop) {
    // Waits for any change of state, not for the expected one, so a wrong state ends up in the
    // list and shows in the comparison after the loop.
    const int from = state();
    ASSERT_GE(stepUntil([&] { return state() != from; }, 40.0f), 0.0f) << "stuck in state " << from;
    const int now = state();
    seen.push_back(now);
    if (now == static_cast<int>(State::Fishing)) {
      // While the ship is fishing, its path still ends at the spot. The turn comes when the
      // fishing ends, which the check further down makes on the step that leaves this state.
      EXPECT_TRUE(engine::LinePath::isSameSpot(ship().path().endNode(), ship().spotPoint()));
      EXPECT_LT((ship().transform()->position() - ship().spotPoint()).magnitude(), 0.1f) << "stopped at the spot";
    }
    if (now == static_cast<int>(State::Unload)) {
      EXPECT_LT((ship().transform()->position() - ship().dockPoint()).magnitude(), 0.1f) << "stopped at the dock";
      dockAtUnload.push_back(docked());
    }
    // Leaving Fishing is the moment when the catch must appear on deck and the path must point to
    // the dock. The flag starts as false, so a run without any fishing fails as well.
    if (from == static_cast<int>(State::Fishing)) {
      catchShownAfterFishing = ship().shipModel()->objFish()->activeSelf();
      EXPECT_TRUE(engine::LinePath::isSameSpot(ship().path().endNode(), ship().dockPoint())) << "turned round";
    }
  }
  EXPECT_EQ(seen, c.states);
  EXPECT_TRUE(catchShownAfterFishing) << "the catch rides on deck to the dock";
  // Both rows end on entering Unload, so this last stop has to run out before the deck and the
  // dock's total are checked.
  stepUntil([&] { return state() != static_cast<int>(State::Unload); }, 10.0f);
  EXPECT_FALSE(ship().shipModel()->objFish()->activeSelf()) << "unloaded";
  // Each unloading adds a full volume, also one before the ship ever fished.
  EXPECT_EQ(docked(), 1000 * static_cast<int>(dockAtUnload.size()));
  // Only Fishing and Unload follow an arrival; the Move entries do not count. That makes three
  // lines for the row that starts towards the dock and two for the other.
  EXPECT_EQ(log.count(engine::LogType::Log, "FishingSpotId: 1 Dist: "),
            static_cast<std::size_t>(std::count(c.states.begin(), c.states.end(), static_cast<int>(State::Fishing)) +
                                     std::count(c.states.begin(), c.states.end(), static_cast<int>(State::Unload))))
      << "one line per arrival";
}

const ShipCycleCase kShipCycles[] = {
    {"FirstToTheDock",
     true,
     {static_cast<int>(State::Unload), static_cast<int>(State::Move), static_cast<int>(State::Fishing),
      static_cast<int>(State::Move), static_cast<int>(State::Unload)}},
    {"FirstToTheSpot",
     false,
     {static_cast<int>(State::Fishing), static_cast<int>(State::Move), static_cast<int>(State::Unload)}},
};
INSTANTIATE_TEST_SUITE_P(Ships, ShipCycleTest, ::testing::ValuesIn(kShipCycles),
                         [](const auto& info) { return std::string(info.param.name); });

// Turning the path round is what lets the ship go on after an arrival. With that switched off it
// comes to rest but stays in Move, so the wait runs out and stepUntil returns a negative number.
// This holds for both ends, so the first direction does not matter here.
TEST_F(FishingSpotTest, WithoutReversePathTheShipStaysAtTheFirstEnd) {
  buySpot();
  startHarbour();
  ship().setReversePath(false);
  EXPECT_LT(stepUntil([&] { return state() != static_cast<int>(State::Move); }, 30.0f), 0.0f);
  EXPECT_EQ(ship().getComponent<engine::Body>()->velocity(), engine::Vector3::zero()) << "it came to rest";
  EXPECT_EQ(docked(), 0);
}

// ---- stops and the Fishing booster ----

struct ShipStopCase {
  const char* name;
  State stop;
  float boosterLeft;  // seconds the Fishing booster (1.5 s stops) still runs; 0: not running
  float seconds;      // how long the stop lasts
};

class ShipStopTest : public FishingSpotTest, public ::testing::WithParamInterface<ShipStopCase> {};

TEST_P(ShipStopTest, AStopLastsTheBoostersSecondsOnlyWhileItRuns) {
  const ShipStopCase& c = GetParam();
  buySpot();
  startHarbour();
  if (c.boosterLeft > 0.0f) {
    BoosterData* booster = db<BoosterDB>().get(1, eBooster::Fishing);
    const engine::DateTime now(engine::TamperResistantClock::nowTicks(), engine::DateTimeKind::Local);
    // Back-dates the start so that boosterLeft seconds of an 1800 s run remain: 100 means begun
    // 1700 s ago, 1 means begun 1799 s ago.
    booster->startSchedule(now.addSeconds(c.boosterLeft - 1800.0));
    // Makes sure the booster is running when the stop begins; otherwise a row could measure an
    // ordinary stop.
    ASSERT_FALSE(booster->isScheduleDone());
  }
  // The state is set wherever the ship happens to be, so the time measured is that of the stop
  // alone, without any sailing.
  ship().setState(static_cast<int>(c.stop));
  const float lasted = stepUntil([&] { return state() == static_cast<int>(State::Move); }, 10.0f);
  EXPECT_NEAR(lasted, c.seconds, 1.5f / 32.0f);
  if (c.stop == State::Fishing) {
    // The booster shortens the ship's stop but must not touch the anglers, whose duration stays at
    // 4 s even when the stop lasts 1.5 s.
    for (const auto& angler : ship().anglerModels()) EXPECT_EQ(angler->duration, 4.0f) << "the anglers keep their time";
  }
}

// In the last row the booster has 1 s left, less than the boosted stop of 1.5 s. It ends while the
// ship is still unloading, so the stop runs to the normal 4 s in total.
const ShipStopCase kShipStops[] = {
    {"FishingWithoutBooster", State::Fishing, 0.0f, 4.0f},
    {"FishingBoosted", State::Fishing, 100.0f, 1.5f},
    {"UnloadBoosted", State::Unload, 100.0f, 1.5f},
    {"UnloadBoosterEndsMidStop", State::Unload, 1.0f, 4.0f},
};
INSTANTIATE_TEST_SUITE_P(Ships, ShipStopTest, ::testing::ValuesIn(kShipStops),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FishingSpotTest, AStopFillsTheGaugeAndClosesItAtTheEnd) {
  buySpot();
  startHarbour();
  ship().setState(static_cast<int>(State::Unload));
  UIFieldProcess* gauge = ship().uiProcess();
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->transform()->parent(), recorder.field->transform());
  // Half of the 4 s stop, so the gauge should stand at 0.5; the tolerance of 0.02 equals 0.08 s.
  advanceReal(2.0f);
  EXPECT_NEAR(gauge->gaugeImage()->fillAmount(), 0.5f, 0.02f);
  EXPECT_EQ(gauge->gauge()->localScale().x, 1.0f) << "open";
  stepUntil([&] { return state() == static_cast<int>(State::Move); }, 5.0f);
  // Gives the gauge time to close, as its scale reaches 0 only some time after the stop has ended.
  advanceReal(0.5f);
  EXPECT_EQ(gauge->gauge()->localScale().x, 0.0f) << "closed";
  EXPECT_EQ(ship().uiProcess(), gauge) << "kept for the next stop";
}

// ---- anglers, manager, level-up ----

TEST_F(FishingSpotTest, HiringAddsAnAnglerAtTheNextPlaceUpToTheDeckAndLevelThree) {
  FishingSpotData& record = buySpot(1);
  startHarbour();
  ASSERT_EQ(ship().anglerModels().size(), 1u);

  // The level is raised before the event for the other spot, so a handler that ignored the id
  // would already add an angler and be caught.
  record.anglerHireLevelId = 2;
  FieldEvents::raise<HireAnglerEventArgs>(eFieldEvent::HireAngler, kSpot + 1);
  EXPECT_EQ(ship().anglerModels().size(), 1u) << "another spot's hire";
  FieldEvents::raise<HireAnglerEventArgs>(eFieldEvent::HireAngler, kSpot);
  ASSERT_EQ(ship().anglerModels().size(), 2u);
  // Anglers take the deck places in the order of hiring. As children of the ship they move along
  // with it.
  const auto& places = ship().shipModel()->anglerDummies();
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(ship().anglerModels()[i]->transform()->position(), places[i]->position());
    EXPECT_EQ(ship().anglerModels()[i]->transform()->parent(), ship().transform());
  }
  EXPECT_EQ(ship().anglerModels()[1]->poolName(), "Angler_02");

  // Tries the two bounds apart: level 4 is refused while a place is still free, and level 1, a
  // valid level, is refused once three anglers fill the deck.
  ship().createAnglerModel(4);
  EXPECT_EQ(ship().anglerModels().size(), 2u) << "no angler model beyond level 3";
  record.anglerHireLevelId = 3;
  spot().createAngler();
  ship().createAnglerModel(1);
  EXPECT_EQ(ship().anglerModels().size(), 3u) << "the deck holds three";
  // The volume is worked out on refresh and not on hiring: three anglers at 1000 each make 3000.
  ship().refreshStatus();
  EXPECT_EQ(ship().transportVolume(), 3000) << "each angler counts at the next refresh";
}

TEST_F(FishingSpotTest, TheManagerFigureFollowsItsEventWhileActivatedAndLevelUpShowsAlways) {
  // The manager is owned but not put in the slot, so no figure stands at the spot until an event
  // asks for one.
  db<ManagerDB>().addManager(kManager, 1);
  buySpot();
  startHarbour();
  FishingSpot* idle = harbour().getFishingSpot(kSpot + 1);
  auto raiseManager = [](eFieldContent type, int id, bool active) {
    FieldEvents::raise<SetActiveManagerModelEventArgs>(eFieldEvent::SetActiveManagerModel, type, id, kManager, active);
  };

  // Each of these two events matches the spot in one respect only, the first in the id and the
  // second in the content type. Both must agree before the figure appears.
  raiseManager(eFieldContent::Stall, kSpot, true);
  raiseManager(eFieldContent::FishingSpot, kSpot + 1, true);
  EXPECT_EQ(spot().managerModel(), nullptr);
  raiseManager(eFieldContent::FishingSpot, kSpot, true);
  ASSERT_NE(spot().managerModel(), nullptr);
  EXPECT_EQ(spot().managerModel()->poolName(), "Manager_01");
  EXPECT_EQ(spot().managerModel()->transform()->position(),
            engine::GameObject::find("FishingSpots/FishingSpot_1/ManagerPoint")->transform()->position());
  EXPECT_NE(spot().managerModel()->transform()->parent(), spot().transform()) << "not made the spot's child";
  raiseManager(eFieldContent::FishingSpot, kSpot, false);
  EXPECT_EQ(spot().managerModel(), nullptr);
  // Calls the handler directly, so the check covers its own refusal while unbuilt and does not
  // depend on whether this spot is registered for the event.
  idle->onSetActiveManagerModelEvent(
      &Tamlib::Events::EventManager::Allocate<SetActiveManagerModelEventArgs>()->Config(
          eFieldEvent::SetActiveManagerModel, eFieldContent::FishingSpot, kSpot + 1, kManager, true));
  EXPECT_EQ(idle->managerModel(), nullptr) << "not while unbuilt";

  auto* texts = Tamlib::GamePoolManager::instance()->getPool(ePool::UILevelUpTextEffect);
  FieldEvents::raise<ShowLevelUpFieldEffectEventArgs>(eFieldEvent::ShowLevelUpEffect, eFieldContent::FishingSpot,
                                                       kSpot);
  // Unlike the manager figure, the level-up text does not require an activated spot. One text from
  // the raised event and one from this direct call make the two counted below.
  idle->onShowLevelUpFieldEffect(&Tamlib::Events::EventManager::Allocate<ShowLevelUpFieldEffectEventArgs>()->Config(
      eFieldEvent::ShowLevelUpEffect, eFieldContent::FishingSpot, kSpot + 1));
  ASSERT_EQ(texts->getPopsList().size(), 2u) << "also over a spot that is not activated";
  EXPECT_EQ(dynamic_cast<UITextEffect*>(texts->getPopsList().front())->text()->text(), "Level Up");
}

// ---- the lifecycle ----

TEST_F(FishingSpotTest, ActivationShowsTheBuoyShipAndOverlayAndDisposeReturnsTheUnbuiltLook) {
  // The record exists but is not marked activated and has no build running, which is the state in
  // which the spot offers its build-complete button.
  db<FishingSpotDB>().add(kSpot);  // bought, its build ended
  CoreGame& game = startHarbour();
  FishingSpot& site = spot();
  EXPECT_FALSE(site.activated());
  EXPECT_FALSE(site.buoyModel()->gameObject()->activeSelf());
  EXPECT_TRUE(site.objSign()->activeSelf());
  ASSERT_NE(dynamic_cast<UIFieldBuildComplete*>(site.uiSpot()), nullptr);

  // Empties the list of sounds, so the jingle found at its end further down must come from the
  // activation.
  engine::AudioMiddleware::clearEvents();
  game.activateSpot(kSpot, true);
  EXPECT_TRUE(site.activated());
  EXPECT_TRUE(db<FishingSpotDB>().get(kSpot)->activated);
  EXPECT_TRUE(site.buoyModel()->gameObject()->activeSelf());
  // The spot is activated here without waiting for the entry cut scene to end; the reveal test
  // waits first and finds the animator enabled.
  EXPECT_FALSE(site.buoyModel()->animator()->enabled()) << "the reveal switches it on";
  EXPECT_FALSE(site.objSign()->activeSelf());
  auto* overlay = dynamic_cast<UIFieldFishingSpot*>(site.uiSpot());
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->fishingSpotId(), kSpot);
  EXPECT_EQ(overlay->worldTarget(), site.uiLocation());
  ASSERT_NE(site.ship(), nullptr);
  EXPECT_TRUE(engine::LinePath::isSameSpot(site.ship()->spotPoint(), FieldLayout::spotPoint(0)));
  EXPECT_TRUE(engine::LinePath::isSameSpot(site.ship()->dockPoint(), FieldLayout::berth(0)));
  EXPECT_EQ(engine::AudioMiddleware::events().back().name, eSound::Se_Jingle_FishingComplete);

  // The site drops its pointers on Dispose, so references are taken now to follow the ship and its
  // view separately.
  engine::Ref<Ship> gone(site.ship());
  engine::Ref<ShipModel> model(gone->shipModel());
  FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, eFieldContent::FishingSpot,
                                                    kSpot);
  site.Dispose();
  EXPECT_FALSE(site.activated());
  EXPECT_EQ(site.ship(), nullptr);
  EXPECT_FALSE(site.buoyModel()->gameObject()->activeSelf());
  EXPECT_TRUE(site.objSign()->activeSelf());
  EXPECT_EQ(site.uiSpot(), nullptr);
  EXPECT_FALSE(overlay->gameObject()->activeSelf()) << "back in its pool";
  EXPECT_FALSE(model->gameObject()->activeSelf()) << "the ship's view back in its pool";
  // The ship's destruction shows only after a step, whereas its pooled view is switched off at
  // once.
  step();
  EXPECT_FALSE(gone) << "the ship's object is destroyed";
  // Both events are raised with the ship gone. No result is compared; they must simply pass
  // without reaching the destroyed object.
  FieldEvents::raise<HireAnglerEventArgs>(eFieldEvent::HireAngler, kSpot);
  FieldEvents::raise<RefreshContentStatusEventArgs>(eFieldEvent::RefreshContentStatus, eFieldContent::FishingSpot,
                                                    kSpot);
}

TEST_F(FishingSpotTest, ABuildShowsItsRemainingTimeThenTheBuildCompleteButton) {
  db<FishingSpotDB>().add(kSpot);
  // The schedule starts before the harbour does, so the spot has to pick up a build already under
  // way and show its timer open from the first moment.
  db<FishingSpotDB>().get(kSpot)->startBuildSchedule();  // 10 s
  startHarbour();
  auto* build = dynamic_cast<UIFieldBuild*>(spot().uiSpot());
  ASSERT_NE(build, nullptr);
  EXPECT_EQ(build->type(), eFieldContent::FishingSpot);
  EXPECT_EQ(build->typeId(), kSpot);
  EXPECT_EQ(build->worldTarget(), spot().objSign()->transform());
  EXPECT_EQ(build->content()->localScale().x, 1.0f) << "resumed at once";
  EXPECT_EQ(build->textRemainTime()->text(), "0:00:10");
  advanceReal(1.0f);
  EXPECT_EQ(build->textRemainTime()->text(), "0:00:09");
  // Six seconds have passed in all, so 10 - 6 = 4 remain. The wait below therefore has 6 s for
  // something due in about 4.
  advanceReal(5.0f);
  EXPECT_EQ(build->textRemainTime()->text(), "0:00:04");
  EXPECT_TRUE(recorder.callsStartingWith("runTutorial(301").empty());

  ASSERT_GE(stepUntil([&] { return dynamic_cast<UIFieldBuildComplete*>(spot().uiSpot()) != nullptr; }, 6.0f), 0.0f);
  EXPECT_FALSE(build->gameObject()->activeSelf()) << "the build timer went back to its pool";
  EXPECT_EQ(spot().uiSpot()->worldTarget(), spot().objSign()->transform());
  // Comparing the whole list shows that the tutorial ran exactly once, and only after the build
  // had ended.
  EXPECT_EQ(recorder.callsStartingWith("runTutorial(301"), std::vector<std::string>{"runTutorial(301)"});
  EXPECT_FALSE(spot().activated()) << "the player's tap activates it";
}

}  // namespace

namespace {

TEST_F(FishingSpotTest, TheRevealAnimatesTheBuoyAndRunsTutorial401WhenItEnds) {
  db<FishingSpotDB>().add(kSpot);
  CoreGame& game = startHarbour();
  GameCutSceneManager* cutScenes = GameCutSceneManager::instance();
  // The entry cut scene has to be over first, or isPlaying and the current cut scene below could
  // refer to it and not to the reveal.
  ASSERT_GE(stepUntil([&] { return !cutScenes->isPlaying(); }, 30.0f), 0.0f) << "the entry cut scene ends";
  // Drops the calls recorded during the start, so those found later belong to the reveal.
  recorder.calls.clear();

  game.activateSpot(kSpot, true);
  ASSERT_TRUE(cutScenes->isPlaying());
  ASSERT_NE(cutScenes->curCutScene(), nullptr);
  EXPECT_EQ(cutScenes->curCutScene()->gameObject()->name(), "FishingSpotCutScene");
  EXPECT_TRUE(spot().buoyModel()->animator()->enabled()) << "the reveal plays the buoy";
  EXPECT_TRUE(recorder.callsStartingWith("runTutorial(401").empty());

  // Tutorial 401 must not run at the start of the reveal, so it is looked for once before this
  // wait and once after it.
  ASSERT_GE(stepUntil([&] { return !cutScenes->isPlaying(); }, 30.0f), 0.0f);
  EXPECT_EQ(recorder.callsStartingWith("runTutorial(401"), std::vector<std::string>{"runTutorial(401)"});
  EXPECT_FALSE(spot().buoyModel()->animator()->enabled()) << "switched off at the end of its clip or the reveal";
}

}  // namespace
