#pragma once

#include <functional>
#include <memory>

#include "framework/core/social/SocialPlatform.h"

namespace engine {
class Texture2D;
}

namespace Tamlib {

// A shell for a Facebook sign-in whose SDK is not present: every request keeps its callback
// and none is answered.
class SocialFaceBook : public SocialPlatform {
 public:
  using UserCallback = std::function<void(bool success)>;
  using PhotoCallback = std::function<void(std::shared_ptr<engine::Texture2D> photo)>;

  ePlatform type() const override { return ePlatform::FaceBook; }
  void login(LoginCallback callback) override { m_loginCallback = std::move(callback); }
  void getFriends(int limitCount, FriendsCallback callback) override;

  virtual void getUser(UserCallback callback) { m_meCallback = std::move(callback); }
  virtual void getPofilePhoto(PhotoCallback callback) { m_profilePhotoCallback = std::move(callback); }
  virtual void getInvitableFriends(FriendsCallback callback) { m_friendsCallback = std::move(callback); }

 protected:
  // What the SDK would call: the initialization's end answers the kept init callback with
  // (isInitialized, isLoggedIn); the game being hidden or shown stops or restarts game time.
  void initCompleteCallback();
  void onHideGame(bool isGameShown);

  UserCallback m_meCallback;
  PhotoCallback m_profilePhotoCallback;
  FriendsCallback m_friendsCallback;
};

}  // namespace Tamlib
