/*
 * Checks the attendance window against the attendance record: which day is due, what a claim
 * grants and where the record moves next. A test places the record on a row with attendAt, opens
 * the window with openAttendance and reads the seven day cells by name. A claim pays the row's
 * reward, advances the record by one row and swaps the claim button for the close button until the
 * next day. Currency rewards answer with a toast, while boxes and managers open a window of their
 * own.
 */
#include "game/screens/rewards/UIAttendanceWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Texture2D.h"
#include "framework/data/GamePoolManager.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/ports/FieldScreens.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/player/AttendanceDB.h"
#include "game/data/records/player/ManagerDB.h"
#include "game/data/records/player/TutorialDB.h"
#include "game/data/records/player/UserDB.h"
#include "game/data/services/GameResourceManager.h"
#include "game/field/root/CoreGame.h"
#include "game/screens/rewards/UIAttendanceItem.h"
#include "tests/game/screens/rewards/RewardWindowsFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

// The attendance window over the four reward-picture pools and an atlas holding the reward
// icons. Level 2 of the screens' table: day 1 gold, 2 hearts, 3 gems, 4 ten manager boxes,
// 5 manager 1005, 6 gold, 7 gems; it leads to level 3, of which only day 1 exists.
class UIAttendanceWindowTest : public RewardWindowsFixture {
 protected:
  void SetUp() override {
    RewardWindowsFixture::SetUp();
    // The pool table is supplied before initialize, so that the manager starts with these four
    // pools. Their paths join the item folder and the pool name, and picture() later reports the
    // pool name to tell normal, big and card pictures apart.
    Tamlib::GamePoolManager::setTablePools([] {
      std::vector<PoolSettings::Pool> pools;
      for (std::string_view pool : {ePool::UIAttendanceItem, ePool::UIAttendanceBigItem, ePool::UIAttendanceCardItem,
                                    ePool::UIAttendanceBigCardItem}) {
        pools.push_back({std::string(UIAttendanceItem::ItemFolder) + "/" + std::string(pool), 2, -1, true});
      }
      return pools;
    });
    Tamlib::GamePoolManager::instance()->initialize();
    auto atlas = std::make_shared<engine::SpriteAtlas>("Rewards");
    // One small texture serves all the icons, because the tests compare sprite names and not
    // pixels.
    auto texture = std::make_shared<engine::Texture2D>(4, 4);
    for (std::string_view name : {eSprite::Gold, eSprite::HeartBig, eSprite::Gem, eSprite::GemMany}) {
      auto sprite = engine::Sprite::create(texture, engine::Rect(0.0f, 0.0f, 4.0f, 4.0f), {0.5f, 0.5f});
      sprite->setName(std::string(name));
      atlas->add(sprite);
    }
    GameResourceManager::instance()->spriteAtlas().push_back(atlas);
  }
  void TearDown() override {
    // The resource and pool managers are shared by the whole test program, so the atlas and the
    // table are taken out again before the next test.
    GameResourceManager::instance()->spriteAtlas().clear();
    Tamlib::GamePoolManager::setTablePools(nullptr);
    RewardWindowsFixture::TearDown();
  }

  // The record at that row, its claim due.
  void attendAt(int attendanceId) {
    AttendanceDB& attendance = *DBHelper::get<AttendanceDB>();
    // Only the row number is given; lenient reading lets the other fields be absent from the text.
    engine::json::read(engine::json::parse("{\"attendanceId\": " + std::to_string(attendanceId) + "}"), attendance,
                       engine::json::KeyMode::Lenient);
    // After a claim the next row is not due until midnight, so a test that claims several rows in
    // turn needs the clock moved on by a day. On a record already due the clock is left alone.
    if (!attendance.canReward()) advanceClock(24 * 3600);
  }
  // Opens the window as the start-up pop-ups do and steps past its opening.
  void openAttendance() {
    FieldScreens::current().openAttendanceWindow();
    frames(8);
    clearCaptures();
    analytics.clear();
  }
  // Lets a toast close by itself first: the back key would close the toast.
  void closeAttendance() {
    // At 32 frames a second this is two and a half seconds, enough for the toast to go, so the
    // back key reaches the attendance window.
    frames(80);
    pressBack();
    frames(8);
    // A failed assertion here ends this helper only; the calling test carries on.
    ASSERT_FALSE(isOpen("UIAttendanceWindow"));
  }

