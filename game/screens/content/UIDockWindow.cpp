/*
 * Sells the next fishing spot or stall of the current field's dock. The chain helpers work out
 * from the player's records which row comes next, and the refresh methods show that row, its cost
 * and whether gold suffices. A click asks a question carrying only row ids, and its confirm calls
 * buySpot or buyStall, which look the rows up again, take the gold, move the chain on and start
 * the build. The window then closes while the camera flies to the site. Between purchases, a gold
 * event refreshes just the buttons.
 */
#include "game/screens/content/UIDockWindow.h"

#include <memory>
#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/Format.h"
#include "framework/core/events/EventManager.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/events/EventKeys.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eTutorial.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/field/DeliveryDB.h"
#include "game/data/records/field/FishingSpotDB.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/services/AnalyticsEvent.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/ConfigHelper.h"
#include "game/data/tables/DeliveryTable.h"
#include "game/data/tables/DockTable.h"
#include "game/data/tables/FieldTable.h"
#include "game/data/tables/FishTable.h"
#include "game/data/tables/FishingSpotTable.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/content/UIDockWindowCreateData.h"
#include "game/screens/content/UIFishStorageLayoutGroup.h"
#include "game/screens/content/UIFishStorageLayoutGroupCreateData.h"
#include "game/screens/main/FieldCameraHelper.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"

namespace {

using Listener = Tamlib::Events::EventManager::Listener;

// Null when there is no play database or it has no play data. Callers test for it before reading
// progress or gold.
CorePlayData* playData() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  return play ? play->getPlayData() : nullptr;
}

const FieldRow* fieldRow() {
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  return play ? GameTableManager::instance()->getRow<FieldRow>(eTable::Field, play->playFieldId) : nullptr;
}

// The dock follows from the field being played, not from the id the window was opened with.
const DockRow* dockRow() {
  const FieldRow* field = fieldRow();
  return field ? GameTableManager::instance()->getRow<DockRow>(eTable::Dock, field->dockId()) : nullptr;
}

// An id of 0 or less means no row, which is how a chain's end is recognised without asking the
// table.
template <class Row>
const Row* rowOf(eTable table, int id) {
  return id > 0 ? GameTableManager::instance()->getRow<Row>(table, id) : nullptr;
}

// Where the player stands on one table chain: the row a purchase buys next (none past the
// end), and the row the window names: the next one, else the last one bought, else (none
// bought) the start row.
template <class Row>
struct Chain {
  const Row* next = nullptr;
  const Row* shown = nullptr;
};

// Take a chain 1, 2, 3 whose last row has nextId 0. With nothing owned and startId 1, next and
// shown are both row 1. With lastId 2 both are row 3. With lastId 3 next is null and shown stays
// on row 3.
template <class Row>
Chain<Row> chainOf(eTable table, bool owned, int startId, int lastId) {
  Chain<Row> chain;
  const Row* last = owned ? rowOf<Row>(table, lastId) : nullptr;
  // If something is owned but the last row cannot be found, this gives 0 and both pointers end up
  // null, rather than the chain starting over.
  const int nextId = owned ? (last ? last->nextId() : 0) : startId;
  chain.next = rowOf<Row>(table, nextId);
  chain.shown = chain.next ? chain.next : (owned ? last : rowOf<Row>(table, startId));
  return chain;
}

// Ownership is read from the spot records being non-empty, so lastFishingSpotId has no effect
// until the first spot exists. Missing data yields an empty chain.
Chain<FishingSpotRow> spotChain() {
  const DockRow* dock = dockRow();
  const CorePlayData* play = playData();
  const FishingSpotDB* spots = DBHelper::get<FishingSpotDB>();
  if (!dock || !play || !spots) return {};
  return chainOf<FishingSpotRow>(eTable::FishingSpot, !spots->datas().empty(), dock->startFishingSpotId(),
                                 play->lastFishingSpotId);
}

Chain<StallRow> stallChain() {
  const DockRow* dock = dockRow();
  const CorePlayData* play = playData();
  const StallDB* stalls = DBHelper::get<StallDB>();
  if (!dock || !play || !stalls) return {};
  return chainOf<StallRow>(eTable::Stall, !stalls->datas().empty(), dock->startStallId(), play->lastStallId);
}

