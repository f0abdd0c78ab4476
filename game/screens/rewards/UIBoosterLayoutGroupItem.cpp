/*
 * Shows one booster and runs its cycle from ad to countdown. initialize takes the id from the
 * create data, finds the booster's record and starts the countdown if there is one. refresh
 * chooses between the ad button and the time left by the record's schedule, while a coroutine
 * writes the remaining time each frame and calls refresh when the schedule is done. onAds closes
 * the circle: after a watched ad it starts the schedule, restarts the countdown and tells the rest
 * of the game.
 */
#include "game/screens/rewards/UIBoosterLayoutGroupItem.h"

#include <memory>
#include <string>

#include "engine/base/FailIf.h"
#include "engine/ui/Button.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/events/RecordEvents.h"
#include "game/data/kinds/eBooster.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/BoosterDB.h"
#include "game/data/records/field/BoosterData.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/BoosterTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/TimeHelper.h"
#include "game/data/text/eString.h"
#include "game/data/timers/Schedule.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/manager/WindowLayout.h"
#include "game/screens/rewards/UIBoosterLayoutGroupItemCreateData.h"

namespace {

const BoosterRow* boosterRow(int boosterId) {
  return GameTableManager::instance()->getRow<BoosterRow>(eTable::Booster, boosterId);
}

void show(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->setActive(active);
}

}  // namespace

void UIBoosterLayoutGroupItem::setItemLayout(const Layout& layout) {
  m_imgIcon = layout.icon;
  m_textDesc = layout.desc;
  m_textHoldingTime = layout.holdingTime;
  m_textRemainTime = layout.remainTime;
  m_objAdsButton = layout.adsButton;
  m_objRemainTimeButton = layout.remainTimeButton;
  m_gradient = layout.gradient;
}

void UIBoosterLayoutGroupItem::initialize(Tamlib::UILayoutGroupItemCreateData* data) {
  UIGameLayoutGroupItem::initialize(data);
  const auto* boosterData = dynamic_cast<UIBoosterLayoutGroupItemCreateData*>(data);
  m_boosterId = boosterData ? boosterData->boosterId : 0;
  gameObject()->setName("BoosterItem" + std::to_string(m_boosterId));
  if (m_objAdsButton) m_objAdsButton->setName("BoosterAdsButton" + std::to_string(m_boosterId));
  m_boosterData = DBHelper::get<BoosterDB>()->get(m_boosterId);
  // Started even when the schedule is already done: the routine then ends at its first check.
  if (m_boosterData) startCountDown();
  refresh();
}

void UIBoosterLayoutGroupItem::refresh() {
  const BoosterRow* row = boosterRow(m_boosterId);
  HARBOUR_FAIL_IF(!row, , "A booster item has no Booster row {0}", m_boosterId);
  if (m_imgIcon) m_imgIcon->setSprite(GameResourceManager::instance()->getSprite(row->iconName()));
  if (m_textDesc) m_textDesc->setText(StringHelper::get(row->stringId()));
  // Whole minutes, rounded down: a time of 90 shows 1.
  if (m_textHoldingTime) m_textHoldingTime->setText(StringHelper::get(eString::Minute, row->time() / 60));
  // A booster without a record counts as not running, so its ad is offered.
  const bool running = m_boosterData && !m_boosterData->isScheduleDone();
  show(m_objAdsButton, !running);
  show(m_objRemainTimeButton, running);
  if (m_gradient) m_gradient->setEnabled(!running);
}

void UIBoosterLayoutGroupItem::startCountDown() {
  // Stopping the old routine first keeps one countdown per item, also when a new ad restarts it.
  Tamlib::CoroutineHelper::stopCoroutine(this, m_coCountDown);
  Tamlib::CoroutineHelper::startCoroutine(this, m_coCountDown, coCountDown());
}

engine::Routine UIBoosterLayoutGroupItem::coCountDown() {
  while (true) {
    // The record is looked up again each frame: a reload may have replaced it.
    const BoosterData* booster = DBHelper::get<BoosterDB>()->get(m_boosterId);
    if (!booster || booster->isScheduleDone()) break;
    // Without a schedule the text stays as it is and the loop looks again next frame.
    if (m_textRemainTime && booster->schedule()) {
      m_textRemainTime->setText(TimeHelper::timeSpan_MMSS(booster->schedule()->remainingTime()));
    }
    co_await engine::nextFrame();
  }
  // The loop itself changes only the text, so this call is what swaps the time left for the ad
  // button again.
  refresh();
  // The routine is ending, so its handle is cleared and the next startCountDown finds no old one
  // to stop.
  m_coCountDown.reset();
}

