#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "framework/core/social/SocialPlatform.h"

namespace Tamlib {

// A platform that works through the engine's social interface (whichever service is active
// there): signing in authenticates the engine's local user, friends come with their photos.
// After every sign-in attempt the platform has a user: the signed-in player, or a guest
// named "Guest" with a fresh eight-digit random id.
class SocialGoogleApple : public SocialPlatform {
 public:
  using ReportCallback = std::function<void(bool success)>;

  // The engine's local user is authenticated.
  bool isLoggedIn() const override;
  // Nothing to set up: the callback is neither kept nor answered.
  void initialize(InitCallback callback) override { (void)callback; }
  // Answers (true, "") or (false, the service's error text), once the user is set.
  void login(LoginCallback callback) override;
  // Replaces both friend lists from the engine's friends when the load succeeds (the old
  // lists stay on failure), then answers the success flag. `limitCount` is not used.
  void getFriends(int limitCount, FriendsCallback callback) override;
  // The photos came with the friend list: answers (none, 1, 1, 1.0) at once.
  void downloadFriendProfilePhotos(engine::Object* caller, int downloadCount, ProgressCallback callback) override;

  virtual void setPlatformUser();
  virtual void setNotLoginPlatformUser();
  // Empty here; a platform whose service gives the picture's address answers it.
  virtual std::string getUserImageUrl() { return {}; }

  void showLeaderboardUI();
  void showAchievementsUI();
  void setAchievement(std::string achievementId, double progress, ReportCallback callback);
  void setLeaderboard(std::int64_t score, std::string board, ReportCallback callback);
};

}  // namespace Tamlib
