/*
 * Looks up the goods of one manager-box entry, fills in its labels, and turns taps into drawn
 * manager cards. The shop id and layout must be set before initialize, which refreshes the labels
 * and starts the countdown when the panel is visible. Ad draws and currency purchases both end in
 * applyGacha, which writes the cards to the manager record and opens the opening window. Callbacks
 * that answer later carry a goods id instead of row pointers, and look up rows and records again.
 */
#include "game/screens/shop/UIShopManagerBoxPanel.h"

#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/base/FailIf.h"
#include "engine/base/Format.h"
#include "framework/core/maths/BigIntHelper.h"
#include "framework/core/state/CoroutineHelper.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/kinds/eAdsSystem.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/AdsTimerDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/rules/GachaHelper.h"
#include "game/data/services/AnalyticsEvent.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/services/GameResourceManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/ManagerTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/tables/ShopTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/TimeHelper.h"
#include "game/data/text/eString.h"
#include "game/data/timers/Schedule.h"
#include "game/data/tutorial/TutorialObjectListener.h"
#include "game/data/tutorial/eTutorialTag.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "game/screens/shop/PackageGrant.h"
#include "game/screens/shop/UIBoxConfirmWindowCreateData.h"
#include "game/screens/shop/UIManagerBoxWindowCreateData.h"
#include "game/screens/shop/UIManagerGachaWindowCreateData.h"

namespace {

// The tutorial's free-box step lifts the button of the box drawn by an ad.
void markFreeBoxButton(engine::GameObject& button) {
  // refresh comes through here each time it runs, so an existing listener is reused; adding one
  // without the check would pile up listeners on the button.
  auto* listener = button.getComponent<TutorialObjectListener>();
  if (!listener) listener = button.addComponent<TutorialObjectListener>();
  listener->setTutorialTagName(eTutorialTag::FreeManagerBoxButton);
}

// The ad system id as an int, the key under which AdsTimerDB keeps the cool-down of the heart
// purchase's ad.
constexpr int HeartBoxPlacement = static_cast<int>(eAdsSystem::HeartManagerBox);

// An id of zero or less means the slot sells nothing, so it gives null without asking the table.
// Callers take null as "no such purchase".
const GoodsRow* goodsRow(int goodsId) {
  if (goodsId <= 0) return nullptr;
  return GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, goodsId);
}

const RewardRow* rewardOf(const GoodsRow& goods) {
  return GameTableManager::instance()->getRow<RewardRow>(eTable::Reward, goods.rewardId());
}

// Null when the field record is not loaded; buy then treats the heart price as not covered.
CorePlayData* playData() {
  CorePlayDB* play = DBHelper::get<CorePlayDB>();
  return play ? play->getPlayData() : nullptr;
}

void setActive(engine::Component* part, bool active) {
  if (part) part->gameObject()->setActive(active);
}

// The count and price of one purchase, with its currency's icon.
void showPurchase(const GoodsRow& goods, engine::Text* count, engine::Text* price, engine::Image* currency) {
  // The count comes from the reward, not the goods: it is the same maxCount that applyGacha draws,
  // so label and draw agree.
  if (const RewardRow* reward = rewardOf(goods); reward && count) {
    count->setText(StringHelper::get(eString::UpperX, reward->maxCount()));
  }
  // Written for both currencies first, with grouped digits (12000 reads "12,000"); a heart price
  // is overwritten just below.
  if (price) price->setText(engine::format("{0:N0}", goods.price()));
  if (goods.payType() == ePay::Heart) {
    if (currency) currency->setSprite(GameResourceManager::instance()->getSprite(std::string(eSprite::Heart)));
    if (price) price->setText(BigIntHelper::valueToUnit(BigInteger(goods.price())));
  } else if (goods.payType() == ePay::Gem && currency) {
    currency->setSprite(GameResourceManager::instance()->getSprite(std::string(eSprite::Gem)));
  }
}

void logShopBuy(int goodsId) { PackageGrant::logShopBuy(goodsId); }

}  // namespace

void UIShopManagerBoxPanel::setBoxLayout(const Layout& layout) {
  m_textTitle = layout.title;
  m_imgIcon = layout.icon;
  m_textGachaCount = layout.gachaCount;
  m_textGachaPrice = layout.gachaPrice;
  m_textGachaCount2 = layout.gachaCount2;
  m_textGachaPrice2 = layout.gachaPrice2;
  m_imgCurrencyIcon = layout.currencyIcon;
  m_imgCurrencyIcon2 = layout.currencyIcon2;
  m_btnGacha = layout.gacha;
  m_btnGacha2 = layout.gacha2;
  m_btnAdsGacha = layout.adsGacha;
  m_imgAdsIcon = layout.adsIcon;
  m_textAdsReaminTime = layout.adsRemainTime;
}