// Deliveries have no button here; this chain supplies the delivery that is added along with a
// stall.
Chain<DeliveryRow> deliveryChain() {
  const DockRow* dock = dockRow();
  const CorePlayData* play = playData();
  const DeliveryDB* deliveries = DBHelper::get<DeliveryDB>();
  if (!dock || !play || !deliveries) return {};
  return chainOf<DeliveryRow>(eTable::Delivery, !deliveries->datas().empty(), dock->startDeliveryId(),
                              play->lastDeliveryId);
}

// A null row leaves the name and icon as they were. A row whose fish is not in the table still
// gets its name.
template <class Row>
void showContent(const Row* row, engine::Text* name, engine::Image* fishIcon) {
  if (!row) return;
  if (name) name->setText(StringHelper::get(row->nameId()));
  const FishRow* fish = GameTableManager::instance()->getRow<FishRow>(eTable::Fish, row->fishId());
  if (fishIcon && fish) fishIcon->setSprite(GameResourceManager::instance()->getSprite(fish->iconName()));
}

// The button and the max mark exclude each other: the button shows while there is a next row, the
// mark when there is none.
template <class Row>
void showBuyButton(const Row* next, engine::CanvasGroup* button, engine::Text* cost, engine::GameObject* max) {
  if (button) button->gameObject()->setActive(next != nullptr);
  if (max) max->setActive(next == nullptr);
  if (!next) return;
  const CorePlayData* play = playData();
  // Lack of gold only fades the button, which stays active. The click handlers therefore test the
  // gold themselves.
  if (button) button->setAlpha(play && play->canDecreaseGold(next->cost()) ? 1.0f : UIDockWindow::UnaffordableAlpha);
  if (cost) cost->setText(BigIntHelper::valueToUnit(next->cost()));
}

// Both purchase events use this name, built from the current prestige id, or 0 without play data.
std::string village() {
  const CorePlayData* play = playData();
  return engine::format(AnalyticsEvent::VillageEvent::Village_, play ? play->curPrestigeId : 0);
}

// The purchase question; the confirm runs `buy` on this window while it is still there.
void askPurchase(UIDockWindow& window, eString content, std::function<void(UIDockWindow&)> buy) {
  UIMsgWindowCreateData message;
  message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  message.desc = StringHelper::get(eString::MsgPurchase, StringHelper::get(content));
  // The question can outlive this window, so the callback holds a Ref and drops the purchase if
  // the window has gone.
  engine::Ref<UIDockWindow> self(&window);
  message.confirmCallback = [self, buy = std::move(buy)] {
    if (UIDockWindow* dock = self.get()) buy(*dock);
  };
  WindowHelper::openMsgWindow(message);
}

}  // namespace

void UIDockWindow::setDockLayout(const Layout& layout) {
  m_textSpotName = layout.spotName;
  m_textStallName = layout.stallName;
  m_imgSpotFishIcon = layout.spotFishIcon;
  m_imgStallFishIcon = layout.stallFishIcon;
  m_textSpotCount = layout.spotCount;
  m_textStallCount = layout.stallCount;
  m_textSpotCost = layout.spotCost;
  m_textStallCost = layout.stallCost;
  m_cvCreateSpotButton = layout.createSpotButton;
  m_cvCreateStallButton = layout.createStallButton;
  m_objSpotMax = layout.spotMax;
  m_objStallMax = layout.stallMax;
  m_fishLayoutgroup = layout.fishList;
}

