/*
 * Tests how the cut scene manager works through its play list, and how a cut scene skips, turns
 * pages and is disposed. Scenes are placed before initialize(), which makes their names known;
 * entries are then queued and play() starts the front one. Stepping frames drives its timeline,
 * whose end signal finishes the scene and lets the next one start. Done callbacks write to a
 * shared list that shows the order of finishing. A frame is 1/32 s, so 32 frames are one second.
 */
#include "game/field/cutscenes/GameCutSceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/TimelinePlayer.h"
#include "engine/objects/GameObject.h"
#include "game/field/cutscenes/CartoonCutScene.h"
#include "game/field/cutscenes/GameCutScene.h"
#include "game/field/cutscenes/GameCutSceneCreateData.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using field_test::FieldTest;

// Cut scenes placed, inactive, as the editor would: a timeline of `duration` seconds that
// becomes skippable at `skippableAt` and ends with onDone.
template <class T = GameCutScene>
T* placeCutScene(const std::string& name, double duration = 1.0, double skippableAt = 0.5, double skipTime = 0.9) {
  engine::GameObject* object = engine::GameObject::create(name);
  object->setActive(false);
  auto* cutScene = object->addComponent<T>();
  auto* timeline = object->addComponent<engine::TimelinePlayer>();
  timeline->setDuration(duration);
  // Both signals call the cut scene's own methods, so time alone moves it on. With the defaults it
  // becomes skippable after 16 frames and is done after 32; the skip time of 0.9 s lies between
  // them, which leaves the end signal still to come after a skip.
  timeline->addSignal(skippableAt, "onSkippable", cutScene, &CutScene::onSkippable);
  timeline->addSignal(duration, "onDone", cutScene, &CutScene::onDone);
  cutScene->setPlayableDirector(timeline);
  cutScene->setSkipTime(skipTime);
  return cutScene;
}

class CutSceneManagerTest : public FieldTest {
 protected:
  std::shared_ptr<GameCutSceneCreateData> noting(std::string name) {
    auto data = std::make_shared<GameCutSceneCreateData>();
    // The name is captured by value because the callback runs long after this function has
    // returned.
    data->doneCallback = [this, name] { done.push_back(name); };
    return data;
  }

  void SetUp() override {
    FieldTest::SetUp();
    // Initialize is left to the tests, since each must place its cut scenes first for their names
    // to be found.
    manager = GameCutSceneManager::instance();
  }

  GameCutSceneManager* manager = nullptr;
  std::vector<std::string> done;
};

TEST_F(CutSceneManagerTest, PlaysItsListOneAfterAnotherAndAFrontEntryGoesFirst) {
  CutScene* a = placeCutScene("A");
  CutScene* b = placeCutScene("B");
  CutScene* c = placeCutScene("C");
  manager->initialize();
  manager->play();
  EXPECT_FALSE(manager->isPlaying()) << "an empty list plays nothing";
  EXPECT_EQ(manager->curCutScene(), nullptr);

  manager->addPlayList("A", noting("A"));
  manager->addPlayList("B", noting("B"));
  // An unknown name is logged and not queued, so A, B and the later C make a count of 3.
  manager->addPlayList("Missing", noting("Missing"));
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "no loaded scene has the cut scene Missing")) << log.text();
  manager->addPlayListFirst("C", noting("C"));
  EXPECT_EQ(manager->playListCount(), 3);

  manager->play();
  EXPECT_TRUE(manager->isPlaying());
  EXPECT_EQ(manager->curCutScene(), c);
  EXPECT_TRUE(c->gameObject()->activeSelf());
  // Starting a cut scene takes its entry off the list, so 3 becomes 2 while C plays.
  EXPECT_EQ(manager->playListCount(), 2);
  manager->play();
  EXPECT_EQ(manager->curCutScene(), c) << "play leaves a playing cut scene alone";

  std::vector<std::pair<CutScene*, int>> seen;
  // Three scenes of one second each fit in the four seconds allowed; the limit keeps a scene that
  // never ends from hanging the test.
  for (int frame = 0; frame < 4 * 32 && manager->isPlaying(); ++frame) {
    step();
    // Only a change of cut scene is recorded, with the count at that moment. The frame that ends B
    // is recorded before the loop checks isPlaying again, which is why the expected list closes
    // with a null scene and 0.
    if (seen.empty() || seen.back().first != manager->curCutScene()) seen.emplace_back(manager->curCutScene(), manager->playListCount());
  }
  EXPECT_EQ(done, (std::vector<std::string>{"C", "A", "B"}));
  EXPECT_EQ(seen, (std::vector<std::pair<CutScene*, int>>{{c, 2}, {a, 1}, {b, 0}, {nullptr, 0}}));
  EXPECT_FALSE(manager->isPlaying());
  for (CutScene* cutScene : {a, b, c}) EXPECT_FALSE(cutScene->gameObject()->activeSelf());
}

