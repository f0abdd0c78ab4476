/*
 * Prices and shortens one running build. initialize turns the building's kind and id into a table
 * row for the display and a shared timer for the price, then starts coUpdate, which recomputes
 * m_cost from that timer each frame. The gem path reads m_cost at the tap and completes the timer
 * directly, while the ad path goes back to the building's record. Both finish in callbacks that
 * may run after the window has gone, so they hold a Ref to it and test it first.
 */
#include "game/screens/content/UIBuildSkipWindow.h"

#include <cmath>
#include <optional>

#include "engine/audio/AudioMiddleware.h"
#include "framework/core/helpers/SystemHelper.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/DecoDB.h"
#include "game/data/records/field/DecoData.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/FishingSpotData.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/field/StallData.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/data/tables/DecoTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/TimeHelper.h"
#include "game/data/text/eString.h"
#include "game/data/timers/Schedule.h"
#include "game/screens/content/UIBuildSkipWindowCreateData.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "game/screens/shop/UIShopWindowCreateData.h"

void UIBuildSkipWindow::setBuildSkipLayout(engine::Image* imgIcon, engine::Image* imgFishIcon,
                                           engine::GameObject* objFishPanel, engine::Text* textName,
                                           engine::Text* textCost, engine::Text* textRemainTime,
                                           engine::Text* textReduceTime) {
  m_imgIcon = imgIcon;
  m_imgFishIcon = imgFishIcon;
  m_objFishPanel = objFishPanel;
  m_textName = textName;
  m_textCost = textCost;
  m_textRemainTime = textRemainTime;
  m_textReduceTime = textReduceTime;
}

namespace {

// What the window reads of a building's row, whichever table it comes from.
struct BuildRow {
  // Points into the table row instead of copying the text, so a BuildRow must not outlive the row
  // it was made from.
  const std::string* iconName = nullptr;
  int fishId = 0;  // 0 for a decoration: no fish panel
  int nameId = 0;
  int buildSkipCost = 0;
  float buildReduceTime = 0.0f;
};

// The three row types share accessor names but not the fish id, which a decoration lacks; the
// caller therefore passes it in.
template <class Row>
BuildRow buildRow(const Row& row, int fishId) {
  return {&row.iconName(), fishId, row.nameId(), row.buildSkipCost(), row.buildReduceTime()};
}

}  // namespace

void UIBuildSkipWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  const UIBuildSkipWindowCreateData defaults;
  const auto* skipData = dynamic_cast<const UIBuildSkipWindowCreateData*>(&createData);
  // With arguments of another type the defaults apply: kind None and id 0. The switch then finds
  // no row and sets no timer.
  if (!skipData) skipData = &defaults;
  m_type = skipData->type;
  m_typeId = skipData->typeId;

  GameTableManager* tables = GameTableManager::instance();
  // The row feeds the display and the timer comes from the player's record. They are looked up
  // separately, so one can be present without the other.
  std::optional<BuildRow> row;
  switch (m_type) {
    case eFieldContent::FishingSpot:
      if (const auto* spot = tables->getRow<FishingSpotRow>(eTable::FishingSpot, m_typeId)) {
        row = buildRow(*spot, spot->fishId());
      }
      if (const FishingSpotData* record = DBHelper::get<FishingSpotDB>()->get(m_typeId)) m_schedule = record->schedule();
      break;
    case eFieldContent::Stall:
      if (const auto* stall = tables->getRow<StallRow>(eTable::Stall, m_typeId)) row = buildRow(*stall, stall->fishId());
      if (const StallData* record = DBHelper::get<StallDB>()->get(m_typeId)) m_schedule = record->schedule();
      break;
    case eFieldContent::Deco:
      if (const auto* deco = tables->getRow<DecoRow>(eTable::Deco, m_typeId)) row = buildRow(*deco, 0);
      if (const DecoData* record = DBHelper::get<DecoDB>()->get(m_typeId)) m_schedule = record->schedule();
      break;
    default:
      break;
  }
  if (row) {
    if (m_imgIcon) m_imgIcon->setSprite(GameResourceManager::instance()->getSprite(*row->iconName));
    const bool hasFish = m_type != eFieldContent::Deco;
    if (m_objFishPanel) m_objFishPanel->setActive(hasFish);
    if (hasFish && m_imgFishIcon) {
      // A fish id without a row leaves the icon as it is, though the panel around it is already
      // shown.
      if (const FishRow* fish = tables->getRow<FishRow>(eTable::Fish, row->fishId)) {
        m_imgFishIcon->setSprite(GameResourceManager::instance()->getSprite(fish->iconName()));
      }
    }
    if (m_textName) m_textName->setText(StringHelper::get(row->nameId));
    m_costPerTime = row->buildSkipCost;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // The cast drops any fraction of a second, and the text takes hours and minutes only. A reduce
    // time of 5430 seconds reads as 1 hour 30 minutes.
    Tamlib::SystemHelper::secondToTime(static_cast<int>(row->buildReduceTime), hour, minute, second);
    if (m_textReduceTime) m_textReduceTime->setText(StringHelper::get(eString::ReduceBuildTime, hour, minute));
  }
  // Started last because the routine reads m_schedule and m_costPerTime, which are set above.
  Tamlib::CoroutineHelper::startCoroutine(this, m_coUpdate, coUpdate());
}

