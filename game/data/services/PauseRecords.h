#pragma once

// The save records' part in GameManager's pause handling: the offline stamp and the save of
// every record. The records come after the game mode in this layer, so they implement this
// (GamePauseRecords) and the app installs it at start-up. Until then, this base answers as
// a game whose record manager does not exist yet: nothing is stamped or saved.
class PauseRecords {
 public:
  virtual ~PauseRecords() = default;

  // The installed records, or this base's answers when none are installed.
  static PauseRecords& current();
  // Installs the records (not owned; they outlive their use). Null goes back to the base.
  static void install(PauseRecords* records);

  // Whether the record manager exists; nothing below acts without it.
  virtual bool exists() const { return false; }
  // Going to the background (pause true): stamps the offline time unless a stamp is kept
  // already. Returning (false): clears the stamp unless an offline reward is due.
  virtual void setOfflineRewardTime(bool pause) { (void)pause; }
  // Saves every record; whether every one reached its file.
  virtual bool saveAll() { return true; }
};
