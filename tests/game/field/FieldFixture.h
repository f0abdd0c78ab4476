#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/services/ClockSource.h"
#include "framework/core/events/BaseEventArgs.h"
#include "framework/core/events/EventKey.h"
#include "game/data/ports/FieldNotifyMark.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/ports/FieldServices.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayData.h"
#include "tests/support/TempDir.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine
class CoreGame;

// The harbour test fixture, shared by every test of the field.
//
// Data. One data set per test program (the table manager and the settings assets keep what
// they load for the life of the process): the fixture tables of tests/fixtures (one field,
// fishing spots 101 and 102, stalls 301 and 302, deliveries 201 and 202, decorations 401 and
// 402, prestiges 1 and 2, the Car booster 4 of 7.8 cars a minute; DecoLevels row 1 gives
// 1500 hearts, "1.5 A"; Config 216, the ad car's cool time and stop, 30 s; CutScene rows 1
// to 5 named as the cut scenes of the field scene and the cartoon, "CartoonCutScene",
// "EntryCutScene", "DecoCutScene", "StallCutScene" and "FishingSpotCutScene"; the shipped
// settings' shadow material), and the production chain's rows under the ids of the field
// scene's contents (spot 1, stalls and deliveries 2 and 3; see addChainRows in
// FieldFixture.cpp) and the scene's stalls 4 and 5 priced 5 and 4 (addTrafficRows), with the shipped pool lists in place of the fixture's: the ObjectPool
// table's field overlays and text effects, and a few models of
// the PoolSettings asset (Angler_01 to 03, Car_01 to 04, Cart_01, CourierCat_01, Manager_01,
// Ship_01). Copied once into a temporary assets folder, which stays the assets root.
//
// Each test starts from a fresh engine (RuntimeScope), a fresh temporary data folder with
// fresh records (a random record key; loadOrCreate, so nothing is on disk until a record
// saves itself), the tamper-resistant clock pinned at 2024-03-10 12:00 local time (advance
// it with advanceClock), the shared random sources (the game's and the engine's) seeded with
// 1, the field's templates registered and every pool of the data set created. A 1080x1920 screen, a root canvas, a
// field canvas and a view-point canvas, and an orthographic main camera at the origin
// looking along +z (half height 5, so a point at (x, y) lies at the viewport point
// (0.5 + x / 5.625, 0.5 + y / 10)).
//
// Ports. `recorder` stands behind both ports: it logs every call in `calls` (in order, as
// "openDockWindow(1)", "setActiveScreenBlock(true)", "runTutorial(1)", "mark(Dock).apply"; in
// `journal` together with the raised events, so a test sees both in one order),
// keeps the windows the openers open (closeWindow closes one; openWindow opens one by name),
// answers tutorialRunning, and gives the canvases above.
//
// Time. step(dt) runs one frame; frames(n, dt) runs n; advanceReal(seconds) runs frames of
// 1/32 s; stepUntil(condition, limit) runs frames until the condition holds. Waits in real
// time count the frames' real deltas.
//
// The harbour. startHarbour() loads the "CoreField_01" scene additively on top of a blank
// "Play" scene (carrying load data, as the start-up scenes do; pass false for a field scene
// started on its own, without load data), finds its CoreGame, hands it to GameManager and
// runs its initialize. loadHarbour() does all of that but the initialize. The scene holds
// the root, the dock, decoration sites 1 to 12 (ids the fixture tables do not have), the
// camera rig with its view points (its main camera comes after the fixture's, which stays
// Camera::main), the cut scenes and the scenery; initialize plays the entry cut scene (4 s
// of scaled time). Tests add the contents they need with addContent before initialize.
//
// Events. `events` records every raise of the keys the field touches as "Key" or
// "Key(payload)", in order (clear it before the part under test).
namespace field_test {

// 2024-03-10 12:00 in ticks, local time, and one second.
inline constexpr std::int64_t kNoonTicks = 638'456'688'000'000'000;
inline constexpr std::int64_t kSecond = 10'000'000;

// A notify mark of the screens, as the recorder attaches it to an overlay.
class FieldRecorder;

class RecordingMark : public engine::MonoBehaviour, public FieldNotifyMark {
 public:
  FieldRecorder* recorder = nullptr;
  eFieldMark kind = eFieldMark::Dock;
  int id = 0;
  int applied = 0;

  void setId(int value) override;
  void apply() override;
};

class FieldRecorder : public FieldScreens, public FieldServices {
 public:
  std::vector<std::string> calls;
  // The calls and the raised events together, in the order they happened.
  std::vector<std::string> journal;
  std::vector<std::string> openWindows;
  bool tutorialRunning = false;
  engine::Ref<engine::Canvas> root;
  engine::Ref<engine::Canvas> field;
  engine::Ref<engine::Canvas> viewPoint;

  // Logs a call in `calls` and `journal`.
  void note(std::string call);
  void openWindow(std::string_view name);
  void closeWindow(std::string_view name);
  // The calls whose text starts with the prefix, in order.
  std::vector<std::string> callsStartingWith(std::string_view prefix) const;

