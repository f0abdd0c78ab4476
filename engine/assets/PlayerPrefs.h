#pragma once

#include <string>
#include <string_view>

namespace engine {

// A small key-value store of preferences, kept as one JSON object in "PlayerPrefs.json" in
// the data folder. Loaded on first use; setters change memory only, save() writes the file
// atomically, and the engine saves loaded preferences when the app goes to the background
// and when it ends (Runtime::shutdown). A file that does not parse is logged and kept aside
// as "PlayerPrefs.json.bad" (or the next free ".bad.<n>": an earlier copy is never
// overwritten), and the store starts empty. A file that exists but cannot be read (an I/O
// error, tried twice) is logged once; the store starts empty and is not saved over that
// file until a reload reads it. Keys and texts must be UTF-8: a setter given other bytes
// logs and stores nothing. Main thread only.
class PlayerPrefs {
 public:
  static bool hasKey(std::string_view key);
  static void deleteKey(std::string_view key);
  static void deleteAll();

  static int getInt(std::string_view key, int defaultValue = 0);
  static float getFloat(std::string_view key, float defaultValue = 0.0f);
  static std::string getString(std::string_view key, std::string_view defaultValue = {});
  static void setInt(std::string_view key, int value);
  static void setFloat(std::string_view key, float value);
  static void setString(std::string_view key, std::string_view value);

  // Writes the store to its file; false when it did not land (the write failed, logged, or
  // the file could not be read at load, which was logged then). Never throws.
  static bool save();
  // Forgets what is in memory, so the next use reads the file again (a new data folder, tests).
  static void reload();
};

}  // namespace engine
