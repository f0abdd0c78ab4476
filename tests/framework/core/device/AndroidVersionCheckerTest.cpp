/*
 * Runs the store version check against canned web responses, a temporary preferences folder and
 * hand-stepped frames. Each table row serves a page, asks the checker one or more times, then
 * compares the answers, the saved counters and the number of requests sent. The last test calls
 * the per-version counter directly, without a page. Data folder, preferences and responses are
 * shared engine state, so they are set before a checker runs and put back afterwards.
 */
#include "framework/core/device/AndroidVersionChecker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/WebRequest.h"
#include "tests/support/TempDir.h"

namespace {

using Answer = std::pair<bool, std::optional<std::string>>;

constexpr const char* kHost = "https://store.example.com";
constexpr const char* kPageUrl = "https://store.example.com/store/apps/details?id=com.harbour.game&hl=en";
constexpr const char* kAppVersion = "1.0.3";

// A details page as the store lays it out: the label, then the value in a cell inside a cell.
std::string page(const std::string& version) {
  return "<html><body><div class=\"row\"><div class=\"label\">Current Version</div>"
         "<span class=\"htlgb\"><div class=\"cell\"><span class=\"htlgb\">" +
         version + "</span></div></span></div>" + std::string(120, ' ') + "</body></html>";
}

const Answer none{false, std::nullopt};

TEST(AndroidVersionChecker, AnswersOnlyForAVersionCutFromThePage) {
  struct Case {
    const char* name;
    std::optional<std::string> page;  // none: nothing answers the address
    int checks = 1;
    std::vector<Answer> answers;
    // The key is the version text exactly as cut from the page: " 1.0.4 " is compared as 1.0.4 but
    // counted under the padded text.
    std::vector<std::pair<std::string, int>> counters;  // empty: no preference written
    bool offline = false;
    double latency = 0.0;
  };
  // Every check passes a limit of 3, so in the first row the fourth answer is none and the counter
  // stays at 3. An equal version also answers none, yet its counter still goes to 1.
  const Case cases[] = {
      {"NewerAskedUpToTheLimit", page("1.0.4"), 4,
       {{true, "1.0.4"}, {true, "1.0.4"}, {true, "1.0.4"}, none}, {{"1.0.4", 3}}},
      {"EqualVersionStillCounts", page("1.0.3"), 1, {none}, {{"1.0.3", 1}}},
      {"PaddedVersionComparedTrimmed", page(" 1.0.4 "), 1, {{true, " 1.0.4 "}}, {{" 1.0.4 ", 1}}},
      {"PaddedEqualVersion", page("  1.0.3"), 1, {none}, {{"  1.0.3", 1}}},
      {"NoCellMarkers",
       "<div>Current Version</div><span class=\"x\"><span class=\"x\">1.0.4</span></span>" + std::string(120, ' '), 1,
       {none}, {}},
      {"NoVersionLabel", "<span class=\"htlgb\"><span class=\"htlgb\">1.0.4</span></span>" + std::string(120, ' '), 1,
       {none}, {}},
      {"NotAVersion", page("Varies with device"), 1, {none}, {}},
      {"EmptyVersion", page(""), 1, {none}, {}},
      {"Offline", page("1.0.4"), 1, {none}, {}, true},
      {"TimedOut", page("1.0.4"), 1, {none}, {}, false, -1.0},
      {"RequestError", std::nullopt, 1, {none}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::TempDir dir;
    engine::DataFolder::setPath(dir.path());
    engine::PlayerPrefs::reload();
    engine::RuntimeScope scope;
    engine::WebRequest::clearResponses();
    engine::Application::setVersion(kAppVersion);
    if (c.offline) engine::Application::setInternetReachability(engine::NetworkReachability::NotReachable);
    if (c.page) engine::WebRequest::setResponse(kPageUrl, {"", {c.page->begin(), c.page->end()}, c.latency});

    auto* checker = engine::GameObject::create("Checker")->addComponent<Tamlib::AndroidVersionChecker>();
    checker->m_storeHost = kHost;
    std::vector<Answer> answers;
    for (int i = 0; i < c.checks; ++i) {
      std::size_t before = answers.size();
      checker->check(3, 2.0f, [&answers](bool newer, std::optional<std::string> version) {
        answers.emplace_back(newer, std::move(version));
      });
      // The answer may arrive in a later frame. 200 steps of 1/32 second make 6.25 seconds, well
      // past the 2.0 given to check, so a timeout has room to answer too.
      for (int frame = 0; frame < 200 && answers.size() == before; ++frame) engine::Runtime::step(1.0f / 32.0f);
    }

    EXPECT_EQ(answers, c.answers);
    // The default of -1 keeps a missing key apart from any real count.
    for (const auto& [version, count] : c.counters) EXPECT_EQ(engine::PlayerPrefs::getInt(version, -1), count);
    if (c.counters.empty()) {
      EXPECT_FALSE(std::filesystem::exists(dir.path() / "PlayerPrefs.json"));
    }
    // The fourth check of the first row is past the limit and still sends its request, because the
    // version that names the counter comes from the page.
    EXPECT_EQ(engine::WebRequest::sentRequests().size(), c.offline ? 0u : static_cast<std::size_t>(c.checks));
    // Done while the temporary folder still exists, so the next case does not start on this one's
    // path.
    engine::DataFolder::setPath(std::nullopt);
    engine::PlayerPrefs::reload();
  }
  engine::WebRequest::clearResponses();
}

TEST(AndroidVersionChecker, ANewStoreVersionStartsItsOwnCount) {
  testing_support::TempDir dir;
  engine::DataFolder::setPath(dir.path());
  engine::PlayerPrefs::reload();
  // With a limit of 2, the first two calls count up and answer false; the third finds the limit
  // reached and leaves the count at 2.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Tamlib::AndroidVersionChecker::isAlreadyCheck(2, "1.0.4"));
  EXPECT_TRUE(Tamlib::AndroidVersionChecker::isAlreadyCheck(2, "1.0.4"));
  EXPECT_FALSE(Tamlib::AndroidVersionChecker::isAlreadyCheck(2, "1.0.5"));
  // Reading the preferences again from the folder proves the counts were written out and not just
  // held in memory.
  engine::PlayerPrefs::reload();
  EXPECT_EQ(engine::PlayerPrefs::getInt("1.0.4"), 2) << "the counters are saved";
  EXPECT_EQ(engine::PlayerPrefs::getInt("1.0.5"), 1);
  engine::DataFolder::setPath(std::nullopt);
  engine::PlayerPrefs::reload();
}

}  // namespace