  std::string dayText(int day, const char* label) const {
    engine::GameObject* cell = find("AttendanceDay" + std::to_string(day), "UIAttendanceWindow");
    engine::Transform* found = cell ? cell->transform()->find(label) : nullptr;
    return found ? found->gameObject()->getComponent<engine::Text>()->text() : "<none>";
  }
  bool dayMark(int day, const char* mark) const {
    engine::GameObject* cell = find("AttendanceDay" + std::to_string(day), "UIAttendanceWindow");
    engine::Transform* found = cell ? cell->transform()->find(mark) : nullptr;
    // Reads the mark's own active flag, which says whether it is switched on even if a parent is
    // hidden.
    return found && found->gameObject()->activeSelf();
  }
  bool outlined(int day) const { return shown("AttendanceDay" + std::to_string(day) + "Outline", "UIAttendanceWindow"); }
  // The reward picture of a day: its pool and its icon's sprite ("" for none).
  std::string picture(int day) const {
    engine::GameObject* cell = find("AttendanceDay" + std::to_string(day), "UIAttendanceWindow");
    UIAttendanceItem* item = cell ? cell->getComponentInChildren<UIAttendanceItem>() : nullptr;
    // An empty result means that the day has no picture at all; a picture without a sprite still
    // gives its pool name followed by ":-".
    if (!item) return "";
    const engine::Sprite* sprite = item->imgIcon() ? item->imgIcon()->sprite().get() : nullptr;
    return item->poolName() + ":" + (sprite ? sprite->name() : "-");
  }
  static AttendanceDB& attendance() { return *DBHelper::get<AttendanceDB>(); }
};

TEST_F(UIAttendanceWindowTest, TheDaysOfTheLevelShowTheirRewardsAndTheDayDue) {
  // Level 2 covers rows 8 to 14, so the day is the row less 7: row 10 is day 3, with days 1 and 2
  // already claimed.
  attendAt(10);
  openAttendance();
  EXPECT_EQ(text("TextLevel", "UIAttendanceWindow"), "Lv.2");
  EXPECT_EQ(picture(1), "UIAttendanceItem:icon_gold");
  EXPECT_EQ(picture(2), "UIAttendanceItem:Icon_Heart");
  EXPECT_EQ(picture(3), "UIAttendanceItem:Icon_MGem");
  // Only the pool is compared, by the 21 characters of its name and the colon; the manager card's
  // sprite is left open.
  EXPECT_EQ(picture(5).substr(0, 21), "UIAttendanceCardItem:");
  EXPECT_EQ(picture(7), "UIAttendanceBigItem:Shop_Gem04") << "day 7 takes the big pictures";
  EXPECT_EQ(dayText(3, "TextDay"), "Day 3");
  EXPECT_EQ(dayText(3, "TextCount"), "x50");
  EXPECT_EQ(dayText(4, "TextCount"), "x10");
  for (int day = 1; day <= 7; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(dayMark(day, "CheckIcon"), day < 3) << "the days claimed in this level";
    EXPECT_EQ(outlined(day), day == 3);
  }
  EXPECT_TRUE(shown("AttendanceGetButton", "UIAttendanceWindow"));
  EXPECT_FALSE(shown("AttendanceCloseButton", "UIAttendanceWindow"));
}

