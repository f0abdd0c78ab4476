/*
 * Answers lookups on the settings asset: colours and sprite names by enum value, an angler's model
 * name by hire level, the server address and the screenshot path. It also stores the language
 * preference. The enum lookups for colours and sprite names return references into the settings
 * object and throw for a value they do not list, so a new enum value needs a case here as well as
 * a field.
 */
#include "game/data/settings/GameSettings.h"

#include <string>

#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/base/Log.h"
#include "game/data/kinds/ArgumentOutOfRangeError.h"
#include "game/data/settings/DebugSettings.h"

namespace {

// Being noreturn, it lets the switches below end in a throwing default without a return value
// after them.
template <class E>
[[noreturn]] void throwNotExpected(std::string_view paramName, E value) {
  throw ArgumentOutOfRangeError(paramName, "Not expected direction value: " + engine::enumToString(value));
}

}  // namespace

GameSettings::GameSettings() { m_resourcePath = "Settings"; }

void GameSettings::initialize() {}

void GameSettings::App::setLanguage(eLanguage value) {
  // The field is set before the early return below, so memory holds the new language even when
  // nothing is written.
  language = value;
  // Every record load sets the language again: skip the synced write when nothing changes.
  const int stored = static_cast<int>(value);
  // The fallback is stored + 1 so that it can never equal the wanted value: for language 2 the
  // fallback is 3, and a read that falls back still leads to a write.
  if (engine::PlayerPrefs::hasKey(languagePreferenceKey) &&
      engine::PlayerPrefs::getInt(languagePreferenceKey, stored + 1) == stored) {
    return;
  }
  engine::PlayerPrefs::setInt(languagePreferenceKey, static_cast<int>(value));
  if (!engine::PlayerPrefs::save()) engine::Log::warning("The language preference was not saved");
}

std::string GameSettings::File::getScreenShotPath() const {
  return engine::DataFolder::path().string() + "/" + screenShotFileName;
}

const std::string& GameSettings::RealServer::getUrl() const {
  // Outside debug mode the configured type is ignored, so an asset left on Staging still yields
  // the production address. In debug mode, any type other than Production and Staging gives the
  // development one.
  if (!DebugSettings::instance()->isDebugMode()) return url.production;
  switch (type) {
    case eType::Production: return url.production;
    case eType::Staging: return url.staging;
    default: return url.development;
  }
}

const engine::Color& GameSettings::FieldEquipIconColor::getColor(eFieldContent content) const {
  switch (content) {
    // None is a listed content with its own colour, so it does not reach the throw.
    case eFieldContent::None: return noneColor;
    case eFieldContent::FishingSpot: return fishingSpotColor;
    case eFieldContent::Stall: return stallColor;
    case eFieldContent::Delivery: return deliveryColor;
    default: throwNotExpected("content", content);
  }
}

const engine::Color& GameSettings::ManagerGradeTextColor::getColor(eGrade grade) const {
  switch (grade) {
    case eGrade::Common: return commonColor;
    case eGrade::Uncommon: return uncommonColor;
    case eGrade::Rare: return rareColor;
    case eGrade::Legendary: return legendaryColor;
    default: throwNotExpected("grade", grade);
  }
}

const std::string& GameSettings::ManagerGradeSprites::spriteName(eGrade grade) const {
  switch (grade) {
    case eGrade::Common: return common;
    case eGrade::Uncommon: return uncommon;
    case eGrade::Rare: return rare;
    case eGrade::Legendary: return legendary;
    default: throwNotExpected("grade", grade);
  }
}

const engine::Color& GameSettings::ManagerTypeTextColor::getColor(eManager type) const {
  switch (type) {
    case eManager::FishingSpot: return fishingSpotColor;
    case eManager::Stall: return stallColor;
    case eManager::Delivery: return deliveryColor;
    default: throwNotExpected("type", type);
  }
}

const std::string& GameSettings::UpgradeContentIcon::spriteName(eUpgrade type) const {
  switch (type) {
    case eUpgrade::StallProduct: return stallProduct;
    case eUpgrade::StallProcess: return stallProcess;
    case eUpgrade::TransporterTransport: return transporterTransport;
    case eUpgrade::TransporterMove: return transporterMove;
    case eUpgrade::TransportertProcess: return transportertProcess;
    case eUpgrade::ShipTransport: return shipTransport;
    case eUpgrade::ShipMove: return shipMove;
    case eUpgrade::ShipProcess: return shipProcess;
    case eUpgrade::ShipHire: return shipHire;
    default: throwNotExpected("type", type);
  }
}

std::optional<std::string> GameSettings::AnglerModel::getModelName(int level) const {
  // A level outside 1 to 3 is an ordinary "no model" answer, while a level inside the range
  // without an entry throws, since the settings are then incomplete.
  if (level < 1 || level > 3) return std::nullopt;
  const std::string* path = models.find(level);
  if (path == nullptr) {
    throw std::out_of_range("The given key '" + std::to_string(level) + "' was not present in the dictionary.");
  }
  // Keeps the part after the last slash: "Models/Angler/Angler_02" has it at index 13, so the name
  // is "Angler_02". A path without a slash is returned whole.
  std::size_t slash = path->find_last_of('/');
  return slash == std::string::npos ? *path : path->substr(slash + 1);
}
