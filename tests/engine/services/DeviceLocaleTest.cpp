/*
 * Checks how a POSIX locale name becomes a language and country, and how the Android bridge
 * presents the chosen locale as a Java object. The first test only parses text. The second changes
 * the device locale and the bridge's availability, which are process-wide, and puts both back at
 * its end.
 */
#include "engine/services/DeviceLocale.h"

#include <gtest/gtest.h>

#include "engine/services/AndroidBridge.h"

namespace {

TEST(DeviceLocaleTest, ReadsPosixLocaleNames) {
  struct Case {
    const char* name;
    std::optional<engine::Locale> locale;
    engine::SystemLanguage language;
  };
  // An encoding after the dot and a modifier after the at sign are dropped, a hyphen separates as
  // well as an underscore, and the country is put in upper case: "pt-br" gives pt and BR. For
  // Chinese the country decides the script, so TW and HK are traditional. Swahili parses but has
  // no language value of its own, while C, POSIX and an empty name give no locale.
  const Case cases[] = {
      {"ko_KR.UTF-8", engine::Locale{"ko", "KR"}, engine::SystemLanguage::Korean},
      {"en_US", engine::Locale{"en", "US"}, engine::SystemLanguage::English},
      {"ja", engine::Locale{"ja", ""}, engine::SystemLanguage::Japanese},
      {"zh_CN.UTF-8", engine::Locale{"zh", "CN"}, engine::SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", engine::Locale{"zh", "TW"}, engine::SystemLanguage::ChineseTraditional},
      {"zh_HK", engine::Locale{"zh", "HK"}, engine::SystemLanguage::ChineseTraditional},
      {"it_IT@euro", engine::Locale{"it", "IT"}, engine::SystemLanguage::Italian},
      {"pt-br", engine::Locale{"pt", "BR"}, engine::SystemLanguage::Portuguese},
      {"sw_KE", engine::Locale{"sw", "KE"}, engine::SystemLanguage::Unknown},
      {"C.UTF-8", std::nullopt, engine::SystemLanguage::Unknown},
      {"POSIX", std::nullopt, engine::SystemLanguage::Unknown},
      {"", std::nullopt, engine::SystemLanguage::Unknown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(engine::DeviceLocale::parsePosixLocale(c.name), c.locale);
    EXPECT_EQ(engine::DeviceLocale::languageOf(c.name), c.language);
  }
}

TEST(DeviceLocaleTest, BridgeAnswersTheDefaultLocale) {
  engine::DeviceLocale::set(engine::SystemLanguage::Korean, engine::Locale{"ko", "KR"});
  std::optional<engine::AndroidBridge::JavaClass> cls =
      engine::AndroidBridge::findClass("java.util.Locale");
  ASSERT_TRUE(cls);
  std::optional<engine::AndroidBridge::JavaObject> locale = cls->callStaticObject("getDefault");
  ASSERT_TRUE(locale);
  EXPECT_EQ(locale->callString("getLanguage"), "ko");
  EXPECT_EQ(locale->callString("getCountry"), "KR");
  // A method the bridged object does not support throws rather than returning an empty string.
  EXPECT_THROW(locale->callString("getScript"), std::runtime_error);

  // With no locale set, the class is still found but its default object is empty.
  engine::DeviceLocale::set(engine::SystemLanguage::Unknown, std::nullopt);
  EXPECT_FALSE(cls->callStaticObject("getDefault"));

  engine::AndroidBridge::setAvailable(false);
  EXPECT_FALSE(engine::AndroidBridge::findClass("java.util.Locale"));
  engine::AndroidBridge::setAvailable(true);
  engine::DeviceLocale::resetToHost();
}

}  // namespace
