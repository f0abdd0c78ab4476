#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/MonoBehaviour.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class Sprite;
class TextureRequest;
}  // namespace engine

namespace Tamlib {

class SocialUser;

// The base of every social platform: a component under the social manager's object with the
// signed-in user, the friend list (names parallel to the users) and friend profile-photo
// downloads. The base signs nobody in and lists no friends; the platform classes add that.
//
// A photo download answers a progress callback with (user or none, current, max, progress):
// progress reports while the picture downloads carry no user and 0, 0; the end carries the
// user and 1.0 on success, none and 0.0 on failure. Success and progress answers are dropped
// once the caller object is gone; failure answers still come. Downloads run as routines on
// this component.
class SocialPlatform : public engine::MonoBehaviour {
 public:
  enum class ePlatform { None = 0, Guest = 1, FaceBook = 2, Google = 3, Apple = 4, Twitter = 5, Line = 6 };

  using UserPtr = std::shared_ptr<SocialUser>;
  using InitCallback = std::function<void(bool initialized, bool loggedIn)>;
  using LoginCallback = std::function<void(bool success, std::string error)>;
  using FriendsCallback = std::function<void(bool success)>;
  using ProgressCallback = std::function<void(UserPtr user, int current, int max, float progress)>;

  // None until a sign-in has answered.
  const UserPtr& user() const { return m_user; }
  // None until a friend list has been set.
  const std::optional<std::vector<std::string>>& friendNames() const { return m_friendNames; }
  int friendCount() const { return m_friends ? static_cast<int>(m_friends->size()) : 0; }

  virtual ePlatform type() const { return ePlatform::None; }
  virtual bool isLoggedIn() const { return false; }
  virtual bool isInitialized() const { return false; }
  // Keeps the callback; runs initPlatform while not initialized, else answers (true,
  // isLoggedIn) at once.
  virtual void initialize(InitCallback callback);
  virtual void initPlatform() {}
  // Downloads the photos of the first `downloadCount` friends (all of them when there are
  // fewer), one started per frame, several running at once; the answers carry current = 1
  // to max. Stops the friend-photo download already running. No friend list: (none, 0, 0,
  // 0.0) at once.
  virtual void downloadFriendProfilePhotos(engine::Object* caller, int downloadCount, ProgressCallback callback);
  // The photo of the friend at the index. An index below 0 or no friend list: (none, 1, 1,
  // 1.0) at once; an index past the list's end: (none, 1, 1, 0.0), as for a friend that is
  // not there.
  virtual void downloadFriendProfilePhoto(int friendIndex, engine::Object* caller, ProgressCallback callback);
  // Keeps the callback; the base signs nobody in and never answers.
  virtual void login(LoginCallback callback) { m_loginCallback = std::move(callback); }
  virtual void logout() {}
  virtual void getFriends(int limitCount, FriendsCallback callback) { (void)limitCount, (void)callback; }
  virtual void getInvatableFriends(FriendsCallback callback) { (void)callback; }

  void setUser(UserPtr user) { m_user = std::move(user); }
  // Replaces both lists.
  void setFriends(std::vector<UserPtr> friends, std::vector<std::string> friendNames);
  // Appends the friend under its name unless the name is listed already. Without a friend
  // list yet, the lists are made.
  void addFriend(UserPtr user, std::string friendName);
  void addFriend(ePlatform platform, std::string id, std::string name, std::shared_ptr<engine::Sprite> sprite, bool isBot);
  // None when there is no list or the index is outside it.
  UserPtr getFriend(int index) const;
  // -1 when the name is not listed or there is no list.
  int friendNameToIndex(std::string_view name) const;
  void forEachFriend(const std::function<void(const UserPtr&)>& callback) const;
  void downloadFriendProfilePhoto(std::string_view friendName, engine::Object* caller, ProgressCallback callback);
  // Starts the download of one user's photo (current 1, max 1); the running routine.
  engine::Coroutine downloadProfilePhoto(UserPtr user, engine::Object* caller, ProgressCallback callback);
  // Stops the friend-photo download, when one runs (single-photo downloads it started go on).
  void stopDownloadFriendProfilePhotosCoroutin();

 protected:
  engine::Routine coDownloadFriendProfilePhotos(engine::Ref<engine::Object> caller, int downloadCount,
                                                ProgressCallback callback);
  engine::Routine coDownloadProfilePhoto(UserPtr user, engine::Ref<engine::Object> caller, int current, int max,
                                         ProgressCallback callback);
  engine::Routine coDownloadProgress(std::shared_ptr<engine::TextureRequest> request,
                                     engine::Ref<engine::Object> caller, ProgressCallback callback);

  UserPtr m_user;
  std::optional<std::vector<std::string>> m_friendNames;
  std::optional<std::vector<UserPtr>> m_friends;
  engine::Coroutine m_coDownLoadFriendProfilePhotos;
  InitCallback m_initCallback;
  LoginCallback m_loginCallback;
};

}  // namespace Tamlib
