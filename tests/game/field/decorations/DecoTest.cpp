/*
 * Follows one decoration through its life: the build with its countdown, the reveal, the heart
 * that is collected and becomes ready again, the level-up text and Dispose. The tests put its
 * record into DecoDB, drive the Deco through startbuild(), activate(), a click or raised field
 * events, and let time pass with step(), frames() or advanceReal(). They then read the overlays
 * the Deco holds and the pop counts of the overlay pools, which show whether an overlay was given
 * back. Cases that differ only in their data run as parameterized tests over a table.
 */
#include "game/field/decorations/Deco.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/MeshRenderer.h"
#include "engine/base/DateTime.h"
#include "engine/objects/GameObject.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/FieldUIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/field/DecoDB.h"
#include "game/field/overlays/UIFieldBuild.h"
#include "game/field/overlays/UIFieldBuildComplete.h"
#include "game/field/overlays/UITextEffect.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"
#include "tests/game/field/FieldFixture.h"
#include "tests/game/field/decorations/DecoSite.h"

namespace {

using field_test::DecoSite;
using field_test::FieldTest;

// Decoration 401 of the fixture tables: a 30 s build, a 60 s heart timer, 1500 hearts at
// level 1. Its site stands in front of the test camera.
class DecoTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    site = DecoSite::build(401, {0.0f, 0.0f, 10.0f});
  }
  // Bought `secondsAgo` seconds ago (the build timers run in real time from their start).
  DecoData& buy(double secondsAgo = 0.0) {
    // The record has to exist before its schedule can be started. The start is moved into the past
    // instead of waiting: 31 means a start 31 s ago, so a 30 s build is already over.
    db<DecoDB>().add(401);
    DecoData& record = *db<DecoDB>().get(401);
    record.startBuildSchedule(
        engine::DateTime(engine::TamperResistantClock::nowTicks(), engine::DateTimeKind::Local).addSeconds(-secondsAgo));
    return record;
  }
  // Reaches the state after a reveal without a cut scene and without starting a build schedule.
  // The returned record lets a test start timers on it.
  DecoData& revealed() {
    db<DecoDB>().add(401);
    site.deco->initialize();
    site.deco->activate(false);
    return *db<DecoDB>().get(401);
  }
  // -1 stands for a missing overlay or a missing Content child, so neither can be mistaken for a
  // closed overlay (0) or an open one (1).
  static float contentScale(UIFieldObject* overlay) {
    engine::Transform* content = overlay ? overlay->transform()->find("Content") : nullptr;
    return content ? content->localScale().x : -1.0f;
  }
  // Counts the objects that are out of the pool at the moment, not all ever taken, so it falls
  // back to 0 once they are returned.
  static int pops(std::string_view pool) { return Tamlib::GamePoolManager::instance()->getPoolPopCount(pool); }

  DecoSite site;
};

// The build display, one frame after the build routine starts.
struct BuildCase {
  const char* name;
  bool immediately;
  bool throughStartUp;       // the harbour resumes it at start (else bought in play)
  double secondsBeforeStart;  // of the 30 s build (the camera flight, or the app closed)
  bool complete;              // the build-complete overlay, else the build overlay
  float scale;                // of its content after that frame
  const char* remaining;      // the build overlay's text
};

class DecoBuildTest : public DecoTest, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(DecoBuildTest, ShowsTheBuildOverlayOrGoesStraightToTheCompleteOne) {
  const BuildCase& c = GetParam();
  if (c.throughStartUp) {
    CoreGame& game = loadHarbour();
    // Built after the harbour is loaded, in place of SetUp's site. The record and the registration
    // under 401 must both be there before initialize(), which resumes the build.
    site = DecoSite::build(401, {0.0f, 0.0f, 10.0f});
    buy(c.secondsBeforeStart);
    game.decos().add(401, site.deco);
    game.initialize();
  } else {
    buy(c.secondsBeforeStart);
    site.deco->startbuild(c.immediately);
  }
  EXPECT_EQ(site.deco->uiBuild(), nullptr) << "nothing before the routine's first frame";
  step();