// Null both for a missing shop row and for a row without single goods, so callers need one check.
const GoodsRow* UIShopManagerBoxPanel::onceGoods() const {
  const auto* shop = GameTableManager::instance()->getRow<ShopRow>(eTable::Shop, m_shopId);
  return shop ? goodsRow(shop->onceGoodsId()) : nullptr;
}

const GoodsRow* UIShopManagerBoxPanel::manyGoods() const {
  const auto* shop = GameTableManager::instance()->getRow<ShopRow>(eTable::Shop, m_shopId);
  return shop ? goodsRow(shop->manyGoodsId()) : nullptr;
}

// Marks the panel as set up, which from here on lets onEnable start the countdown.
void UIShopManagerBoxPanel::initialize() {
  m_initialized = true;
  refresh();
  const UserDB* user = DBHelper::get<UserDB>();
  // Without a user record the mark is hidden too. refresh does not touch it; onClickAdsGacha turns
  // it on after the free draw.
  setActive(m_imgAdsIcon.get(), user && user->isRewardedFreeManagerBox());
  // A panel on a hidden page skips this, and onEnable starts its countdown once the page is shown.
  if (gameObject()->activeInHierarchy()) restartCountdown();
}

void UIShopManagerBoxPanel::refresh() {
  const auto* shop = GameTableManager::instance()->getRow<ShopRow>(eTable::Shop, m_shopId);
  HARBOUR_FAIL_IF(!shop, , "Shop row {0} is missing", m_shopId);
  if (m_textTitle) m_textTitle->setText(StringHelper::get(shop->nameId()));
  if (m_imgIcon) m_imgIcon->setSprite(GameResourceManager::instance()->getSprite(shop->iconName()));
  if (const GoodsRow* once = onceGoods()) {
    // The pay type of the single goods decides for both buy buttons: when it is an ad, the
    // multiple purchase is hidden as well, whatever its own goods are.
    const bool byAd = once->payType() == ePay::Ads;
    setActive(m_btnGacha.get(), !byAd);
    setActive(m_btnGacha2.get(), !byAd);
    setActive(m_btnAdsGacha.get(), byAd);
    if (byAd && m_btnAdsGacha) markFreeBoxButton(*m_btnAdsGacha->gameObject());
    if (engine::Text* count = m_textGachaCount.get(); byAd && count) {
      if (const RewardRow* reward = rewardOf(*once)) count->setText(StringHelper::get(eString::UpperX, reward->maxCount()));
    }
    if (!byAd) showPurchase(*once, m_textGachaCount.get(), m_textGachaPrice.get(), m_imgCurrencyIcon.get());
  }
  if (const GoodsRow* many = manyGoods()) {
    showPurchase(*many, m_textGachaCount2.get(), m_textGachaPrice2.get(), m_imgCurrencyIcon2.get());
  }
}

void UIShopManagerBoxPanel::onEnable() {
  Tamlib::UIPanel::onEnable();
  // The flag keeps an enable that comes before initialize from starting the countdown.
  if (m_initialized) restartCountdown();
}

// Stops the running countdown before starting another on the same handle, so that two never write
// the label at once. It is needed after a watched ad because the earlier coroutine has already
// ended at "Free".
void UIShopManagerBoxPanel::restartCountdown() {
  Tamlib::CoroutineHelper::stopCoroutine(this, m_coAdsRemainTime);
  Tamlib::CoroutineHelper::startCoroutine(this, m_coAdsRemainTime, coAdsRemainTime());
}

// Rewrites the label once a frame while the cool-down runs, then writes "Free" once and ends.
// Goods without a positive ad system id skip the loop and read "Free" at once.
engine::Routine UIShopManagerBoxPanel::coAdsRemainTime() {
  const GoodsRow* goods = onceGoods();
  const int adsSystemId = goods && goods->adsSystemId() > 0 ? goods->adsSystemId() : 0;
  // The record is looked up each frame: a reload of the records replaces it.
  while (adsSystemId > 0) {
    AdsTimerDB* records = DBHelper::get<AdsTimerDB>();
    AdsTimerData* cooldown = records ? records->getOrAdd(adsSystemId) : nullptr;
    // A missing record or timer ends the wait just as a finished one does. The check on schedule()
    // must stay ahead of the remainingTime call below.
    if (!cooldown || cooldown->isScheduleDone() || !cooldown->schedule()) break;
    if (m_textAdsReaminTime) m_textAdsReaminTime->setText(TimeHelper::timeSpan_HHMMSS(cooldown->schedule()->remainingTime()));
    co_await engine::nextFrame();
  }
  if (m_textAdsReaminTime) m_textAdsReaminTime->setText(StringHelper::get(eString::Free));
}

