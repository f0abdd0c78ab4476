#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "framework/core/codec/AES.h"
#include "tests/support/TempDir.h"

// The built `harbour` program, run as a player's device would: on a fresh data folder, with
// the signals the system sends.
namespace {

using namespace std::chrono_literals;

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class HarbourProcess {
 public:
  explicit HarbourProcess(const std::filesystem::path& dataDir) : m_log(dataDir.parent_path() / "harbour.log") {
    m_pid = fork();
    if (m_pid == 0) {
      FILE* out = std::freopen(m_log.c_str(), "w", stderr);
      (void)out;
      const std::string dataFolder = dataDir.string();
      // Headless also when the tests have a desktop (the window test does).
      execl(HARBOUR_BINARY, HARBOUR_BINARY, "--headless", "--data-dir", dataFolder.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  ~HarbourProcess() {
    if (m_pid > 0 && !m_reaped) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, nullptr, 0);
    }
  }

  std::string log() const { return readFile(m_log); }
  // A first run plays the opening's 20 s cut scene before the harbour.
  bool waitForLog(const std::string& text, std::chrono::milliseconds limit = 90s) const {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      if (log().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(10ms);
    }
    return false;
  }
  void signal(int number) const { kill(m_pid, number); }
  // The exit status, or -1 when it did not exit normally within the limit.
  int wait(std::chrono::milliseconds limit = 30s) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
      int status = 0;
      if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
        m_reaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(10ms);
    }
    return -1;
  }

 private:
  std::filesystem::path m_log;
  pid_t m_pid = -1;
  bool m_reaped = false;
};

class HarbourProgramTest : public ::testing::Test {
 protected:
  void SetUp() override { std::filesystem::create_directories(dataDir()); }
  std::filesystem::path dataDir() const { return m_root.path() / "data"; }
  std::vector<std::filesystem::path> saveFiles() const {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir())) {
      if (entry.path().filename().string().ends_with("DB.sav")) files.push_back(entry.path());
    }
    return files;
  }
  // Whether the save file decrypts with the shipped key into a JSON object. The key is read
  // from the shipped settings file itself: the settings the test process has loaded may be
  // another test's.
  static bool readable(const std::filesystem::path& file) {
    static const engine::json::Value db =
        engine::json::parse(readFile(engine::Resources::builtInAssetsRoot() / "Settings" / "AESSettings.json"))["db"];
    std::optional<std::string> json =
        Tamlib::AES::tryDecode(readFile(file), db["iv"].get<std::string>(), db["key"].get<std::string>());
    if (!json) return false;
    try {
      return engine::json::parse(*json).is_object();
    } catch (const std::exception&) {
      return false;
    }
  }
  testing_support::TempDir m_root;
};

TEST_F(HarbourProgramTest, GoingToTheBackgroundWritesEveryRecordAndTermQuitsCleanly) {
  HarbourProcess harbour(dataDir());
  ASSERT_TRUE(harbour.waitForLog("Harbour: scene CoreField_01")) << harbour.log();
  harbour.signal(SIGUSR1);
  const auto until = std::chrono::steady_clock::now() + 10s;
  while (saveFiles().size() < 18 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(10ms);
  EXPECT_EQ(saveFiles().size(), 18u);
  harbour.signal(SIGUSR2);
  harbour.signal(SIGTERM);
  harbour.signal(SIGTERM);  // a second one does not cut the quit short
  EXPECT_EQ(harbour.wait(), 0) << harbour.log();
  EXPECT_NE(harbour.log().find("Harbour: stopped"), std::string::npos) << harbour.log();
  for (const auto& file : saveFiles()) EXPECT_TRUE(readable(file)) << file;
}

TEST_F(HarbourProgramTest, AKillAtAnyMomentOfRepeatedSavesLeavesEveryFileReadable) {
  std::mt19937 random(26);
  for (int round = 0; round < 4; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    HarbourProcess harbour(dataDir());
    ASSERT_TRUE(harbour.waitForLog("Harbour: scene CoreField_01")) << harbour.log();
    const int signals = std::uniform_int_distribution<int>(2, 40)(random);
    for (int i = 0; i < signals; ++i) {
      harbour.signal(i % 2 == 0 ? SIGUSR1 : SIGUSR2);
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 3000)(random)));
    }
    harbour.signal(SIGKILL);
    harbour.wait();
    for (const auto& file : saveFiles()) EXPECT_TRUE(readable(file)) << file;
  }
}

}  // namespace