void UIDockWindow::initialize(Tamlib::UIWindowCreateData& createData) {
  UIGameWindow::initialize(createData);
  // Removing the listener first keeps a repeated initialize from registering it twice, which would
  // refresh the buttons twice per event.
  stopListening();
  Tamlib::Events::EventManager::AddListener(eUIEvent::RefreshGoldCostButton,
                                            Listener(this, &UIDockWindow::onRefreshGoldCostButtonEvent));
  const auto* dockData = dynamic_cast<const UIDockWindowCreateData*>(&createData);
  m_dockId = dockData ? dockData->dockId : 0;
  if (UIFishStorageLayoutGroup* list = m_fishLayoutgroup.get()) {
    UIFishStorageLayoutGroupCreateData listData;
    listData.dockId = m_dockId;
    list->initialize(&listData);
  }
  refresh();
  // The spot tutorial is requested first. The stall tutorial is requested only once the records
  // contain the spot tutorial, which keeps the two in order.
  GameScreenServices::startTutorial(static_cast<int>(eTutorial::CreateFishingSpot));
  const TutorialDB* tutorials = DBHelper::get<TutorialDB>();
  if (tutorials && tutorials->contain(static_cast<int>(eTutorial::CreateFishingSpot))) {
    GameScreenServices::startTutorial(static_cast<int>(eTutorial::CreateStall));
  }
}

void UIDockWindow::refresh() {
  refreshUIs();
  refreshSpotButton();
  refreshStallButton();
}

// Counts read as owned over the field's number, so 2 spots in a field with a spotCount of 6 show
// "2/6". The names and icons come from the chains' shown rows, so they remain after the last
// purchase.
void UIDockWindow::refreshUIs() {
  const FieldRow* field = fieldRow();
  const FishingSpotDB* spots = DBHelper::get<FishingSpotDB>();
  const StallDB* stalls = DBHelper::get<StallDB>();
  if (engine::Text* count = m_textSpotCount.get(); count && field && spots) {
    count->setText(engine::format("{0}/{1}", static_cast<int>(spots->datas().size()), field->spotCount()));
  }
  if (engine::Text* count = m_textStallCount.get(); count && field && stalls) {
    count->setText(engine::format("{0}/{1}", static_cast<int>(stalls->datas().size()), field->stallCount()));
  }
  showContent(spotChain().shown, m_textSpotName.get(), m_imgSpotFishIcon.get());
  showContent(stallChain().shown, m_textStallName.get(), m_imgStallFishIcon.get());
}

// Enough for a change of gold, which affects neither the counts nor the names.
void UIDockWindow::refreshButtons() {
  refreshSpotButton();
  refreshStallButton();
}

void UIDockWindow::refreshSpotButton() {
  showBuyButton(spotChain().next, m_cvCreateSpotButton.get(), m_textSpotCost.get(), m_objSpotMax.get());
}

void UIDockWindow::refreshStallButton() {
  showBuyButton(stallChain().next, m_cvCreateStallButton.get(), m_textStallCost.get(), m_objStallMax.get());
}

