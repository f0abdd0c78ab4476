/*
 * Checks how the game and debug settings are read from JSON and what their lookups answer, then
 * how the device's language and locale codes reach the game. The settings tests fill a
 * default-constructed object from a fixture or an inline text and query it directly, without the
 * singleton. The language and locale tests instead change process-wide state (device locale,
 * Android bridge, log switch, console level), so they put it back before they end, or later tests
 * would see it.
 */
#include "game/data/settings/GameSettings.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Files.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/assets/Resources.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/DeviceLocale.h"
#include "framework/core/console/Console.h"
#include "game/data/kinds/ArgumentOutOfRangeError.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/settings/LanguageHelper.h"
#include "game/data/settings/UtilLocale.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Color;
using engine::SystemLanguage;

// The object starts with its class defaults and the JSON is read over them, so a field the fixture
// leaves out keeps its default.
template <class T>
T readFixture(std::string_view file) {
  std::optional<std::string> text =
      engine::Files::readAll(testing_support::fixturesDir() / "Settings" / file);
  EXPECT_TRUE(text);
  T settings;
  engine::json::read(engine::json::parse(*text), settings, engine::json::KeyMode::Lenient);
  return settings;
}

TEST(GameSettingsTest, ReadsTheAssetOverTheDefaults) {
  GameSettings settings = readFixture<GameSettings>("GameSettings.json");
  EXPECT_EQ(settings.app().language, eLanguage::Kr);
  EXPECT_EQ(settings.app().privacyUrl, "https://www.example.com/privacy");
  EXPECT_EQ(settings.file().saveFileName, "FixtureData_001");
  EXPECT_EQ(settings.file().autoSaveFileName, "HarbourAutoData_001");  // default kept
  EXPECT_EQ(settings.msg().oneTimeProcessCount, 50);
  // The expected path is built from the current data folder, because that folder differs between
  // machines.
  EXPECT_EQ(settings.file().getScreenShotPath(),
            engine::DataFolder::path().string() + "/Harbour_Screenshot.png");

  // An untouched object shows which of the values above came from the fixture: its language is En
  // where the fixture gives Kr.
  GameSettings defaults;
  EXPECT_EQ(defaults.app().language, eLanguage::En);
  EXPECT_EQ(defaults.file().saveFileName, "HarbourData_001");
  EXPECT_TRUE(defaults.anglerModel().models.empty());
}

TEST(GameSettingsTest, LooksUpColoursAndSpritesByKind) {
  GameSettings settings = readFixture<GameSettings>("GameSettings.json");
  const GameSettings::FieldEquipIconColor& equip = settings.fieldEquipIconColor();
  EXPECT_EQ(equip.getColor(eFieldContent::None), Color(0.5f, 0.5f, 0.5f));
  EXPECT_EQ(equip.getColor(eFieldContent::FishingSpot), Color(0, 0, 1));
  EXPECT_EQ(equip.getColor(eFieldContent::Stall), Color(1, 0, 0));
  EXPECT_EQ(equip.getColor(eFieldContent::Delivery), Color(0, 1, 0));
  EXPECT_EQ(settings.managerGradeTextColor().getColor(eGrade::Legendary), Color(0.4f, 0.4f, 0.4f));
  EXPECT_EQ(settings.managerTypeTextColor().getColor(eManager::FishingSpot), Color(1, 0, 1));
  // The expected name is spelled differently from the enumerator, so it cannot be derived from the
  // enumerator's own name.
  EXPECT_EQ(settings.managerGradeIcon().spriteName(eGrade::Rare), "Icon_Rare");
  EXPECT_EQ(settings.upgradeContentIcon().spriteName(eUpgrade::TransportertProcess),
            "Up_TransporterProcess");
  EXPECT_EQ(settings.upgradeContentIcon().spriteName(eUpgrade::ShipHire), "Up_ShipHire");
}

