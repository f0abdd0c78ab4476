/*
 * Grants rewards by changing the player's records and reports what was given. Goods are the outer
 * layer: their pay type decides whether grant runs, and grant hands on to a reward package or a
 * single reward. A package applies its rewards one by one through applyReward, which picks the
 * record to change by reward type. The outcome of goods goes to a callback, which can be called
 * before applyGoods returns or, for ads, from the ad's completion.
 */
#include "game/data/rules/RewardHelper.h"

#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/DBHelper.h"
#include "game/data/rules/GachaHelper.h"
#include "game/data/rules/GachaRewardResult.h"
#include "game/data/ads/GameAdsManager.h"
#include "game/data/tables/GameTableManager.h"
#include "game/data/records/player/GoodsDB.h"
#include "game/data/tables/GoodsTable.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/tables/RewardPackageTable.h"
#include "game/data/tables/RewardTable.h"
#include "game/data/records/player/UserDB.h"

namespace {

// Pay type of goods granted outright; it has no name in ePay.
constexpr ePay kPayGranted = static_cast<ePay>(3);

// The play data of the current field; none is logged for `what` ("Reward 5", "Goods 3").
CorePlayData* currentPlayData(const std::string& what) {
  CorePlayDB* play = DBHelper::getDB<CorePlayDB>(eDB::CorePlay);
  CorePlayData* data = play ? play->getPlayData() : nullptr;
  // `what` only names the source in the log; callers must still check for null.
  if (!data) engine::Log::error(what + ": no play data of the current field");
  return data;
}

UserDB* userRecord(const std::string& what) {
  UserDB* user = DBHelper::getDB<UserDB>(eDB::User);
  if (!user) engine::Log::error(what + ": the user record is not loaded");
  return user;
}

std::string rewardName(int rewardId) { return "Reward " + std::to_string(rewardId); }
std::string goodsName(int goodsId) { return "Goods " + std::to_string(goodsId); }

// Adds `amount` cards of a manager: one more of a held manager, a new manager otherwise.
GachaData grantManager(ManagerDB& managers, int managerId, int amount) {
  GachaData card;
  card.managerId = managerId;
  ManagerData* held = nullptr;
  // Looked up anew for each card, so when a box draws the same new manager twice, only the first
  // card is marked as newer.
  if (managers.tryGetManager(managerId, held)) {
    held->increaseAmount(amount);
  } else {
    managers.addManager(managerId, amount);
    card.isNewer = true;
  }
  return card;
}

std::shared_ptr<const RewardResult> grantManagers(const RewardRow& row) {
  // Created before the record check, so a failure still returns a result of the Gacha kind, just
  // without cards.
  auto result = std::make_shared<GachaRewardResult>(row.id());
  ManagerDB* managers = DBHelper::getDB<ManagerDB>(eDB::Manager);
  if (!managers) {
    engine::Log::error(rewardName(row.id()) + ": the manager record is not loaded");
    return result;
  }
  // maxCount has two meanings here. For a box it is the number of draws: 5 gives up to five
  // entries of one card each. For a single manager it is the number of cards, so 5 gives one entry
  // that adds five.
  if (row.rewardType() == eReward::ManagerBox) {
    for (int id : GachaHelper::applyGachaManagerBox(row.managerboxId(), row.maxCount())) {
      result->gachaDatas.push_back(grantManager(*managers, id, 1));
    }
  } else {
    result->gachaDatas.push_back(grantManager(*managers, row.managerLinkId(), row.maxCount()));
  }
  return result;
}

RewardResults grant(const GoodsRow& goods) {
  // A package id above 0 takes precedence, and the single reward id is then not read.
  if (goods.rewardPackageId() > 0) return RewardHelper::applyRewardPackage(goods.rewardPackageId());
  RewardResults results;
  // Wrapped in a list of one, so callers handle a single reward and a package in the same way.
  results.resultDatas.push_back(RewardHelper::applyReward(goods.rewardId()));
  return results;
}

void answer(const RewardHelper::GoodsCallback& callback, RewardResults results) {
  // An empty callback is allowed; the grant has been made by then either way.
  if (callback) callback(std::move(results));
}

void answerFail(const RewardHelper::GoodsCallback& callback) {
  RewardResults failed;
  failed.result = eRewardResult::Fail;
  answer(callback, std::move(failed));
}

}  // namespace

