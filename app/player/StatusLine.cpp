/*
 * Builds the status text by reading the play record, the user record and the current game,
 * changing none of them. It can be asked for at any moment, since each source that may not be
 * there yet is tested first.
 */
#include "app/player/StatusLine.h"

#include "framework/core/maths/BigIntHelper.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/field/CorePlayDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/main/CurrencyCounters.h"
#include "game/screens/manager/GameUIManager.h"

std::string StatusLine::text() {
  // Asking for a record would make the record manager when it is not there yet.
  if (!GameDatabaseManager::isInstantiated()) return "starting";
  const CorePlayDB* play = DBHelper::get<CorePlayDB>();
  const CorePlayData* data = play ? play->getPlayData() : nullptr;
  const UserDB* user = DBHelper::get<UserDB>();
  // Both records are needed, so one alone still counts as starting.
  if (!data || !user) return "starting";
  const CoreGame* game = CoreGame::current();
  // Without a current game the profit shows as 0, while the amounts from the records still appear.
  std::string line = "gold " + CurrencyCounters::goldText(data->gold()) + "  hearts " +
                     CurrencyCounters::goldText(data->heart()) + "  gems " +
                     CurrencyCounters::gemText(BigInteger(user->gem())) + "  profit/min " +
                     BigIntHelper::valueToUnit(game ? game->getTotalProfitPerMinute() : BigInteger(0)) + "  windows";
  std::string windows;
  if (GameUIManager::isInstantiated()) {
    const GameUIManager* manager = GameUIManager::instance();
    // The first window follows a space and later ones " > ", across navigations too, so two
    // navigations read as one chain.
    for (const std::string& navigation : manager->navigationOrder()) {
      for (const std::string& window : manager->navigation(navigation)) windows += (windows.empty() ? " " : " > ") + window;
    }
  }
  return line + (windows.empty() ? " none" : windows);
}