  UIFieldObject* overlay = site.deco->uiBuild();
  ASSERT_NE(overlay, nullptr);
  // Compares two bools, so a row fails both when the complete overlay is missing and when it shows
  // too early.
  EXPECT_EQ(dynamic_cast<UIFieldBuildComplete*>(overlay) != nullptr, c.complete);
  EXPECT_EQ(contentScale(overlay), c.scale);
  EXPECT_EQ(overlay->worldTarget(), site.sign->transform());
  EXPECT_EQ(overlay->transform()->parent(), recorder.field->transform());
  // Only the build overlay has a countdown, so the type, id and text are checked just when this
  // cast succeeds.
  if (auto* build = dynamic_cast<UIFieldBuild*>(overlay)) {
    EXPECT_EQ(build->type(), eFieldContent::Deco);
    EXPECT_EQ(build->typeId(), 401);
    EXPECT_EQ(build->textRemainTime()->text(), c.remaining);
  }
  EXPECT_FALSE(site.deco->activated());
}

// A build is over once secondsBeforeStart passes 30: 31 and 45 give the complete overlay, while 10
// leaves 30 - 10 = 20 s on the display. Overlays opened in play are still at scale 0 after their
// first frame; those resumed at start are at 1 from the beginning.
const BuildCase kBuilds[] = {
    {"BoughtInPlay", false, false, 0.0, false, 0.0f, "0:00:30"},
    {"TimerEndedDuringTheFlight", false, false, 31.0, true, 0.0f, ""},
    {"ResumedAtStartAtFullSize", true, true, 10.0, false, 1.0f, "0:00:20"},
    {"EndedWhileClosedAtStart", true, true, 45.0, true, 1.0f, ""},
};
// The row's name becomes part of the test's name, so names must be unique within a table and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Decorations, DecoBuildTest, ::testing::ValuesIn(kBuilds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecoTest, TheBuildOverlayCountsDownAndGivesWayToTheCompleteOneWhenTheTimerEnds) {
  buy();
  site.deco->startbuild(false);
  step();
  auto* build = dynamic_cast<UIFieldBuild*>(site.deco->uiBuild());
  ASSERT_NE(build, nullptr);
  // The text is expected at 17, not at the plain difference 30 - 12 = 18. The 18 s that follow
  // make 30 s in all, enough to end the build.
  advanceReal(12.0f);
  EXPECT_EQ(build->textRemainTime()->text(), "0:00:17");

  advanceReal(18.0f);
  EXPECT_NE(dynamic_cast<UIFieldBuildComplete*>(site.deco->uiBuild()), nullptr);
  // The pointer taken before the change can still be read, because a pooled overlay is deactivated
  // and not destroyed.
  EXPECT_FALSE(build->gameObject()->activeSelf()) << "the build overlay is back in its pool";
  EXPECT_EQ(pops(ePool::UIFieldBuild), 0);
  EXPECT_EQ(pops(ePool::UIFieldBuildComplete), 1);
}

// The reveal without its cut scene (at start, or a model without a combiner).
struct RevealCase {
  const char* name;
  bool withCombiner;
};

class DecoRevealTest : public DecoTest, public ::testing::WithParamInterface<RevealCase> {};

