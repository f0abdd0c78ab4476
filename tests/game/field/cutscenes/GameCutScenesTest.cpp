/*
 * Checks how the field's cut scenes are queued, played and ended, and what they do to the camera,
 * touch, the interfaces and the music meanwhile. SetUp loads the harbour, registers one decoration
 * site and lets the manager collect its scenes; a test then queues a scene with its create data,
 * calls play() and steps time forward. Results are read from the scene and camera objects and from
 * the logs the fixture keeps, `events`, `recorder.calls` and `recorder.journal`. The last test
 * reaches the same manager through the harbour's start and the decoration instead of queueing by
 * hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/DateTime.h"
#include "engine/motion/TimelinePlayer.h"
#include "engine/objects/GameObject.h"
#include "engine/services/TamperResistantClock.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/field/DecoDB.h"
#include "game/field/camera/CameraController.h"
#include "game/field/cutscenes/FieldObjectCutScene.h"
#include "game/field/cutscenes/FieldObjectCutSceneCreateData.h"
#include "game/field/cutscenes/GameCutSceneManager.h"
#include "game/field/cutscenes/PrestigeCutScene.h"
#include "game/field/cutscenes/PrestigeCutSceneCreateData.h"
#include "game/field/root/CoreGame.h"
#include "tests/game/field/FieldFixture.h"
#include "tests/game/field/decorations/DecoSite.h"

namespace {

using engine::Vector3;
using field_test::DecoSite;
using field_test::FieldTest;

// Compares each axis on its own, so a failure names the axis that is off.
void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The field scene's own cut scenes, collected by the manager, with decoration 401's site.
class GameCutScenesTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    // Loaded but not initialized, so a test can still prepare its records first; the last test
    // does so and then calls initialize() itself.
    CoreGame& game = loadHarbour();
    camera = game.cameraController();
    site = DecoSite::build(401, kSite);
    game.decos().add(401, site.deco);
    manager = GameCutSceneManager::instance();
    manager->initialize();
  }
  // The calls made since the journal was last cleared that start with the prefix.
  std::vector<std::string> journalCalls(std::string_view prefix) const {
    // Keeps the journal's order and the full text, so a caller can compare the arguments as well
    // as the number of calls.
    std::vector<std::string> found;
    for (const std::string& entry : recorder.journal) {
      if (entry.starts_with(prefix)) found.push_back(entry);
    }
    return found;
  }
  static bool played(std::string_view sound) {
    // Tells that a sound was started at some point, not when or how often.
    const auto& sounds = engine::AudioMiddleware::events();
    return std::any_of(sounds.begin(), sounds.end(), [&](const auto& event) { return event.name == sound; });
  }

  static constexpr Vector3 kSite{20.0f, 0.0f, 30.0f};
  CameraController* camera = nullptr;
  GameCutSceneManager* manager = nullptr;
  DecoSite site;
};

TEST_F(GameCutScenesTest, ARevealTakesTheCameraAndTheInterfacesAndGivesThemBackBeforeItsDoneCallback) {
  auto* reveal = dynamic_cast<FieldObjectCutScene*>(manager->find("DecoCutScene"));
  ASSERT_NE(reveal, nullptr);
  // The scene is queued directly here and not through the decoration's activate(), so the test has
  // to show the model itself.
  site.model->gameObject()->setActive(true);
  engine::Animator* animator = site.model->animator();
  // Off beforehand, so the later checks prove that the scene switches the animator on for the shot
  // and off again at its end.
  ASSERT_FALSE(animator->enabled());
  int done = 0;
  // Both start at the value the test does not expect, so a callback that never runs cannot pass
  // for one that saw the camera given back.
  bool touchAtDone = false;
  eCameraMode modeAtDone = eCameraMode::Cinematic;
  auto data = std::make_shared<FieldObjectCutSceneCreateData>();
  data->animator = animator;
  data->objectPos = kSite;
  // The state is sampled inside the callback, because after the scene has ended the order of
  // giving back and calling would no longer show.
  data->doneCallback = [&] {
    ++done;
    touchAtDone = camera->isActiveTouch();
    modeAtDone = camera->cameraMode();
  };
  // Drops the lines logged during setup, so the exact comparison below sees only what queueing and
  // play() caused.
  events.clear();
  manager->addPlayListFirst("DecoCutScene", data);
  manager->play();

  EXPECT_EQ(events.lines(), std::vector<std::string>{"SetActiveTouch(false)"});
  EXPECT_FALSE(camera->isActiveTouch());
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"hideMainUIs(true)", "hideFieldUIs(true)"}));
  EXPECT_EQ(reveal->source()->position(), kSite);
  EXPECT_EQ(camera->cameraMode(), eCameraMode::Cinematic);
  // Checked before any frame has run: the default camera takes the closing pose when the shot
  // starts, not when it ends.
  engine::VirtualCamera* defaultVcam = camera->defaultVcam();
  EXPECT_TRUE(defaultVcam->gameObject()->activeInHierarchy());
  expectNear(defaultVcam->transform()->position(), reveal->endVCam()->transform()->position());
  EXPECT_TRUE(defaultVcam->transform()->rotation() == reveal->endVCam()->transform()->rotation())
      << "the shot ends at the closing camera's pose";
  EXPECT_TRUE(animator->enabled());
  engine::TimelinePlayer* timeline = reveal->playableDirector();
  // Bindings are keyed by the track's source object, so the output is first looked up by its
  // stream name to get that key.
  const auto track = std::find_if(timeline->outputs().begin(), timeline->outputs().end(), [](const auto& output) {
    return output.streamName == FieldObjectCutScene::AnimationTrack;
  });
  ASSERT_NE(track, timeline->outputs().end());
  EXPECT_EQ(timeline->getGenericBinding(track->sourceObject), animator) << "the timeline animates the real model";

  // The shake of the opening camera at 1 s, back in place after 0.3 s.
  engine::Transform* opening = reveal->startVCam()->transform();
  const Vector3 rest = opening->localPosition();
  // A frame is 1/32 s, so 35 frames are about 1.09 s, inside the shake from 1.0 to 1.3 s; 12 more
  // make 47 frames, about 1.47 s, after it.
  frames(35);
  EXPECT_FALSE(opening->localPosition() == rest);
  frames(12);
  EXPECT_EQ(opening->localPosition(), rest);

  recorder.calls.clear();
  // 96 more frames bring the total to 143, about 4.47 s, by which time the scene must have ended
  // by itself and called back exactly once.
  frames(3 * 32);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(modeAtDone, eCameraMode::Game);
  EXPECT_TRUE(touchAtDone);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"showMainUIs(false)", "showFieldUIs(false)"}));
  EXPECT_FALSE(animator->enabled());
  EXPECT_FALSE(defaultVcam->gameObject()->activeInHierarchy());
  EXPECT_FALSE(reveal->gameObject()->activeSelf());
  EXPECT_FALSE(manager->isPlaying());
}

TEST_F(GameCutScenesTest, ThePrestigeSceneLeavesTheCameraWhereItWasAndTheMusicAtFullVolume) {
  auto* prestige = dynamic_cast<PrestigeCutScene*>(manager->find("PrestigeCutScene"));
  ASSERT_NE(prestige, nullptr);
  engine::Transform* pose = camera->mainCamera()->transform();
  // A pose chosen by the test, so that returning to it cannot be mistaken for a reset to some
  // default.
  pose->setPosition({4.5f, 52.0f, -31.25f});
  const Vector3 position = pose->position();
  const engine::Quaternion rotation = pose->rotation();
  auto data = std::make_shared<PrestigeCutSceneCreateData>();
  data->prestigeName = "Sunny Bay";
  manager->addPlayList("PrestigeCutScene", data);
  manager->play();

  EXPECT_EQ(camera->cameraMode(), eCameraMode::Prestige);
  EXPECT_EQ(prestige->textPrestigeName()->text(), "Sunny Bay");
  EXPECT_TRUE(prestige->objUI()->activeSelf());
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"hideMainUIs(true)", "hideFieldUIs(true)"}));
  EXPECT_TRUE(played(eSound::Se_Jingle_Reset));
  // One second in, the music is silent. The scene must be over by 1 + 4.25 = 5.25 s, and the music
  // gets one more second to rise again before its volume is checked.
  advanceReal(1.0f);
  EXPECT_FLOAT_EQ(engine::AudioMiddleware::playListVolume(), 0.0f);
  EXPECT_FALSE(pose->position() == position) << "the prestige shot has the camera";

  advanceReal(4.25f);
  EXPECT_FALSE(manager->isPlaying());
  EXPECT_EQ(camera->cameraMode(), eCameraMode::Game);
  EXPECT_EQ(pose->position(), position);
  EXPECT_TRUE(pose->rotation() == rotation);
  EXPECT_FALSE(prestige->objUI()->activeSelf());
  EXPECT_EQ(recorder.calls.back(), "showFieldUIs(false)");
  advanceReal(1.0f);
  EXPECT_FLOAT_EQ(engine::AudioMiddleware::playListVolume(), 1.0f);
}

TEST_F(GameCutScenesTest, ARevealQueuedDuringTheEntrySceneWaitsForItAndBothEndCleanly) {
  db<DecoDB>().add(401);
  db<DecoDB>().get(401)->startBuildSchedule(
      engine::DateTime(engine::TamperResistantClock::nowTicks(), engine::DateTimeKind::Local).addSeconds(-31.0));
  harbour().initialize();
  step();
  CutScene* entry = manager->curCutScene();
  ASSERT_NE(entry, nullptr);
  ASSERT_EQ(entry->gameObject()->name(), "EntryCutScene");
  CutScene* reveal = manager->find("DecoCutScene");

  // The build-complete tap reveals the decoration while the entry scene still plays.
  recorder.journal.clear();
  site.deco->activate(true);
  EXPECT_EQ(manager->curCutScene(), entry) << "the reveal does not replace the playing cut scene";
  // The count covers only scenes still waiting; the playing entry scene is not in it.
  EXPECT_EQ(manager->playListCount(), 1);
  EXPECT_FALSE(reveal->gameObject()->activeSelf());
  EXPECT_TRUE(played(eSound::Se_Jingle_DecoComplete));

  // Stops in the frame that replaces the entry scene, so the checks below see the start of the
  // reveal. The bound of 160 frames, 5 s, keeps an entry scene that does not end from hanging the
  // test.
  for (int frame = 0; frame < 5 * 32 && manager->curCutScene() == entry; ++frame) step();
  EXPECT_EQ(manager->curCutScene(), reveal);
  EXPECT_FALSE(entry->gameObject()->activeSelf());
  EXPECT_TRUE(reveal->gameObject()->activeSelf());
  EXPECT_EQ(camera->cameraMode(), eCameraMode::Cinematic);
  EXPECT_EQ(site.combiner->combinedMesh(), nullptr) << "the model settles only when its reveal is done";

  for (int frame = 0; frame < 4 * 32 && manager->isPlaying(); ++frame) step();
  EXPECT_FALSE(manager->isPlaying());
  EXPECT_FALSE(entry->gameObject()->activeSelf());
  EXPECT_FALSE(reveal->gameObject()->activeSelf());
  EXPECT_EQ(camera->cameraMode(), eCameraMode::Game);
  EXPECT_NE(site.combiner->combinedMesh(), nullptr);
  EXPECT_TRUE(site.statics->isStatic());
  // One show for the end of the entry scene and one for the end of the reveal. The single hide is
  // the reveal's, as the journal was cleared after the entry scene had begun.
  EXPECT_EQ(journalCalls("showMainUIs").size(), 2u);
  EXPECT_EQ(journalCalls("hideMainUIs"), std::vector<std::string>{"hideMainUIs(true)"});
  // Gives the journal index of the nth call with this text, counting from 0; `seen` rises only on
  // a match, since && skips its second half otherwise. An absent call yields the journal's size,
  // which is above every real index, so it fails on the left side of the comparisons below.
  const auto at = [&](std::string_view entryText, std::size_t nth = 0) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < recorder.journal.size(); ++i) {
      if (recorder.journal[i] == entryText && seen++ == nth) return i;
    }
    return recorder.journal.size();
  };
  EXPECT_LT(at("showMainUIs(false)"), at("hideMainUIs(true)")) << "the entry ends before the reveal starts";
  EXPECT_LT(at("hideMainUIs(true)"), at("showMainUIs(false)", 1));
}

}  // namespace
