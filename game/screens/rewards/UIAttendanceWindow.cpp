/*
 * Fills the attendance window from the player's attendance record and carries out the claim.
 * refresh looks up the current Attendance row, finds each cell's row by level and day, and lets
 * canReward choose the button. onGetReward marks the cell, follows the row to its reward, grants
 * it by type and moves the record on. It skips the refresh when the next day is in the same level,
 * save under the debug skip. Both methods read the same record, so it must be moved on before the
 * refresh that shows the new state.
 */
#include "game/screens/rewards/UIAttendanceWindow.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eReward.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/AttendanceDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/ManagerData.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/rules/GachaData.h"
#include "game/data/rules/GachaHelper.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "game/screens/shop/UIManagerGachaWindowCreateData.h"
#include "game/screens/shop/UINewManagerWindowCreateData.h"

void UIAttendanceWindow::setAttendanceLayout(engine::Text* textLevel, std::vector<UIAttendanceDayPanel*> dayPanels,
                                             engine::GameObject* getButton, engine::GameObject* closeButton) {
  m_textLevel = textLevel;
  // The raw pointers become Refs here, so the vector is converted element by element instead of
  // moved.
  m_dayPanels.assign(dayPanels.begin(), dayPanels.end());
  m_objGetButton = getButton;
  m_objCloseButton = closeButton;
}

void UIAttendanceWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  refresh();
}

// At most one of the two is active after this call, as the template puts both in the same place.
void UIAttendanceWindow::setButtons(bool canReward) {
  if (m_objGetButton) m_objGetButton->setActive(canReward);
  if (m_objCloseButton) m_objCloseButton->setActive(!canReward);
}

void UIAttendanceWindow::refresh() {
  const AttendanceDB& attendance = *DBHelper::get<AttendanceDB>();
  const auto* tables = GameTableManager::instance()->getTable<AttendanceTable>(eTable::Attendance);
  const AttendanceRow* current = tables ? tables->getRow<AttendanceRow>(attendance.attendanceId()) : nullptr;
  if (!current) {
    // Without the current row there is nothing to claim; the window can still be closed.
    setButtons(false);
    for (const auto& panel : m_dayPanels) {
      if (panel) panel->setData(0);
    }
  }
  // The check stands after the cells are emptied, so that leaving here keeps no days of an earlier
  // refresh on screen.
  HARBOUR_FAIL_IF(!current, , "The attendance window has no Attendance row {0}", attendance.attendanceId());
  if (m_textLevel) m_textLevel->setText(StringHelper::get(eString::Level, current->level()));
  for (const auto& panel : m_dayPanels) {
    if (!panel) continue;
    // tables cannot be null here, because current was read from it. A level without this day gives
    // id 0.
    const AttendanceRow* day = tables->getRow(current->level(), panel->day());
    panel->setData(day ? day->id() : 0);
  }
  setButtons(attendance.canReward());
}

namespace {

// One card more for an owned manager, or the manager joins with `amount` cards (the manager
// record saves) and its card is new.
GachaData grantManager(int managerId, int amount, int ownedAmount) {
  GachaData card{managerId, false};
  ManagerDB& managers = *DBHelper::get<ManagerDB>();
  if (ManagerData* owned = managers.getManager(managerId)) {
    owned->increaseAmount(ownedAmount);
  } else {
    managers.addManager(managerId, amount);
    card.isNewer = true;
  }
  return card;
}

}  // namespace

void UIAttendanceWindow::onGetReward() {
  engine::AudioMiddleware::playSound(eSound::Se_Jingle_ObjComplete);
  AttendanceDB& attendance = *DBHelper::get<AttendanceDB>();
  const int attendanceId = attendance.attendanceId();
  UIAttendanceDayPanel* panel = nullptr;
  for (const auto& candidate : m_dayPanels) {
    if (candidate && candidate->attendanceId() == attendanceId) {
      panel = candidate.get();
      break;
    }
  }
  // No cell shows the current day, so nothing is granted and the record stays where it is.
  if (!panel) return;
  panel->setActiveCheckIcon(true);
  panel->setActiveOutline(false);
  setButtons(false);

  GameTableManager& tables = *GameTableManager::instance();
  const auto* row = tables.getRow<AttendanceRow>(eTable::Attendance, attendanceId);
  const auto* reward = row ? tables.getRow<RewardRow>(eTable::Reward, row->rewardLinkId()) : nullptr;
  HARBOUR_FAIL_IF(!reward, , "Attendance {0} has no reward", attendanceId);
  AnalyticsHelper::logEvent("Attendance_Reward", "Attendance", "Attendance_id_" + std::to_string(attendanceId));

  const int amount = reward->maxCount();
  switch (reward->rewardType()) {
    case eReward::ManagerBox: {
      UIManagerGachaWindowCreateData data;
      data.managerboxId = reward->managerboxId();
      // Ids are granted one at a time, so a manager drawn twice is looked up again for the second
      // card and can then count as owned.
      for (int managerId : GachaHelper::applyGachaManagerBox(reward->managerboxId(), amount)) {
        data.gachaDatas.push_back(grantManager(managerId, 1, 1));
      }
      WindowHelper::openManagerGachaWindow(data);
      break;
    }
    case eReward::Manager: {
      UINewManagerWindowCreateData data;
      // The full amount goes out in both cases: with a maxCount of 5, an owned manager gains 5
      // cards and a new one joins with 5.
      data.gachaData = grantManager(reward->managerLinkId(), amount, amount);
      WindowHelper::openNewManagerWindow(data);
      break;
    }
    // Gold and hearts go to the play data of the field record, gems to the user record. The toast
    // names the day through the row's text id.
    default: {
      CorePlayData* play = DBHelper::get<CorePlayDB>()->getPlayData();
      if (reward->rewardType() == eReward::Gold && play) play->increaseGold(amount);
      if (reward->rewardType() == eReward::Heart && play) play->increaseHeart(amount);
      if (reward->rewardType() == eReward::Gem) DBHelper::get<UserDB>()->increaseGem(amount);
      UIToastWindowCreateData toast;
      toast.desc = StringHelper::get(eString::ToastGetAttendanceRewarded, StringHelper::get(row->dayNameId()));
      WindowHelper::openToastWindow(toast);
      break;
    }
  }

  attendance.updateNextAttendance();
  const DebugSettings& debug = *DebugSettings::instance();
  if (!(debug.isDebugMode() && debug.skipAttendance())) {
    // Within a level the marks just set stay; a new level shows its own days.
    const auto* next = tables.getRow<AttendanceRow>(eTable::Attendance, row->nextId());
    // A claim on day 3 whose next row is day 4 of the same level stops here. After the level's
    // last day, or with no next row, refresh fills the cells anew.
    if (next && next->level() == row->level()) return;
  }
  refresh();
}

void UIAttendanceWindow::Dispose(bool disposing) {
  if (disposing) {
    for (const auto& panel : m_dayPanels) {
      if (panel) panel->Dispose();
    }
  }
  UIGameWindow::Dispose(disposing);
}
