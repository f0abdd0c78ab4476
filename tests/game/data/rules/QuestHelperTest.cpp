/*
 * Checks how quests are measured against the player's records and turned into display data. A test
 * puts the records into a known state, asks QuestHelper for the data of a quest row or of the
 * field's current quest, and compares progress text, rate and whether the reward is due. The two
 * helpers beneath, the rate of two big numbers and the cutting of text, are tested on their own
 * with their edge values.
 */
#include "game/data/rules/QuestHelper.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/data/settings/GameSettings.h"
#include "game/data/records/player/LinearQuestDB.h"
#include "game/data/tables/LinearQuestTable.h"
#include "game/data/records/player/PrestigeDB.h"
#include "tests/game/data/RulesFixture.h"

// The fixture's English String texts: 18 is "({0}/{1})", quest titles are 9501 + the quest
// type, 9201 is the first quest's description.

namespace rules_test {
namespace {

class QuestHelperTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // The settings object is shared by the whole process, so the language is remembered here and
    // put back in TearDown. The expected titles and descriptions are English.
    saved = GameSettings::instance()->app().language;
    GameSettings::instance()->app().language = eLanguage::En;
  }
  void TearDown() override {
    GameSettings::instance()->app().language = saved;
    RulesTest::TearDown();
  }
  eLanguage saved = eLanguage::En;
};

// The type goes into the JSON as it is, so a caller passes a name with its own quotes or a bare
// number such as 99. The goal is quoted here and stays a string, as it may be a big number. Reward
// and description are fixed, and the test loop checks them for each row.
std::string questRow(const char* type, int arg, const char* goal) {
  return std::string(R"({"id": 90, "questType": )") + type + R"(, "questTypeArg": )" + std::to_string(arg) +
         R"(, "questValue": ")" + goal + R"(", "rewardType": "Gem", "rewardValue": "7", "descId": 0})";
}

// Progress reads current/goal and the rate is their quotient, not capped at 1: transport level 6
// against a goal of 4 gives "(6/4)" and 1.5. The reward is due once current reaches the goal.
// Amounts from a thousand up are shortened, so 1500 shows as "1.5 A" while 999 stays as it is.
TEST_F(QuestHelperTest, MeasuresEachQuestTypeAgainstTheRecords) {
  struct Case {
    const char* type;
    int arg;
    const char* goal;
    std::function<void()> setup;
    const char* progress;
    float rate;
    bool canReward;
  } cases[] = {
      {R"("FishingSpotBuyByType")", 101, "1", [this] { spot(101); }, "(1/1)", 1.0f, true},
      {R"("FishingSpotBuyByType")", 102, "1", [] {}, "(0/1)", 0.0f, false},
      {R"("StallBuyByType")", 301, "1", [this] { stall(301, false); }, "(1/1)", 1.0f, true},  // bought, not built
      {R"("DecoBuyByType")", 401, "1", [this] { deco(401); }, "(1/1)", 1.0f, true},
      {R"("PrestigeOpenBytype")", 2, "1", [] {}, "(0/1)", 0.0f, false},
      {R"("PrestigeOpenBytype")", 2, "1", [this] { db<PrestigeDB>(eDB::Prestige).add(2); }, "(1/1)", 1.0f, true},
      {R"("FishingSpotVolumeLevelByType")", 101, "5", [this] { spot(101).shipTransportLevel = 5; }, "(5/5)", 1.0f,
       true},
      {R"("FishingSpotMoveLevelByType")", 101, "3", [this] { spot(101).shipMoveLevelId = 2; }, "(2/3)", 2.0f / 3.0f,
       false},
      {R"("FishingSpotProcessLevelByType")", 101, "3", [this] { spot(101).shipProcessLevelId = 3; }, "(3/3)", 1.0f,
       true},
      {R"("FishingSpotHireLevelByType")", 101, "2", [this] { spot(101); }, "(1/2)", 0.5f, false},
      {R"("StallPriceLevelByType")", 301, "10", [this] { stall(301).proudctLevel = 7; }, "(7/10)", 0.7f, false},
      {R"("StallProcessLevelByType")", 301, "2", [this] { stall(301).processLevelId = 2; }, "(2/2)", 1.0f, true},
      {R"("DeliveryVolumeLevelByType")", 201, "4", [this] { delivery(201).transportLevel = 6; }, "(6/4)", 1.5f, true},
      {R"("DeliveryMoveLevelByType")", 201, "2", [this] { delivery(201); }, "(1/2)", 0.5f, false},
      {R"("DeliveryProcessLevelByType")", 201, "2", [this] { delivery(201).processLevelId = 2; }, "(2/2)", 1.0f, true},
      {R"("StallPriceLevelByType")", 302, "1", [] {}, "(0/1)", 0.0f, false},  // no entry: 0, never reached
      {R"("GoldGet")", 0, "1000", [this] { play().setGold(1500); }, "(1.5 A/1 A)", 1.5f, true},
      {R"("GoldGet")", 0, "1000", [this] { play().setGold(999); }, "(999/1 A)", 0.999f, false},
      {R"("HeartGet")", 0, "20", [this] { play().setHeart(20); }, "(20/20)", 1.0f, true},
      // A goal of 0 is reached, not divided by.
      {R"("StallPriceLevelByType")", 301, "0", [this] { stall(301); }, "(1/0)", 1.0f, true},
      {R"("GoldGet")", 0, "0", [this] { play().setGold(0); }, "(0/0)", 1.0f, true},
      // A type this helper cannot measure: no progress, never reached.
      {"99", 301, "1", [this] { stall(301); }, "", 0.0f, false},
  };
  for (const Case& c : cases) {
    // Entries of one case would count in the next, so these three records are emptied first.
    // Prestige is not: the case that expects "(0/1)" has to stand before the one that adds tier 2.
    db<StallDB>(eDB::Stall).clear();
    db<DeliveryDB>(eDB::Delivery).clear();
    db<FishingSpotDB>(eDB::FishingSpot).clear();
    c.setup();
    const std::string name = std::string(c.type) + " " + c.goal;
    const QuestData quest = QuestHelper::getQuestData(row<LinearQuestRow>(questRow(c.type, c.arg, c.goal)));
    EXPECT_EQ(quest.progress, c.progress) << name;
    EXPECT_FLOAT_EQ(quest.progressRate, c.rate) << name;
    EXPECT_EQ(quest.canReward, c.canReward) << name;
    EXPECT_EQ(quest.questTypeArg, c.arg) << name;
    EXPECT_EQ(quest.rewardType, eReward::Gem) << name;
    EXPECT_EQ(quest.rewardValue, 7) << name;
    EXPECT_EQ(quest.desc, "") << name;  // description id 0
  }
}

