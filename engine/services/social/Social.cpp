/*
 * Keeps one pointer to the active social platform and puts a built-in one in its place while the
 * pointer is null, so callers of Social::active() need no null check. The built-in one posts its
 * refusals through postServiceAnswer, so a caller sees the same order of events as with a real
 * service.
 */
#include "engine/services/social/Social.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/services/ServiceAnswers.h"

namespace engine {

namespace {

// No social service on the device.
class NoSocialPlatform final : public ISocialPlatform {
 public:
  void authenticate(AuthenticateAnswer answer) override {
    postServiceAnswer([answer = std::move(answer)] {
      if (answer) answer(false, "No social platform is active");
    });
  }
  bool authenticated() const override { return false; }
  std::string userId() const override { return {}; }
  std::string userName() const override { return {}; }
  void loadFriends(Answer answer) override { fail(std::move(answer)); }
  std::vector<UserProfile> friends() const override { return {}; }
  void showLeaderboardUI() override {}
  void showAchievementsUI() override {}
  void reportProgress(std::string, double, Answer answer) override { fail(std::move(answer)); }
  void reportScore(std::int64_t, std::string, Answer answer) override { fail(std::move(answer)); }

 private:
  static void fail(Answer answer) {
    // An empty callback is accepted and just does nothing.
    postServiceAnswer([answer = std::move(answer)] {
      if (answer) answer(false);
    });
  }
};

ISocialPlatform*& activePlatform() {
  static ISocialPlatform* platform = nullptr;
  // Added once, on first use of the pointer; from then on an engine reset clears it.
  static const bool hooked = (Runtime::addResetHook([] { Social::setActive(nullptr); }), true);
  (void)hooked;
  return platform;
}

}  // namespace

// The reference is to whatever is active now; one kept across setActive still means the earlier
// platform.
ISocialPlatform& Social::active() {
  static NoSocialPlatform none;
  ISocialPlatform* platform = activePlatform();
  return platform ? *platform : none;
}

void Social::setActive(ISocialPlatform* platform) { activePlatform() = platform; }

bool Social::hasActivePlatform() { return activePlatform() != nullptr; }

}  // namespace engine
