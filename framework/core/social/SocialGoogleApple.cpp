/*
 * Bridges the platform base to the engine's social interface. Signing in and loading friends are
 * requests on the local user, and their answers arrive in lambdas that first update the platform's
 * own state and then call the caller's callback. Achievements and leaderboards go straight through
 * to the active service with the callback handed over, leaving nothing stored here.
 */
#include "framework/core/social/SocialGoogleApple.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/services/social/Social.h"
#include "framework/core/maths/SystemRandom.h"
#include "framework/core/social/SocialUser.h"

namespace Tamlib {

bool SocialGoogleApple::isLoggedIn() const { return engine::Social::localUser().authenticated(); }

void SocialGoogleApple::login(LoginCallback callback) {
  // The answer comes in a later frame; a platform destroyed by then answers nothing.
  engine::Ref<SocialGoogleApple> self(this);
  engine::Social::localUser().authenticate([self, callback = std::move(callback)](bool success, std::string error) {
    if (!self) return;
    if (success) {
      // The user is set before the callback runs, so a callback that reads user() sees the new
      // one; the failure branch keeps the same order with the guest.
      self->setPlatformUser();
      if (callback) callback(true, {});
    } else {
      self->setNotLoginPlatformUser();
      if (callback) callback(false, std::move(error));
    }
  });
}

void SocialGoogleApple::setPlatformUser() {
  const engine::ISocialPlatform& local = engine::Social::localUser();
  m_user = std::make_shared<SocialUser>(type(), local.userId(), local.userName(), getUserImageUrl(), false);
}

void SocialGoogleApple::setNotLoginPlatformUser() {
  // The lower bound already has eight digits, so the number needs no zero padding.
  std::string id = std::to_string(SystemRandom::range(10000000, 100000000));
  m_user = std::make_shared<SocialUser>(type(), std::move(id), "Guest", std::string(), false);
}

void SocialGoogleApple::getFriends(int limitCount, FriendsCallback callback) {
  (void)limitCount;
  engine::Ref<SocialGoogleApple> self(this);
  engine::Social::localUser().loadFriends([self, callback = std::move(callback)](bool success) {
    // As in login, a platform that is gone drops the caller's callback too.
    if (!self) return;
    if (success) {
      std::vector<UserPtr> friends;
      std::vector<std::string> names;
      for (const engine::UserProfile& profile : engine::Social::localUser().friends()) {
        // The image address stays empty because the picture comes with the profile. A friend
        // without a picture has neither sprite nor address, so a later single-photo download
        // answers none and 0.0.
        auto user = std::make_shared<SocialUser>(self->type(), profile.id, profile.userName, std::string(), false);
        user->setProfilePhotoTexture2D(profile.image);
        friends.push_back(std::move(user));
        // Pushed in the same pass as the user, so one index fits both lists.
        names.push_back(profile.userName);
      }
      self->setFriends(std::move(friends), std::move(names));
    }
    if (callback) callback(success);
  });
}

void SocialGoogleApple::downloadFriendProfilePhotos(engine::Object* caller, int downloadCount, ProgressCallback callback) {
  (void)caller, (void)downloadCount;
  if (callback) callback(nullptr, 1, 1, 1.0f);
}

void SocialGoogleApple::showLeaderboardUI() { engine::Social::active().showLeaderboardUI(); }

void SocialGoogleApple::showAchievementsUI() { engine::Social::active().showAchievementsUI(); }

void SocialGoogleApple::setAchievement(std::string achievementId, double progress, ReportCallback callback) {
  engine::Social::active().reportProgress(std::move(achievementId), progress, std::move(callback));
}

void SocialGoogleApple::setLeaderboard(std::int64_t score, std::string board, ReportCallback callback) {
  engine::Social::active().reportScore(score, std::move(board), std::move(callback));
}

}  // namespace Tamlib
