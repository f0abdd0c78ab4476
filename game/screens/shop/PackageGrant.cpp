/*
 * Grants package goods and turns the rewards into windows shown one after another. grant runs the
 * request under a wait screen, queueOf converts the results into create data, and the caller
 * receives that queue to play with coRewardWindowSequance. The purchase limit, the connection
 * check and the analytics event are separate calls that grant does not make, so a purchase path
 * has to add them itself.
 */
#include "game/screens/shop/PackageGrant.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/base/Format.h"
#include "framework/core/helpers/SystemHelper.h"
#include "framework/core/maths/BigIntHelper.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/loading/UILoadingWait.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/rules/GachaRewardResult.h"
#include "game/data/rules/RewardHelper.h"
#include "game/data/services/AnalyticsEvent.h"
#include "game/data/services/AnalyticsHelper.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/text/StringHelper.h"
#include "game/data/text/eString.h"
#include "game/screens/manager/GameUIManager.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIToastWindowCreateData.h"
#include "game/screens/shop/UIManagerGachaWindowCreateData.h"
#include "game/screens/shop/UINewManagerWindowCreateData.h"

bool PackageGrant::isLimited(int goodsId) {
  const GoodsDB* goods = DBHelper::get<GoodsDB>();
  // Without a goods record nothing counts as limited.
  return goods && goods->isLimited(goodsId);
}

int PackageGrant::remaining(const GoodsRow& goods) {
  const GoodsDB* record = DBHelper::get<GoodsDB>();
  GoodsData* taken = nullptr;
  // Goods with no entry count as 0 taken, so the whole limit remains. A limit of 3 with 1 taken
  // gives 2; with 5 taken, the clamp below turns -2 into 0.
  const int count = record && record->tryGetGoods(goods.id(), taken) ? taken->count : 0;
  return std::max(0, goods.limit() - count);
}

bool PackageGrant::checkInternet() {
  if (Tamlib::SystemHelper::isInternetReachable()) return true;
  UIToastWindowCreateData toast;
  toast.desc = StringHelper::get(eString::ToastNoConnectInternet);
  WindowHelper::openToastWindow(toast);
  return false;
}

void PackageGrant::grant(int goodsId, GrantedCallback granted) {
  Tamlib::Loading::UILoadingCreateData wait;
  wait.allowHide = false;
  const std::string waitName(eUILoading::UILoadingWait);
  GameUILoadingManager::instance()->start<UILoadingWait>(waitName, wait);
  // The callback owns both the caller's function and the wait screen's name, since the answer may
  // come after grant has returned.
  RewardHelper::applyGoods(goodsId, [granted = std::move(granted), waitName](RewardResults results) {
    // Comes before the failure check, so a failed grant also closes the wait screen.
    GameUILoadingManager::instance()->forceDone(waitName, true);
    if (results.result == eRewardResult::Fail) return;
    if (granted) granted(queueOf(results));
  });
}

namespace {

std::shared_ptr<UIGameWindowCreateData> resultToast(const RewardRow& reward) {
  auto toast = std::make_shared<UIToastWindowCreateData>();
  toast->closeDelay = PackageGrant::ResultToastSeconds;
  toast->useClickToClose = false;
  toast->usePrevWindowEvent = false;
  // The amount shown is the reward row's maxCount; the result data is not consulted.
  const std::string amount = BigIntHelper::valueToUnit(BigInteger(reward.maxCount()));
  switch (reward.rewardType()) {
    case eReward::Gold:
      toast->desc = StringHelper::get(eString::ToastGetGold, amount);
      break;
    case eReward::Heart:
      toast->desc = StringHelper::get(eString::ToastGetHeart, amount);
      break;
    case eReward::Gem:
      toast->desc = StringHelper::get(eString::ToastGetGem, amount);
      break;
    default:
      break;
  }
  return toast;
}

std::shared_ptr<UIGameWindowCreateData> gachaWindow(const RewardRow& reward, const GachaRewardResult& cards) {
  // A box gets its window even with an empty card list, while a manager needs at least one card,
  // because front() on an empty list is undefined.
  if (reward.rewardType() == eReward::ManagerBox) {
    auto gacha = std::make_shared<UIManagerGachaWindowCreateData>();
    gacha->managerboxId = reward.managerboxId();
    gacha->gachaDatas = cards.gachaDatas;
    gacha->usePrevWindowEvent = false;
    return gacha;
  }
  if (reward.rewardType() == eReward::Manager && !cards.gachaDatas.empty()) {
    auto manager = std::make_shared<UINewManagerWindowCreateData>();
    manager->gachaData = cards.gachaDatas.front();
    manager->usePrevWindowEvent = false;
    return manager;
  }
  // Other kinds have no window, and queueOf then queues nothing for them.
  return nullptr;
}

}  // namespace

PackageGrant::Queue PackageGrant::queueOf(const RewardResults& results) {
  Queue queue;
  for (const auto& result : results.resultDatas) {
    if (!result) continue;
    // A result whose reward has no table row is skipped and shows no window.
    const auto* reward = GameTableManager::instance()->getRow<RewardRow>(eTable::Reward, result->rewardId);
    if (!reward) continue;
    if (result->dataType == eRewardResultData::None) {
      queue.push_back(resultToast(*reward));
    } else if (const auto* cards = dynamic_cast<const GachaRewardResult*>(result.get())) {
      // Putting windows at the front reverses their order: box A followed by box B opens B first.
      // Toasts keep their order behind them.
      if (auto window = gachaWindow(*reward, *cards)) queue.push_front(std::move(window));
    }
  }
  return queue;
}

// The queue is taken by value because the routine outlives the call; a reference could dangle
// after the first wait.
engine::Routine PackageGrant::coRewardWindowSequance(Queue queue) {
  while (!queue.empty()) {
    const std::shared_ptr<UIGameWindowCreateData> data = queue.front();
    queue.pop_front();
    // Each kind has its own open function, so the stored base pointer is cast back to its real
    // type.
    if (auto* toast = dynamic_cast<UIToastWindowCreateData*>(data.get())) {
      WindowHelper::openToastWindow(*toast);
    } else if (auto* gacha = dynamic_cast<UIManagerGachaWindowCreateData*>(data.get())) {
      WindowHelper::openManagerGachaWindow(*gacha);
    } else if (auto* manager = dynamic_cast<UINewManagerWindowCreateData*>(data.get())) {
      WindowHelper::openNewManagerWindow(*manager);
    }
    // The manager names the create data after the resource it opened.
    const std::string opened = data->resourceName;
    for (;;) {
      Tamlib::UIWindow* last = GameUIManager::instance()->getLastWindow();
      // Compares resource names, not window objects, so another window of the same resource on top
      // also prolongs the wait. With no window left, the next entry opens at once.
      if (!last || last->resourceName() != opened) break;
      co_await engine::nextFrame();
    }
  }
}

void PackageGrant::logShopBuy(int goodsId) {
  using Event = AnalyticsEvent::ShopBuyEvent;
  AnalyticsHelper::logEvent(Event::ShopBuy, Event::GoodsParam::Goods, engine::format(Event::GoodsParam::Value::Goods_Id_, goodsId));
}
