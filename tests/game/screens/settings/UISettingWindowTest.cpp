/*
 * Opens the settings window and checks what its taps leave in the saved settings, the audio
 * volumes and the cloud requests. The fixture puts lambdas into the service hooks that
 * GameScreenServices::current() hands out, and these queue each request instead of answering it. A
 * cloud test therefore taps a button, inspects the queued request, calls the stored callback with
 * a chosen result and reads the toast or message that follows. Tests that loop over cases have to
 * empty the queues and outlast open toasts themselves, because the window stays open from one case
 * to the next.
 */
#include "game/screens/settings/UISettingWindow.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioMiddleware.h"
#include "engine/runtime/Application.h"
#include "engine/assets/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/data/kinds/NameConstants.h"
#include "game/data/loading/GameUILoadingManager.h"
#include "game/data/loading/LoadingTemplates.h"
#include "game/data/records/DBHelper.h"
#include "game/data/records/GameDatabaseManager.h"
#include "game/data/records/player/SettingDB.h"
#include "game/data/settings/GameSettings.h"
#include "game/screens/manager/GameScreenServices.h"
#include "game/screens/messages/UIMsgWindow.h"
#include "game/screens/messages/UIToastWindow.h"
#include "game/screens/settings/UILanguageWindow.h"
#include "tests/game/screens/main/MainScreenFixture.h"

namespace screens_test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The settings window opened from the main window's button, with the cloud copy and the
// reload answered by recording fakes: each request is kept until the test answers it.
class UISettingWindowTest : public MainScreenFixture {
 protected:
  // One recorded request to load the game again. A cloud load carries the downloaded copy in its
  // bytes, a language change carries none.
  struct Reload {
    eLoadData type;
    Bytes bytes;
  };

  // The templates and hooks are in place before the main window opens, so nothing tapped later can
  // reach a real service. The captures are cleared last, which keeps the sounds of opening the
  // window out of the tests' expectations.
  void SetUp() override {
    MainScreenFixture::SetUp();
    LoadingTemplates::registerAll();
    GameScreenServices& services = GameScreenServices::current();
    // The callback is stored and not called, so the save stays unanswered until the test calls it.
    // Each request adds one entry to both lists, which keeps the callback and its bytes at the
    // same index.
    services.saveData = [this](GameScreenServices::CloudSaveCallback callback, Bytes bytes) {
      saves.push_back(std::move(callback));
      uploads.push_back(std::move(bytes));
    };
    services.loadData = [this](GameScreenServices::CloudLoadCallback callback) { loads.push_back(std::move(callback)); };
    services.loadLoadDataScene = [this](eLoadData type, Bytes bytes) { reloads.push_back({type, std::move(bytes)}); };
    engine::Application::setVersion("1.4.2");
    openMain();
    ASSERT_TRUE(tapButton("MainSettingButton"));
    frames(8);
    clearCaptures();
  }

  // The lambdas capture this fixture, so they must be gone from the shared services object before
  // the fixture is destroyed.
  void TearDown() override {
    GameScreenServices& services = GameScreenServices::current();
    services.saveData = nullptr;
    services.loadData = nullptr;
    services.loadLoadDataScene = nullptr;
    MainScreenFixture::TearDown();
  }

  // The window is looked up by its resource name, which carries a suffix that the class name does
  // not have.
  static std::string_view settingWindow() { return "UISettingWindow_AOS"; }
  // An absent toast reads as an empty string, so a test can expect "" where nothing may be shown.
  std::string toastText() const { return manager->existWindow("UIToastWindow") ? text("TextDesc", "UIToastWindow") : ""; }
  std::string messageText() const { return manager->existWindow("UIMsgWindow") ? text("TextDesc", "UIMsgWindow") : ""; }
  // A loading manager that was never instantiated counts as no wait screen, and the check comes
  // first so that instance() is not called in that case.
  static bool waitScreenShown() {
    return GameUILoadingManager::isInstantiated() &&
           GameUILoadingManager::instance()->contains(std::string(eUILoading::UILoadingWait));
  }
  // Lets a toast close by itself.
  static void outlastToast() { frames(80); }

