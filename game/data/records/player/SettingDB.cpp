/*
 * Stores the player's settings and passes them on to the graphics, audio and language services.
 * The graphics setters reach QualityManager themselves, while sound and language are only stored
 * by their setters and take effect in onDeserializeDone.
 */
#include "game/data/records/player/SettingDB.h"

#include "engine/audio/AudioMiddleware.h"

#include "game/data/settings/GameSettings.h"
#include "game/data/services/QualityManager.h"

// Needs GameSettings to exist already; its language stands until a stored one is read or
// setLanguage is called.
SettingDB::SettingDB() : m_language(GameSettings::instance()->app().language) {}

void SettingDB::setActiveBgm(bool value) {
  m_activeBgm = value;
  save();
}

void SettingDB::setActiveSE(bool value) {
  m_activeSE = value;
  save();
}

void SettingDB::setActiveShadow(bool value) {
  m_activeShadow = value;
  QualityManager::instance()->setActiveShadow(value);
  save();
}

void SettingDB::setActiveAntialias(bool value) {
  m_activeAntialias = value;
  QualityManager::instance()->setActiveAntialias(value);
  save();
}

void SettingDB::setResolution(eResolution value) {
  m_resolution = value;
  QualityManager::instance()->setResolution(value);
  save();
}

void SettingDB::setAskedReview(bool value) {
  m_askedReview = value;
  save();
}

void SettingDB::setLanguage(eLanguage value) {
  m_language = value;
  save();
}

void SettingDB::onDeserializeDone() {
  GameSettings::instance()->app().setLanguage(m_language);
  // The switches are on or off only, so each becomes full volume or silence.
  engine::AudioMiddleware::setPlayListMasterVolume(m_activeBgm ? 1.0f : 0.0f);
  engine::AudioMiddleware::setMasterVolume(m_activeSE ? 1.0f : 0.0f);
}
