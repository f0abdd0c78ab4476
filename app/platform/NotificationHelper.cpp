/*
 * Works out when each away-time notification is due and hands it to the notification manager.
 * Dinner is computed from the clock, the build notice from the records of three kinds of
 * buildings, and the others use fixed waits. All of them go through one local function that looks
 * up the texts, so a notification carries the wording that was current when it was scheduled.
 */
#include "app/platform/NotificationHelper.h"

#include <optional>

#include "app/platform/NotificationManager.h"
#include "engine/base/DateTime.h"
#include "engine/services/TamperResistantClock.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/text/StringHelper.h"

namespace {

constexpr int TitleText = 30010;
constexpr int DinnerText = 30002;
constexpr int HeartText = 30003;
constexpr int DecoBuiltText = 30004;
constexpr int StallBuiltText = 30005;
constexpr int FishingSpotBuiltText = 30006;
constexpr int OfflineRewardText = 30007;
constexpr int ComeBackText = 30008;

void send(engine::TimeSpan interval, std::optional<engine::TimeSpan> repeat, int bodyText) {
  NotificationManager::instance()->sendNotify(interval, repeat, StringHelper::get(TitleText), StringHelper::get(bodyText));
}

// The soonest end among the builds still running.
struct SoonestBuild {
  // Empty until a running build has been met; bodyText means something only once this is set.
  std::optional<engine::TimeSpan> remaining;
  int bodyText = 0;

  template <class Entry>
  void consider(const Entry& entry, int text) {
    if (entry.activated) return;
    const auto& schedule = entry.schedule();
    // An entry without a schedule, or one whose time is up but which is not yet activated, has no
    // end left to announce.
    if (!schedule || schedule->done()) return;
    engine::TimeSpan left = schedule->remainingTime();
    // With 10 minutes held, another 10 is dropped and 9 replaces it, together with its text.
    if (remaining && !(left < *remaining)) return;
    remaining = left;
    bodyText = text;
  }
  template <class Record>
  void considerAll(const Record* record, int text) {
    // A missing record is passed over, so the other kinds still count.
    if (!record) return;
    for (const auto& [id, entry] : record->datas()) {
      if (entry) consider(*entry, text);
    }
  }
};

}  // namespace

void NotificationHelper::sendDinnerNotify() {
  engine::DateTime now = engine::TamperResistantClock::now();
  // At 18:30 this gives 30 minutes. At 20:00 it gives minus one hour, and the check below then
  // schedules nothing, not even for tomorrow.
  engine::TimeSpan untilDinner = now.date().addHours(19) - now;
  if (untilDinner.ticks() < 0) return;
  send(untilDinner, engine::TimeSpan(24, 0, 0), DinnerText);
}

void NotificationHelper::sendHeartNotify() {
  const DecoDB* decos = DBHelper::get<DecoDB>();
  if (!decos) return;
  for (const auto& [id, deco] : decos->datas()) {
    // The first activated decoration settles it, and the return keeps further ones from sending
    // again.
    if (deco && deco->activated) {
      send(engine::TimeSpan(2, 0, 0), std::nullopt, HeartText);
      return;
    }
  }
}

void NotificationHelper::sendBuildCompleteNotify() {
  SoonestBuild soonest;
  soonest.considerAll(DBHelper::get<FishingSpotDB>(), FishingSpotBuiltText);
  soonest.considerAll(DBHelper::get<StallDB>(), StallBuiltText);
  soonest.considerAll(DBHelper::get<DecoDB>(), DecoBuiltText);
  if (soonest.remaining) send(*soonest.remaining, std::nullopt, soonest.bodyText);
}

void NotificationHelper::sendOfflineRewardNotify() {
  for (int hours : {6, 24, 72}) send(engine::TimeSpan(hours, 0, 0), std::nullopt, OfflineRewardText);
}

void NotificationHelper::sendOfflineNotify() {
  engine::TimeSpan week = engine::TimeSpan::fromDays(7);
  send(week, week, ComeBackText);
}
