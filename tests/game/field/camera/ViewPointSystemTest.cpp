/*
 * Follows a view point from showing to leaving, through ViewPointSystem, the camera controller and
 * the pooled markers. The fixture loads the harbour and initializes the view point system by
 * itself, then clears the recorded calls and events, so the tests can compare whole lists. Blends
 * need frames to run, while the mode, the current id and the raised event are checked right after
 * the call. The last test builds a small system of its own, to control which points it holds.
 */
#include "game/field/camera/ViewPointSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/motion/VirtualCameraBrain.h"
#include "engine/objects/GameObject.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/records/field/DecoDB.h"
#include "game/field/camera/CameraController.h"
#include "game/field/camera/ViewPoint.h"
#include "game/field/camera/ViewPointDeco.h"
#include "game/field/root/CoreGame.h"
#include "tests/game/field/FieldFixture.h"

namespace {

using engine::Vector3;
using field_test::FieldTest;

void expectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The field scene's view points and camera rig (1 s blends).
class ViewPointSystemTest : public FieldTest {
 protected:
  void SetUp() override {
    FieldTest::SetUp();
    CoreGame& game = loadHarbour();
    system = game.viewPointSystem();
    controller = game.cameraController();
    ASSERT_NE(system, nullptr);
    ASSERT_NE(controller, nullptr);
    // loadHarbour leaves the harbour's initialize out, so the system is initialized here by hand.
    system->initialize();
    pose = controller->mainCamera()->transform();
    recorder.calls.clear();
    events.clear();
  }
  // Counts the markers taken from the shared pool, whichever system took them.
  static int markers() { return Tamlib::GamePoolManager::instance()->getPoolPopCount(ePool::UIFieldViewPoint); }

  ViewPointSystem* system = nullptr;
  CameraController* controller = nullptr;
  engine::Transform* pose = nullptr;
};

TEST_F(ViewPointSystemTest, ViewingBlendsToThePointAndGoingBackRestoresThePlayersPose) {
  const Vector3 start{12.0f, 45.0f, -30.0f};
  pose->setPosition(start);
  pose->setEulerAngles({50.0f, 0.0f, 0.0f});
  ViewPoint* point = system->viewPoints().find(1);
  ASSERT_NE(point, nullptr);
  // Taken before viewing starts, as the pose the main camera must reach.
  const Vector3 shot = point->vcam()->transform()->position();

  system->view(1);
  EXPECT_EQ(system->currentViewId(), 1);
  EXPECT_EQ(controller->cameraMode(), eCameraMode::ViewPointStart);
  EXPECT_FALSE(controller->isActiveTouch());
  EXPECT_EQ(recorder.calls, std::vector<std::string>{"setActiveScreenBlock(true)"});
  EXPECT_EQ(events.lines(), std::vector<std::string>{"SetLookAroundWindowState(ViewPoint)"});
  // 1.5 s is 48 frames of 1/32 s, well past the 1 s blend.
  advanceReal(1.5f);
  EXPECT_EQ(recorder.calls, (std::vector<std::string>{"setActiveScreenBlock(true)", "setActiveScreenBlock(false)"}))
      << "the block goes once the blend is over";
  expectNear(pose->position(), shot);
  EXPECT_EQ(controller->cameraMode(), eCameraMode::ViewPointStart) << "held until the player goes back";
  EXPECT_FALSE(controller->isActiveTouch());

  recorder.calls.clear();
  // The id drops to 0 and the point's camera goes off at once, but the mode stays ViewPointEnd
  // until the blend back is over.
  system->unview(system->currentViewId());
  EXPECT_EQ(system->currentViewId(), 0);
  EXPECT_EQ(controller->cameraMode(), eCameraMode::ViewPointEnd);
  EXPECT_FALSE(point->vcam()->gameObject()->activeSelf());
  advanceReal(1.5f);
  EXPECT_EQ(controller->cameraMode(), eCameraMode::Game);
  expectNear(pose->position(), start);
  EXPECT_TRUE(controller->isActiveTouch());
  EXPECT_FALSE(controller->defaultVcam()->gameObject()->activeSelf());
  EXPECT_EQ(recorder.calls.back(), "setActiveScreenBlock(false)");
  EXPECT_GT(markers(), 0) << "going back shows the markers";

  // The touch rig has the camera again: nothing live moves it any more.
  pose->setPosition({0.0f, 50.0f, -50.0f});
  // One frame is enough: a virtual camera still in charge would write its own pose over the one
  // just set.
  step();
  expectNear(pose->position(), {0.0f, 50.0f, -50.0f});
}

TEST_F(ViewPointSystemTest, AnUnknownIdMovesNoCameraButPutsTheWindowIntoItsViewState) {
  // Markers are shown first, so that the count of 0 after view means they were hidden and not that
  // there were none.
  system->showUIs();
  ASSERT_GT(markers(), 0);
  system->view(99);
  // The unknown id is still kept as the current one, although no camera moves and no screen block
  // is put up.
  EXPECT_EQ(system->currentViewId(), 99);
  EXPECT_EQ(controller->cameraMode(), eCameraMode::Game);
  EXPECT_EQ(markers(), 0) << "the markers are hidden";
  EXPECT_EQ(events.lines(), std::vector<std::string>{"SetLookAroundWindowState(ViewPoint)"});
  EXPECT_EQ(recorder.calls, std::vector<std::string>{});
}

TEST_F(ViewPointSystemTest, ADecorationsMarkerShowsOnlyOnceTheDecorationIsActivated) {
  engine::GameObject* root = engine::GameObject::create("TestViewPoints");
  auto* points = root->addComponent<ViewPointSystem>();
  auto* plain = engine::GameObject::create("Plain", root->transform())->addComponent<ViewPoint>();
  auto* deco = engine::GameObject::create("Deco", root->transform())->addComponent<ViewPointDeco>();
  // A decoration of the fixture tables; its record is added and activated step by step below.
  deco->setDecoId(401);
  points->viewPoints().add(5, plain);
  points->viewPoints().add(6, deco);
  // initialize gives each point the key it was added under as its id, here 5 and 6.
  points->initialize();
  EXPECT_EQ(plain->id(), 5);
  EXPECT_EQ(deco->id(), 6);
  EXPECT_EQ(plain->fieldUI(), nullptr) << "initialize shows no marker";

  points->showUIs();
  ASSERT_NE(plain->fieldUI(), nullptr);
  EXPECT_EQ(plain->fieldUI()->id(), 5);
  // The marker hangs under the view-point canvas that the recorder hands out through the screens
  // port.
  EXPECT_EQ(plain->fieldUI()->transform()->parent(), recorder.viewPoint->transform());
  EXPECT_EQ(deco->fieldUI(), nullptr) << "no record";
  db<DecoDB>().add(401);
  points->showUIs();
  EXPECT_EQ(deco->fieldUI(), nullptr) << "bought, not activated";
  // Remembered to show that the next showUIs leaves an existing marker in place and does not take
  // another from the pool.
  UIFieldViewPoint* kept = plain->fieldUI();
  db<DecoDB>().get(401)->activated = true;
  points->showUIs();
  ASSERT_NE(deco->fieldUI(), nullptr);
  EXPECT_EQ(plain->fieldUI(), kept) << "a point that has a marker keeps it";

  // Dispose lets go of the markers of both kinds of point, so neither keeps a pointer to a pooled
  // object.
  points->Dispose();
  EXPECT_EQ(plain->fieldUI(), nullptr);
  EXPECT_EQ(deco->fieldUI(), nullptr);
}

}  // namespace