void UIShopManagerBoxPanel::onClickAdsGacha() {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  const GoodsRow* goods = onceGoods();
  const RewardRow* reward = goods ? rewardOf(*goods) : nullptr;
  UserDB* user = DBHelper::get<UserDB>();
  AdsTimerDB* timers = DBHelper::get<AdsTimerDB>();
  // The purchase limit holds for the free draw as well as for ad draws; a refused tap has already
  // played its sound.
  if (!reward || !user || !timers || PackageGrant::isLimited(goods->id())) return;
  // The free draw returns before the timer is touched, so it starts no cool-down. With the flag
  // set, the next tap takes the ad path below.
  if (!user->isRewardedFreeManagerBox()) {
    applyGacha(*reward);
    user->setIsRewardedFreeManagerBox(true);
    setActive(m_imgAdsIcon.get(), true);
    return;
  }
  AdsTimerData* timer = timers->getOrAdd(goods->adsSystemId());
  // While the cool-down runs, a tap ends here with just the sound.
  if (!timer || !timer->isScheduleDone()) return;
  // The panel may be gone when the ad answers. The draw, the timer and the log work without it
  // through the tables and records; just the countdown restart needs the panel, hence the check on
  // self.
  engine::Ref<UIShopManagerBoxPanel> self(this);
  const int goodsId = goods->id();
  GameAdsManager::instance()->showAds(eAdsSystem::FreeManagerBox, [self, goodsId](bool watched) {
    // An ad that was not watched to its end draws nothing and starts no cool-down, so the player
    // can try again.
    if (!watched) return;
    // Looked up again: the ad answers later.
    const GoodsRow* row = goodsRow(goodsId);
    const RewardRow* box = row ? rewardOf(*row) : nullptr;
    if (!box) return;
    applyGacha(*box);
    AdsTimerDB* records = DBHelper::get<AdsTimerDB>();
    // Must come before restartCountdown, whose coroutine reads this schedule; the other way round
    // it could find the old one done and stop at "Free".
    if (AdsTimerData* cooldown = records ? records->getOrAdd(row->adsSystemId()) : nullptr) cooldown->startSchedule();
    if (self) self->restartCountdown();
    using Event = AnalyticsEvent::AdsSystemEvent;
    AnalyticsHelper::logEvent(Event::AdsSystem, Event::AdCommonParam::Ad_Common, Event::AdCommonParam::Value::AdManagerBox);
  });
}

void UIShopManagerBoxPanel::onClickGacha() { buy(onceGoods()); }

void UIShopManagerBoxPanel::onClickGacha2() { buy(manyGoods()); }

