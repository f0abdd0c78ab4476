#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Texture2D.h"

namespace engine {

// A friend as the social service lists them.
struct UserProfile {
  std::string id;
  std::string userName;
  std::shared_ptr<Texture2D> image;  // none when the service has no picture
};

// A social service the engine can stand on: the player's own account (the local user),
// friends, leaderboards and achievements. Answers come on the main thread, in a later frame.
class ISocialPlatform {
 public:
  using Answer = std::function<void(bool success)>;
  using AuthenticateAnswer = std::function<void(bool success, std::string error)>;

  virtual ~ISocialPlatform() = default;

  virtual void authenticate(AuthenticateAnswer answer) = 0;
  virtual bool authenticated() const = 0;
  // Empty while not authenticated.
  virtual std::string userId() const = 0;
  virtual std::string userName() const = 0;
  virtual void loadFriends(Answer answer) = 0;
  // The friends of the last successful load.
  virtual std::vector<UserProfile> friends() const = 0;

  virtual void showLeaderboardUI() = 0;
  virtual void showAchievementsUI() = 0;
  virtual void reportProgress(std::string achievementId, double progress, Answer answer) = 0;
  virtual void reportScore(std::int64_t score, std::string board, Answer answer) = 0;
};

// The engine's social interface: whichever service is active stands behind it. With none
// active, the engine's own answers as a device without a social service: authentication and
// every report fail (in the next frame), there are no friends.
class Social {
 public:
  static ISocialPlatform& active();
  // Makes the service the active one (not owned); null goes back to the engine's own.
  static void setActive(ISocialPlatform* platform);
  static bool hasActivePlatform();

  // The local user: the player's own account on the active service.
  static ISocialPlatform& localUser() { return active(); }
};

}  // namespace engine
