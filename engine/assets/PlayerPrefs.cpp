#include "engine/assets/PlayerPrefs.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {

constexpr std::string_view kFileName = "PlayerPrefs.json";

struct Store {
  std::optional<nlohmann::ordered_json> values;
  // The file is there but could not be read: saving would put an empty store over it.
  bool fileUnreadable = false;
};

Store& cached() {
  static Store store;
  return store;
}

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or values beyond
// U+10FFFF. The JSON text of the store cannot hold anything else.
bool isUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    auto byte = static_cast<unsigned char>(text[i]);
    std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return false;
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      code = (code << 6) | (next & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

Files::ReadResult readFile(const std::filesystem::path& file) {
  Files::ReadResult result = Files::read(file);
  // A read error may pass (a busy device, too many open files): one more try.
  if (result.status == Files::ReadResult::Status::Failed) result = Files::read(file);
  return result;
}

// As the engine does, the preferences in memory are written when the app goes to the
// background and when it ends; preferences never read need no write.
void saveWhenLoaded() {
  if (cached().values) PlayerPrefs::save();
}

void installSaveHooks() {
  static const bool installed = [] {
    Application::addPauseHook([](bool paused) {
      if (paused) saveWhenLoaded();
    });
    Runtime::addShutdownHook(saveWhenLoaded);
    return true;
  }();
  (void)installed;
}

nlohmann::ordered_json& store() {
  Store& store = cached();
  if (store.values) return *store.values;
  installSaveHooks();
  store.values = nlohmann::ordered_json::object();
  store.fileUnreadable = false;
  std::filesystem::path file = DataFolder::file(kFileName);
  Files::ReadResult read = readFile(file);
  if (read.status == Files::ReadResult::Status::Failed) {
    store.fileUnreadable = true;
    Log::error("Preferences file " + file.string() +
               " cannot be read; starting with empty preferences, which are not saved over it");
    return *store.values;
  }
  if (read.status == Files::ReadResult::Status::Missing) return *store.values;
  try {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(read.bytes);
    if (!parsed.is_object()) throw std::runtime_error("the file does not hold a JSON object");
    *store.values = std::move(parsed);
  } catch (const std::exception& error) {
    Log::error("Preferences file " + file.string() + " cannot be read (" + error.what() +
               "); starting with empty preferences");
    // Without a copy, the next save would take the only one.
    if (!Files::keepAside(file, read.bytes)) store.fileUnreadable = true;
  }
  return *store.values;
}

const nlohmann::ordered_json* find(std::string_view key) {
  const nlohmann::ordered_json& values = store();
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

// The slot of `key` for a new value; null (logged) for a key that is not UTF-8.
nlohmann::ordered_json* slot(std::string_view key) {
  if (!isUtf8(key)) {
    Log::error("A preference key that is not UTF-8 text is not stored");
    return nullptr;
  }
  return &store()[std::string(key)];
}

}  // namespace

bool PlayerPrefs::hasKey(std::string_view key) { return find(key) != nullptr; }

void PlayerPrefs::deleteKey(std::string_view key) { store().erase(std::string(key)); }

void PlayerPrefs::deleteAll() { store() = nlohmann::ordered_json::object(); }

int PlayerPrefs::getInt(std::string_view key, int defaultValue) {
  const nlohmann::ordered_json* value = find(key);
  return value && value->is_number_integer() ? value->get<int>() : defaultValue;
}

float PlayerPrefs::getFloat(std::string_view key, float defaultValue) {
  const nlohmann::ordered_json* value = find(key);
  return value && value->is_number() ? value->get<float>() : defaultValue;
}

std::string PlayerPrefs::getString(std::string_view key, std::string_view defaultValue) {
  const nlohmann::ordered_json* value = find(key);
  return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

void PlayerPrefs::setInt(std::string_view key, int value) {
  if (nlohmann::ordered_json* target = slot(key)) *target = value;
}

void PlayerPrefs::setFloat(std::string_view key, float value) {
  if (nlohmann::ordered_json* target = slot(key)) *target = value;
}

void PlayerPrefs::setString(std::string_view key, std::string_view value) {
  // Bytes that are not UTF-8 have no JSON form: stored, they would make every later save fail.
  if (!isUtf8(value)) {
    Log::error("Preference " + std::string(isUtf8(key) ? key : "?") + " is not stored: its text is not UTF-8");
    return;
  }
  if (nlohmann::ordered_json* target = slot(key)) *target = std::string(value);
}

bool PlayerPrefs::save() {
  const nlohmann::ordered_json& values = store();
  if (cached().fileUnreadable) return false;
  // Every text in the store is UTF-8 (the setters and the parser see to it), so nothing is
  // replaced here; the handler only keeps the dump from throwing.
  std::string text = values.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  return Files::writeAtomically(DataFolder::file(kFileName), text);
}

void PlayerPrefs::reload() { cached().values.reset(); }

}  // namespace engine