  // A missing button gives the clear colour. A button that is found must carry an Image, as the
  // component is used without a null check.
  engine::Color imageColor(std::string_view button) const {
    engine::GameObject* object = find(button, settingWindow());
    return object ? object->getComponent<engine::Image>()->color() : engine::Color::clear();
  }

  // Unanswered requests in the order they arrived; tests read the first entry, so a loop clears
  // the list before each case.
  std::vector<GameScreenServices::CloudSaveCallback> saves;
  std::vector<Bytes> uploads;
  std::vector<GameScreenServices::CloudLoadCallback> loads;
  std::vector<Reload> reloads;
};

TEST_F(UISettingWindowTest, EachSwitchFlipsItsSavedSettingAndTheSoundSwitchesSetTheirVolumes) {
  // The setting is read through a member function pointer on the record and the volume through a
  // plain function pointer, so one loop body covers switches with and without a volume.
  struct Case {
    const char* name;
    const char* toggle;
    bool (SettingDB::*setting)() const;
    float (*volume)();  // null: no volume follows the switch
  };
  const Case cases[] = {
      {"music", "SettingBgmToggle", &SettingDB::activeBgm, &engine::AudioMiddleware::playListMasterVolume},
      {"effects", "SettingSeToggle", &SettingDB::activeSE, &engine::AudioMiddleware::masterVolume},
      {"shadow", "SettingShadowToggle", &SettingDB::activeShadow, nullptr},
      {"antialiasing", "SettingAntialiasToggle", &SettingDB::activeAntialias, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool before = (DBHelper::get<SettingDB>()->*c.setting)();
    // Two taps per switch: the first must flip the value and the second must bring it back. If
    // music starts on, the first tap expects false and volume 0, the second true and volume 1, and
    // the setting ends as it began.
    for (bool expected : {!before, before}) {
      clearCaptures();
      ASSERT_TRUE(tapButton(c.toggle));
      EXPECT_EQ((DBHelper::get<SettingDB>()->*c.setting)(), expected);
      // The whole list is compared, so each tap must play exactly one sound. This also holds for
      // the tap that has just switched the effects off.
      EXPECT_EQ(sounds(), std::vector<std::string>{std::string(eSound::Se_BtnSub)});
      if (c.volume) {
        EXPECT_EQ(c.volume(), expected ? 1.0f : 0.0f);
      }
      frames(10);
    }
  }
}

TEST_F(UISettingWindowTest, TheChosenResolutionIsSavedAndLitAndTheVersionIsShown) {
  EXPECT_EQ(text("TextVersion", settingWindow()), "ver 1.4.2");
  struct Case {
    const char* name;
    const char* button;
    eResolution resolution;
  };
  // High is lit at the start, so beginning with low makes every tap a real change, the last one
  // back to high included.
  const Case cases[] = {{"low", "SettingLowResolutionButton", eResolution::Low},
                        {"middle", "SettingMidiumResolutionButton", eResolution::Midium},
                        {"high", "SettingHighResolutionButton", eResolution::High}};
  const char* buttons[] = {"SettingLowResolutionButton", "SettingMidiumResolutionButton",
                           "SettingHighResolutionButton"};
  const engine::Color lit = imageColor("SettingHighResolutionButton");  // the fresh install's choice
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(tapButton(c.button));
    EXPECT_EQ(DBHelper::get<SettingDB>()->resolution(), c.resolution);
    // All three buttons are checked after each tap: choosing low must light low and also leave
    // middle and high unlit.
    for (const char* button : buttons) {
      EXPECT_EQ(imageColor(button) == lit, std::string_view(button) == c.button) << button;
    }
  }
}

TEST_F(UISettingWindowTest, ThePrivacyButtonOpensTheAddressOfTheAppSettings) {
  ASSERT_TRUE(tapButton("SettingPrivacyButton"));
  // Comparing the full list also proves that the page was opened once only.
  EXPECT_EQ(engine::Application::openedUrls(),
            std::vector<std::string>{GameSettings::instance()->app().privacyUrl});
}

