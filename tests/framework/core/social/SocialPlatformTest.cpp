/*
 * Drives the sign-in, friend list and photo downloads of the social platforms against a scripted
 * social service. Calls go to a platform directly or through the singleton manager that holds one
 * platform per type, and their callbacks are recorded together with the frame in which they came.
 * Comparing whole lists of records therefore checks the values, the order and the timing of
 * answers at once. The fixture connects the fake service before a test and clears scripted web
 * responses after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/ServiceAnswers.h"
#include "engine/services/TextureRequest.h"
#include "engine/services/WebRequest.h"
#include "engine/services/social/Social.h"
#include "engine/ui/Sprite.h"
#include "framework/core/social/SocialApple.h"
#include "framework/core/social/SocialFaceBook.h"
#include "framework/core/social/SocialGoogle.h"
#include "framework/core/social/SocialManager.h"
#include "framework/core/social/SocialTwitter.h"
#include "framework/core/social/SocialUser.h"

namespace {

using Tamlib::SocialPlatform;
using ePlatform = SocialPlatform::ePlatform;

// The engine's social interface, answering in the next frame as scripted.
class FakeSocial final : public engine::ISocialPlatform {
 public:
  bool signInSucceeds = true;
  bool signedIn = false;
  std::vector<engine::UserProfile> profiles;

  void authenticate(AuthenticateAnswer answer) override {
    // Copied now, so a test may change the script before the answer is delivered. The signed-in
    // state changes at once, one frame ahead of the callback.
    bool success = signInSucceeds;
    signedIn = success;
    engine::postServiceAnswer([answer, success] { answer(success, success ? "" : "declined"); });
  }
  bool authenticated() const override { return signedIn; }
  std::string userId() const override { return "P1"; }
  std::string userName() const override { return "Player"; }
  void loadFriends(Answer answer) override {
    engine::postServiceAnswer([answer] { answer(true); });
  }
  std::vector<engine::UserProfile> friends() const override { return profiles; }
  void showLeaderboardUI() override {}
  void showAchievementsUI() override {}
  // Unlike sign-in and the friend list, reports are answered within the call.
  void reportProgress(std::string, double, Answer answer) override { answer(true); }
  void reportScore(std::int64_t, std::string, Answer answer) override { answer(true); }
};

struct TestSocialManager : Tamlib::SocialManager<TestSocialManager> {};

// Only the picture address differs, so it still counts as the Google platform and takes the same
// place in the manager.
struct PictureGoogle : Tamlib::SocialGoogle {
  std::string getUserImageUrl() override { return "https://pictures.example/p1.png"; }
};

std::shared_ptr<engine::Sprite> sprite() {
  auto texture = std::make_shared<engine::Texture2D>(2, 2);
  return engine::Sprite::create(texture, engine::Rect(0, 0, 2, 2), engine::Vector2(0.5f, 0.5f));
}

// One call of a progress callback, flattened into values so that a whole sequence can be compared
// with ==. The progress is compared exactly, which works for the end values 0 and 1; a value in
// between is tested by range.
struct Answer {
  std::string user;  // the user's name, "-" for none
  int current;
  int max;
  float progress;
  int frame;
  bool operator==(const Answer&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Answer& a) {
  return out << "(" << a.user << ", " << a.current << ", " << a.max << ", " << a.progress << " @" << a.frame << ")";
}

class SocialPlatformTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Social::setActive(&m_social); }
  void TearDown() override { engine::WebRequest::clearResponses(); }

  // The callback holds the fixture by pointer and reads m_frame when it is called, not when it is
  // made. A null user is recorded as "-".
  SocialPlatform::ProgressCallback recorder() {
    return [this](SocialPlatform::UserPtr user, int current, int max, float progress) {
      m_answers.push_back({user ? user->name() : "-", current, max, progress, m_frame});
    };
  }
  void runFrames(int count) {
    for (int i = 0; i < count; ++i) {
      // Counted before the step, so answers given during the first frame carry 1 and those given
      // before it carry 0.
      ++m_frame;
      engine::Runtime::step(0.1f);
    }
  }
  // Creates the platform on each call and gets null if there is one already, so a test should call
  // it once and keep the pointer.
  Tamlib::SocialGoogle* google() {
    return TestSocialManager::instance()->createPlatform<Tamlib::SocialGoogle>(nullptr);
  }

  engine::RuntimeScope m_runtime;
  FakeSocial m_social;
  std::vector<Answer> m_answers;
  int m_frame = 0;  // frames run so far: answers outside a frame carry the last one
};

TEST_F(SocialPlatformTest, AManagerWithoutThePlatformAnswersAtOnce) {
  TestSocialManager* manager = TestSocialManager::instance();
  std::optional<std::pair<bool, std::string>> login;
  manager->login(ePlatform::Google, [&login](bool success, std::string error) { login.emplace(success, error); });
  // No frame has run yet, so the answer came inside the call: failure with an empty message, not
  // silence.
  EXPECT_EQ(login, std::make_pair(false, std::string()));
  manager->downloadFriendProfilePhotos(ePlatform::Google, nullptr, 3, recorder());
  EXPECT_EQ(m_answers, (std::vector<Answer>{{"-", 0, 0, 0.0f, 0}}));
  EXPECT_EQ(manager->getUser(ePlatform::Google), nullptr);
  EXPECT_FALSE(manager->isLoggedIn(ePlatform::Google));

  // The guest belongs to the manager and needs no platform.
  manager->loginGuest();
  EXPECT_EQ(manager->guest()->id(), "guest");
  EXPECT_EQ(manager->guest()->platform(), ePlatform::Guest);
}

TEST_F(SocialPlatformTest, OnePlatformPerTypeUnderTheManager) {
  TestSocialManager* manager = TestSocialManager::instance();
  Tamlib::SocialGoogle* platform = google();
  ASSERT_NE(platform, nullptr);
  EXPECT_EQ(platform->gameObject()->name(), engine::typeName<Tamlib::SocialGoogle>());
  EXPECT_EQ(platform->transform()->parent(), manager->transform());
  EXPECT_EQ(manager->getPlatform<Tamlib::SocialGoogle>(ePlatform::Google), platform);
  // The platform is there, but a request for the wrong class gives null instead of a bad cast.
  EXPECT_EQ(manager->getPlatform<Tamlib::SocialApple>(ePlatform::Google), nullptr);

  engine::LogCapture log;
  // The place is decided by the platform type, not by the class, so a derived Google platform is
  // refused and the first one stays.
  EXPECT_EQ(manager->createPlatform<PictureGoogle>(nullptr), nullptr);
  EXPECT_TRUE(log.contains(engine::LogType::Error, "exists already"));
  EXPECT_EQ(manager->getPlatform<Tamlib::SocialGoogle>(ePlatform::Google), platform);
}

// After every sign-in the platform has a user: the player, or a guest with an eight-digit id.
TEST_F(SocialPlatformTest, SignInLeavesThePlayerOrAGuest) {
  auto* platform = TestSocialManager::instance()->createPlatform<PictureGoogle>(nullptr);
  std::optional<std::pair<bool, std::string>> login;
  auto record = [&login](bool success, std::string error) { login.emplace(success, error); };

  platform->login(record);
  // The answer is posted for the next frame, so nothing may have arrived yet.
  EXPECT_FALSE(login);
  runFrames(1);
  EXPECT_EQ(login, std::make_pair(true, std::string()));
  EXPECT_TRUE(platform->isLoggedIn());
  EXPECT_EQ(platform->user()->id(), "P1");
  EXPECT_EQ(platform->user()->imageUrl(), "https://pictures.example/p1.png");

  // The second sign-in fails on a platform that already has a user; the player must be replaced by
  // a guest, not kept.
  m_social.signInSucceeds = false;
  login.reset();
  platform->login(record);
  runFrames(1);
  EXPECT_EQ(login, std::make_pair(false, std::string("declined")));
  EXPECT_EQ(platform->user()->name(), "Guest");
  EXPECT_EQ(platform->user()->id().size(), 8u);
  // Together with the length of 8 this rules out leading zeros: the smallest id is 10000000.
  EXPECT_GE(std::stoi(platform->user()->id()), 10000000);
  // The guest still carries the platform it was made by, unlike the manager's own guest.
  EXPECT_EQ(platform->user()->platform(), ePlatform::Google);
}

TEST_F(SocialPlatformTest, FriendsComeWithTheirPhotos) {
  Tamlib::SocialGoogle* platform = google();
  EXPECT_EQ(platform->friendNameToIndex("Ann"), -1);
  // An unknown name gives index -1, and that is answered without a user but with full progress, as
  // if there were nothing to do.
  platform->downloadFriendProfilePhoto("Ann", platform->gameObject(), recorder());
  EXPECT_EQ(m_answers, (std::vector<Answer>{{"-", 1, 1, 1.0f, 0}}));  // no list yet

  // Ann comes with a texture and Bob without, so only Ann gets a sprite. Asking for 10 friends
  // when the service has 2 is no error.
  m_social.profiles = {{"F1", "Ann", std::make_shared<engine::Texture2D>(4, 4)}, {"F2", "Bob", nullptr}};
  std::optional<bool> loaded;
  platform->getFriends(10, [&loaded](bool success) { loaded = success; });
  runFrames(1);
  EXPECT_EQ(loaded, true);
  ASSERT_EQ(platform->friendCount(), 2);
  EXPECT_EQ(*platform->friendNames(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_NE(platform->getFriend(0)->profilePhotoSprite(), nullptr);
  EXPECT_EQ(platform->getFriend(1)->profilePhotoSprite(), nullptr);

  // Friends are told apart by name here: a new id under the name "Ann" is ignored.
  platform->addFriend(ePlatform::Google, "F9", "Ann", sprite(), false);
  EXPECT_EQ(platform->friendCount(), 2);  // a known name changes nothing
}

// A friend index at or past the end of the list finds nobody: the answer is a failure,
// never a read outside the list.
TEST_F(SocialPlatformTest, APhotoPastTheFriendListFails) {
  Tamlib::SocialGoogle* platform = google();
  // The users and their names are parallel lists, so index 0 must mean the same friend in both.
  platform->setFriends({std::make_shared<Tamlib::SocialUser>(ePlatform::Google, "F1", "Ann", sprite(), false)}, {"Ann"});
  // With one friend in the list, 1 is the first index past the end and 7 lies well beyond it.
  platform->downloadFriendProfilePhoto(1, platform->gameObject(), recorder());
  platform->downloadFriendProfilePhoto(7, platform->gameObject(), recorder());
  platform->downloadFriendProfilePhoto(-1, platform->gameObject(), recorder());
  platform->downloadFriendProfilePhoto(0, platform->gameObject(), recorder());
  // Progress tells the two kinds of missing user apart: 0 for an index past the end, 1 for -1, the
  // index an unknown name has.
  EXPECT_EQ(m_answers, (std::vector<Answer>{{"-", 1, 1, 0.0f, 0},
                                            {"-", 1, 1, 0.0f, 0},
                                            {"-", 1, 1, 1.0f, 0},
                                            {"Ann", 1, 1, 1.0f, 0}}));
}

// The base's friend download (the platform that lists friends without photos): one friend
// per frame, current 1 to max, max cut to the friends there are.
TEST_F(SocialPlatformTest, FriendPhotosStartOnePerFrame) {
  engine::GameObject* host = engine::GameObject::create("Platform");
  auto* platform = host->addComponent<Tamlib::SocialTwitter>();
  platform->setFriends({std::make_shared<Tamlib::SocialUser>(ePlatform::Twitter, "1", "Ann", sprite(), false),
                        std::make_shared<Tamlib::SocialUser>(ePlatform::Twitter, "2", "Bob", sprite(), false),
                        std::make_shared<Tamlib::SocialUser>(ePlatform::Twitter, "3", "Cid", sprite(), false)},
                       {"Ann", "Bob", "Cid"});
  // Five photos are asked for and three friends exist, so max is 3. The friends already have
  // sprites, so the first answer comes within the call, in frame 0, and the others in frames 1 and
  // 2.
  platform->downloadFriendProfilePhotos(host, 5, recorder());
  // Runs longer than needed, so a fourth answer would show up.
  runFrames(4);
  EXPECT_EQ(m_answers, (std::vector<Answer>{{"Ann", 1, 3, 1.0f, 0}, {"Bob", 2, 3, 1.0f, 1}, {"Cid", 3, 3, 1.0f, 2}}));

  // The Google and Apple platforms have their photos with the list.
  m_answers.clear();
  // One answer stands for the whole request, without a user and within the call; it carries frame
  // 4 because four frames have run.
  google()->downloadFriendProfilePhotos(host, 5, recorder());
  EXPECT_EQ(m_answers, (std::vector<Answer>{{"-", 1, 1, 1.0f, 4}}));
}

TEST_F(SocialPlatformTest, APhotoDownloadsWithProgressUntilTheCallerGoes) {
  engine::Texture2D picture(8, 8);
  std::vector<std::uint8_t> png = picture.encodeToPNG();
  engine::WebRequest::setResponse("https://pictures.example/ann.png", {"", png});
  // Rounded up so that two frames are always enough: 101 bytes would arrive as 51 and 50, where
  // rounding down would need a third frame.
  engine::TextureRequest::setBytesPerFrame((png.size() + 1) / 2);  // two frames
  engine::GameObject* host = engine::GameObject::create("Platform");
  auto* platform = host->addComponent<Tamlib::SocialTwitter>();
  auto ann = std::make_shared<Tamlib::SocialUser>(ePlatform::Twitter, "1", "Ann", "https://pictures.example/ann.png", false);
  // No response is set for this address, so the download fails.
  auto bob = std::make_shared<Tamlib::SocialUser>(ePlatform::Twitter, "2", "Bob", "https://pictures.example/none.png", false);

  engine::GameObject* caller = engine::GameObject::create("Caller");
  // The expected sequence is a start report within the call, a partial one in frame 1 and the
  // finished user in frame 2.
  platform->downloadProfilePhoto(ann, caller, recorder());
  runFrames(3);
  ASSERT_EQ(m_answers.size(), 3u);
  EXPECT_EQ(m_answers[0], (Answer{"-", 0, 0, 0.0f, 0}));
  EXPECT_EQ(m_answers[1].frame, 1);
  EXPECT_GT(m_answers[1].progress, 0.0f);
  EXPECT_LT(m_answers[1].progress, 1.0f);
  EXPECT_EQ(m_answers[2], (Answer{"Ann", 1, 1, 1.0f, 2}));
  EXPECT_NE(ann->profilePhotoSprite(), nullptr);

  // Once the caller is gone, progress and success stop; a failure still answers.
  m_answers.clear();
  // A new user without a sprite, so the picture is really downloaded again although the address
  // was used before.
  auto cid = std::make_shared<Tamlib::SocialUser>(ePlatform::Twitter, "3", "Cid", "https://pictures.example/ann.png", false);
  platform->downloadProfilePhoto(cid, caller, recorder());
  platform->downloadProfilePhoto(bob, caller, recorder());
  // Destroyed after both downloads have begun, so their start reports are already recorded, in
  // frame 3.
  engine::Object::destroyImmediate(caller);
  runFrames(3);
  // The third record is Bob's failure in frame 4. Cid's partial progress and success are missing
  // because the caller is gone.
  EXPECT_EQ(m_answers, (std::vector<Answer>{{"-", 0, 0, 0.0f, 3}, {"-", 0, 0, 0.0f, 3}, {"-", 1, 1, 0.0f, 4}}));
  EXPECT_NE(cid->profilePhotoSprite(), nullptr);  // the picture itself still arrived
}

TEST_F(SocialPlatformTest, TheFacebookShellKeepsCallbacksAndAnswersNothing) {
  engine::GameObject* host = engine::GameObject::create("Platform");
  auto* platform = host->addComponent<Tamlib::SocialFaceBook>();
  int answers = 0;
  platform->login([&answers](bool, std::string) { ++answers; });
  platform->getFriends(5, [&answers](bool) { ++answers; });
  platform->getUser([&answers](bool) { ++answers; });
  // Two frames give a delayed answer the chance to arrive, so the zero below is not just a matter
  // of timing.
  runFrames(2);
  EXPECT_EQ(answers, 0);
  EXPECT_EQ(platform->type(), ePlatform::FaceBook);
  EXPECT_FALSE(platform->isLoggedIn());
}

}  // namespace
