/*
 * Checks which local notifications the harbour schedules when the app leaves it, and that a return
 * clears them. The main fixture initializes the notification manager and installs the field
 * services. The tests then send notes through those services or through NotificationHelper, and
 * read the outcome back from Notifications.json as a list of Note values. Times are hours from a
 * pinned clock that only moves forward, so cases that depend on the hour run in the order of the
 * day. A second fixture skips that setup to cover calls made too early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/platform/NotificationFieldServices.h"
#include "app/platform/NotificationHelper.h"
#include "app/platform/NotificationManager.h"
#include "app/platform/PlatformStartup.h"
#include "engine/services/TamperResistantClock.h"
#include "engine/services/notifications/NotificationCenter.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/text/StringHelper.h"
#include "tests/app/platform/PlatformFixture.h"

namespace platform_test {
namespace {

// An hour in clock ticks, so dividing a tick difference by it gives hours.
constexpr std::int64_t kHour = 3600 * records_test::kSecond;

// A scheduled note as read from Notifications.json: its text's String id, the hours from
// now to its first showing and between showings (0: shown once).
struct Note {
  int text;
  double hours;
  double repeatHours;
  // Compares the hours exactly, which suits whole hours such as 1 or 24; the tests with fractions
  // like 1/60 compare field by field with a tolerance instead.
  bool operator==(const Note&) const = default;
};

// GoogleTest finds this operator by argument lookup and prints readable notes when a comparison
// fails, where it would otherwise dump raw bytes.
std::ostream& operator<<(std::ostream& out, const Note& n) {
  return out << "{" << n.text << ", " << n.hours << " h, every " << n.repeatHours << " h}";
}

class NotificationsTest : public PlatformTest {
 protected:
  void SetUp() override {
    PlatformTest::SetUp();
    // Uses the same channel as the start scene; scheduled() expects its id, channel_01, on every
    // entry.
    NotificationManager::instance()->initialize({PlatformStartup::gameChannel()});
    frame();  // the permission's answer
    NotificationFieldServices::install();
  }
  void TearDown() override {
    // The services are reached through a static current(), so they are taken out here and do not
    // carry over into the next test.
    FieldServices::install(nullptr);
    PlatformTest::TearDown();
  }

  // The app leaves the running harbour: the harbour's pause calls, in its order.
  static void leave() {
    // The order matters to the tests: they compare whole lists, with dinner first and the offline
    // note last.
    FieldServices& services = FieldServices::current();
    services.sendDinnerNotify();
    services.sendHeartNotify();
    services.sendBuildCompleteNotify();
    services.sendOfflineRewardNotify();
    services.sendOfflineNotify();
  }

  std::vector<Note> scheduled() const {
    std::vector<Note> notes;
    // Read once, so that every note is measured from the same instant.
    std::int64_t now = engine::TamperResistantClock::nowTicks();
    // Kept in a named variable because the loop walks a reference into it; a temporary could be
    // gone before the first pass.
    const nlohmann::json file = dataFile("Notifications.json");
    for (const auto& json : file["scheduled"]) {
      // EXPECT and not ASSERT: a fatal assertion needs a function returning void, and this one
      // returns the notes.
      EXPECT_EQ(json["title"], StringHelper::get(30010));
      EXPECT_EQ(json["channelId"], "channel_01");
      std::string text = json["text"];
      // Stays 0 when the text matches none of the strings 30002 to 30008, so an unknown text fails
      // the caller's comparison.
      int id = 0;
      for (int candidate = 30002; candidate <= 30008; ++candidate) {
        if (StringHelper::get(candidate) == text) id = candidate;
      }
      double repeat = json["repeatTicks"].is_null() ? 0.0 : json["repeatTicks"].get<double>() / kHour;
      // The cast comes before the division to keep fractions: a note due in one minute gives 1/60,
      // not 0.
      notes.push_back({id, static_cast<double>(json["fireTicks"].get<std::int64_t>() - now) / kHour, repeat});
    }
    return notes;
  }

  // Moves the clock on to that time of today (it never goes back).
  void clockAt(int hour, int minute, int second) {
    // date() is today's midnight, so from the pinned 12:00 a target of 18:00:00 advances the clock
    // by 21600 seconds.
    engine::DateTime target = now().date() + engine::TimeSpan(hour, minute, second);
    // A target already past fails the test but returns from this helper only; the caller goes on
    // with the clock unmoved.
    ASSERT_GE(target, now());
    advanceClock((target - now()).totalSeconds());
  }

  // Puts a record of the given kind under construction. coolTime is set before the build starts,
  // so the case decides its length. The result refers to the stored record, so a caller can still
  // change its state.
  template <class Record>
  auto& building(int id, float seconds) {
    auto& record = db<Record>(Record::key);
    record.add(id);
    auto& entry = *record.get(id);
    entry.coolTime = seconds;
    entry.startBuildSchedule();
    return entry;
  }
};

// Dinner at 19:00 is one hour off and repeats daily. The 30007 notes come once each after 6, 24
// and 72 hours, and 30008 after 168 hours, then weekly. With nothing built, neither a heart note
// nor a build note joins them.
TEST_F(NotificationsTest, LeavingAt18WithNothingBuilt) {
  clockAt(18, 0, 0);
  leave();
  EXPECT_EQ(scheduled(), (std::vector<Note>{{30002, 1, 24}, {30007, 6, 0}, {30007, 24, 0}, {30007, 72, 0}, {30008, 168, 168}}));
}

// The limit includes 19:00:00 itself, which gives a note due in 0 hours. One second later nothing
// is scheduled, not even for the next day.
TEST_F(NotificationsTest, DinnerOnlyUntil19) {
  struct Case {
    const char* name;
    int hour, minute, second;
    std::vector<Note> dinner;
  };
  const Case cases[] = {  // in the order of the day: the clock only moves on
      {"before", 18, 59, 0, {{30002, 1.0 / 60, 24}}},
      {"at 19:00:00", 19, 0, 0, {{30002, 0, 24}}},
      {"at 19:00:01", 19, 0, 1, {}},
      {"at 19:30", 19, 30, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the previous case's note, which would otherwise be counted in the cases that expect
    // none.
    engine::NotificationCenter::cancelAllNotifications();
    clockAt(c.hour, c.minute, c.second);
    NotificationHelper::sendDinnerNotify();
    std::vector<Note> notes = scheduled();
    // Equal sizes are asserted first, so a note that was found guarantees that dinner[0] exists
    // below.
    ASSERT_EQ(notes.size(), c.dinner.size());
    if (!notes.empty()) {
      EXPECT_EQ(notes[0].text, 30002);
      EXPECT_NEAR(notes[0].hours, c.dinner[0].hours, 1e-9);
      EXPECT_EQ(notes[0].repeatHours, 24);
    }
  }
}

// The soonest running build decides the note; a tie keeps the earlier kind (fishing spots,
// then stalls, then decorations), finished and activated content counts for nothing.
TEST_F(NotificationsTest, TheBuildNoteFollowsTheSoonestBuild) {
  // Traced for "decoration sooner": a stall with 200 s and a decoration with 100 s leave one note,
  // 30004, due in 100/3600 of an hour. When both have 150 s, the stall's 30005 wins.
  struct Case {
    const char* name;
    float spot, stall, deco;  // build seconds; 0: none under way
    std::vector<Note> expected;
  };
  const Case cases[] = {
      {"nothing", 0, 0, 0, {}},
      {"spot and stall tie", 200, 200, 0, {{30006, 200.0 / 3600, 0}}},
      {"stall and deco tie", 0, 150, 150, {{30005, 150.0 / 3600, 0}}},
      {"decoration sooner", 0, 200, 100, {{30004, 100.0 / 3600, 0}}},
      {"spot sooner", 50, 200, 100, {{30006, 50.0 / 3600, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::NotificationCenter::cancelAllNotifications();
    db<FishingSpotDB>(eDB::FishingSpot).clear();
    db<StallDB>(eDB::Stall).clear();
    restart().loadOrCreate();
    // A kind with 0 seconds gets no record at all from this step, rather than one with a finished
    // build.
    if (c.spot > 0) building<FishingSpotDB>(101, c.spot);
    if (c.stall > 0) building<StallDB>(301, c.stall);
    if (c.deco > 0) building<DecoDB>(401, c.deco);
    FieldServices::current().sendBuildCompleteNotify();
    std::vector<Note> notes = scheduled();
    ASSERT_EQ(notes.size(), c.expected.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
      EXPECT_EQ(notes[i].text, c.expected[i].text);
      EXPECT_NEAR(notes[i].hours, c.expected[i].hours, 1e-9);
      EXPECT_EQ(notes[i].repeatHours, 0);
    }
  }
}

// Three activated decorations bring the heart note, due in 2 hours. The whole list is compared, so
// a build note for the spot's 60 s timer would show up as an extra entry.
TEST_F(NotificationsTest, BuiltContentAndHearts) {
  auto& decos = db<DecoDB>(eDB::Deco);
  for (int id : {401, 402, 403}) {
    decos.add(id);
    decos.get(id)->activated = true;
  }
  // Bound by reference, since activated has to change on the stored record and not on a copy.
  auto& spot = building<FishingSpotDB>(101, 60);
  spot.activated = true;  // revealed already: its timer is no build any more
  NotificationHelper::sendHeartNotify();
  NotificationHelper::sendBuildCompleteNotify();
  EXPECT_EQ(scheduled(), (std::vector<Note>{{30003, 2, 0}}));
}

// Coming back removes every note, those in the tray too; a second departure schedules the
// set anew.
TEST_F(NotificationsTest, ReturningClearsScheduledAndShown) {
  clockAt(18, 0, 0);
  leave();
  advanceClock(7 * 3600.0);  // past dinner and the first reward note
  // It is now 01:00. Dinner (19:00) and the first 30007 (00:00) are due, which makes two shown,
  // while the later notes still wait; both lists therefore have something to clear.
  engine::NotificationCenter::showDue(now());
  EXPECT_EQ(engine::NotificationCenter::displayed().size(), 2u);

  FieldServices::current().cancelAllScheduledNotifications();
  FieldServices::current().cancelAllNotifications();
  EXPECT_TRUE(dataFile("Notifications.json")["scheduled"].empty());
  EXPECT_TRUE(dataFile("Notifications.json")["displayed"].empty());

  leave();  // at 01:00: dinner at 19:00 of the new day
  // From 01:00 to 19:00 is 18 hours. The other notes count from the departure, so their hours are
  // the same as before.
  EXPECT_EQ(scheduled(), (std::vector<Note>{{30002, 18, 24}, {30007, 6, 0}, {30007, 24, 0}, {30007, 72, 0}, {30008, 168, 168}}));
}

TEST_F(NotificationsTest, TheChannelAndThePermission) {
  nlohmann::json file = dataFile("Notifications.json");
  ASSERT_EQ(file["channels"].size(), 1u);
  EXPECT_EQ(file["channels"][0]["id"], "channel_01");
  EXPECT_EQ(file["channels"][0]["name"], "Default_Channel");
  EXPECT_EQ(file["channels"][0]["description"], "Generic notifications");
  EXPECT_EQ(file["channels"][0]["importance"], 4);  // Popup
  EXPECT_EQ(file["channels"][0]["canShowBadge"], true);
  EXPECT_EQ(file["channels"][0]["enableLights"], false);
  EXPECT_EQ(file["channels"][0]["enableVibration"], true);
  EXPECT_EQ(file["channels"][0]["canBypassDnd"], false);
  EXPECT_EQ(file["channels"][0]["lockScreenVisibility"], 1);
  EXPECT_TRUE(file["channels"][0]["vibrationPattern"].is_null());
  EXPECT_EQ(file["permission"], "Allowed");

  // Nothing else has been sent in this test, so entry 0 below comes from this call.
  NotificationHelper::sendOfflineNotify();
  // dataFile() parses a fresh copy on each call, so the file is read again to see the note; the
  // reference below points into this copy.
  const nlohmann::json after = dataFile("Notifications.json");
  const nlohmann::json& note = after["scheduled"][0];
  EXPECT_EQ(note["smallIcon"], "icon_small");
  EXPECT_EQ(note["largeIcon"], "icon_large");
  EXPECT_EQ(note["showTimestamp"], true);
  EXPECT_EQ(note["showInForeground"], false);
}

// Each step of the pattern goes from 64 to 32 bits and keeps the low half: 0x1'0000'0005 is 2^32 +
// 5 and becomes 5, while 100 fits and stays. The short constructor leaves the pattern unset, which
// differs from an empty one.
TEST(NotificationChannelTest, TheFullConstructorNarrowsThePattern) {
  NotificationChannel channel("c", "n", "d", NotificationChannel::NotificationStyle::NoSound, false, true, false, true,
                              NotificationChannel::PrivacyMode::Secret, std::vector<std::int64_t>{100, 0x1'0000'0005});
  EXPECT_EQ(channel.VibrationPattern, (std::vector<std::int32_t>{100, 5}));
  EXPECT_EQ(channel.Style, NotificationChannel::NotificationStyle::NoSound);
  EXPECT_TRUE(channel.HighPriority);
  EXPECT_FALSE(NotificationChannel("c", "n", "d").VibrationPattern.has_value());
}

// The harbour may pause before the start scene has set the notifications up.
class NotificationsBeforeStartTest : public PlatformTest {};

// The base fixture neither initializes the manager nor installs services, so the calls go to a
// local object. They must leave no trace, not even a notifications file in the data folder.
TEST_F(NotificationsBeforeStartTest, CallsBeforeInitializeDoNothing) {
  NotificationFieldServices services;
  services.sendDinnerNotify();
  services.sendHeartNotify();
  services.sendBuildCompleteNotify();
  services.sendOfflineRewardNotify();
  services.sendOfflineNotify();
  services.cancelAllScheduledNotifications();
  services.cancelAllNotifications();
  NotificationManager::instance()->dismissNotification(1);
  EXPECT_FALSE(NotificationManager::instance()->isInitialized());
  EXPECT_TRUE(engine::NotificationCenter::scheduled().empty());
  EXPECT_FALSE(std::filesystem::exists(engine::DataFolder::file("Notifications.json")));
}

}  // namespace
}  // namespace platform_test
