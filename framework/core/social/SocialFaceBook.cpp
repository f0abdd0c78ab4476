/*
 * Keeps the friends callback, passes the login state to the kept init callback, and turns the
 * game's visibility into a time scale.
 */
#include "framework/core/social/SocialFaceBook.h"

#include "engine/runtime/Time.h"

namespace Tamlib {

void SocialFaceBook::getFriends(int limitCount, FriendsCallback callback) {
  (void)limitCount;
  m_friendsCallback = std::move(callback);
}

void SocialFaceBook::initCompleteCallback() {
  if (m_initCallback) m_initCallback(isInitialized(), isLoggedIn());
}

void SocialFaceBook::onHideGame(bool isGameShown) { engine::Time::setTimeScale(isGameShown ? 1.0f : 0.0f); }

}  // namespace Tamlib
