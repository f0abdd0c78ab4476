/*
 * Follows notifications from sending, through the schedule, to the tray, and checks the JSON file
 * that keeps them between runs. A channel must be registered before a note can be sent on it, and
 * the permission answer arrives one frame after it is requested. Time is passed in by hand:
 * showDue receives the current moment and moves what is due. The centre is static, so each test
 * has its own runtime scope and a temporary data folder.
 */
#include "engine/services/notifications/NotificationCenter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TempDir.h"

namespace {

using engine::NotificationCenter;

class NotificationCenterTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::DataFolder::setPath(m_dir.path()); }
  void TearDown() override { engine::DataFolder::setPath(std::nullopt); }

  // Without a repeat interval the note fires once and then leaves the schedule.
  static engine::LocalNotification note(const std::string& text, engine::DateTime fire,
                                        std::optional<engine::TimeSpan> repeat = std::nullopt) {
    engine::LocalNotification n;
    n.title = "Title";
    n.text = text;
    n.fireTime = fire;
    n.repeatInterval = repeat;
    return n;
  }
  static engine::NotificationChannelInfo channel() {
    engine::NotificationChannelInfo c;
    c.id = "channel_01";
    c.name = "Default";
    c.vibrationPattern = std::vector<std::int64_t>{100, 200};
    return c;
  }
  // Parses the file afresh on each call, so a check sees the latest write and not the centre's
  // memory. A missing or broken file makes the parse throw.
  nlohmann::json file() const {
    std::ifstream in(m_dir.path() / "Notifications.json");
    return nlohmann::json::parse(in);
  }

  // Declared before the folder, so the runtime is created first and outlives the folder's removal.
  engine::RuntimeScope m_runtime;
  testing_support::TempDir m_dir;
  const engine::DateTime m_noon{2024, 3, 10, 12, 0, 0, engine::DateTimeKind::Local};
};

// What the centre holds is in its file after every change, and a new run of the app (the
// engine reset) reads it back.
TEST_F(NotificationCenterTest, HoldsChannelsAndNotificationsAcrossRuns) {
  NotificationCenter::registerChannel(channel());
  int first = NotificationCenter::sendNotification(note("a", m_noon.addHours(1)), "channel_01");
  int second = NotificationCenter::sendNotification(note("b", m_noon.addHours(2), engine::TimeSpan(24, 0, 0)), "channel_01");
  EXPECT_NE(first, second);
  EXPECT_EQ(file()["scheduled"].size(), 2u);
  EXPECT_EQ(file()["scheduled"][1]["text"], "b");

  engine::Runtime::reset();
  // After the reset the centre holds nothing in memory, so this must come from the file.
  ASSERT_EQ(NotificationCenter::channels().size(), 1u);
  EXPECT_EQ(NotificationCenter::channels()[0], channel());
  ASSERT_EQ(NotificationCenter::scheduled().size(), 2u);
  EXPECT_EQ(NotificationCenter::scheduled()[1].notification, note("b", m_noon.addHours(2), engine::TimeSpan(24, 0, 0)));
  // Ids go on from where the last run stopped.
  EXPECT_GT(NotificationCenter::sendNotification(note("c", m_noon), "channel_01"), second);
}

TEST_F(NotificationCenterTest, ANoteOnAnUnknownChannelIsRefused) {
  engine::LogCapture log;
  // A refused note gets -1 in place of an id, and the logged error names the channel.
  EXPECT_EQ(NotificationCenter::sendNotification(note("a", m_noon), "missing"), -1);
  EXPECT_TRUE(NotificationCenter::scheduled().empty());
  EXPECT_TRUE(log.contains(engine::LogType::Error, "missing"));
}

// Due notes are shown (repeating ones scheduled again for their next time), cancels remove
// by id or all, and without the permission nothing reaches the tray.
TEST_F(NotificationCenterTest, ShowsDueNotesAndCancels) {
  NotificationCenter::registerChannel(channel());
  engine::PermissionRequest request = NotificationCenter::requestPermission();
  // The request object is kept and read again after the frame: its status changes in place.
  EXPECT_EQ(request.status(), engine::PermissionStatus::RequestPending);
  engine::Runtime::step(0.1f);
  EXPECT_EQ(request.status(), engine::PermissionStatus::Allowed);

  int once = NotificationCenter::sendNotification(note("once", m_noon.addHours(1)), "channel_01");
  int daily = NotificationCenter::sendNotification(note("daily", m_noon.addHours(1), engine::TimeSpan(24, 0, 0)), "channel_01");
  int later = NotificationCenter::sendNotification(note("later", m_noon.addDays(3)), "channel_01");
  // Counted in hours from noon, "once" is due at 1, "daily" at 1 and 25, and "later" at 72. At
  // hour 30 the two missed times of "daily" give a single tray entry, and its next time is the
  // first one still ahead, 25 + 24 = 49.
  NotificationCenter::showDue(m_noon.addHours(30));  // two days' 13:00 have passed once each

  ASSERT_EQ(NotificationCenter::displayed().size(), 2u);
  EXPECT_EQ(NotificationCenter::displayed()[0].id, once);
  EXPECT_EQ(NotificationCenter::displayed()[1].id, daily);
  ASSERT_EQ(NotificationCenter::scheduled().size(), 2u);
  EXPECT_EQ(NotificationCenter::scheduled()[0].id, daily);
  EXPECT_EQ(NotificationCenter::scheduled()[0].notification.fireTime, m_noon.addHours(49));

  // Each cancel works on its own list. The tray loses "once" and the schedule loses "later", which
  // leaves "daily" in both.
  NotificationCenter::cancelDisplayedNotification(once);
  NotificationCenter::cancelScheduledNotification(later);
  EXPECT_EQ(NotificationCenter::displayed().size(), 1u);
  EXPECT_EQ(NotificationCenter::scheduled().size(), 1u);
  NotificationCenter::cancelAllNotifications();
  EXPECT_TRUE(NotificationCenter::displayed().empty());
  EXPECT_TRUE(NotificationCenter::scheduled().empty());
  // Cancelling is written to the file as well, so a later run does not bring the notes back.
  EXPECT_TRUE(file()["scheduled"].empty());
}

TEST_F(NotificationCenterTest, ADeniedPermissionShowsNothing) {
  // The answer is set before the request, which receives it in the next frame.
  NotificationCenter::setPermissionAnswer(engine::PermissionStatus::Denied);
  NotificationCenter::registerChannel(channel());
  engine::PermissionRequest request = NotificationCenter::requestPermission();
  engine::Runtime::step(0.1f);
  EXPECT_EQ(request.status(), engine::PermissionStatus::Denied);
  NotificationCenter::sendNotification(note("once", m_noon), "channel_01");
  NotificationCenter::showDue(m_noon.addHours(1));
  EXPECT_TRUE(NotificationCenter::displayed().empty());
  // A due note is used up even when the permission keeps it from being shown.
  EXPECT_TRUE(NotificationCenter::scheduled().empty());
}

TEST_F(NotificationCenterTest, AnUnreadableFileIsLoggedAndTheCentreStartsEmpty) {
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // centre reads it.
  std::ofstream(m_dir.path() / "Notifications.json") << "{ not json";
  // The capture must start before the first call to the centre, because that call loads the file
  // and logs the error.
  engine::LogCapture log;
  EXPECT_TRUE(NotificationCenter::scheduled().empty());
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Notifications.json"));
}

}  // namespace
