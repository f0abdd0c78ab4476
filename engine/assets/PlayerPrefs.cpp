#include "engine/assets/PlayerPrefs.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr std::string_view kFileName = "PlayerPrefs.json";

std::optional<nlohmann::ordered_json>& cached() {
  static std::optional<nlohmann::ordered_json> store;
  return store;
}

nlohmann::ordered_json& store() {
  std::optional<nlohmann::ordered_json>& store = cached();
  if (store) return *store;
  store = nlohmann::ordered_json::object();
  std::filesystem::path file = DataFolder::file(kFileName);
  std::optional<std::string> text = Files::readAll(file);
  if (!text) return *store;
  try {
    nlohmann::ordered_json parsed = nlohmann::ordered_json::parse(*text);
    if (!parsed.is_object()) throw std::runtime_error("the file does not hold a JSON object");
    *store = std::move(parsed);
  } catch (const std::exception& error) {
    Log::error("Preferences file " + file.string() + " cannot be read (" + error.what() +
               "); starting with empty preferences");
    std::filesystem::path aside = file;
    aside += ".bad";
    if (!Files::exists(aside)) Files::writeNew(aside, *text);
  }
  return *store;
}

const nlohmann::ordered_json* find(std::string_view key) {
  const nlohmann::ordered_json& values = store();
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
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

void PlayerPrefs::setInt(std::string_view key, int value) { store()[std::string(key)] = value; }

void PlayerPrefs::setFloat(std::string_view key, float value) { store()[std::string(key)] = value; }

void PlayerPrefs::setString(std::string_view key, std::string_view value) {
  store()[std::string(key)] = std::string(value);
}

bool PlayerPrefs::save() {
  return Files::writeAtomically(DataFolder::file(kFileName), store().dump());
}

void PlayerPrefs::reload() { cached().reset(); }

}  // namespace engine
