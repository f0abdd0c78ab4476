/*
 * Routes the game's cloud requests to the Google platform, using the save file name from the game
 * settings. initialize() has to come first: it lists the platform as active and creates it. When
 * the platform is not found, the three cloud requests log a warning and answer Fail before
 * returning. The sign-in queries work from the list of active platforms instead.
 */
#include "app/platform/GameSocialManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/platform/GameSocialApple.h"
#include "app/platform/GameSocialGoogle.h"
#include "engine/base/Log.h"
#include "game/data/settings/GameSettings.h"

namespace {

// Saving, loading and the time query share this one name; with differing names a load would not
// find what a save wrote.
std::string saveFileName() { return GameSettings::instance()->file().saveFileName; }

void logNotStarted() {
  engine::Log::warning("GameSocialManager: the saved-games platform has not been started; the cloud request fails");
}

}  // namespace

void GameSocialManager::initialize() { initActivePlatforms(); }

void GameSocialManager::initActivePlatforms() {
  // A repeated initialize() must not list the platform twice, or getLoggedInPlatforms() would
  // report it twice.
  if (std::find(m_activePlatforms.begin(), m_activePlatforms.end(), ePlatform::Google) == m_activePlatforms.end()) {
    m_activePlatforms.push_back(ePlatform::Google);
  }
  createPlatform<GameSocialGoogle>([](bool, bool) {});
}

void GameSocialManager::saveData(ResultCallback callback, std::vector<std::uint8_t> saveData) {
  GameSocialGoogle* google = getPlatform<GameSocialGoogle>(ePlatform::Google);
  // The request ends here without a platform, so the callback is answered on the spot; a caller
  // must expect an answer before saveData() returns.
  if (!google) {
    logNotStarted();
    if (callback) callback(eSocialResult::Fail);
    return;
  }
  google->saveToCloud(saveFileName(), std::move(callback), std::move(saveData));
}

void GameSocialManager::loadData(LoadCallback callback) {
  GameSocialGoogle* google = getPlatform<GameSocialGoogle>(ePlatform::Google);
  if (!google) {
    logNotStarted();
    if (callback) callback(eSocialResult::Fail, {});
    return;
  }
  google->loadFromCloud(saveFileName(), std::move(callback));
}

void GameSocialManager::getSavedDataTime(TimeCallback callback) {
  GameSocialGoogle* google = getPlatform<GameSocialGoogle>(ePlatform::Google);
  if (!google) {
    logNotStarted();
    if (callback) callback(eSocialResult::Fail, 0);
    return;
  }
  google->getSavedDataTime(saveFileName(), std::move(callback));
}

std::vector<GameSocialManager::ePlatform> GameSocialManager::getLoggedInPlatforms() const {
  std::vector<ePlatform> loggedIn;
  for (ePlatform platform : m_activePlatforms) {
    if (isLoggedIn(platform)) loggedIn.push_back(platform);
  }
  return loggedIn;
}

// True as soon as one active platform is signing in; std::any_of gives false for an empty list.
bool GameSocialManager::isLogining() const {
  return std::any_of(m_activePlatforms.begin(), m_activePlatforms.end(),
                     [this](ePlatform platform) { return isLogining(platform); });
}

// A platform that cannot be found counts as not signing in, and so does a kind without a case
// here.
bool GameSocialManager::isLogining(ePlatform platform) const {
  switch (platform) {
    case ePlatform::Apple:
      if (const auto* apple = getPlatform<GameSocialApple>(ePlatform::Apple)) return apple->isLogining();
      return false;
    case ePlatform::Google:
      if (const auto* google = getPlatform<GameSocialGoogle>(ePlatform::Google)) return google->isLogining();
      return false;
    default: return false;
  }
}