TEST_F(UIAttendanceWindowTest, AClaimGrantsTheDaysCurrencyWithAToastAndKeepsTheLevelsMarks) {
  struct Case {
    const char* name;
    int attendanceId;
    int day;
  };
  const Case cases[] = {{"gold", 8, 1}, {"hearts", 9, 2}, {"gems", 10, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    attendAt(c.attendanceId);
    openAttendance();
    // Read after the window has opened and just before the tap, so the differences hold the
    // claim's grant and nothing else.
    const BigInteger gold = play().gold();
    const BigInteger hearts = play().heart();
    const int gems = DBHelper::get<UserDB>()->gem();
    ASSERT_TRUE(tapButton("AttendanceGetButton"));
    // All three currencies are checked in each case: the row's own must rise by its amount and the
    // other two must stay unchanged.
    EXPECT_EQ(play().gold() - gold, c.attendanceId == 8 ? 1000 : 0);
    EXPECT_EQ(play().heart() - hearts, c.attendanceId == 9 ? 20 : 0);
    EXPECT_EQ(DBHelper::get<UserDB>()->gem() - gems, c.attendanceId == 10 ? 50 : 0);
    EXPECT_EQ(analytics, Lines{"Attendance_Reward|Attendance|Attendance_id_" + std::to_string(c.attendanceId)});
    EXPECT_EQ(toastText(), "Toast Get Attendance Rewarded");
    // Only the first sound is fixed, so others may follow it.
    EXPECT_EQ(sounds().front(), eSound::Se_Jingle_ObjComplete);
    EXPECT_TRUE(dayMark(c.day, "CheckIcon"));
    EXPECT_FALSE(outlined(c.day));
    EXPECT_FALSE(shown("AttendanceGetButton", "UIAttendanceWindow"));
    EXPECT_TRUE(shown("AttendanceCloseButton", "UIAttendanceWindow"));
    // The record moves on at once, so row 8 becomes 9, while the level's marks stay and the new
    // day is neither outlined nor claimable yet.
    EXPECT_EQ(attendance().attendanceId(), c.attendanceId + 1);
    EXPECT_FALSE(attendance().canReward()) << "the next day is due from midnight";
    // The window has to be closed before the next case moves the record, since the next opening is
    // what shows the new row.
    closeAttendance();
  }
}

TEST_F(UIAttendanceWindowTest, BoxRewardsJoinTheManagerRecordAndOpenTheBoxOpeningWithoutAToast) {
  ManagerDB& managers = *DBHelper::get<ManagerDB>();
  attendAt(11);  // ten manager boxes
  openAttendance();
  const std::size_t held = managers.managers().size();
  ASSERT_TRUE(tapButton("AttendanceGetButton"));
  frames(8);
  int cards = 0;
  // The sum runs over the whole record, not just the new cards, so it reaches 10 only when no
  // cards were held before. Several boxes may give the same manager, which is why amounts are
  // added up instead of counting entries.
  for (const auto& [id, manager] : managers.managers()) cards += manager->amount();
  EXPECT_EQ(cards, 10) << "one card per box";
  EXPECT_GT(managers.managers().size(), held);
  EXPECT_TRUE(isOpen("UIManagerGachaWindow"));
  EXPECT_EQ(toastText(), "");
}

TEST_F(UIAttendanceWindowTest, AManagerRewardJoinsTheManagerRecordAndOpensTheNewManagerWindowWithoutAToast) {
  ManagerDB& managers = *DBHelper::get<ManagerDB>();
  attendAt(12);  // manager 1005
  openAttendance();
  // The manager may be absent at the start, so it is looked up only when the record contains it
  // and otherwise counts as 0 cards.
  const int before = managers.containManager(1005) ? managers.getManager(1005)->amount() : 0;
  ASSERT_TRUE(tapButton("AttendanceGetButton"));
  frames(8);
  ASSERT_TRUE(managers.containManager(1005));
  EXPECT_EQ(managers.getManager(1005)->amount(), before + 1);
  EXPECT_TRUE(isOpen("UINewManagerWindow"));
  EXPECT_EQ(toastText(), "");
}

TEST_F(UIAttendanceWindowTest, TheLevelsLastDayMovesToTheNextLevelAndItsMissingDaysStayEmpty) {
  // Row 14 is day 7, the last of level 2; claiming it leads to row 15, which is day 1 of level 3.
  attendAt(14);
  openAttendance();
  // Capturing starts before the tap, because the claim itself refills the cells for level 3 and
  // logs the missing days then.
  engine::LogCapture log;
  ASSERT_TRUE(tapButton("AttendanceGetButton"));
  EXPECT_EQ(analytics, Lines{"Attendance_Reward|Attendance|Attendance_id_14"});
  EXPECT_EQ(attendance().attendanceId(), 15);
  EXPECT_EQ(text("TextLevel", "UIAttendanceWindow"), "Lv.3");
  EXPECT_EQ(picture(1), "UIAttendanceItem:icon_gold");
  EXPECT_FALSE(outlined(1)) << "not due before midnight";
  for (int day = 2; day <= 7; ++day) {
    SCOPED_TRACE(day);
    EXPECT_EQ(picture(day), "") << "a day without its row is left empty";
    EXPECT_EQ(dayText(day, "TextDay"), "");
    EXPECT_FALSE(dayMark(day, "CheckIcon"));
  }
  EXPECT_TRUE(log.contains(engine::LogType::Error, "Attendance day 2"));
  EXPECT_FALSE(shown("AttendanceGetButton", "UIAttendanceWindow"));
  EXPECT_TRUE(shown("AttendanceCloseButton", "UIAttendanceWindow"));

  // The next day the claim is due again: the button follows canReward, whatever the cells.
  closeAttendance();
  // A day later row 15 is due, and the claim button must return although six of the seven cells
  // are empty.
  advanceClock(24 * 3600);
  openAttendance();
  EXPECT_TRUE(shown("AttendanceGetButton", "UIAttendanceWindow"));
}

TEST_F(UIAttendanceWindowTest, AMissingCurrentRowHidesTheClaimButton) {
  attendAt(99);
  // The claim is due by date, so the hidden button below can only come from the missing row.
  ASSERT_TRUE(attendance().canReward());
  openAttendance();
  ASSERT_TRUE(isOpen("UIAttendanceWindow"));
  EXPECT_FALSE(shown("AttendanceGetButton", "UIAttendanceWindow"));
  EXPECT_TRUE(shown("AttendanceCloseButton", "UIAttendanceWindow"));
  for (int day = 1; day <= 7; ++day) EXPECT_EQ(picture(day), "") << day;
  // Even without any day to show, the window must offer a way out.
  ASSERT_TRUE(tapButton("AttendanceCloseButton"));
  frames(8);
  EXPECT_FALSE(isOpen("UIAttendanceWindow"));
}

TEST_F(UIAttendanceWindowTest, TheHarboursStartUpPopUpsOpenItWhenAClaimIsDue) {
  // The tutorials are marked complete before the harbour starts, so the start-up pop-ups run as
  // for a player who has finished them.
  DBHelper::get<TutorialDB>()->comleteAll();
  CoreGame& game = startHarbour();
  ASSERT_TRUE(attendance().canReward());
  game.startPopupSequance();
  // Eight frames are a quarter of a second, before the half-second delay has passed; the 16 that
  // follow bring it to three quarters.
  frames(8);
  EXPECT_FALSE(isOpen("UIAttendanceWindow")) << "after half a second of real time";
  frames(16);
  ASSERT_TRUE(isOpen("UIAttendanceWindow"));
  EXPECT_TRUE(shown("AttendanceGetButton", "UIAttendanceWindow"));
}

TEST_F(UIAttendanceWindowTest, TheMainWindowsButtonOpensIt) {
  ASSERT_TRUE(tapButton("MainAttendanceButton"));
  EXPECT_EQ(sounds(), Lines{std::string(eSound::Se_BtnMain)});
  frames(8);
  EXPECT_TRUE(isOpen("UIAttendanceWindow"));
  // Without attendAt the record is the fixture's own, which stands in the first level.
  EXPECT_EQ(text("TextLevel", "UIAttendanceWindow"), "Lv.1");
}

}  // namespace
}  // namespace screens_test
