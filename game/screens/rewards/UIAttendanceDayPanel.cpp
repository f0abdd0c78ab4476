/*
 * Fills one day cell of the attendance window. setData drops the old picture, reads the table rows
 * for the cell, the player's current day and the reward, then sets the marks, a pooled picture and
 * the texts. popItem takes a picture from a pool, and releaseItem disposes it before each refill
 * and in Dispose(true). If a row is missing, clear leaves the cell blank.
 */
#include "game/screens/rewards/UIAttendanceDayPanel.h"

#include <string_view>

#include "engine/base/FailIf.h"
#include "engine/objects/Transform.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eReward.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/AttendanceDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/AttendanceTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/rewards/UIAttendanceItem.h"

// Call it before setData, which compares day with the player's current day and picks the picture
// size by it.
void UIAttendanceDayPanel::setDayLayout(int day, engine::Text* textDay, engine::Text* textCount,
                                        engine::GameObject* checkIcon, engine::GameObject* outline) {
  m_day = day;
  m_textDay = textDay;
  m_textCount = textCount;
  m_objCheckIcon = checkIcon;
  m_objOutline = outline;
}

namespace {

// Gives null when there is no pool manager or the pool yields nothing, so callers must test the
// result.
template <class Item>
Item* popItem(std::string_view pool) {
  HARBOUR_FAIL_IF(!Tamlib::GamePoolManager::isInstantiated(), nullptr, "There is no pool for {0}", pool);
  Item* item = Tamlib::GamePoolManager::instance()->pop<Item>(pool);
  HARBOUR_FAIL_IF(!item, nullptr, "The pool {0} gives no attendance picture", pool);
  return item;
}

}  // namespace

void UIAttendanceDayPanel::setData(int attendanceId) {
  m_attendanceId = attendanceId;
  // Done before any lookup, so a cell that fails below does not keep its former picture.
  releaseItem();
  GameTableManager& tables = *GameTableManager::instance();
  // An id of 0 or less skips the lookup and counts as a missing row.
  const auto* row = attendanceId > 0 ? tables.getRow<AttendanceRow>(eTable::Attendance, attendanceId) : nullptr;
  const AttendanceDB& attendance = *DBHelper::get<AttendanceDB>();
  const auto* current = tables.getRow<AttendanceRow>(eTable::Attendance, attendance.attendanceId());
  const auto* reward = row ? tables.getRow<RewardRow>(eTable::Reward, row->rewardLinkId()) : nullptr;
  // A missing row is the table's fault: the cell stays empty and the window usable.
  const bool missing = !row || !current || !reward;
  // Has to come before the check below, which leaves the function.
  if (missing) clear();
  HARBOUR_FAIL_IF(missing, , "Attendance day {0} has no row or reward to show (row {1})", m_day, attendanceId);
  // With the current day at 3, cells 1 and 2 get the check, cell 3 the outline while its reward
  // can still be claimed, and later cells neither.
  setActiveCheckIcon(m_day < current->day());
  setActiveOutline(m_day == current->day() && attendance.canReward());

  // The big day takes its picture from separate pools and, for gems, uses another sprite.
  const bool big = m_day == BigDay;
  if (reward->rewardType() == eReward::Manager) {
    auto* card = popItem<UIAttendanceCardItem>(big ? ePool::UIAttendanceBigCardItem : ePool::UIAttendanceCardItem);
    const auto* manager = tables.getRow<ManagerRow>(eTable::Manager, reward->managerLinkId());
    if (card && manager) {
      const GameSettings& settings = *GameSettings::instance();
      if (card->imgGrade()) card->imgGrade()->setSprite(settings.managerGradeIcon().getIcon(manager->grade()));
      if (card->imgCardBg()) card->imgCardBg()->setSprite(settings.managerGradeBg().getBg(manager->grade()));
      if (card->imgIcon()) card->imgIcon()->setSprite(GameResourceManager::instance()->getSprite(manager->iconName()));
    }
    // The card is kept even when the manager row is missing, so that releaseItem can dispose it
    // later.
    m_item = card;
  } else {
    auto* item = popItem<UIAttendanceItem>(big ? ePool::UIAttendanceBigItem : ePool::UIAttendanceItem);
    std::string_view sprite;
    switch (reward->rewardType()) {
      case eReward::Gold:
        sprite = eSprite::Gold;
        break;
      case eReward::Heart:
        sprite = eSprite::HeartBig;
        break;
      case eReward::Gem:
        sprite = big ? eSprite::GemMany : eSprite::Gem;
        break;
      default:
        break;  // the picture keeps its own icon
    }
    if (item && item->imgIcon() && !sprite.empty()) {
      item->imgIcon()->setSprite(GameResourceManager::instance()->getSprite(std::string(sprite)));
    }
    m_item = item;
  }
  // Null when the pool gave nothing; the cell then has no picture but still gets its texts.
  if (UIAttendanceItem* item = m_item.get()) {
    engine::Transform* picture = item->transform();
    // A pooled picture may carry a transform from earlier use, so it is moved under this cell and
    // reset before it is made active.
    picture->setParent(transform(), false);
    picture->setLocalPosition({0.0f, 0.0f, 0.0f});
    picture->setLocalScale({1.0f, 1.0f, 1.0f});
    picture->setLocalRotation(engine::Quaternion::identity());
    picture->setPosition(transform()->position());
    item->gameObject()->setActive(true);
  }
  // row and reward are non-null here, because a missing one has already ended the method.
  if (m_textDay) m_textDay->setText(StringHelper::get(row->dayNameId()));
  if (m_textCount) m_textCount->setText(StringHelper::get(eString::UpperX, reward->maxCount()));
}

// Leaves the picture alone; setData has released it by the time it calls this.
void UIAttendanceDayPanel::clear() {
  setActiveCheckIcon(false);
  setActiveOutline(false);
  if (m_textDay) m_textDay->setText("");
  if (m_textCount) m_textCount->setText("");
}

void UIAttendanceDayPanel::setActiveCheckIcon(bool active) {
  if (m_objCheckIcon) m_objCheckIcon->setActive(active);
}

void UIAttendanceDayPanel::setActiveOutline(bool active) {
  if (m_objOutline) m_objOutline->setActive(active);
}

void UIAttendanceDayPanel::releaseItem() {
  if (UIAttendanceItem* item = m_item.get()) item->Dispose();
  // Dropping the reference makes a second call do nothing, as when Dispose(true) follows a setData
  // that found no rows.
  m_item = nullptr;
}

void UIAttendanceDayPanel::Dispose(bool disposing) {
  // The picture is given up before the base class disposes the panel it sits under.
  if (disposing) releaseItem();
  UIPanel::Dispose(disposing);
}
