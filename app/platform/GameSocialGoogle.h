#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services/social/SavedGames.h"
#include "framework/core/social/SocialGoogle.h"
#include "game/data/kinds/eSocialResult.h"

// The game's one social platform: the saved-games service, through which the cloud copy is
// written and read. Every request gets exactly one eSocialResult answer, on the main thread.
// Before any service call: no internet connection answers InternetReachable; a sign-in runs
// when the player is not signed in yet (a failed one answers Fail and leaves a guest user).
//
// One save and one load may be pending at a time. A save or load that arrives while a
// sign-in runs, or while one of its kind is pending, answers Fail at once and leaves the
// pending one as it is.
class GameSocialGoogle : public Tamlib::SocialGoogle {
 public:
  using ResultCallback = std::function<void(eSocialResult)>;
  using LoadCallback = std::function<void(eSocialResult, std::vector<std::uint8_t>)>;
  using TimeCallback = std::function<void(eSocialResult, std::int64_t)>;

  // Turns on the service's debug logging and makes it the engine's social platform. The
  // callback is never answered, so isInitialized stays false.
  void initialize(InitCallback callback) override;
  std::string getUserImageUrl() override;
  bool isLogining() const { return m_isLogining; }

  // Writes the bytes, exactly as given, into the saved game `filename` with fresh metadata:
  // played time = the tamper-resistant clock's now in ticks, description = that time as text.
  // Fail when the open or the write fails.
  void saveToCloud(std::string filename, ResultCallback callback, std::vector<std::uint8_t> saveData);
  // The saved game's bytes: Success with them; NoCloudData (no bytes) when it holds none;
  // Fail (no bytes) when the open or the read fails.
  void loadFromCloud(std::string filename, LoadCallback callback);
  // The played time of the last save in ticks: Success with it when the saved game holds
  // bytes; NoCloudData with 0 when it holds none or cannot be opened; during a sign-in, Fail
  // with 0 at once.
  void getSavedDataTime(std::string filename, TimeCallback callback);

 private:
  using OpenCallback = std::function<void(engine::SavedGameRequestStatus, engine::SavedGameMetadata)>;

  void loginWork(ResultCallback callback);
  // Network only (never a cache); versions written apart resolve to the longest played.
  void openWithAutomaticConflictResolution(std::string filename, OpenCallback callback);
  void answerSave(eSocialResult result);
  void answerLoad(eSocialResult result, std::vector<std::uint8_t> bytes);

  ResultCallback m_callback;
  LoadCallback m_dataLoadCallback;
  std::vector<std::uint8_t> m_saveData;
  bool m_isLogining = false;
  bool m_isSaving = false;
  bool m_isLoading = false;
};