  void openMainWindow() override;
  void openAttendanceWindow() override;
  void openOfflineRewardWindow() override;
  void openReviewWindow() override;
  void openDockWindow(int dockId) override;
  void openStallWindow(int stallId, int deliveryId) override;
  void openFishingSpotWindow(int fishingSpotId) override;
  void openBuildSkipWindow(eFieldContent type, int typeId) override;
  void openAdRewardWindow(eAdsSystem adsType, const BigInteger& reward, eReward rewardType) override;
  bool existWindow(std::string_view windowName) const override;
  int windowCount() const override { return static_cast<int>(openWindows.size()); }
  void setActiveScreenBlock(bool active) override;
  void showMainUIs(bool immediately) override;
  void hideMainUIs(bool immediately) override;
  void showFieldUIs(bool immediately) override;
  void hideFieldUIs(bool immediately) override;
  engine::Canvas* rootCanvas() const override { return root.get(); }
  engine::Canvas* fieldCanvas() const override { return field.get(); }
  engine::Canvas* viewPointCanvas() const override { return viewPoint.get(); }
  FieldNotifyMark* attachNotifyMark(engine::GameObject& host, eFieldMark kind) override;

  void runTutorial(int tutorialId, bool forceRun) override;
  bool isTutorialRunning() const override { return tutorialRunning; }
  void sendDinnerNotify() override { note("sendDinnerNotify"); }
  void sendHeartNotify() override { note("sendHeartNotify"); }
  void sendBuildCompleteNotify() override { note("sendBuildCompleteNotify"); }
  void sendOfflineRewardNotify() override { note("sendOfflineRewardNotify"); }
  void sendOfflineNotify() override { note("sendOfflineNotify"); }
  void cancelAllScheduledNotifications() override { note("cancelAllScheduledNotifications"); }
  void cancelAllNotifications() override { note("cancelAllNotifications"); }
  void forceDoneLoading(std::string_view loadingName, bool immediate) override;
};

// Records every raise of the given keys, as "Key" or "Key(payload)".
class EventRecorder {
 public:
  explicit EventRecorder(std::vector<Tamlib::Events::EventKey> keys);
  ~EventRecorder();
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  const std::vector<std::string>& lines() const { return m_lines; }
  void clear() { m_lines.clear(); }
  // Where each line also goes, when set.
  std::vector<std::string>* journal = nullptr;
  void onEvent(Tamlib::Events::BaseEventArgs* args);

 private:
  std::vector<Tamlib::Events::EventKey> m_keys;
  std::vector<std::string> m_lines;
};

// Every key the field raises or hears.
std::vector<Tamlib::Events::EventKey> fieldEventKeys();

class FieldTest : public ::testing::Test {
 public:
  // The shipped tables and settings in place of the fixture's (with the same field pools of
  // the ObjectPool table and every model of the PoolSettings asset): called before the first
  // test of a program that runs on the shipped data.
  static void useShippedData();

 protected:
  static void SetUpTestSuite();

  void SetUp() override;
  void TearDown() override;

  // The frame loop.
  static void step(float deltaTime = 1.0f / 32.0f);
  static void frames(int count, float deltaTime = 1.0f / 32.0f);
  static void advanceReal(float seconds);
  // Runs frames until `done` holds (tested before each frame) and answers the seconds that
  // took; -1 when it still does not hold after `maxSeconds`.
  static float stepUntil(const std::function<bool()>& done, float maxSeconds, float deltaTime = 1.0f / 32.0f);

  // The harbour (see above).
  CoreGame& loadHarbour(bool withLoadData = true);
  CoreGame& startHarbour(bool withLoadData = true);
  CoreGame& harbour() const;

  // Contents added to the harbour's maps as the editor would, each on an object of its own.
  template <class T>
  T* addContent(std::string_view name);

  // Records.
  template <class T>
  T& db() {
    T* record = DBHelper::get<T>();
    if (!record) throw std::runtime_error("record not loaded");
    return *record;
  }
  CorePlayData& play();
  // Marks tutorial 1 (the first group) done, so the pop-ups run.
  void completeFirstTutorial();
  void advanceClock(double seconds);

  // A world anchor at a position.
  static engine::Transform* anchorAt(engine::Vector3 position, std::string_view name = "Anchor");

  FieldRecorder recorder;
  engine::LogCapture log;
  EventRecorder events{fieldEventKeys()};
  engine::Camera* camera = nullptr;

 private:
  testing_support::TempDir m_dataDir;
  engine::ManualClockSource m_clock{kNoonTicks};
  engine::Ref<CoreGame> m_harbour;
  static inline bool s_shippedData = false;
};

template <class T>
T* FieldTest::addContent(std::string_view name) {
  engine::GameObject* object = engine::GameObject::create(std::string(name));
  return object->addComponent<T>();
}

}  // namespace field_test