void UIBoosterLayoutGroupItem::onAds() {
  const BoosterRow* row = boosterRow(m_boosterId);
  if (!row) return;
  // The ad's answer can come after the item is gone, so the callback holds a Ref it can test
  // instead of a bare this.
  engine::Ref<UIBoosterLayoutGroupItem> self(this);
  GameAdsManager::instance()->showAds(row->adsystemId(), [self](bool watched) {
    if (!watched || !self) return;
    const BoosterRow* booster = boosterRow(self->m_boosterId);
    BoosterData* record = DBHelper::get<BoosterDB>()->get(self->m_boosterId);
    if (!booster || !record) return;
    self->m_boosterData = record;
    // Must come before startCountDown, whose loop could otherwise find the schedule done and end
    // at once.
    record->startSchedule();
    self->startCountDown();
    std::string value;
    // Each case sets the name for the log and, where needed, starts its own effect. Fishing and
    // Courier share a name and have no extra effect here. A type without a case leaves value
    // empty, and nothing is logged.
    switch (booster->type()) {
      case eBooster::Gold:
        RecordEvents::setActiveStallBoostEffect(true);
        RecordEvents::refreshProfitPerMinute();
        value = "AD_Gold_X2_Booster";
        break;
      case eBooster::Fishing:
      case eBooster::Courier:
        value = "AD_Fishing_Spot";
        break;
      case eBooster::Car:
        // Without a current game or customer system only the traffic boost is left out; the
        // schedule has already started.
        if (CoreGame* game = CoreGame::current(); game && game->customerSystem()) {
          game->customerSystem()->startMainSpawnerTrafficBoost();
        }
        RecordEvents::refreshProfitPerMinute();
        value = "AD_Car";
        break;
    }
    if (!value.empty()) AnalyticsHelper::logEvent("AdsSystem", "AD_Common", value);
    RecordEvents::refreshAllContentStatus();
    RecordEvents::notifyMark(eUINotifyMarkEvent::Booster);
    RecordEvents::refreshBoosterAnimation();
    self->refresh();
  });
}

// A row of the list: the icon on the left, the description and the running time beside it,
// and on the right the ad button or, while the booster runs, the time left in its place.
void UIBoosterLayoutGroupItem::buildTemplate(engine::GameObject& root) {
  auto* rect = root.addComponent<engine::RectTransform>();
  rect->setSizeDelta({800.0f, 200.0f});
  root.addComponent<engine::Image>()->setRaycastTarget(false);
  auto* item = root.addComponent<UIBoosterLayoutGroupItem>();
  Layout layout;
  layout.gradient = root.addComponent<engine::VisualEffect>();
  layout.gradient->setKind("Gradient");
  layout.icon = WindowLayout::panel(root, "ImgIcon", {160.0f, 160.0f}, {-300.0f, 0.0f});
  layout.icon->setRaycastTarget(false);
  layout.desc = WindowLayout::label(root, "TextDesc", {360.0f, 80.0f}, {-20.0f, 40.0f}, 36);
  layout.holdingTime = WindowLayout::label(root, "TextHoldingTime", {360.0f, 60.0f}, {-20.0f, -40.0f}, 32);
  layout.adsButton = WindowLayout::button(root, "BoosterAdsButton", {200.0f, 140.0f}, {280.0f, 0.0f},
                                          {item, &UIBoosterLayoutGroupItem::onAds})
                         ->gameObject();
  // Same size and place as the ad button; refresh shows one of the two. The time label is a child
  // of this panel, so it is hidden with it.
  layout.remainTimeButton =
      WindowLayout::panel(root, "RemainTimeButton", {200.0f, 140.0f}, {280.0f, 0.0f})->gameObject();
  layout.remainTime =
      WindowLayout::label(*layout.remainTimeButton, "TextRemainTime", {200.0f, 140.0f}, {0.0f, 0.0f}, 40);
  item->setItemLayout(layout);
}
