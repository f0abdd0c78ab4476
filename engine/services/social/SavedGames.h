#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/TimeSpan.h"
#include "engine/services/social/Social.h"

namespace engine {

enum class SavedGameRequestStatus { Success, TimeoutError, InternalError, AuthenticationError, BadInputError };

// Where an open reads from. This service keeps no cache: both read the storage.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };
// How an open settles versions written apart (by two devices): the one played longest wins.
enum class ConflictResolutionStrategy { UseLongestPlaytime };

// A saved game as an open or a commit answers it.
struct SavedGameMetadata {
  std::string filename;
  bool isOpen = false;
  std::int64_t totalTimePlayedTicks = 0;
  std::string description;
};

// What a commit changes besides the bytes; none leaves a value as it was.
struct SavedGameMetadataUpdate {
  std::optional<TimeSpan> playedTime;
  std::optional<std::string> description;
};

// The player's account of the saved-games service.
struct SavedGamesAccount {
  std::string id;
  std::string name;
  std::string imageUrl;
};

// Faults a test can make the service answer with.
struct SavedGamesFailures {
  bool signIn = false;
  bool open = false;
  bool commit = false;
  bool read = false;  // the bytes still come back, with a failed status
};

// The saved-games service with sign-in, local. A folder stands for the player's remote
// storage (`storageFolder`): "Account.json" there is the account a silent sign-in finds
// ({"id", "name", "imageUrl"}; none: the player declines), and each saved game is one file
// "<name>.savedgame" with its bytes and metadata, written atomically. Versions written apart
// lie beside it as "<name>.savedgame.<tag>"; an open keeps the one with the longest played
// time and removes the others. Without an internet connection (Application's reachability)
// every call fails as a time-out. Every answer comes on the main thread in a later frame.
// Activated, the service is also the engine's social platform (Social).
class SavedGames final : public ISocialPlatform {
 public:
  using OpenAnswer = std::function<void(SavedGameRequestStatus, SavedGameMetadata)>;
  using ReadAnswer = std::function<void(SavedGameRequestStatus, std::vector<std::uint8_t>)>;

  static SavedGames& instance();
  // Makes the service the engine's social platform.
  static void activate();
  void setDebugLogEnabled(bool enabled) { m_debugLog = enabled; }
  bool debugLogEnabled() const { return m_debugLog; }
  // The signed-in player's picture address; empty while nobody is signed in.
  std::string userImageUrl() const;

  // ISocialPlatform: the authentication is the silent sign-in.
  void authenticate(AuthenticateAnswer answer) override;
  bool authenticated() const override { return m_user.has_value(); }
  std::string userId() const override { return m_user ? m_user->id : std::string(); }
  std::string userName() const override { return m_user ? m_user->name : std::string(); }
  void loadFriends(Answer answer) override;
  std::vector<UserProfile> friends() const override { return m_loadedFriends; }
  void showLeaderboardUI() override;
  void showAchievementsUI() override;
  void reportProgress(std::string achievementId, double progress, Answer answer) override;
  void reportScore(std::int64_t score, std::string board, Answer answer) override;

  // Saved games. A name may hold letters, digits, '_', '-' and '.', and must not begin with
  // '.'; any other name is refused with BadInputError, so no name reaches outside the storage.
  void openWithAutomaticConflictResolution(std::string filename, DataSource source,
                                           ConflictResolutionStrategy strategy, OpenAnswer answer);
  void commitUpdate(SavedGameMetadata metadata, SavedGameMetadataUpdate update, std::vector<std::uint8_t> bytes,
                    OpenAnswer answer);
  void readBinaryData(SavedGameMetadata metadata, ReadAnswer answer);

  // The storage folder: the one set (`--saved-games-dir`), else "SavedGames" in the data
  // folder. Two data folders given one storage folder share the account and its games.
  static std::filesystem::path storageFolder();
  static void setStorageFolder(std::optional<std::filesystem::path> folder);
  // Reads `--saved-games-dir <folder>` (or `=<folder>`) from the program's arguments.
  static void applyOptions(int argc, const char* const* argv);

  // Tests: the account in the storage folder (none removes it); the friends it has; faults;
  // a version of a saved game written apart; the calls that reached the service, oldest
  // first ("signIn", "open <name>", "commit <name>", "read <name>", "loadFriends",
  // "leaderboardUI", "achievementsUI", "progress <id> <value>", "score <board> <value>").
  static void setAccount(const std::optional<SavedGamesAccount>& account);
  void setFriends(std::vector<UserProfile> friends) { m_friends = std::move(friends); }
  void setFailures(SavedGamesFailures failures) { m_failures = failures; }
  static void plantVersion(const std::string& filename, const std::string& tag, const std::vector<std::uint8_t>& bytes,
                           std::int64_t playedTicks, const std::string& description);
  const std::vector<std::string>& calls() const { return m_calls; }
  // Signs out and forgets friends, faults and calls (the engine's reset does this, as a new
  // run of the app). The storage folder set stays, as the data folder does.
  void reset();

 private:
  SavedGames() = default;

  bool online() const;
  void answerLater(std::function<void()> answer);

  bool m_debugLog = false;
  std::optional<SavedGamesAccount> m_user;
  std::vector<UserProfile> m_friends;
  std::vector<UserProfile> m_loadedFriends;
  SavedGamesFailures m_failures;
  std::vector<std::string> m_calls;
};

}  // namespace engine
