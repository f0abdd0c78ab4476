/*
 * Carries save bytes to and from the saved-games service in chains of asynchronous steps: sign in
 * if needed, open the saved game, then write or read it. m_isSaving and m_isLoading go up before a
 * chain starts and come down in answerSave() and answerLoad(), while m_isLogining covers a running
 * sign-in and turns away new requests of all three kinds. getSavedDataTime() carries its callback
 * along in the lambdas, so it takes no pending slot and can overlap a save or load.
 */
#include "app/platform/GameSocialGoogle.h"

#include <utility>

#include "engine/base/Format.h"
#include "engine/objects/Ref.h"
#include "engine/services/TamperResistantClock.h"
#include "framework/core/helpers/SystemHelper.h"

using engine::SavedGameMetadata;
using engine::SavedGameRequestStatus;
using engine::SavedGames;
using Bytes = std::vector<std::uint8_t>;

// The service answers in a later frame; a platform destroyed by then gets no answer, so every
// answer below goes through a handle that reads null once the platform is gone.

void GameSocialGoogle::initialize(InitCallback callback) {
  (void)callback;
  SavedGames::instance().setDebugLogEnabled(true);
  SavedGames::activate();
}

std::string GameSocialGoogle::getUserImageUrl() { return SavedGames::instance().userImageUrl(); }

// Answers before returning when there is no connection or the player is already signed in, and
// otherwise when login() answers. Callers must therefore set their own state first. A login()
// answer that finds the platform gone is dropped here, which is why the lambdas passed in use
// their handle without checking it.
void GameSocialGoogle::loginWork(ResultCallback callback) {
  if (!Tamlib::SystemHelper::isInternetReachable()) {
    callback(eSocialResult::InternetReachable);
    return;
  }
  if (isLoggedIn()) {
    callback(eSocialResult::Success);
    return;
  }
  m_isLogining = true;
  engine::Ref<GameSocialGoogle> self(this);
  login([self, callback = std::move(callback)](bool success, std::string) {
    if (!self) return;
    // Cleared before the callback, which may lead to a new save or load; with the flag still up
    // that request would answer Fail.
    self->m_isLogining = false;
    callback(success ? eSocialResult::Success : eSocialResult::Fail);
  });
}

void GameSocialGoogle::openWithAutomaticConflictResolution(std::string filename, OpenCallback callback) {
  SavedGames::instance().openWithAutomaticConflictResolution(std::move(filename), engine::DataSource::ReadNetworkOnly,
                                                             engine::ConflictResolutionStrategy::UseLongestPlaytime,
                                                             std::move(callback));
}

void GameSocialGoogle::saveToCloud(std::string filename, ResultCallback callback, Bytes saveData) {
  // Tested before m_callback and m_saveData are overwritten, because the pending save still needs
  // both: the bytes when its write starts, the callback when it ends.
  if (m_isLogining || m_isSaving) {
    if (callback) callback(eSocialResult::Fail);
    return;
  }
  m_callback = std::move(callback);
  m_saveData = std::move(saveData);
  // Must be set before loginWork(), which can answer inside the call. Without a connection
  // answerSave() clears the flag at once; raised afterwards, it would stay up and refuse every
  // later save.
  m_isSaving = true;
  engine::Ref<GameSocialGoogle> self(this);
  loginWork([self, filename](eSocialResult signedIn) {
    if (signedIn != eSocialResult::Success) {
      self->answerSave(signedIn);
      return;
    }
    self->openWithAutomaticConflictResolution(filename, [self](SavedGameRequestStatus status, SavedGameMetadata metadata) {
      if (!self) return;
      if (status != SavedGameRequestStatus::Success) {
        self->answerSave(eSocialResult::Fail);
        return;
      }
      engine::DateTime now = engine::TamperResistantClock::now();
      engine::SavedGameMetadataUpdate update;
      // The playtime is the clock's tick count rather than time spent playing, so when versions
      // conflict, the longest playtime belongs to the one saved at the latest clock time.
      update.playedTime = engine::TimeSpan(now.ticks());
      update.description = engine::format("{0}", now);
      SavedGames::instance().commitUpdate(std::move(metadata), std::move(update), self->m_saveData,
                                          [self](SavedGameRequestStatus written, SavedGameMetadata) {
                                            if (!self) return;
                                            self->answerSave(written == SavedGameRequestStatus::Success
                                                                 ? eSocialResult::Success
                                                                 : eSocialResult::Fail);
                                          });
    });
  });
}

