#include "game/data/text/StringHelper.h"

#include <gtest/gtest.h>

#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "tests/support/TempDir.h"

namespace {

// Texts of the fixture String table, whose Language rows are Kr, En and Jp.
class StringHelperTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::setAssetsRoot(testing_support::fixturesDir());
    GameTableManager* tables = GameTableManager::instance();
    if (!tables->isStringLoaded()) tables->loadStringTable();
    saved = language();
  }
  void TearDown() override { language() = saved; }

  static eLanguage& language() { return GameSettings::instance()->app().language; }

  eLanguage saved = eLanguage::En;
};

TEST_F(StringHelperTest, LooksUpInTheAppLanguageAtEachCall) {
  language() = eLanguage::En;
  EXPECT_EQ(StringHelper::get(eString::Gold), "Gold");
  language() = eLanguage::Kr;
  EXPECT_EQ(StringHelper::get(eString::Gold), "Kr Gold");
  EXPECT_EQ(StringHelper::get(10001, eLanguage::Jp), "Jp Gold");

  language() = eLanguage::Jp;
  EXPECT_EQ(StringHelper::get(eGrade::Legendary), "Jp Legendary");
  EXPECT_EQ(StringHelper::get(eGrade::Common), "Jp Common");
  EXPECT_EQ(StringHelper::get(static_cast<eGrade>(0)), "");
}

TEST_F(StringHelperTest, FillsFormatArguments) {
  language() = eLanguage::En;
  EXPECT_EQ(StringHelper::get(eString::ProfitPerMinute, "5.2 A"), "5.2 A/min");
  EXPECT_EQ(StringHelper::get(27, eLanguage::Kr, 12), "Kr 12/min");
  EXPECT_EQ(StringHelper::get(eString::BracketProgress, 3, 10), "(3/10)");
  EXPECT_EQ(StringHelper::get(eString::ProfitPerMinute), "{0}/min");  // no arguments: as it stands
  EXPECT_THROW(StringHelper::get(eString::BracketProgress, 3), engine::FormatError);
}

TEST_F(StringHelperTest, LanguageWithoutRowReadsEnAndMissingIdsAreLogged) {
  language() = eLanguage::De;
  EXPECT_EQ(StringHelper::get(eString::Gold), "Gold");

  engine::LogCapture log;
  EXPECT_EQ(StringHelper::get(987654), "");
  EXPECT_TRUE(log.contains(engine::LogType::Error, "No text 987654"));
}

TEST(StringHelperRichTextTest, WrapsTextInTags) {
  EXPECT_EQ(StringHelper::getRichColorText("FFCC00", "Gold"), "<color=#FFCC00>Gold</color>");
  EXPECT_EQ(StringHelper::getRichColorText(engine::Color(1.0f, 0.5f, 0.0f, 0.25f), "x"),
            "<color=#FF8000>x</color>");
  EXPECT_EQ(StringHelper::getRichColorText(engine::Color(1.5f, -1.0f, 0.2f), "x"),
            "<color=#FF0033>x</color>");
  EXPECT_EQ(StringHelper::getRichSizeText(40, "Big"), "<size=40>Big</size>");
}

}  // namespace
