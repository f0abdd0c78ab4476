/*
 * Checks how the app settles on its language. setLanguage() without an argument weighs the stored
 * preference, the device language and the rows of the Language table, while setLanguage(language)
 * applies a pick and stores it. The fixture gives the tests a preference file in a temporary
 * folder, and the tables must be loaded before a choice is made, because a language without a row
 * cannot be chosen. The settings singleton, the device locale and the preferences are shared state
 * and are restored in TearDown.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/DataFolder.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/services/DeviceLocale.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "tests/support/TempDir.h"

namespace {

using engine::SystemLanguage;

// The first-run language: the device's, else the "Language" preference when it holds a
// language the game can show; a preference that does not is replaced.
class AppLanguageTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::setAssetsRoot(testing_support::fixturesDir());
    // The data folder has to be moved before the reload, so that the preferences come from the
    // temporary folder and not from the real one.
    engine::DataFolder::setPath(dir.path());
    engine::PlayerPrefs::reload();
    GameTableManager* tables = GameTableManager::instance();
    // The manager is a singleton that earlier tests may have filled already, so the string tables
    // are loaded just when they are not in yet.
    if (!tables->isStringLoaded()) tables->loadStringTable();  // Kr, En and Jp have rows
    saved = GameSettings::instance()->app().language;
  }
  void TearDown() override {
    GameSettings::instance()->app().language = saved;
    engine::DeviceLocale::resetToHost();
    engine::DataFolder::setPath(std::nullopt);
    // Drops the preferences read from the temporary folder, now that the data folder is back at
    // its default.
    engine::PlayerPrefs::reload();
  }

  testing_support::TempDir dir;
  eLanguage saved = eLanguage::En;
};

TEST_F(AppLanguageTest, ChoosesFromPreferenceAndDevice) {
  struct Case {
    const char* name;
    std::optional<int> preference;
    SystemLanguage device;
    eLanguage language;
    std::optional<int> preferenceAfter;
  };
  // A preference that can be shown is left as it is, a missing one stays missing, and an unusable
  // one is overwritten with the result. For example 13 has no row, so the device's Japanese is
  // taken and 2, the value of Jp, is stored. With -1 and an Italian device both sources fail,
  // which gives En and stores 1.
  const Case cases[] = {
      {"NoPreferenceTakesTheDevice", std::nullopt, SystemLanguage::Korean, eLanguage::Kr, std::nullopt},
      {"DeviceLanguageWithoutRowGivesEn", std::nullopt, SystemLanguage::German, eLanguage::En, std::nullopt},
      {"PreferenceBeatsTheDevice", 2, SystemLanguage::English, eLanguage::Jp, 2},
      {"UndefinedPreferenceIsReplaced", 99, SystemLanguage::Korean, eLanguage::Kr, 0},
      {"PreferenceWithoutRowIsReplaced", 13, SystemLanguage::Japanese, eLanguage::Jp, 2},
      {"ReplacedByEnWhenTheDeviceHasNoRow", -1, SystemLanguage::Italian, eLanguage::En, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::PlayerPrefs::deleteAll();
    if (c.preference) engine::PlayerPrefs::setInt(languagePreferenceKey, *c.preference);
    engine::DeviceLocale::set(c.device, engine::Locale{"xx", ""});

    GameSettings::instance()->app().setLanguage();
    EXPECT_EQ(GameSettings::instance()->app().language, c.language);
    if (c.preferenceAfter) {
      // The default of -100 matches no expected value, so a preference that was lost cannot pass
      // as a stored one.
      EXPECT_EQ(engine::PlayerPrefs::getInt(languagePreferenceKey, -100), *c.preferenceAfter);
    } else {
      EXPECT_FALSE(engine::PlayerPrefs::hasKey(languagePreferenceKey));
    }
  }
}

TEST_F(AppLanguageTest, PickedLanguageSurvivesARestart) {
  engine::DeviceLocale::set(SystemLanguage::English, engine::Locale{"en", "US"});
  GameSettings::instance()->app().setLanguage();
  EXPECT_EQ(GameSettings::instance()->app().language, eLanguage::En);

  GameSettings::instance()->app().setLanguage(eLanguage::Jp);
  engine::PlayerPrefs::reload();  // as the next start reads the file
  EXPECT_EQ(engine::PlayerPrefs::getInt(languagePreferenceKey), 2);
  GameSettings::instance()->app().setLanguage();
  EXPECT_EQ(GameSettings::instance()->app().language, eLanguage::Jp);
}

TEST_F(AppLanguageTest, ChosenOnceTheLanguageTableLoads) {
  engine::PlayerPrefs::deleteAll();
  engine::PlayerPrefs::setInt(languagePreferenceKey, 2);
  // Start from a language that differs from the preference, so that a change made by either step
  // becomes visible.
  GameSettings::instance()->app().language = eLanguage::En;
  GameSettings::instance()->initialize();
  EXPECT_EQ(GameSettings::instance()->app().language, eLanguage::En) << "the settings' start-up leaves it";
  // A manager of its own, because the singleton has its string tables already. Loading them here
  // is what applies the stored preference and moves the language from En to Jp.
  GameTableManager tables;
  tables.loadStringTable();
  EXPECT_EQ(GameSettings::instance()->app().language, eLanguage::Jp);
}

}  // namespace