TEST_P(DecoRevealTest, ReplacesTheSignSettlesTheModelAndHasItsHeartReady) {
  const RevealCase& c = GetParam();
  // Takes the place of SetUp's site, which has a combiner, so that the row decides.
  site = DecoSite::build(401, {0.0f, 0.0f, 10.0f}, c.withCombiner);
  // The build is over by 1 s, so one frame later the complete overlay is up and the reveal has
  // something to take down.
  buy(31.0);
  site.deco->startbuild(true);
  step();
  ASSERT_NE(site.deco->uiBuild(), nullptr);

  site.deco->activate(false);
  EXPECT_TRUE(site.deco->activated());
  EXPECT_TRUE(db<DecoDB>().get(401)->activated);
  EXPECT_TRUE(site.model->gameObject()->activeSelf());
  EXPECT_FALSE(site.sign->activeSelf());
  EXPECT_FALSE(site.environment->activeSelf());
  EXPECT_EQ(site.deco->uiBuild(), nullptr);
  EXPECT_EQ(pops(ePool::UIFieldBuildComplete), 0);

  // A fresh reveal has no heart timer: the bar goes at once and the heart opens.
  EXPECT_EQ(site.deco->uiProcess(), nullptr);
  EXPECT_EQ(pops(ePool::UIFieldProcess), 0);
  ASSERT_NE(site.deco->uiFieldHeart(), nullptr);
  EXPECT_EQ(site.deco->uiFieldHeart()->decoId(), 401);
  // Ten frames, about 0.31 s, are enough for the heart overlay to grow to full size.
  frames(10);
  EXPECT_EQ(contentScale(site.deco->uiFieldHeart()), 1.0f);

  EXPECT_TRUE(site.statics->isStatic());
  EXPECT_TRUE(site.statics->transform()->find("Body")->gameObject()->getComponent<engine::MeshRenderer>()->isPartOfStaticBatch());
  EXPECT_FALSE(site.model->animator()->enabled()) << "the model's animator is off when no cut scene drives it";
  // The combiner pointer is null in the other row, so it may be read only here.
  if (c.withCombiner) {
    ASSERT_NE(site.combiner->combinedMesh(), nullptr);
    EXPECT_FALSE(site.combiner->meshes().front()->gameObject()->activeSelf());
  }
}