engine::Routine UIBuildSkipWindow::coUpdate() {
  const double interval = ConfigHelper::getConfigFloatValue(eConfig::BuildSkipCostIntervalTime);
  // The condition tests that a timer is held, not that it still runs. After the build ends the
  // loop goes on and keeps the price at 0.
  while (m_schedule) {
    const engine::TimeSpan remaining = m_schedule->remainingTime();
    const double seconds = remaining.totalSeconds();
    // With 2 gems per 60 seconds, 100 seconds left give 100 / 60 * 2 = 3.33, so the price is 3;
    // below 30 seconds it is already 0. The test for zero or less keeps an overdue timer from
    // giving a negative price.
    m_cost = seconds <= 0.0 ? 0 : static_cast<int>(std::trunc(seconds / interval * m_costPerTime));
    if (m_textCost) m_textCost->setText(std::to_string(m_cost));
    if (m_textRemainTime) {
      // An overdue timer has a negative remaining time, which is replaced by an empty span so that
      // the text stops at zero.
      m_textRemainTime->setText(TimeHelper::timeSpan_HHMMSS(seconds < 0.0 ? engine::TimeSpan() : remaining));
    }
    co_await engine::nextFrame();
  }
  m_coUpdate.reset();
}

// The name goes into the analytics labels, and its being empty tells onAdsSkip that the kind
// cannot be shortened.
std::string UIBuildSkipWindow::typeName() const {
  switch (m_type) {
    case eFieldContent::FishingSpot:
      return "FishingSpot";
    case eFieldContent::Stall:
      return "Stall";
    case eFieldContent::Deco:
      return "Deco";
    default:
      return {};
  }
}

void UIBuildSkipWindow::onSkip() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  UIMsgWindowCreateData message;
  message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  // Affordability is judged by the price at this tap. A player who is short of gems now may still
  // afford the build later, as the price falls with time.
  if (!DBHelper::get<UserDB>()->canDecreaseGem(m_cost)) {
    message.desc = StringHelper::get(eString::MsgNotEnoughSomething, StringHelper::get(eString::Gem)) +
                   StringHelper::get(eString::MsgGoToShop);
    engine::Ref<UIBuildSkipWindow> self(this);
    message.confirmCallback = [self] {
      UIShopWindowCreateData shop;
      shop.tab = UIShopWindow::eTab::Gem;
      WindowHelper::openShopWindow(shop);
      if (self) self->closeImmediately();
    };
    WindowHelper::openMsgWindow(message);
    return;
  }
  // Copied because coUpdate keeps lowering m_cost while the question is open. If the question
  // names 12 gems and m_cost has fallen to 11 by the confirm, 12 are charged.
  const int price = m_cost;
  message.desc = StringHelper::get(eString::MsgBuildSkipUsingGem, price);
  engine::Ref<UIBuildSkipWindow> self(this);
  message.confirmCallback = [self, price] {
    if (!self) return;
    // The build may have ended while the question was open: then it has nothing left to
    // skip, and neither gems nor a second completion are due.
    const std::shared_ptr<Schedule> schedule = self->m_schedule;
    if (schedule && !schedule->done()) {
      DBHelper::get<UserDB>()->decreaseGem(price);
      schedule->ForceComplete();
      const std::string name = self->typeName();
      // For stall 3 the label is "Stall_Id_3".
      AnalyticsHelper::logEvent("Build_Skip_Gem", name, name + "_Id_" + std::to_string(self->m_typeId));
    }
    self->closeImmediately();
  };
  WindowHelper::openMsgWindow(message);
}

void UIBuildSkipWindow::onAdsSkip() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  const std::string name = typeName();
  // Leaves before an ad is shown, since reduceBuildTime would do nothing for such a kind.
  if (name.empty()) return;
  // One placement serves the three kinds.
  engine::Ref<UIBuildSkipWindow> self(this);
  GameAdsManager::instance()->showAds(eAdsSystem::FishingSpotBuildReduceTime, [self, name](bool watched) {
    // An ad that was not watched to a reward changes nothing and logs nothing.
    if (!watched || !self) return;
    self->reduceBuildTime();
    AnalyticsHelper::logEvent("AdsSystem", "AD_Build_" + name, name + "_Id_" + std::to_string(self->m_typeId));
  });
}

// Looks the record up again by id when the ad is over, so a record that no longer exists is passed
// over. How much time comes off is the record's own business.
void UIBuildSkipWindow::reduceBuildTime() {
  switch (m_type) {
    case eFieldContent::FishingSpot:
      if (FishingSpotData* record = DBHelper::get<FishingSpotDB>()->get(m_typeId)) record->reduceBuildTime();
      break;
    case eFieldContent::Stall:
      if (StallData* record = DBHelper::get<StallDB>()->get(m_typeId)) record->reduceBuildTime();
      break;
    case eFieldContent::Deco:
      if (DecoData* record = DBHelper::get<DecoDB>()->get(m_typeId)) record->reduceBuildTime();
      break;
    default:
      break;
  }
}
