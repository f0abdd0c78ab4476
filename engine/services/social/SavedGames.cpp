/*
 * Imitates a saved-games service on top of a folder of JSON files. The calls that take a callback
 * settle their outcome and do their file work at once; only the callback waits, through
 * postServiceAnswer, so files and m_user have already changed when it runs. A caller signs in
 * first, which fills m_user from the account file, then opens a game and passes the metadata of
 * that open on to a commit or a read. The three saved-game calls test the connection first, then
 * the sign-in, then the name, and the first test that fails decides the status.
 */
#include "engine/services/social/SavedGames.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <utility>

#include "engine/assets/DataFolder.h"
#include "engine/assets/FileSystem.h"
#include "engine/assets/Files.h"
#include "engine/base/Base64.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/ServiceAnswers.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;
using Bytes = std::vector<std::uint8_t>;

constexpr std::string_view AccountFileName = "Account.json";
constexpr std::string_view SavedGameSuffix = ".savedgame";

// Holds the folder set by hand; none means the default. It lives outside the service object, so
// the static functions can use it before instance() has run, and reset() leaves it alone.
std::optional<std::filesystem::path>& chosenStorage() {
  static std::optional<std::filesystem::path> folder;
  return folder;
}

// Letters, digits, '_', '-' and '.', not starting with '.': a plain file name in the storage.
bool isSafeName(std::string_view name) {
  // The empty test must come first, since front() of an empty string is undefined. Separators are
  // missing from the list below and the leading dot is refused, so "slot1.v2" passes while
  // "../slot1" and ".." do not.
  if (name.empty() || name.front() == '.') return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

// "slot1" becomes "slot1.savedgame" in the storage folder. Nothing is checked here: open, commit
// and read call isSafeName before they build a path.
std::filesystem::path savedGamePath(const std::string& filename) {
  return SavedGames::storageFolder() / (filename + std::string(SavedGameSuffix));
}

// One stored version in memory. The path is kept so that an open can tell the current file from
// those beside it and knows which ones to remove.
struct Version {
  std::filesystem::path path;
  std::int64_t playedTicks = 0;
  std::string description;
  Bytes bytes;
};

// The counterpart of readVersion: the three keys and their types must stay the same in both, or
// files already stored are refused. The bytes go in as Base64 because a JSON string can hold only
// text.
std::string versionText(std::int64_t playedTicks, const std::string& description, const Bytes& bytes) {
  Json json;
  json["playedTicks"] = playedTicks;
  json["description"] = description;
  json["data"] = base64Encode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  return json.dump(2);
}

// One stored version; none (logged) when the file is not one.
std::optional<Version> readVersion(const std::filesystem::path& path) {
  std::optional<std::string> text = Files::readAll(path);
  if (!text) {
    Log::error("SavedGames: " + path.string() + " cannot be read");
    return std::nullopt;
  }
  // With exceptions turned off, malformed text gives a discarded value, for which is_object() is
  // false, so broken JSON ends in the same branch as JSON of the wrong shape.
  Json json = Json::parse(*text, nullptr, false);
  // Each contains() stands before the lookup of its key, and the types are tested before the get
  // calls below, which would throw on a mismatch. A played time written as 12.0 is refused, as it
  // parses as a floating-point number.
  if (!json.is_object() || !json.contains("playedTicks") || !json["playedTicks"].is_number_integer() ||
      !json.contains("description") || !json["description"].is_string() || !json.contains("data") ||
      !json["data"].is_string()) {
    Log::error("SavedGames: " + path.string() + " is not a saved game");
    return std::nullopt;
  }
  std::optional<std::string> data = base64Decode(json["data"].get<std::string>());
  if (!data) {
    Log::error("SavedGames: the data of " + path.string() + " is not Base64");
    return std::nullopt;
  }
  return Version{path, json["playedTicks"].get<std::int64_t>(), json["description"].get<std::string>(),
                 Bytes(data->begin(), data->end())};
}

// Every stored version of the saved game, the current one first; false when one cannot be
// read (nothing is settled then, so nothing unreadable is ever replaced).
bool readVersions(const std::string& filename, std::vector<Version>& versions) {
  std::filesystem::path current = savedGamePath(filename);
  std::vector<std::filesystem::path> paths;
  // The current file goes in first because the open picks the first of equal played times; on a
  // tie it therefore stays where it is.
  if (Files::exists(current)) paths.push_back(current);
  std::error_code error;
  // The closing dot keeps the current file out of the search: "slot1.savedgame" does not begin
  // with "slot1.savedgame.", while "slot1.savedgame.tablet" does.
  std::string prefix = current.filename().string() + ".";
  std::vector<std::filesystem::path> apart;
  // Given an error code, the iterator does not throw for a missing folder but starts at its end,
  // so a storage that does not exist yet simply holds no versions.
  for (const auto& entry : std::filesystem::directory_iterator(SavedGames::storageFolder(), error)) {
    std::string name = entry.path().filename().string();
    // A name with ".tmp." in it, such as "slot1.savedgame.tmp.1", is passed over and so is neither
    // a candidate nor removed by the open.
    if (name.starts_with(prefix) && name.find(".tmp.") == std::string::npos) apart.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes the winner among equal played times the same on
  // every run.
  std::sort(apart.begin(), apart.end());
  paths.insert(paths.end(), apart.begin(), apart.end());
  for (const auto& path : paths) {
    std::optional<Version> version = readVersion(path);
    if (!version) return false;
    versions.push_back(std::move(*version));
  }
  return true;
}

// Reads the file anew at each sign-in. A missing file and an unusable one both give none, but only
// the unusable one is logged. The id must be a non-empty string; a name or picture address of
// another type just stays empty.
std::optional<SavedGamesAccount> readAccount() {
  std::filesystem::path file = SavedGames::storageFolder() / AccountFileName;
  std::optional<std::string> text = Files::readAll(file);
  if (!text) return std::nullopt;
  Json json = Json::parse(*text, nullptr, false);
  if (!json.is_object() || !json.contains("id") || !json["id"].is_string() || json["id"].get<std::string>().empty()) {
    Log::error("SavedGames: " + file.string() + " holds no account");
    return std::nullopt;
  }
  SavedGamesAccount account;
  account.id = json["id"].get<std::string>();
  if (json.contains("name") && json["name"].is_string()) account.name = json["name"].get<std::string>();
  if (json.contains("imageUrl") && json["imageUrl"].is_string()) account.imageUrl = json["imageUrl"].get<std::string>();
  return account;
}

}  // namespace

SavedGames& SavedGames::instance() {
  static SavedGames service;
  // The initialiser of a static runs once, so the reset hook is added on the first call only; the
  // comma expression merely gives it a value to store.
  static const bool hooked = (Runtime::addResetHook([] { service.reset(); }), true);
  (void)hooked;
  return service;
}

void SavedGames::activate() { Social::setActive(&instance()); }

std::string SavedGames::userImageUrl() const { return m_user ? m_user->imageUrl : std::string(); }

bool SavedGames::online() const { return Application::internetReachability() != NetworkReachability::NotReachable; }

void SavedGames::answerLater(std::function<void()> answer) { postServiceAnswer(std::move(answer)); }

// On success m_user is set here, so authenticated() is already true before the callback runs. A
// failed attempt does not touch m_user.
void SavedGames::authenticate(AuthenticateAnswer answer) {
  m_calls.push_back("signIn");
  bool success = false;
  std::string error;
  if (!online()) {
    error = "No internet connection";
  } else if (m_failures.signIn) {
    error = "Sign-in failed";
  } else if (std::optional<SavedGamesAccount> account = readAccount()) {
    m_user = std::move(account);
    success = true;
  } else {
    error = "The player declined the sign-in";
  }
  if (m_debugLog) Log::log("SavedGames: sign-in " + std::string(success ? "succeeded" : "failed: " + error));
  answerLater([answer = std::move(answer), success, error] {
    if (answer) answer(success, error);
  });
}

void SavedGames::loadFriends(Answer answer) {
  m_calls.push_back("loadFriends");
  bool success = online() && m_user;
  // friends() returns this copy, so a list given to setFriends shows up only after a successful
  // load, and a failed load keeps the earlier one.
  if (success) m_loadedFriends = m_friends;
  answerLater([answer = std::move(answer), success] {
    if (answer) answer(success);
  });
}

void SavedGames::showLeaderboardUI() { m_calls.push_back("leaderboardUI"); }
void SavedGames::showAchievementsUI() { m_calls.push_back("achievementsUI"); }

void SavedGames::reportProgress(std::string achievementId, double progress, Answer answer) {
  // std::to_string writes a double with six decimals, so a progress of 50 is recorded as
  // "50.000000"; code that compares calls() has to expect that.
  m_calls.push_back("progress " + achievementId + " " + std::to_string(progress));
  bool success = online() && m_user;
  answerLater([answer = std::move(answer), success] {
    if (answer) answer(success);
  });
}

void SavedGames::reportScore(std::int64_t score, std::string board, Answer answer) {
  m_calls.push_back("score " + board + " " + std::to_string(score));
  bool success = online() && m_user;
  answerLater([answer = std::move(answer), success] {
    if (answer) answer(success);
  });
}

// Settles the stored versions into one current file and answers its metadata. The bytes are not
// part of the answer; readBinaryData fetches them from the file settled here.
void SavedGames::openWithAutomaticConflictResolution(std::string filename, DataSource source,
                                                     ConflictResolutionStrategy strategy, OpenAnswer answer) {
  (void)source, (void)strategy;  // no cache to skip; the one strategy
  m_calls.push_back("open " + filename);
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  SavedGameMetadata metadata;
  metadata.filename = filename;
  std::vector<Version> versions;
  if (!online()) {
    status = SavedGameRequestStatus::TimeoutError;
  } else if (!m_user) {
    status = SavedGameRequestStatus::AuthenticationError;
  } else if (!isSafeName(filename)) {
    status = SavedGameRequestStatus::BadInputError;
  } else if (m_failures.open || !readVersions(filename, versions)) {
    status = SavedGameRequestStatus::InternalError;
  } else {
    // A name with nothing stored opens too, with no played time and an empty description; its file
    // first appears with a commit.
    metadata.isOpen = true;
    if (!versions.empty()) {
      // With the current file at 50 ticks and "a" and "b" beside it at 70 each, "a" wins: it is
      // written over the current file, then "a" and "b" are removed.
      auto winner = std::max_element(versions.begin(), versions.end(), [](const Version& a, const Version& b) {
        return a.playedTicks < b.playedTicks;  // the first of equals stays
      });
      metadata.totalTimePlayedTicks = winner->playedTicks;
      metadata.description = winner->description;
      std::filesystem::path current = savedGamePath(filename);
      // A winner that already is the current file needs no write. Otherwise the write must succeed
      // before anything is unlinked, or the longest-played version could be lost.
      bool settled = winner->path == current ||
                     Files::writeAtomically(current, versionText(winner->playedTicks, winner->description, winner->bytes));
      if (!settled) {
        status = SavedGameRequestStatus::InternalError;
        // Clears isOpen and the winner's values, so a commit or read with this metadata is refused
        // as bad input.
        metadata = {filename, false, 0, {}};
      } else {
        for (const Version& version : versions) {
          if (version.path != current) FileSystem::current().unlink(version.path.c_str());
        }
      }
    }
  }
  answerLater([answer = std::move(answer), status, metadata = std::move(metadata)] {
    if (answer) answer(status, metadata);
  });
}

void SavedGames::commitUpdate(SavedGameMetadata metadata, SavedGameMetadataUpdate update, std::vector<std::uint8_t> bytes,
                              OpenAnswer answer) {
  m_calls.push_back("commit " + metadata.filename);
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  if (!online()) {
    status = SavedGameRequestStatus::TimeoutError;
  } else if (!m_user) {
    // The metadata is a plain struct that comes back from the caller, so both its open flag and
    // its name are tested again before a path is built.
    status = SavedGameRequestStatus::AuthenticationError;
  } else if (!metadata.isOpen || !isSafeName(metadata.filename)) {
    status = SavedGameRequestStatus::BadInputError;
  } else if (m_failures.commit) {
    status = SavedGameRequestStatus::InternalError;
  } else {
    // Values the update leaves out come from the metadata passed in, not from the stored file. The
    // bytes have no such choice: they replace the stored ones whole.
    if (update.playedTime) metadata.totalTimePlayedTicks = update.playedTime->ticks();
    if (update.description) metadata.description = *update.description;
    if (!Files::writeAtomically(savedGamePath(metadata.filename),
                                versionText(metadata.totalTimePlayedTicks, metadata.description, bytes))) {
      status = SavedGameRequestStatus::InternalError;
    }
  }
  // Must stay above the answer, which moves the metadata and its filename away.
  if (m_debugLog) Log::log("SavedGames: commit of " + metadata.filename + (status == SavedGameRequestStatus::Success ? " written" : " refused"));
  answerLater([answer = std::move(answer), status, metadata = std::move(metadata)] {
    if (answer) answer(status, metadata);
  });
}

void SavedGames::readBinaryData(SavedGameMetadata metadata, ReadAnswer answer) {
  m_calls.push_back("read " + metadata.filename);
  SavedGameRequestStatus status = SavedGameRequestStatus::Success;
  Bytes bytes;
  if (!online()) {
    status = SavedGameRequestStatus::TimeoutError;
  } else if (!m_user) {
    status = SavedGameRequestStatus::AuthenticationError;
  } else if (!metadata.isOpen || !isSafeName(metadata.filename)) {
    status = SavedGameRequestStatus::BadInputError;
  } else if (std::filesystem::path path = savedGamePath(metadata.filename); Files::exists(path)) {
    if (std::optional<Version> version = readVersion(path)) {
      bytes = std::move(version->bytes);
      if (m_failures.read) status = SavedGameRequestStatus::InternalError;
    } else {
      status = SavedGameRequestStatus::InternalError;
    }
  } else if (m_failures.read) {
    status = SavedGameRequestStatus::InternalError;
  }
  answerLater([answer = std::move(answer), status, bytes = std::move(bytes)] {
    if (answer) answer(status, bytes);
  });
}

// The default is worked out on each call, so it follows the data folder if that changes.
std::filesystem::path SavedGames::storageFolder() {
  const auto& chosen = chosenStorage();
  return chosen ? *chosen : DataFolder::path() / "SavedGames";
}

void SavedGames::setStorageFolder(std::optional<std::filesystem::path> folder) { chosenStorage() = std::move(folder); }

void SavedGames::applyOptions(int argc, const char* const* argv) {
  constexpr std::string_view option = "--saved-games-dir";
  for (int i = 1; i < argc; ++i) {
    std::string_view argument = argv[i];
    // The ++i consumes the folder so that it is not taken for an option itself; the bare option as
    // last argument is ignored. If the option is given twice, the later one wins.
    if (argument == option && i + 1 < argc) {
      setStorageFolder(std::filesystem::path(argv[++i]));
    } else if (argument.size() > option.size() && argument.starts_with(option) && argument[option.size()] == '=') {
      setStorageFolder(std::filesystem::path(argument.substr(option.size() + 1)));
    }
  }
}

// Changes only the file: a player already signed in stays so until reset(), and the new account
// counts from the next sign-in.
void SavedGames::setAccount(const std::optional<SavedGamesAccount>& account) {
  std::filesystem::path file = storageFolder() / AccountFileName;
  if (!account) {
    FileSystem::current().unlink(file.c_str());
    return;
  }
  Json json;
  json["id"] = account->id;
  json["name"] = account->name;
  json["imageUrl"] = account->imageUrl;
  Files::writeAtomically(file, json.dump(2));
}

void SavedGames::plantVersion(const std::string& filename, const std::string& tag, const std::vector<std::uint8_t>& bytes,
                              std::int64_t playedTicks, const std::string& description) {
  std::filesystem::path path = savedGamePath(filename);
  // += appends to the file name without a separator, so the tag "tablet" gives
  // "slot1.savedgame.tablet". An empty tag writes the current file itself.
  if (!tag.empty()) path += "." + tag;
  Files::writeAtomically(path, versionText(playedTicks, description, bytes));
}

void SavedGames::reset() {
  // Steps down only if this service is the active one, so another platform made active since then
  // keeps its place.
  if (Social::hasActivePlatform() && &Social::active() == this) Social::setActive(nullptr);
  m_debugLog = false;
  m_user.reset();
  m_friends.clear();
  m_loadedFriends.clear();
  m_failures = {};
  m_calls.clear();
}

}  // namespace engine