void GameSocialGoogle::loadFromCloud(std::string filename, LoadCallback callback) {
  // A pending save does not hold up a load; only a sign-in or another load does.
  if (m_isLogining || m_isLoading) {
    if (callback) callback(eSocialResult::Fail, {});
    return;
  }
  m_dataLoadCallback = std::move(callback);
  m_isLoading = true;
  engine::Ref<GameSocialGoogle> self(this);
  loginWork([self, filename](eSocialResult signedIn) {
    if (signedIn != eSocialResult::Success) {
      self->answerLoad(signedIn, {});
      return;
    }
    self->openWithAutomaticConflictResolution(filename, [self](SavedGameRequestStatus status, SavedGameMetadata metadata) {
      if (!self) return;
      if (status != SavedGameRequestStatus::Success) {
        self->answerLoad(eSocialResult::Fail, {});
        return;
      }
      SavedGames::instance().readBinaryData(std::move(metadata), [self](SavedGameRequestStatus read, Bytes bytes) {
        if (!self) return;
        // Emptiness is tested before the status, so a read that brings no bytes answers
        // NoCloudData whatever its status.
        if (bytes.empty()) {
          self->answerLoad(eSocialResult::NoCloudData, {});
        } else if (read == SavedGameRequestStatus::Success) {
          self->answerLoad(eSocialResult::Success, std::move(bytes));
        } else {
          self->answerLoad(eSocialResult::Fail, {});
        }
      });
    });
  });
}

void GameSocialGoogle::getSavedDataTime(std::string filename, TimeCallback callback) {
  // Calling an empty std::function throws, so a missing callback is replaced by one that does
  // nothing and the paths below need no check.
  if (!callback) callback = [](eSocialResult, std::int64_t) {};
  if (m_isLogining) {
    callback(eSocialResult::Fail, 0);
    return;
  }
  engine::Ref<GameSocialGoogle> self(this);
  loginWork([self, filename, callback](eSocialResult signedIn) {
    if (signedIn != eSocialResult::Success) {
      callback(signedIn, 0);
      return;
    }
    self->openWithAutomaticConflictResolution(filename, [self, callback](SavedGameRequestStatus status,
                                                                         SavedGameMetadata metadata) {
      if (!self) return;
      if (status != SavedGameRequestStatus::Success) {
        callback(eSocialResult::NoCloudData, 0);
        return;
      }
      // Taken out first, because the metadata is moved into the read request. The bytes are read
      // only to learn whether the saved game holds any.
      std::int64_t played = metadata.totalTimePlayedTicks;
      SavedGames::instance().readBinaryData(std::move(metadata), [self, callback, played](SavedGameRequestStatus,
                                                                                          Bytes bytes) {
        if (!self) return;
        // Bytes that came back count whatever the read's status.
        if (bytes.empty()) {
          callback(eSocialResult::NoCloudData, 0);
        } else {
          callback(eSocialResult::Success, played);
        }
      });
    });
  });
}

void GameSocialGoogle::answerSave(eSocialResult result) {
  // The flag comes down before the callback runs, or a save started from inside it would be
  // refused as a second pending one.
  m_isSaving = false;
  if (m_callback) {
    ResultCallback callback = m_callback;  // the answer may start the next save
    callback(result);
  }
}

void GameSocialGoogle::answerLoad(eSocialResult result, Bytes bytes) {
  m_isLoading = false;
  if (m_dataLoadCallback) {
    // A load started from inside the callback assigns m_dataLoadCallback; calling a copy keeps the
    // running function from being replaced under itself.
    LoadCallback callback = m_dataLoadCallback;
    callback(result, std::move(bytes));
  }
}