// Shared by both buy buttons. Missing goods or reward, goods at their limit, and pay types other
// than gem and heart end after the sound, with no window.
void UIShopManagerBoxPanel::buy(const GoodsRow* goods) {
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
  const RewardRow* reward = goods ? rewardOf(*goods) : nullptr;
  if (!reward || PackageGrant::isLimited(goods->id())) return;
  const bool gem = goods->payType() == ePay::Gem;
  if (!gem && goods->payType() != ePay::Heart) return;
  const UserDB* user = DBHelper::get<UserDB>();
  const CorePlayData* play = playData();
  // An exact balance is enough: 300 gems against a price of 300 leave 0 and pass, while 299 leave
  // -1 and bring the toast. A record that is not loaded counts as not covered. Hearts are compared
  // as BigInteger, the type of their balance.
  const bool covered = gem ? user && user->gem() - goods->price() >= 0
                           : play && play->heart() - BigInteger(goods->price()) >= 0;
  if (!covered) {
    UIToastWindowCreateData toast;
    toast.desc = StringHelper::get(eString::MsgNotEnoughSomething, StringHelper::get(gem ? eString::Gem : eString::Heart));
    WindowHelper::openToastWindow(toast);
    return;
  }
  UIBoxConfirmWindowCreateData confirm;
  confirm.managerboxId = reward->managerboxId();
  confirm.count = reward->maxCount();
  const int goodsId = goods->id();
  // Runs after this method has returned, so it captures the goods id and currency by value. If the
  // goods or reward row can't be found by then, it stops before anything is drawn or charged.
  confirm.confirmCallback = [goodsId, gem] {
    const GoodsRow* row = goodsRow(goodsId);
    const RewardRow* box = row ? rewardOf(*row) : nullptr;
    if (!box) return;
    if (gem) {
      applyGacha(*box);
      if (UserDB* payer = DBHelper::get<UserDB>()) payer->decreaseGem(row->price());
    } else {
      // The ad rides along: the purchase never waits for it.
      AdsTimerDB* timers = DBHelper::get<AdsTimerDB>();
      AdsTimerData* timer = timers ? timers->getOrAdd(HeartBoxPlacement) : nullptr;
      if (timer && timer->isScheduleDone()) {
        GameAdsManager::instance()->showAds(eAdsSystem::HeartManagerBox, [](bool watched) {
          AdsTimerDB* records = DBHelper::get<AdsTimerDB>();
          // Just a watched ad starts the cool-down; after a skipped one the ad can show again with
          // the next heart purchase.
          if (AdsTimerData* cooldown = watched && records ? records->getOrAdd(HeartBoxPlacement) : nullptr) {
            cooldown->startSchedule();
          }
        });
      }
      applyGacha(*box);
      if (CorePlayData* payer = playData()) payer->decreaseHeart(BigInteger(row->price()));
    }
    logShopBuy(goodsId);
  };
  WindowHelper::openBoxConfirmWindow(confirm);
}

// The box id comes from the single goods, so the chances shown are those of that box for the
// multiple purchase too.
void UIShopManagerBoxPanel::onClickProbability() {
  const GoodsRow* goods = onceGoods();
  if (const RewardRow* reward = goods ? rewardOf(*goods) : nullptr) {
    UIManagerBoxWindowCreateData data;
    data.managerboxId = reward->managerboxId();
    WindowHelper::openManagerBoxWindow(data);
  }
  engine::AudioMiddleware::playSound(eSound::Se_BtnMain);
}

// Static, so that the ad and confirm callbacks can draw without a living panel. Each drawn id is
// written to the record, added to the window's cards in draw order and logged; the window opens
// last, when the record already holds them all.
void UIShopManagerBoxPanel::applyGacha(const RewardRow& reward) {
  if (reward.rewardType() != eReward::ManagerBox) return;
  ManagerDB* managers = DBHelper::get<ManagerDB>();
  HARBOUR_FAIL_IF(!managers, , "Reward {0}: the manager record is not loaded", reward.id());
  UIManagerGachaWindowCreateData opening;
  opening.managerboxId = reward.managerboxId();
  for (int id : GachaHelper::applyGachaManagerBox(reward.managerboxId(), reward.maxCount())) {
    GachaData card;
    card.managerId = id;
    ManagerData* held = nullptr;
    // The record changes within the loop, which is what settles repeats. Drawing 7, 7, 9 with just
    // 9 held adds 7 as new, then raises its amount for the second card, and raises 9 without a new
    // mark.
    if (managers->tryGetManager(id, held)) {
      held->increaseAmount(1);
    } else {
      managers->addManager(id, 1);
      card.isNewer = true;
    }
    opening.gachaDatas.push_back(card);
    logGachaEvent(id);
  }
  WindowHelper::openManagerGachaWindow(opening);
}

void UIShopManagerBoxPanel::logGachaEvent(int managerId) {
  const auto* manager = GameTableManager::instance()->getRow<ManagerRow>(eTable::Manager, managerId);
  if (!manager) return;
  using Event = AnalyticsEvent::ManagerCardCountEvent;
  std::string_view parameter;
  // The manager's type picks the event parameter, while the value uses one shared format filled
  // with the manager id. Types outside these three are not logged.
  switch (manager->managerType()) {
    case eManager::FishingSpot:
      parameter = Event::FishingSpotParam::FishingSpot;
      break;
    case eManager::Stall:
      parameter = Event::FishingStallParam::Stall;
      break;
    case eManager::Delivery:
      parameter = Event::DeliveryParam::Delivery;
      break;
    default:
      return;
  }
  AnalyticsHelper::logEvent(Event::ManagerCardCount, parameter,
                            engine::format(Event::FishingSpotParam::Value::Manager_Id_, managerId));
}