const RevealCase kReveals[] = {{"WithShadowCombiner", true}, {"WithoutShadowCombiner", false}};
INSTANTIATE_TEST_SUITE_P(Decorations, DecoRevealTest, ::testing::ValuesIn(kReveals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecoTest, CollectingTheHeartAddsItsHeartsAndTheBarFillsUntilTheNextOne) {
  revealed();
  // Lets the heart open fully before it is clicked.
  frames(10);
  events.clear();
  ASSERT_TRUE(site.deco->uiFieldHeart()->getComponent<engine::Button>()->click());
  EXPECT_EQ(play().heart(), 1500);
  EXPECT_FALSE(db<DecoDB>().get(401)->isScheduleDone()) << "the heart timer runs";
  EXPECT_NE(std::find(events.lines().begin(), events.lines().end(), "DecoHeart(401)"), events.lines().end());

  UIFieldProcess* bar = site.deco->uiProcess();
  ASSERT_NE(bar, nullptr) << "the decoration heard DecoHeart and shows the bar";
  EXPECT_EQ(bar->worldTarget(), site.deco->transform()->find("UILocation"));
  advanceReal(30.0f);
  // 30 s of the 60 s timer fill half the bar. The tolerance is one frame's share of it, 1/32 s of
  // 60 s or about 0.0005.
  EXPECT_NEAR(bar->gaugeImage()->fillAmount(), 0.5f, 1.0f / 32.0f / 60.0f);
  EXPECT_EQ(contentScale(site.deco->uiFieldHeart()), 0.0f) << "the heart stays closed meanwhile";

  // 30 + 30 s complete the timer: the bar goes back to its pool, and the heart overlay, kept but
  // closed until now, opens again.
  advanceReal(30.0f);
  EXPECT_EQ(site.deco->uiProcess(), nullptr);
  EXPECT_EQ(pops(ePool::UIFieldProcess), 0);
  frames(10);
  EXPECT_EQ(contentScale(site.deco->uiFieldHeart()), 1.0f) << "the next heart is ready";
}

// A level-up event shows "Level Up" only for a decoration of this id.
struct LevelUpCase {
  const char* name;
  eFieldContent type;
  int id;
  bool shows;
};

class DecoLevelUpTest : public DecoTest, public ::testing::WithParamInterface<LevelUpCase> {};

TEST_P(DecoLevelUpTest, ShowsTheTextOnlyForItsOwnDecoration) {
  const LevelUpCase& c = GetParam();
  revealed();
  // The text must appear within raise() itself, as no frame is stepped before the pool is checked.
  FieldEvents::raise<ShowLevelUpFieldEffectEventArgs>(eFieldEvent::ShowLevelUpEffect, c.type, c.id);
  ASSERT_EQ(pops(ePool::UILevelUpTextEffect), c.shows ? 1 : 0);
  // Nothing was popped in these rows, so there is no first entry to read below.
  if (!c.shows) return;
  auto* text = dynamic_cast<UITextEffect*>(
      Tamlib::GamePoolManager::instance()->getPool(ePool::UILevelUpTextEffect)->getPopsList().front());
  EXPECT_EQ(text->text()->text(), "Level Up");
  // The UILocation, 2 above the site: the viewport point (0.5, 0.7) of the test camera.
  const engine::Vector2 at = text->getComponent<engine::RectTransform>()->anchoredPosition();
  // 0.5 is the middle of the view, hence x = 0. 0.7 lies 0.2 above the middle, and 0.2 of a height
  // of 1920 units is 384.
  EXPECT_NEAR(at.x, 0.0f, 1e-3f);
  EXPECT_NEAR(at.y, 384.0f, 1e-3f);
}

// Each of the last three rows changes one thing against the first, the id or the type, so neither
// is enough by itself.
const LevelUpCase kLevelUps[] = {
    {"ThisDecoration", eFieldContent::Deco, 401, true},
    {"AnotherDecoration", eFieldContent::Deco, 402, false},
    {"AStallOfTheSameId", eFieldContent::Stall, 401, false},
    {"AFishingSpotOfTheSameId", eFieldContent::FishingSpot, 401, false},
};
INSTANTIATE_TEST_SUITE_P(Decorations, DecoLevelUpTest, ::testing::ValuesIn(kLevelUps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DecoTest, DisposeReturnsItsOverlaysAndStopsListening) {
  DecoData& record = revealed();
  // Timer and event are set off by hand instead of by a click. The timer comes first, because the
  // bar does not stay when no heart timer runs.
  record.startHeartSchedule();
  FieldEvents::raise<UpdateFieldHeartEventArgs>(eFieldUIEvent::DecoHeart, 401);
  ASSERT_NE(site.deco->uiProcess(), nullptr);

  site.deco->Dispose();
  EXPECT_FALSE(site.deco->activated());
  EXPECT_EQ(site.deco->uiFieldHeart(), nullptr);
  EXPECT_EQ(site.deco->uiProcess(), nullptr);
  EXPECT_EQ(pops(ePool::UIFieldHeart), 0);
  EXPECT_EQ(pops(ePool::UIFieldProcess), 0);

  // The first event brought up the bar before Dispose; now neither event may take anything from a
  // pool.
  FieldEvents::raise<UpdateFieldHeartEventArgs>(eFieldUIEvent::DecoHeart, 401);
  FieldEvents::raise<ShowLevelUpFieldEffectEventArgs>(eFieldEvent::ShowLevelUpEffect, eFieldContent::Deco, 401);
  // One second past the 60 s timer, so a heart routine that outlived Dispose would have opened the
  // heart by now.
  advanceReal(61.0f);
  EXPECT_EQ(pops(ePool::UIFieldProcess), 0);
  EXPECT_EQ(pops(ePool::UIFieldHeart), 0) << "the stopped heart routine opens nothing";
  EXPECT_EQ(pops(ePool::UILevelUpTextEffect), 0);
}

TEST_F(DecoTest, ABuildDisposedBeforeItEndsOpensNoOverlayAfterwards) {
  buy();
  site.deco->startbuild(false);
  // One frame lets the build overlay open, so Dispose has both an overlay and a running routine to
  // end.
  step();
  site.deco->Dispose();
  // Goes past the end of the 30 s build, the moment at which the complete overlay would otherwise
  // open.
  advanceReal(31.0f);
  EXPECT_EQ(site.deco->uiBuild(), nullptr);
  EXPECT_EQ(pops(ePool::UIFieldBuild), 0);
  EXPECT_EQ(pops(ePool::UIFieldBuildComplete), 0);
}

}  // namespace
