/*
 * Holds the friend lists and runs the photo downloads as routines on this component. A request for
 * many photos starts one loop routine, which starts a photo routine per friend; each of those may
 * start a third routine that reports progress while the request runs. The photo and progress
 * routines share the request and poll it each frame. A finished picture is stored on the user, so
 * a later download of the same user can answer without a new request.
 */
#include "framework/core/social/SocialPlatform.h"

#include <algorithm>
#include <utility>

#include "engine/services/TextureRequest.h"
#include "framework/core/social/SocialUser.h"
#include "framework/core/state/CoroutineHelper.h"

// The routines take every argument by value and hold no reference across a co_await, as the
// compiler's coroutine support needs; a routine started beside another is started in a
// statement of its own.

namespace Tamlib {

namespace {

void answer(const SocialPlatform::ProgressCallback& callback, SocialPlatform::UserPtr user, int current, int max,
            float progress) {
  // Callers may pass an empty callback, and calling an empty std::function would throw.
  if (callback) callback(std::move(user), current, max, progress);
}

}  // namespace

void SocialPlatform::initialize(InitCallback callback) {
  // Kept before initPlatform runs, so an override that finishes at once already finds it.
  m_initCallback = std::move(callback);
  if (!isInitialized()) {
    initPlatform();
  } else if (m_initCallback) {
    m_initCallback(true, isLoggedIn());
  }
}

void SocialPlatform::downloadFriendProfilePhotos(engine::Object* caller, int downloadCount, ProgressCallback callback) {
  // Only a missing list is answered here. A list that is set but empty starts the routine, whose
  // loop runs zero times and gives no answer.
  if (!m_friends) {
    answer(callback, nullptr, 0, 0, 0.0f);
    return;
  }
  CoroutineHelper::stopCoroutine(this, m_coDownLoadFriendProfilePhotos);
  CoroutineHelper::startCoroutine(this, m_coDownLoadFriendProfilePhotos,
                                  coDownloadFriendProfilePhotos(caller, downloadCount, std::move(callback)));
}

void SocialPlatform::downloadFriendProfilePhoto(int friendIndex, engine::Object* caller, ProgressCallback callback) {
  if (friendIndex < 0 || !m_friends) {
    answer(callback, nullptr, 1, 1, 1.0f);
    return;
  }
  // Past the list's end there is no friend: the download answers as for a missing user.
  engine::startCoroutine(*this, coDownloadProfilePhoto(getFriend(friendIndex), caller, 1, 1, std::move(callback)));
}

void SocialPlatform::setFriends(std::vector<UserPtr> friends, std::vector<std::string> friendNames) {
  m_friends = std::move(friends);
  m_friendNames = std::move(friendNames);
}

// The name is the key: a listed name drops the new user and keeps the old one. The check comes
// before both appends, so the two lists grow together.
void SocialPlatform::addFriend(UserPtr user, std::string friendName) {
  if (!m_friends) m_friends.emplace();
  if (!m_friendNames) m_friendNames.emplace();
  if (std::find(m_friendNames->begin(), m_friendNames->end(), friendName) != m_friendNames->end()) return;
  m_friends->push_back(std::move(user));
  m_friendNames->push_back(std::move(friendName));
}

void SocialPlatform::addFriend(ePlatform platform, std::string id, std::string name,
                               std::shared_ptr<engine::Sprite> sprite, bool isBot) {
  // The name is copied into the user here because the next line moves it away as the list key.
  auto user = std::make_shared<SocialUser>(platform, std::move(id), name, std::move(sprite), isBot);
  addFriend(std::move(user), std::move(name));
}

SocialPlatform::UserPtr SocialPlatform::getFriend(int index) const {
  if (!m_friends || index < 0 || index >= static_cast<int>(m_friends->size())) return nullptr;
  return (*m_friends)[static_cast<std::size_t>(index)];
}

int SocialPlatform::friendNameToIndex(std::string_view name) const {
  if (!m_friendNames) return -1;
  auto found = std::find(m_friendNames->begin(), m_friendNames->end(), name);
  return found == m_friendNames->end() ? -1 : static_cast<int>(found - m_friendNames->begin());
}

void SocialPlatform::forEachFriend(const std::function<void(const UserPtr&)>& callback) const {
  if (!m_friends || !callback) return;
  for (const UserPtr& user : *m_friends) callback(user);
}

void SocialPlatform::downloadFriendProfilePhoto(std::string_view friendName, engine::Object* caller,
                                                ProgressCallback callback) {
  // An unknown name becomes -1, so it is answered with (none, 1, 1, 1.0), not with the 0.0 of an
  // index past the end.
  downloadFriendProfilePhoto(friendNameToIndex(friendName), caller, std::move(callback));
}

engine::Coroutine SocialPlatform::downloadProfilePhoto(UserPtr user, engine::Object* caller, ProgressCallback callback) {
  return engine::startCoroutine(*this, coDownloadProfilePhoto(std::move(user), caller, 1, 1, std::move(callback)));
}

void SocialPlatform::stopDownloadFriendProfilePhotosCoroutin() {
  CoroutineHelper::stopCoroutine(this, m_coDownLoadFriendProfilePhotos);
}

engine::Routine SocialPlatform::coDownloadFriendProfilePhotos(engine::Ref<engine::Object> caller, int downloadCount,
                                                              ProgressCallback callback) {
  // Fixed at the start: 3 friends and a count of 10 give max 3 and current 1, 2, 3. If the list is
  // replaced by a shorter one meanwhile, getFriend returns none for the lost indexes and those
  // answer with 0.0.
  int max = std::min(friendCount(), downloadCount);
  for (int i = 0; i < max; ++i) {
    // The callback is copied, not moved, since each later photo needs it too.
    engine::startCoroutine(*this, coDownloadProfilePhoto(getFriend(i), caller, i + 1, max, callback));
    co_await engine::nextFrame();
  }
}

engine::Routine SocialPlatform::coDownloadProfilePhoto(UserPtr user, engine::Ref<engine::Object> caller, int current,
                                                       int max, ProgressCallback callback) {
  if (!user) {
    answer(callback, nullptr, current, max, 0.0f);
    co_return;
  }
  // A user with a sprite is answered without any request.
  if (user->profilePhotoSprite()) {
    if (caller) answer(callback, user, current, max, 1.0f);
    co_return;
  }
  if (user->imageUrl().empty()) {
    answer(callback, nullptr, current, max, 0.0f);
    co_return;
  }
  auto request = std::make_shared<engine::TextureRequest>(user->imageUrl());
  // Progress runs beside this routine, and the shared pointer keeps the request alive for
  // whichever ends last.
  engine::startCoroutine(*this, coDownloadProgress(request, caller, callback));
  while (!request->isDone()) co_await engine::nextFrame();
  if (!request->error().empty()) {
    answer(callback, nullptr, current, max, 0.0f);
    co_return;
  }
  // Stored even when the caller is gone; only the answer depends on the caller.
  user->setProfilePhotoTexture2D(request->texture());
  if (caller) answer(callback, user, current, max, 1.0f);
}

engine::Routine SocialPlatform::coDownloadProgress(std::shared_ptr<engine::TextureRequest> request,
                                                   engine::Ref<engine::Object> caller, ProgressCallback callback) {
  // Ends with the request or the caller, whichever goes first. The final answer is left to the
  // photo routine, so a request already done reports no progress.
  while (!request->isDone() && caller) {
    answer(callback, nullptr, 0, 0, request->downloadProgress());
    co_await engine::nextFrame();
  }
}

}  // namespace Tamlib