TEST_F(UISettingWindowTest, ACloudSaveUploadsTheRecordsBehindTheWaitScreenAndTellsItsAnswer) {
  struct Case {
    const char* name;
    eSocialResult result;
    const char* toast;  // "" for none
  };
  // A save has no use for the answer that no cloud data exists, so that case only has to take the
  // wait screen down without a toast.
  const Case cases[] = {
      {"success", eSocialResult::Success, "Toast Save Success"},
      {"fail", eSocialResult::Fail, "Toast Save Fail"},
      {"no internet", eSocialResult::InternetReachable, "Toast No Connect Internet"},
      {"not signed in", eSocialResult::NotLogin, "Toast No Login Google"},
      {"no cloud data", eSocialResult::NoCloudData, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    saves.clear();
    uploads.clear();
    ASSERT_TRUE(tapButton("SettingSaveButton"));
    frames(8);
    EXPECT_EQ(messageText(), "Msg Ask Save");
    EXPECT_TRUE(saves.empty()) << "nothing is sent before the confirm";
    ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
    EXPECT_TRUE(waitScreenShown());
    // No frame is stepped after the confirm, so the request has to go out within the tap itself.
    ASSERT_EQ(saves.size(), 1u);
    // The records are packed a second time here, so the comparison relies on equal records packing
    // to equal bytes.
    EXPECT_EQ(uploads.front(), *GameDatabaseManager::instance()->getCloudData());
    frames(8);
    EXPECT_EQ(toastText(), "") << "no answer yet";
    // The answer must remove the wait screen at once, while the toast is given two frames to
    // appear.
    saves.front()(c.result);
    EXPECT_FALSE(waitScreenShown());
    frames(2);
    EXPECT_EQ(toastText(), c.toast);
    // The next case expects no toast before its answer, so this one has to be gone by then.
    outlastToast();
  }
}

TEST_F(UISettingWindowTest, RecordsThatCannotBePackedAreNotUploadedAndTheSaveReportsAFailure) {
  // A key the cipher refuses: the records cannot be packed into a cloud copy.
  GameDatabaseManager* records = GameDatabaseManager::instance();
  // The qualified name calls the base class's initialize directly, so only the database layer is
  // set up again, with the unusable key.
  records->Tamlib::Database::DatabaseManagerBase::initialize(Tamlib::Database::DatabaseManagerBase::eMode::File, "bad",
                                                             "bad");
  ASSERT_FALSE(records->getCloudData());
  ASSERT_TRUE(tapButton("SettingSaveButton"));
  frames(8);
  ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
  frames(2);
  // The player did confirm, yet with nothing to upload no request may be sent, and the wait screen
  // must not stay up for an answer that would never come.
  EXPECT_TRUE(saves.empty());
  EXPECT_FALSE(waitScreenShown());
  EXPECT_EQ(toastText(), "Toast Save Fail");
  // Puts the fixture's own key and vector back, so the shared manager can pack its records again.
  records->Tamlib::Database::DatabaseManagerBase::initialize(Tamlib::Database::DatabaseManagerBase::eMode::File, m_key,
                                                             m_iv);
}

TEST_F(UISettingWindowTest, ADownloadedCopyIsLoadedOnlyAfterTheQuestionIsConfirmed) {
  const Bytes copy{1, 2, 3};
  // The cancelled round runs first. Reloads are not cleared between the rounds, so the single
  // entry expected at the end shows that only the confirmed round loaded the copy.
  for (bool confirm : {false, true}) {
    SCOPED_TRACE(confirm ? "confirmed" : "cancelled");
    loads.clear();
    ASSERT_TRUE(tapButton("SettingLoadButton"));
    EXPECT_TRUE(waitScreenShown()) << "nothing is asked before the download";
    ASSERT_EQ(loads.size(), 1u);
    // Unlike a save, a load asks its question after the answer, when there is a copy to load.
    loads.front()(eSocialResult::Success, copy);
    EXPECT_FALSE(waitScreenShown());
    frames(8);
    EXPECT_EQ(messageText(), "Msg Ask Load");
    EXPECT_TRUE(reloads.empty());
    ASSERT_TRUE(tapButton(confirm ? "MsgPairConfirmButton" : "MsgCancelButton"));
    frames(8);
  }
  ASSERT_EQ(reloads.size(), 1u);
  EXPECT_EQ(reloads.front().type, eLoadData::Cloud);
  EXPECT_EQ(reloads.front().bytes, copy);
}

TEST_F(UISettingWindowTest, ALoadThatFindsNoCopyTellsWhy) {
  struct Case {
    const char* name;
    eSocialResult result;
    const char* toast;
  };
  // The results match those of the save test, but here missing cloud data is a real outcome with a
  // toast of its own.
  const Case cases[] = {
      {"fail", eSocialResult::Fail, "Toast Load Fail"},
      {"no internet", eSocialResult::InternetReachable, "Toast No Connect Internet"},
      {"not signed in", eSocialResult::NotLogin, "Toast No Login Google"},
      {"no cloud data", eSocialResult::NoCloudData, "Toast No Cloud Data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    loads.clear();
    ASSERT_TRUE(tapButton("SettingLoadButton"));
    ASSERT_EQ(loads.size(), 1u);
    loads.front()(c.result, {});
    EXPECT_FALSE(waitScreenShown());
    frames(2);
    EXPECT_EQ(toastText(), c.toast);
    // Without a copy there is nothing to confirm, so the question must not open.
    EXPECT_FALSE(manager->existWindow("UIMsgWindow"));
    outlastToast();
  }
  // Checked once after the loop, as none of the four answers may start a reload.
  EXPECT_TRUE(reloads.empty());
}

TEST_F(UISettingWindowTest, TheLanguageListMarksTheSavedLanguageAndAChoiceReloadsTheGameInIt) {
  // Set before the list opens, so the list finds Korean as the saved language when it marks its
  // items.
  DBHelper::get<SettingDB>()->setLanguage(eLanguage::Kr);
  ASSERT_TRUE(tapButton("SettingLanguageButton"));
  frames(8);
  ASSERT_TRUE(manager->existWindow("UILanguageWindow"));
  EXPECT_NE(find("LanguageItemKr", "UILanguageWindow"), nullptr);
  EXPECT_NE(find("LanguageItemEn", "UILanguageWindow"), nullptr);
  EXPECT_EQ(find("LanguageItemJp", "UILanguageWindow"), nullptr) << "a language not in use is not offered";
  EXPECT_EQ(text("TextLanguage", "UILanguageWindow"), "Korean");
  // The object is used unchecked, so this may only be called for items already known to exist.
  auto background = [this](const char* item) {
    return find(item, "UILanguageWindow")->getComponent<engine::Image>()->color();
  };
  EXPECT_NE(background("LanguageItemKr"), background("LanguageItemEn"));

  // The language in use still asks and reloads.
  for (const char* item : {"LanguageItemKr", "LanguageItemEn"}) {
    SCOPED_TRACE(item);
    // Emptied for each item, so the size check below counts only the reload of this choice.
    reloads.clear();
    ASSERT_TRUE(tapButton(item));
    frames(8);
    // The first confirm switched the app's texts to Korean already.
    EXPECT_NE(messageText().find("Msg Ask Change Language"), std::string::npos);
    ASSERT_TRUE(tapButton("MsgPairConfirmButton"));
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads.front().type, eLoadData::Reload);
    EXPECT_TRUE(reloads.front().bytes.empty());
    frames(8);
  }
  // English was tapped last, so it is what both the record and the preferences must hold. The
  // preference stores the enum as a number, and -1 would come back if the key had never been
  // written.
  EXPECT_EQ(DBHelper::get<SettingDB>()->language(), eLanguage::En);
  EXPECT_EQ(engine::PlayerPrefs::getInt("Language", -1), static_cast<int>(eLanguage::En));
}

}  // namespace
}  // namespace screens_test