TEST_F(CutSceneManagerTest, AnEntryQueuedByRowCarriesTheRowAndOneQueuedByNameNone) {
  auto* entry = placeCutScene("EntryCutScene");
  manager->initialize();
  manager->addPlayList(2, noting("byRow"));
  // A row missing from the table logs an error and adds no entry, so the count stays at 1.
  manager->addPlayList(99, noting("unknownRow"));
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Table CutScene has no row 99")) << log.text();
  EXPECT_EQ(manager->playListCount(), 1);
  manager->play();
  ASSERT_NE(entry->cutSceneRow(), nullptr);
  EXPECT_EQ(entry->cutSceneRow()->id(), 2);
  // 40 frames are 1.25 s, enough to run past the end of the one-second timeline.
  frames(40);

  manager->addPlayList("EntryCutScene", noting("byName"));
  manager->play();
  // The same cut scene object plays again here, so the row from its first run must have been
  // cleared.
  EXPECT_EQ(entry->cutSceneRow(), nullptr);
  frames(40);
  EXPECT_EQ(done, (std::vector<std::string>{"byRow", "byName"}));
}

TEST_F(CutSceneManagerTest, AGameCutSceneTurnsTouchOffWhilePlayingAndOnBeforeItsDoneCallback) {
  placeCutScene("EntryCutScene");
  manager->initialize();
  auto data = noting("entry");
  data->initializeCallback = [this] { done.push_back("initialize"); };
  // This replaces the callback from noting(). It stores the latest event at the moment it is
  // called, so finding SetActiveTouch(true) there proves touch was turned on before the callback
  // ran.
  data->doneCallback = [this] { done.push_back(events.lines().back()); };
  manager->addPlayList("EntryCutScene", data);
  // Events from the setup are dropped so that the next check sees only what play() sends.
  events.clear();
  manager->play();
  EXPECT_EQ(events.lines(), std::vector<std::string>{"SetActiveTouch(false)"});
  frames(40);
  EXPECT_EQ(done, (std::vector<std::string>{"initialize", "SetActiveTouch(true)"}));
}

TEST_F(CutSceneManagerTest, ACutSceneDisposedTwiceHandsItselfBackOnlyOnce) {
  CutScene* a = placeCutScene("A");
  CutScene* b = placeCutScene("B");
  manager->initialize();
  manager->addPlayList("A", noting("A"));
  manager->addPlayList("B", noting("B"));
  manager->play();
  // Disposing A moves the manager on to B at once, without a frame being stepped.
  a->Dispose();
  ASSERT_EQ(manager->curCutScene(), b);
  // B is current by now. If A handed itself back again, the manager would end B instead.
  a->Dispose();
  EXPECT_EQ(manager->curCutScene(), b) << "the second dispose leaves the next cut scene playing";
  EXPECT_TRUE(b->gameObject()->activeSelf());
}

TEST_F(CutSceneManagerTest, DisposeEmptiesTheListAndTheNamesAndForgetsTheOnePlaying) {
  placeCutScene("A");
  placeCutScene("B");
  manager->initialize();
  manager->addPlayList("A", noting("A"));
  manager->addPlayList("B", noting("B"));
  manager->play();
  // At this point A is playing and B is still queued, so both the current scene and the waiting
  // entry have to go.
  manager->Dispose();
  EXPECT_FALSE(manager->isPlaying());
  EXPECT_EQ(manager->curCutScene(), nullptr);
  EXPECT_EQ(manager->playListCount(), 0);
  manager->addPlayList("B", noting("B"));
  EXPECT_EQ(manager->playListCount(), 0) << "no names until the next initialize";
}