// A kind that a list does not cover is an error for the caller, not a default colour or an empty
// sprite name. The message shows the enumerator's name where the value has one (Deco) and the
// plain number where it has none (0, 5, 3).
TEST(GameSettingsTest, KindsOutsideAListThrowNamingTheArgument) {
  GameSettings settings;
  struct Case {
    std::function<void()> lookup;
    const char* message;
    const char* param;
  };
  // The lookups are stored as lambdas and run later inside the try block, so one table can mix
  // getters of different return types. They hold settings by reference, which must therefore
  // outlive the loop.
  const Case cases[] = {
      {[&] { settings.fieldEquipIconColor().getColor(eFieldContent::Deco); },
       "Not expected direction value: Deco (Parameter 'content')", "content"},
      {[&] { settings.managerGradeTextColor().getColor(static_cast<eGrade>(0)); },
       "Not expected direction value: 0 (Parameter 'grade')", "grade"},
      {[&] { settings.managerGradeIcon().spriteName(static_cast<eGrade>(5)); },
       "Not expected direction value: 5 (Parameter 'grade')", "grade"},
      {[&] { settings.managerTypeTextColor().getColor(static_cast<eManager>(3)); },
       "Not expected direction value: 3 (Parameter 'type')", "type"},
      {[&] { settings.upgradeContentIcon().spriteName(eUpgrade::None); },
       "Not expected direction value: None (Parameter 'type')", "type"},
      {[&] { settings.upgradeContentIcon().spriteName(eUpgrade::DecoAmount); },
       "Not expected direction value: DecoAmount (Parameter 'type')", "type"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    try {
      c.lookup();
      // Reached when the lookup returns normally; without this line such a case would pass
      // unnoticed.
      ADD_FAILURE() << "no throw";
    } catch (const ArgumentOutOfRangeError& error) {
      EXPECT_STREQ(error.what(), c.message);
      EXPECT_EQ(error.paramName(), c.param);
    }
  }
}

TEST(GameSettingsTest, AnglerModelNamesByLevel) {
  GameSettings settings = readFixture<GameSettings>("GameSettings.json");
  const GameSettings::AnglerModel& models = settings.anglerModel();
  EXPECT_EQ(models.getModelName(1), "AnglerModel_01");  // the file name of the template path
  EXPECT_EQ(models.getModelName(3), "AnglerModel_03");
  EXPECT_EQ(models.getModelName(0), std::nullopt);
  EXPECT_EQ(models.getModelName(4), std::nullopt);  // a fourth angler gets no model
  // Level 2 lies between two levels that have models, yet the fixture has no entry for it, and
  // such a gap throws. Levels 0 and 4 lie outside the range and answer nullopt, so a caller has to
  // reckon with both outcomes.
  EXPECT_THROW(models.getModelName(2), std::out_of_range);
}

TEST(DebugSettingsTest, ConsoleLevelFromTheAsset) {
  struct Case {
    const char* json;
    int level;
    bool logEnabled;
  };
  // A customLevel of 0 or more overrides the named level: Warn gives 300 when customLevel is -1
  // but 0 when it is 0, and Off with 500 gives 500. A resulting level of 0 also switches the
  // engine log off, which is what the empty object ends up with too.
  const Case cases[] = {
      {R"({"m_console": {"m_level": "Warn", "customLevel": -1}})", 300, true},
      {R"({"m_console": {"m_level": "Warn", "customLevel": 0}})", 0, false},
      {R"({"m_console": {"m_level": "Off", "customLevel": 500}})", 500, true},
      {R"({})", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    DebugSettings settings;
    engine::json::read(engine::json::parse(c.json), settings, engine::json::KeyMode::Lenient);
    // Reading the JSON fills the object; the check that follows is on the global console level and
    // log switch after initialize().
    settings.initialize();
    EXPECT_EQ(Tamlib::Console::level, c.level);
    EXPECT_EQ(engine::Log::isEnabled(), c.logEnabled);
    // Both globals are put back inside the loop, so that a case which switched logging off cannot
    // influence the next one.
    engine::Log::setEnabled(true);
    Tamlib::Console::level = static_cast<int>(Tamlib::Console::eLevel::Max);
  }
  DebugSettings fixture = readFixture<DebugSettings>("DebugSettings.json");
  EXPECT_FALSE(fixture.isDebugMode());
  EXPECT_TRUE(fixture.skipCartoon());
}

TEST(LanguageHelperTest, MapsTheSystemLanguage) {
  struct Case {
    SystemLanguage system;
    eLanguage language;
  };
  // Languages without a counterpart in the game, such as Thai or Hindi, fall back to En. Chinese
  // without a script does so as well: just the Simplified and Traditional values lead to Cn and
  // Tw.
  const Case cases[] = {
      {SystemLanguage::Korean, eLanguage::Kr},        {SystemLanguage::English, eLanguage::En},
      {SystemLanguage::Japanese, eLanguage::Jp},      {SystemLanguage::ChineseSimplified, eLanguage::Cn},
      {SystemLanguage::ChineseTraditional, eLanguage::Tw}, {SystemLanguage::Vietnamese, eLanguage::Vn},
      {SystemLanguage::Thai, eLanguage::En},          {SystemLanguage::Russian, eLanguage::Ru},
      {SystemLanguage::Indonesian, eLanguage::Id},    {SystemLanguage::Italian, eLanguage::En},
      {SystemLanguage::Portuguese, eLanguage::Pt},    {SystemLanguage::Turkish, eLanguage::En},
      {SystemLanguage::German, eLanguage::De},        {SystemLanguage::Spanish, eLanguage::Es},
      {SystemLanguage::French, eLanguage::Fr},        {SystemLanguage::Hindi, eLanguage::En},
      {SystemLanguage::Chinese, eLanguage::En},       {SystemLanguage::Unknown, eLanguage::En},
  };
  for (const Case& c : cases) {
    // The locale is the same meaningless pair for each case, so the result can depend on the
    // system language alone.
    engine::DeviceLocale::set(c.system, engine::Locale{"xx", "YY"});
    EXPECT_EQ(LanguageHelper::getDeviceLanguage(), c.language) << static_cast<int>(c.system);
  }
  engine::DeviceLocale::resetToHost();
}

TEST(UtilLocaleTest, ReadsCodesThroughTheBridgeAndLogsThem) {
  engine::LogCapture log;
  // The system language is Unknown while the locale is set, which shows that the codes come from
  // the locale.
  engine::DeviceLocale::set(SystemLanguage::Unknown, engine::Locale{"sw", "KE"});
  EXPECT_EQ(UtilLocale::GetLanguageCode(), "sw");
  EXPECT_EQ(UtilLocale::GetCountryCode(), "KE");
  EXPECT_TRUE(log.contains(engine::LogType::Log, "Android lang: sw"));
  EXPECT_TRUE(log.contains(engine::LogType::Log, "Android country: KE"));

  // A device without a locale gives an empty code, not an exception.
  engine::DeviceLocale::set(SystemLanguage::Unknown, std::nullopt);
  EXPECT_EQ(UtilLocale::GetLanguageCode(), "");
  EXPECT_TRUE(log.contains(engine::LogType::Log, "locale null"));

  // The locale is still unset here, and both failures return the same empty string. The log line
  // tells them apart: "cls null" means the call stopped at the bridge, before it got to the
  // locale.
  engine::AndroidBridge::setAvailable(false);
  EXPECT_EQ(UtilLocale::GetCountryCode(), "");
  EXPECT_TRUE(log.contains(engine::LogType::Log, "cls null"));
  // Availability is global, so it is switched on again for the tests that follow.
  engine::AndroidBridge::setAvailable(true);
  engine::DeviceLocale::resetToHost();
}

}  // namespace
