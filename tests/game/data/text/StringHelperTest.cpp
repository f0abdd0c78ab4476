/*
 * Checks text lookup by string enum, numeric id and grade, the filling of placeholders, and the
 * wrapping of text in rich-text tags. Lookups depend on shared state: the string table held by the
 * table manager, and the language in the app settings, which tests switch between calls. The
 * fixture loads the table when needed and restores the language afterwards. Failing lookups are
 * judged both by the text shown and by the captured log.
 */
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
  // The assets root has to be set before the table is read from it. The manager is shared between
  // tests, so a table that is already loaded is kept.
  void SetUp() override {
    engine::Resources::setAssetsRoot(testing_support::fixturesDir());
    GameTableManager* tables = GameTableManager::instance();
    if (!tables->isStringLoaded()) tables->loadStringTable();
    saved = language();
  }
  // Runs even after a failed ASSERT in the test body, so a changed language does not leak into the
  // next test.
  void TearDown() override { language() = saved; }

  // Returns a reference into the shared settings, so assigning to language() changes what the next
  // lookup reads.
  static eLanguage& language() { return GameSettings::instance()->app().language; }

  eLanguage saved = eLanguage::En;
};

TEST_F(StringHelperTest, LooksUpInTheAppLanguageAtEachCall) {
  language() = eLanguage::En;
  EXPECT_EQ(StringHelper::get(eString::Gold), "Gold");
  language() = eLanguage::Kr;
  EXPECT_EQ(StringHelper::get(eString::Gold), "Kr Gold");
  // A language passed with the call overrides the app language, which is Kr at this point.
  EXPECT_EQ(StringHelper::get(10001, eLanguage::Jp), "Jp Gold");

  language() = eLanguage::Jp;
  EXPECT_EQ(StringHelper::get(eGrade::Legendary), "Jp Legendary");
  EXPECT_EQ(StringHelper::get(eGrade::Common), "Jp Common");
  EXPECT_EQ(StringHelper::get(static_cast<eGrade>(0)), "");
}

TEST_F(StringHelperTest, FillsFormatArguments) {
  language() = eLanguage::En;
  EXPECT_EQ(StringHelper::get(eString::ProfitPerMinute, "5.2 A"), "5.2 A/min");
  // When a language is given, it comes right after the id, and the format arguments follow it.
  EXPECT_EQ(StringHelper::get(27, eLanguage::Kr, 12), "Kr 12/min");
  EXPECT_EQ(StringHelper::get(eString::BracketProgress, 3, 10), "(3/10)");
  EXPECT_EQ(StringHelper::get(eString::ProfitPerMinute), "{0}/min");  // no arguments: as it stands
}

// A text that does not format is shown as it stands, and its id logged once.
TEST_F(StringHelperTest, ATextThatDoesNotFormatIsShownUnformatted) {
  language() = eLanguage::En;
  struct Case {
    const char* name;
    int id;
    // Lambdas without captures convert to this pointer type, so each case can make its own call
    // with its own arguments, and make it twice.
    std::string (*get)();
    const char* shown;
  } cases[] = {
      {"more placeholders than arguments", static_cast<int>(eString::BracketProgress),
       [] { return StringHelper::get(eString::BracketProgress, 3); }, "({0}/{1})"},
      {"in another language", 90004, [] { return StringHelper::get(90004, eLanguage::Kr, 1, 2); }, "Kr {0:N0} of {2:N0}"},
      {"unclosed placeholder", 90001, [] { return StringHelper::get(90001, 5); }, "Unclosed {0"},
      {"index that is not a number", 90002, [] { return StringHelper::get(90002, 5); }, "{x} apples"},
      {"stray closing brace", 90003, [] { return StringHelper::get(90003, 5); }, "Stray } brace"},
      {"unknown number format", 90005, [] { return StringHelper::get(90005, 5); }, "{0:Q} grade"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, so the count below covers just its two calls.
    engine::LogCapture log;
    EXPECT_EQ(c.get(), c.shown);
    EXPECT_EQ(c.get(), c.shown);
    EXPECT_EQ(log.count(engine::LogType::Error, "Text " + std::to_string(c.id) + " does not format"), 1u) << log.text();
  }
  // The failures logged above do not block this id. The text uses indexes 0 and 2, so three
  // arguments are enough and the middle one is ignored, while the two in the Kr case left index 2
  // unfilled.
  EXPECT_EQ(StringHelper::get(90004, 1, 2, 3), "1 of 3") << "the same text with enough arguments";
}

// De has no row in the fixture, so the En text is used. An id without any text gives an empty
// string and an error.
TEST_F(StringHelperTest, LanguageWithoutRowReadsEnAndMissingIdsAreLogged) {
  language() = eLanguage::De;
  EXPECT_EQ(StringHelper::get(eString::Gold), "Gold");

  engine::LogCapture log;
  EXPECT_EQ(StringHelper::get(987654), "");
  EXPECT_TRUE(log.contains(engine::LogType::Error, "No text 987654"));
}

// The colour channels are clamped to 0..1 and rounded to two hex digits: 0.5 * 255 is 127.5, which
// gives 80, and 0.2 * 255 is 51, which gives 33. Alpha is left out of the tag.
TEST(StringHelperRichTextTest, WrapsTextInTags) {
  EXPECT_EQ(StringHelper::getRichColorText("FFCC00", "Gold"), "<color=#FFCC00>Gold</color>");
  EXPECT_EQ(StringHelper::getRichColorText(engine::Color(1.0f, 0.5f, 0.0f, 0.25f), "x"),
            "<color=#FF8000>x</color>");
  EXPECT_EQ(StringHelper::getRichColorText(engine::Color(1.5f, -1.0f, 0.2f), "x"),
            "<color=#FF0033>x</color>");
  EXPECT_EQ(StringHelper::getRichSizeText(40, "Big"), "<size=40>Big</size>");
}

}  // namespace