// A skip with the skip time at 12 s of a 20 s cartoon that becomes skippable at 5 s.
struct SkipCase {
  const char* name;
  int frames;  // of 1/32 s played before the skip
  // Timeline time in seconds expected right after the skip.
  double after;
};

// Joins the manager fixture with the case parameter, so every case starts with a fresh set-up.
class CutSceneSkipTest : public CutSceneManagerTest, public ::testing::WithParamInterface<SkipCase> {};

TEST_P(CutSceneSkipTest, JumpsToTheSkipTimeOnlyOnceSkippableAndBeforeIt) {
  const SkipCase& c = GetParam();
  auto* cartoon = placeCutScene<CartoonCutScene>("CartoonCutScene", 20.0, 5.0, 12.0);
  engine::GameObject* button = engine::GameObject::create("SkipButton", cartoon->transform());
  cartoon->setObjSkipButton(button);
  manager->initialize();
  manager->addPlayList("CartoonCutScene", noting("cartoon"));
  manager->play();
  frames(c.frames);
  cartoon->onSkip();
  EXPECT_DOUBLE_EQ(cartoon->playableDirector()->time(), c.after);
  // Checked in every case, including those where the skip leaves the time unchanged.
  EXPECT_FALSE(button->activeSelf()) << "the cartoon hides its skip button anyway";
}

// At 3 s the cartoon is not yet skippable, so the time stays at 3. At 6 s it is past 5 and short
// of 12, so it jumps to 12. At 13 s a jump would go backwards, so the time stays at 13.
const SkipCase kSkips[] = {
    {"BeforeItIsSkippable", 3 * 32, 3.0},
    {"OnceSkippable", 6 * 32, 12.0},
    {"AfterTheSkipTime", 13 * 32, 13.0},
};
INSTANTIATE_TEST_SUITE_P(CutScenes, CutSceneSkipTest, ::testing::ValuesIn(kSkips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CutSceneManagerTest, TheCartoonTurnsToEachPageButTheLast) {
  auto* cartoon = placeCutScene<CartoonCutScene>("CartoonCutScene", 20.0, 1.0, 19.0);
  // Three page times give two possible turns, to 5 s and to 10 s; the index counts the turns made.
  cartoon->setNextTimes({5.0f, 10.0f, 15.0f});
  manager->initialize();
  manager->addPlayList("CartoonCutScene", noting("cartoon"));
  manager->play();
  engine::TimelinePlayer* timeline = cartoon->playableDirector();
  frames(2 * 32);
  cartoon->onNextTimeIndex();
  EXPECT_DOUBLE_EQ(timeline->time(), 5.0) << "page 1 turned at 2 s";
  // One second on from the jump to 5 s the timeline is at 6 s, still before the second page time,
  // so the next turn goes to 10.
  frames(32);
  cartoon->onNextTimeIndex();
  EXPECT_DOUBLE_EQ(timeline->time(), 10.0);
  cartoon->onNextTimeIndex();
  // Two turns have brought the index to 2, that of the last page time, and this third call changes
  // neither index nor time.
  EXPECT_EQ(cartoon->nextTimeIndex(), 2);
  EXPECT_DOUBLE_EQ(timeline->time(), 10.0) << "the last page time is never jumped to";
}

TEST_F(CutSceneManagerTest, APageAlreadyPassedIsNotJumpedBackTo) {
  auto* cartoon = placeCutScene<CartoonCutScene>("CartoonCutScene", 20.0, 1.0, 19.0);
  cartoon->setNextTimes({5.0f, 10.0f, 15.0f});
  manager->initialize();
  manager->addPlayList("CartoonCutScene", noting("cartoon"));
  manager->play();
  // Six seconds of play puts the timeline beyond the first page time of 5 s while the index is
  // still 0.
  frames(6 * 32);
  cartoon->onNextTimeIndex();
  EXPECT_DOUBLE_EQ(cartoon->playableDirector()->time(), 6.0);
  // The refused turn does not use up the page: the index stays where it was, as does the time.
  EXPECT_EQ(cartoon->nextTimeIndex(), 0);
}

}  // namespace
