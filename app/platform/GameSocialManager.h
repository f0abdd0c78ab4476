#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/social/SocialManager.h"
#include "game/data/kinds/eSocialResult.h"

// The game's social manager and the entry of the cloud copy. Its one active platform is
// GameSocialGoogle, created by `initialize`, which the start scene calls once when the
// analytics start-up has completed. The saved game is named by GameSettings' saveFileName.
//
// The cloud copy's bytes are opaque here: a save uploads exactly the bytes it is given
// (GameDatabaseManager::getCloudData's blob), and a load answers the bytes as stored. A
// downloaded blob changes nothing by itself; it is applied only by the Cloud reload, through
// GameDatabaseManager::setCloudData, which imports all records or none.
//
// The screens' cloud seam (GameScreenServices' saveData and loadData) calls saveData and
// loadData here. Every request gets exactly one answer, on the main thread.
class GameSocialManager : public Tamlib::SocialManager<GameSocialManager> {
 public:
  using ResultCallback = std::function<void(eSocialResult)>;
  using LoadCallback = std::function<void(eSocialResult, std::vector<std::uint8_t>)>;
  using TimeCallback = std::function<void(eSocialResult, std::int64_t)>;

  // Makes Google the one active platform and creates its GameSocialGoogle (which activates
  // the saved-games service). Called once; a second call registers nothing more.
  void initialize();

  // Uploads the blob (see GameSocialGoogle::saveToCloud). Before `initialize`: Fail at once.
  void saveData(ResultCallback callback, std::vector<std::uint8_t> saveData);
  // Downloads the blob (see GameSocialGoogle::loadFromCloud). Before `initialize`: Fail, no
  // bytes, at once.
  void loadData(LoadCallback callback);
  // The played time of the last save, in ticks. Before `initialize`: Fail with 0 at once.
  void getSavedDataTime(TimeCallback callback);

  // The active platforms signed in now, in list order.
  std::vector<ePlatform> getLoggedInPlatforms() const;
  int getLoggedInCount() const { return static_cast<int>(getLoggedInPlatforms().size()); }
  bool isAllLoggedIn() const { return getLoggedInPlatforms().size() == m_activePlatforms.size(); }
  // A sign-in runs on any active platform.
  bool isLogining() const;
  // A sign-in runs on that platform: Google and Apple only; false for any other type and for
  // a type without a created platform.
  bool isLogining(ePlatform platform) const;

  const std::vector<ePlatform>& activePlatforms() const { return m_activePlatforms; }

 private:
  void initActivePlatforms();

  std::vector<ePlatform> m_activePlatforms;
};