void UIDockWindow::onClickCreateSpot() {
  const FishingSpotRow* spot = spotChain().next;
  if (!spot) return;
  const CorePlayData* play = playData();
  if (!play || !play->canDecreaseGold(spot->cost())) return;
  // Only the id goes into the callback; buySpot finds the row again when the player confirms.
  const int spotId = spot->id();
  askPurchase(*this, eString::FishingSpot, [spotId](UIDockWindow& window) { window.buySpot(spotId); });
  GameScreenServices::startTutorial(static_cast<int>(eTutorial::CreateFishingSpotConfirm));
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

// A stall is bought together with a delivery, so both chains need a next row before the question
// opens. Only the stall's cost is tested here and charged later.
void UIDockWindow::onClickCreateStall() {
  const StallRow* stall = stallChain().next;
  const DeliveryRow* delivery = deliveryChain().next;
  if (!stall || !delivery) return;
  const CorePlayData* play = playData();
  if (!play || !play->canDecreaseGold(stall->cost())) return;
  const int stallId = stall->id();
  const int deliveryId = delivery->id();
  askPurchase(*this, eString::Stall,
              [stallId, deliveryId](UIDockWindow& window) { window.buyStall(stallId, deliveryId); });
  GameScreenServices::startTutorial(static_cast<int>(eTutorial::CreateStallConfirm));
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

// Runs on the confirm. The lookups come before the charge, so a missing row or database costs the
// player nothing.
void UIDockWindow::buySpot(int spotId) {
  CorePlayData* play = playData();
  const FishingSpotRow* spot = rowOf<FishingSpotRow>(eTable::FishingSpot, spotId);
  FishingSpotDB* spots = DBHelper::get<FishingSpotDB>();
  if (!play || !spot || !spots) return;
  play->decreaseGold(spot->cost());
  // Moving the last id and adding the record both have to come before refresh, because spotChain
  // reads the two to find the next row.
  play->lastFishingSpotId = spotId;
  spots->add(spotId);
  // The record exists only after add, so its build timer is started here.
  if (FishingSpotData* record = spots->get(spotId)) record->startBuildSchedule();
  using Buy = AnalyticsEvent::VillageEvent::FishingSpotBuyParam;
  AnalyticsHelper::logEvent(village(), Buy::FishingSpot_Buy, engine::format(Buy::Value::FishingSpot_Id_, spotId));
  refresh();
  // The callback captures the id alone because this window closes without waiting for the flight.
  // The game and the spot are looked up on arrival, and the visible build is skipped if either is
  // gone.
  FieldCameraHelper::flyToFishingSpot(spotId, [spotId] {
    const CoreGame* game = CoreGame::current();
    if (FishingSpot* built = game ? game->getFishingSpot(spotId) : nullptr) built->startbuild(false);
  });
  closeImmediately();
}

// Follows the same order as buySpot, but moves two chains and adds two records for one payment.
void UIDockWindow::buyStall(int stallId, int deliveryId) {
  CorePlayData* play = playData();
  const StallRow* stall = rowOf<StallRow>(eTable::Stall, stallId);
  StallDB* stalls = DBHelper::get<StallDB>();
  DeliveryDB* deliveries = DBHelper::get<DeliveryDB>();
  if (!play || !stall || !stalls || !deliveries) return;
  play->decreaseGold(stall->cost());
  play->lastStallId = stallId;
  // Moved in step with the stall id; otherwise the next stall would be paired with this same
  // delivery again.
  play->lastDeliveryId = deliveryId;
  stalls->add(stallId);
  deliveries->add(deliveryId);
  if (StallData* record = stalls->get(stallId)) record->startBuildSchedule();
  using Buy = AnalyticsEvent::VillageEvent::StallBuyParam;
  AnalyticsHelper::logEvent(village(), Buy::Stall_Buy, engine::format(Buy::Value::StallId_, stallId));
  refresh();
  FieldCameraHelper::flyToStall(stallId, [stallId] {
    const CoreGame* game = CoreGame::current();
    if (Stall* built = game ? game->getStall(stallId) : nullptr) built->startbuild(false);
  });
  if (const CoreGame* game = CoreGame::current()) {
    if (AdCustomerSystem* adCustomers = game->adCustomerSystem()) adCustomers->startSchedule();
    AdGoldRewardSystem* adGold = game->adGoldRewardSystem();
    // The gold reward timer is started only when no reward is ready, so one that is waiting to be
    // collected is not put back to a fresh countdown.
    if (adGold && !adGold->isReady()) {
      adGold->startSchedule(ConfigHelper::getConfigFloatValue(eConfig::AdRewardGoldTime));
    }
  }
  closeImmediately();
}

// The event's arguments are not needed, since the buttons read the current gold from the play
// data.
void UIDockWindow::onRefreshGoldCostButtonEvent(Tamlib::Events::BaseEventArgs* args) {
  (void)args;
  refreshButtons();
}

// The listener is rebuilt from the same object and method as in initialize, which is what
// identifies the one to remove.
void UIDockWindow::stopListening() {
  Tamlib::Events::EventManager::RemoveListener(eUIEvent::RefreshGoldCostButton,
                                               Listener(this, &UIDockWindow::onRefreshGoldCostButtonEvent));
}

// Covers a window destroyed without Dispose, so the event manager does not keep a listener to a
// destroyed object.
void UIDockWindow::onDestroy() { stopListening(); }

void UIDockWindow::Dispose(bool disposing) {
  if (disposing) {
    // Listening ends before the fish list and the base window are torn down, so no gold event
    // reaches a half-disposed window.
    stopListening();
    if (UIFishStorageLayoutGroup* list = m_fishLayoutgroup.get()) list->Dispose();
  }
  UIGameWindow::Dispose(disposing);
}
