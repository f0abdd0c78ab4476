/*
 * Turns the system language reported by the device into one of the game's languages and tests for
 * Simplified Chinese. The mapping is only a first candidate: chooseAppLanguage checks it against
 * the Language table and lets a usable stored preference override it. Nothing is cached, so each
 * call asks the device again.
 */
#include "game/data/settings/LanguageHelper.h"

#include "engine/services/DeviceLocale.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/settings/UtilLocale.h"

eLanguage LanguageHelper::getDeviceLanguage() {
  using engine::SystemLanguage;
  switch (engine::DeviceLocale::systemLanguage()) {
    case SystemLanguage::Korean: return eLanguage::Kr;
    case SystemLanguage::English: return eLanguage::En;
    case SystemLanguage::Japanese: return eLanguage::Jp;
    case SystemLanguage::ChineseSimplified: return eLanguage::Cn;
    case SystemLanguage::ChineseTraditional: return eLanguage::Tw;
    case SystemLanguage::Vietnamese: return eLanguage::Vn;
    case SystemLanguage::Thai: return eLanguage::En;
    case SystemLanguage::Russian: return eLanguage::Ru;
    case SystemLanguage::Indonesian: return eLanguage::Id;
    case SystemLanguage::Italian: return eLanguage::En;
    case SystemLanguage::Portuguese: return eLanguage::Pt;
    case SystemLanguage::Turkish: return eLanguage::En;
    case SystemLanguage::German: return eLanguage::De;
    case SystemLanguage::Spanish: return eLanguage::Es;
    case SystemLanguage::French: return eLanguage::Fr;
    // A bridge error raised while reading the code leaves this function before En is returned.
    default:
      // The locale code is read (and logged) for the record; the answer is En whatever it is.
      UtilLocale::GetLanguageCode();
      return eLanguage::En;
  }
}

// Either condition is enough, so a device set to Simplified Chinese still gives true after the
// player has switched the app to En.
bool LanguageHelper::isCheckChineseSimplified() {
  return engine::DeviceLocale::systemLanguage() == engine::SystemLanguage::ChineseSimplified ||
         GameSettings::instance()->app().language == eLanguage::Cn;
}
