/*
 * Checks the message box: which panel and labels a mode gives, what its buttons play and call, and
 * how it closes. openMessage() opens it from a button of the window below, steps past the opening
 * and clears the captures, so the sounds read later belong to the button or key under test. The
 * main window is opened once per test and reused, so each round of a table closes its message
 * before the next one opens.
 */
#include "game/screens/messages/UIMsgWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/data/kinds/NameConstants.h"
#include "game/screens/manager/WindowHelper.h"
#include "game/screens/messages/UIMsgWindowCreateData.h"
#include "tests/game/screens/ScreenFixture.h"

namespace screens_test {
namespace {

using Lines = std::vector<std::string>;

class UIMsgWindowTest : public ScreenFixture {
 protected:
  // Taps the main window's button (opening the main window first), which opens the message,
  // and steps past its opening.
  UIMsgWindow* openMessage(const UIMsgWindowCreateData& message) {
    if (!main) main = openMainWindow();
    // The action runs later, at the tap, so it keeps its own copy. Building a new object drops the
    // parameter's const, and `mutable` lets the lambda pass that copy on as modifiable.
    main->action = [message = UIMsgWindowCreateData(message)]() mutable { WindowHelper::openMsgWindow(message); };
    // EXPECT and not ASSERT, because a function that returns a value cannot use ASSERT. Callers
    // check the returned pointer instead, which is null when no message opened.
    EXPECT_TRUE(tapButton("MainActionButton"));
    frames(8);
    clearCaptures();
    return manager->getWindow<UIMsgWindow>("UIMsgWindow");
  }

  // The label of a button of the open message, also on the hidden panel.
  std::string label(std::string_view button) const {
    auto* window = manager->getWindow<UIMsgWindow>("UIMsgWindow");
    if (!window) return "<no message>";
    // `true` takes in inactive children, which is how the hidden panel's labels are found. The
    // label of "MsgCancelButton", for example, is the text named "MsgCancelButtonText".
    for (engine::Text* text : window->gameObject()->getComponentsInChildren<engine::Text>(true)) {
      if (text->name() == std::string(button) + "Text") return text->text();
    }
    return "<none>";
  }

  ScreenTestWindow* main = nullptr;
};

TEST_F(UIMsgWindowTest, TheModeChoosesThePanelAndEmptyLabelsFallBackToTheStringTable) {
  struct Case {
    const char* name;
    UIMsgWindow::eMode mode;
    const char* confirmText;
    const char* cancleText;
    Lines activeButtons;
    const char* confirmLabel;
    const char* cancelLabel;
  };
  const Case cases[] = {
      {"confirm only, string-table label",
       UIMsgWindow::eMode::Confirm,
       "",
       "",
       {"MsgConfirmButton"},
       "Confirm",
       "Cancle"},
      {"confirm and cancel, own labels",
       UIMsgWindow::eMode::ConfirmAndCancle,
       "Buy",
       "Later",
       {"MsgPairConfirmButton", "MsgCancelButton"},
       "Buy",
       "Later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UIMsgWindowCreateData message;
    message.mode = c.mode;
    message.desc = "Buy the stall?";
    message.confirmText = c.confirmText;
    message.cancleText = c.cancleText;
    UIMsgWindow* window = openMessage(message);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->transform()->parent(), messageBoxCanvas->transform());
    EXPECT_EQ(window->navigationName(), "Default");
    EXPECT_EQ(engine::GameObject::find("TextDesc")->getComponent<engine::Text>()->text(), "Buy the stall?");
    Lines active;
    // A button that is not on show has no centre, so it is left out. The names are gathered in
    // this fixed order, and activeButtons has to list them in the same one.
    for (const char* name : {"MsgConfirmButton", "MsgPairConfirmButton", "MsgCancelButton"}) {
      if (engine::EventSystem::buttonCenter(name)) active.push_back(name);
    }
    EXPECT_EQ(active, c.activeButtons);
    // Both panels' confirm labels carry the text, whichever panel shows.
    EXPECT_EQ(label("MsgConfirmButton"), c.confirmLabel);
    EXPECT_EQ(label("MsgPairConfirmButton"), c.confirmLabel);
    EXPECT_EQ(label("MsgCancelButton"), c.cancelLabel);
    pressBack();
    frames(8);
  }
}

TEST_F(UIMsgWindowTest, AButtonPlaysItsSoundAndRunsItsCallbackWhileTheMessageShowsThenCloses) {
  struct Case {
    const char* name;
    const char* button;
    Lines calls;
    const char* sound;
  };
  const Case cases[] = {
      {"confirm", "MsgPairConfirmButton", {"confirm shown"}, "fx_ui_btn_main"},
      {"cancel", "MsgCancelButton", {"cancel shown"}, "fx_ui_btn_closed"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lines calls;
    // Looks the window up at the moment of the call. "shown" needs it open at full alpha, so a
    // callback that ran once the closing had begun to fade it would be noted as "gone".
    auto note = [&calls](const char* what) {
      auto* window = GameUIManager::instance()->getWindow<UIMsgWindow>("UIMsgWindow");
      bool shown = window && window->canvasGroup()->alpha() == 1.0f;
      calls.push_back(std::string(what) + (shown ? " shown" : " gone"));
    };
    UIMsgWindowCreateData message;
    message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
    // The callbacks refer to this round's locals, so the message has to be closed before the round
    // ends.
    message.confirmCallback = [&] { note("confirm"); };
    message.cancelCallback = [&] { note("cancel"); };
    ASSERT_NE(openMessage(message), nullptr);
    ASSERT_TRUE(tapButton(c.button));
    // Read before more frames are stepped: the callback and the sound belong to the tap itself,
    // not to the end of the closing.
    EXPECT_EQ(calls, c.calls);
    EXPECT_EQ(sounds(), Lines{c.sound});
    frames(8);
    EXPECT_FALSE(manager->existWindow("UIMsgWindow"));
    EXPECT_EQ(main->canvasGroup()->alpha(), 1.0f);
    EXPECT_EQ(calls, c.calls);  // once
  }
}

TEST_F(UIMsgWindowTest, TheBackKeyClosesTheMessageWithoutEitherCallbackAndAMissingCallbackIsSkipped) {
  int calls = 0;
  UIMsgWindowCreateData message;
  message.mode = UIMsgWindow::eMode::ConfirmAndCancle;
  message.confirmCallback = [&] { ++calls; };
  message.cancelCallback = [&] { ++calls; };
  // Both callbacks are set, so the count of 0 below shows that the back key takes neither path,
  // not even cancel's.
  ASSERT_NE(openMessage(message), nullptr);
  pressBack();
  frames(8);
  EXPECT_FALSE(manager->existWindow("UIMsgWindow"));
  EXPECT_EQ(calls, 0);
  EXPECT_TRUE(sounds().empty());

  // A default-built message shows the confirm-only panel, hence the other button name. The tap
  // still has to close it with nothing to call.
  ASSERT_NE(openMessage({}), nullptr);  // no callbacks at all
  ASSERT_TRUE(tapButton("MsgConfirmButton"));
  frames(8);
  EXPECT_FALSE(manager->existWindow("UIMsgWindow"));
}

}  // namespace
}  // namespace screens_test
