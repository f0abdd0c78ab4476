/*
 * Turns a tap on a finished build into the reveal of its content. The tap is routed by content
 * type to one of three helpers, which activate the content in the current game and then raise the
 * quest and refresh events that belong to it. The field is changed before those events go out.
 * Without a current game the activation is skipped, but the events are still raised.
 */
#include "game/field/overlays/UIFieldBuildComplete.h"

#include "engine/audio/AudioMiddleware.h"
#include "engine/ui/RectTransform.h"
#include "game/data/events/EventKeys.h"
#include "game/data/events/FieldEventArgs.h"
#include "game/data/events/UIEventArgs.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/kinds/eQuestType.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/StallDB.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/StallTable.h"
#include "game/data/tutorial/eTutorialTag.h"
#include "game/field/customers/CustomerSystem.h"
#include "game/field/root/CoreGame.h"
#include "game/field/root/FieldEvents.h"

namespace {

// The quest type travels as the event's argument; each reveal passes the purchase type of its own
// content.
void raiseLinearQuest(eQuestType type) {
  FieldEvents::raise<UIRefreshLinearQuestEvent>(eUIEvent::RefreshLinearQuest, type);
}

void revealSpot(CoreGame* game, int spotId) {
  if (game) game->activateSpot(spotId, true);
  raiseLinearQuest(eQuestType::FishingSpotBuyByType);
}

// Besides the quest, a decoration refreshes the heart cost button, the heart collection and the
// status of all contents.
void revealDeco(CoreGame* game, int decoId) {
  // The reveal does not wait for the ad: the interstitial only shows beside it.
  GameAdsManager::instance()->showAds(eAdsSystem::Interstitial, [](bool) {});
  if (game) game->activateDeco(decoId, true);
  FieldEvents::raise<RefreshHeartCostButtonEventArgs>(eUIEvent::RefreshHeartCostButton);
  FieldEvents::raise<UIRefreshCollectHeartEventArgs>(eUIEvent::RefreshCollectHeart);
  FieldEvents::raise<RefreshAllContentStatusEventArgs>(eFieldEvent::RefreshAllContentStatus);
  raiseLinearQuest(eQuestType::DecoBuyByType);
}

// Opens the stall, then the delivery named in its table row, and then resets the customer traffic,
// which depends on the stall records. Without a game the traffic step is skipped along with both
// activations, while the quest and profit events still go out.
void revealStall(CoreGame* game, int stallId) {
  if (game) game->activateStall(stallId, true);
  // A missing Stall row is logged by the table manager; the delivery then stays as it is.
  const StallRow* row = GameTableManager::instance()->getRow<StallRow>(eTable::Stall, stallId);
  // The delivery has an id of its own, so it can't be activated from stallId; it has to come from
  // the row.
  if (game && row) game->activateDelivery(row->deliveryId());
  raiseLinearQuest(eQuestType::StallBuyByType);
  if (CustomerSystem* customers = game ? game->customerSystem() : nullptr) {
    const StallDB* stalls = DBHelper::get<StallDB>();
    // The customer count comes from the stall records, with 2 as the fallback when there are none.
    // It is read after the activation above.
    customers->setMainTraffic({eTrafficType::Custom, 10, stalls ? stalls->getCustomerCount() : 2});
  }
  FieldEvents::raise<UIRefreshProfitPerMinuteEventArgs>(eUIEvent::RefreshProfitPerMinute);
}

}  // namespace

void UIFieldBuildComplete::initialize(eFieldContent type, int typeId, engine::Transform* target) {
  UIFieldObject::initialize(target, FieldScreens::current().rootCanvas());
  m_type = type;
  m_typeId = typeId;
  setTutorialTag(eTutorialTag::buildTag(type));
}

engine::Transform* UIFieldBuildComplete::animatedPart() const { return m_rtContent.get(); }

void UIFieldBuildComplete::open(bool immediately) {
  scaleContent(m_rtContent.get(), immediately, 0.0f, 1.0f, 0.5f, engine::Ease::OutBack);
}

void UIFieldBuildComplete::close(bool immediately) {
  scaleContent(m_rtContent.get(), immediately, 1.0f, 0.0f, 0.5f, engine::Ease::InBack);
}

// Plays the click sound, reveals the content by its type and refreshes all notify marks last, once
// the reveal has been made.
void UIFieldBuildComplete::onClick() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain, 1.0f);
  CoreGame* game = CoreGame::current();
  // The type and id are read before the reveal, which may return this overlay to its pool.
  const eFieldContent type = m_type;
  const int typeId = m_typeId;
  switch (type) {
    case eFieldContent::FishingSpot:
      revealSpot(game, typeId);
      break;
    case eFieldContent::Deco:
      revealDeco(game, typeId);
      break;
    case eFieldContent::Stall:
      revealStall(game, typeId);
      break;
    // Other content types reveal nothing; the tap still refreshes the notify marks.
    default:
      break;
  }
  FieldEvents::raise<UINotifyMarkEventArgs>(eUIEvent::RefreshNotifyMark, eUINotifyMarkEvent::All);
}