std::shared_ptr<const RewardResult> RewardHelper::applyReward(int rewardId) {
  const RewardRow* row = GameTableManager::instance()->getRow<RewardRow>(eTable::Reward, rewardId);
  // The result is never null, even for an unknown id, so callers can add it to their list without
  // a check.
  if (!row) return std::make_shared<RewardResult>(rewardId, eRewardResultData::None);
  switch (row->rewardType()) {
    case eReward::Gold:
      if (CorePlayData* play = currentPlayData(rewardName(rewardId))) play->increaseGold(BigInteger(row->maxCount()));
      break;
    case eReward::Heart:
      if (CorePlayData* play = currentPlayData(rewardName(rewardId))) play->increaseHeart(BigInteger(row->maxCount()));
      break;
    case eReward::Gem:
      if (UserDB* user = userRecord(rewardName(rewardId))) user->increaseGem(row->maxCount());
      break;
    case eReward::ManagerBox:
    case eReward::Manager:
      // Returns directly because the drawn cards travel in the result; the other types fall out of
      // the switch to the plain result below.
      return grantManagers(*row);
    case eReward::NoAds:
      if (UserDB* user = userRecord(rewardName(rewardId))) {
        user->setNoAds(true);
        // The record keeps the flag, but the ads manager has to be told separately for it to apply
        // in the running game.
        GameAdsManager::instance()->setNoAds(user->noAds());
      }
      break;
    default:
      // Nothing is granted for such a type, yet the caller still gets a plain result; only the log
      // shows the difference.
      engine::Log::error(rewardName(rewardId) + ": unknown reward type " +
                         std::to_string(static_cast<int>(row->rewardType())));
      break;
  }
  return std::make_shared<RewardResult>(rewardId, eRewardResultData::None);
}

RewardResults RewardHelper::applyRewardPackage(int rewardPackageId) {
  RewardResults results;
  const auto* package = GameTableManager::instance()->getRow<RewardPackageRow>(eTable::RewardPackage, rewardPackageId);
  if (!package) return results;
  // Applied in list order, and an id listed twice is granted twice. A reward that cannot be
  // applied does not stop the later ones or undo the earlier ones.
  for (int rewardId : package->rewardIds()) results.resultDatas.push_back(applyReward(rewardId));
  return results;
}

void RewardHelper::applyGoods(int goodsId, GoodsCallback callback) {
  const GoodsRow* goods = GameTableManager::instance()->getRow<GoodsRow>(eTable::Goods, goodsId);
  if (!goods) {
    // An unknown id also answers, so a caller waiting for the callback is not left hanging.
    answerFail(callback);
    return;
  }
  applyGoods(*goods, std::move(callback));
}

void RewardHelper::applyGoods(const GoodsRow& goods, GoodsCallback callback) {
  switch (goods.payType()) {
    case ePay::Ads: {
      // The ad may answer later, so the completion keeps its own copy of the row.
      GameAdsManager::instance()->showAds(goods.adsSystemId(), [row = goods, callback](bool watched) {
        if (watched) {
          // The grant runs before the callback is called, so the callback finds the records
          // already changed. An ad that was not watched grants nothing and answers with Fail.
          answer(callback, grant(row));
        } else {
          answerFail(callback);
        }
      });
      return;
    }
    case ePay::Gem: {
      const UserDB* user = userRecord(goodsName(goods.id()));
      if (user && user->canDecreaseGem(goods.price())) {
        answer(callback, grant(goods));
      } else {
        answerFail(callback);
      }
      return;
    }
    case ePay::Heart: {
      const CorePlayData* play = currentPlayData(goodsName(goods.id()));
      if (play && play->canDecreaseHeart(BigInteger(goods.price()))) {
        answer(callback, grant(goods));
      } else {
        answerFail(callback);
      }
      return;
    }
    default:
      // This pay type has no enumerator to use as a case label like the others, so it is tested
      // here, before other values are treated as unknown.
      if (goods.payType() == kPayGranted) {
        // The purchase is counted before the grant. A goods record that is not loaded is only
        // logged, and the rewards are given all the same.
        if (GoodsDB* bought = DBHelper::getDB<GoodsDB>(eDB::Goods)) {
          bought->addGoods(goods.id(), 1);
        } else {
          engine::Log::error(goodsName(goods.id()) + ": the goods record is not loaded");
        }
        answer(callback, grant(goods));
        return;
      }
      engine::Log::error(goodsName(goods.id()) + ": unknown pay type " +
                         std::to_string(static_cast<int>(goods.payType())));
      // An unknown pay type grants nothing but still answers.
      answerFail(callback);
      return;
  }
}