TEST_F(QuestHelperTest, CurrentQuestOfTheField) {
  QuestData first = QuestHelper::getCurrentQuestData();
  EXPECT_EQ(first.questType, eQuestType::FishingSpotBuyByType);
  EXPECT_EQ(first.questTypeArg, 101);
  EXPECT_EQ(first.title, "Fishing Spot Buy By Type");
  EXPECT_EQ(first.desc, "Build the pier spot");
  EXPECT_EQ(first.rewardValue, 100);
  EXPECT_FALSE(first.canReward);

  // Quest 4 asks for 1000 gold. The data is computed on request, so the new quest id and balance
  // show in the next call without any refresh.
  db<LinearQuestDB>(eDB::LinearQuest).getData(1)->questId = 4;
  play().setGold(1500);
  QuestData gold = QuestHelper::getCurrentQuestData();
  EXPECT_EQ(gold.questType, eQuestType::GoldGet);
  EXPECT_TRUE(gold.canReward);
  EXPECT_EQ(gold.progress, "(1.5 A/1 A)");

  EXPECT_EQ(QuestHelper::getCurrentQuestData(999).title, "");  // no such row
}

// A goal of zero or less counts as reached and gives 1, which also avoids the division. The
// operands are big integers but the rate is a float: two huge values within its range still divide
// to 0.5. Beyond that range the answer is settled by which side is too large, 1 for the current
// value and 0 for the goal, so no infinity reaches a progress bar.
TEST_F(QuestHelperTest, RateOfTwoNumbers) {
  struct Case {
    const char* cur;
    const char* goal;
    float rate;
  } cases[] = {
      {"1500", "1000", 1.5f},
      {"7", "10", 0.7f},
      {"0", "5", 0.0f},
      {"5", "0", 1.0f},
      {"0", "0", 1.0f},
      {"0", "-3", 1.0f},
      {"100000000000000000000000000000000000000", "200000000000000000000000000000000000000", 0.5f},
      {"10000000000000000000000000000000000000000", "3", 1.0f},  // past the float range
      {"3", "10000000000000000000000000000000000000000", 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(QuestHelper::getRate(BigInteger(c.cur), BigInteger(c.goal)), c.rate) << c.cur << "/" << c.goal;
  }
}

// The length counts characters, not bytes. The last value is nine bytes of UTF-8, three for each
// character, so a limit of 2 keeps six bytes; cutting after two bytes would leave a broken
// character. A negative limit acts like 0.
TEST_F(QuestHelperTest, TruncateCutsToCharacters) {
  struct Case {
    const char* value;
    int maxLength;
    const char* expected;
  } cases[] = {
      {"", 3, ""},          {"abc", 3, "abc"}, {"abcdef", 3, "abc"},
      {"abc", 0, ""},       {"abc", -1, ""},   {"\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4", 2, "\xED\x95\x9C\xEA\xB5\xAD"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(QuestHelper::truncate(c.value, c.maxLength), c.expected) << c.value << " " << c.maxLength;
  }
}

}  // namespace
}  // namespace rules_test
