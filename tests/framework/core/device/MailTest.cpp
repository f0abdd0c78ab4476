/*
 * Follows a bug report from a log line to the mail link that is opened. MonoBugReporter receives
 * log lines, asks the shared Reporter whether it wants them, and on iPhone takes a screenshot
 * before passing the report on. MailReporter turns a report into a mailto address, which the tests
 * read back from the list of opened addresses. A recording reporter stands in where the filtering
 * and waiting matter more than the mail text. Frames are advanced by hand, so the wait for a
 * screenshot can be checked on both sides of its limit.
 */
#include "framework/core/device/mail/MailReporter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/base/Uri.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Screen.h"
#include "framework/core/device/mail/Mail.h"
#include "framework/core/device/mail/MonoBugReporter.h"
#include "framework/core/device/mail/NothingReporter.h"
#include "framework/core/device/mail/Sample/Sample.h"
#include "tests/support/TempDir.h"

namespace {

using Tamlib::Mail::MonoBugReporter;

// Gives each test its own data folder and runtime. The reporter and the screenshot name are static
// and outlive a test, so the destructor puts them back; otherwise a later test would report into
// this one's recorder.
class MailTest : public ::testing::Test {
 protected:
  MailTest() {
    engine::DataFolder::setPath(dir.path());
    engine::DataFolder::path();
    engine::Screen::setResolution(16, 16);  // a small screenshot
  }
  ~MailTest() override {
    MonoBugReporter::Reporter = std::make_shared<Tamlib::Mail::NothingReporter>();
    MonoBugReporter::ScreenShotFileName.reset();
    engine::Screen::setResolution(1080, 1920);
    engine::DataFolder::setPath(std::nullopt);
  }
  // Declared before the runtime scope, so it is destroyed after it and the folder still exists
  // while the runtime shuts down.
  testing_support::TempDir dir;
  engine::RuntimeScope scope;
};

// Notes each report instead of sending it.
struct RecordingReporter : Tamlib::Mail::IReporter {
  struct Report {
    std::string message;
    std::string screenshot;
  };
  // Narrower than MailReporter, which also takes asserts: here an exception is the one type that
  // gets through.
  bool IsReportTarget(std::string_view, std::string_view, engine::LogType type) override {
    return type == engine::LogType::Exception;
  }
  void Report(std::string_view message, std::string_view, engine::LogType, std::string_view screenshot) override {
    reports.push_back({std::string(message), std::string(screenshot)});
  }
  // The word struct is needed: inside this class the method Report hides the type of the same
  // name.
  std::vector<struct Report> reports;
};

// The body is the message, a newline, the rule "---" and a newline, then the stack trace. With an
// empty trace the text stops after the rule; %20 is the escaped space and %0A the newline.
TEST_F(MailTest, BugMailWithoutStackTraceEndsWithTheRule) {
  Tamlib::Mail::MailReporter reporter("dev@example.com");
  reporter.Report("Null reference in Stall 3", "", engine::LogType::Exception, "");
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::openedUrls()[0],
            "mailto:dev@example.com?subject=BugReport&body=Null%20reference%20in%20Stall%203%0A---%0A");
}

TEST_F(MailTest, ABugMailWithAScreenshotAttachesItAndWarns) {
  Tamlib::Mail::MailReporter reporter("dev@example.com");
  engine::LogCapture log;
  reporter.Report("boom", "at Stall.update()", engine::LogType::Exception, "/data/Bug Report.png");
  ASSERT_EQ(engine::Application::openedUrls().size(), 1u);
  // The attachment path is escaped as a whole, so its slashes become %2F and its space %20.
  EXPECT_EQ(engine::Application::openedUrls()[0],
            "mailto:dev@example.com?subject=BugReport&body=boom%0A---%0Aat%20Stall.update%28%29"
            "&attachment=%2Fdata%2FBug%20Report.png");
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "Sorry, cannot send an image from pc/osx.")) << log.text();
}

TEST_F(MailTest, OnlyExceptionsAndAssertsAreReported) {
  Tamlib::Mail::MailReporter mail("dev@example.com");
  Tamlib::Mail::NothingReporter nothing;
  struct Case {
    engine::LogType type;
    bool reported;
  };
  const Case cases[] = {{engine::LogType::Exception, true}, {engine::LogType::Assert, true},
                        {engine::LogType::Error, false},    {engine::LogType::Warning, false},
                        {engine::LogType::Log, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(mail.IsReportTarget("m", "s", c.type), c.reported);
    EXPECT_FALSE(nothing.IsReportTarget("m", "s", c.type));
  }
}

// Five lines are logged and two get through. The plain error has the wrong type, the second line
// has no message, and the third is reported. In the editor an exception is dropped until
// EnableOnEditor is set.
TEST_F(MailTest, TheReporterTakesLogLinesItsReporterWants) {
  auto recorder = std::make_shared<RecordingReporter>();
  MonoBugReporter::Reporter = recorder;
  auto* reporter = engine::GameObject::create("Bugs")->addComponent<MonoBugReporter>();
  engine::Log::ListenerId listener = engine::Log::addListener(
      [reporter](std::string_view message, std::string_view stack, engine::LogType type) {
        reporter->HandleLog(message, stack, type);
      });
  engine::LogCapture log;
  engine::Log::error("only an error");
  // The type is wanted, but a line with an empty message is not reported.
  engine::Log::write(engine::LogType::Exception, "");
  engine::Log::exception(std::runtime_error("a crash"));
  engine::Application::setEditor(true);
  engine::Log::exception(std::runtime_error("in the editor"));
  reporter->EnableOnEditor = true;
  engine::Log::exception(std::runtime_error("in the editor, asked for"));
  // The listener holds a plain pointer to the component, so it goes before the runtime is torn
  // down, and before the ASSERT below can leave the test early.
  engine::Log::removeListener(listener);

  ASSERT_EQ(recorder->reports.size(), 2u);
  EXPECT_EQ(recorder->reports[0].message, "a crash");
  EXPECT_EQ(recorder->reports[0].screenshot, "") << "no screenshot off iPhone";
  EXPECT_EQ(recorder->reports[1].message, "in the editor, asked for");
}

TEST_F(MailTest, OnIPhoneTheReportWaitsForTheScreenshot) {
  auto recorder = std::make_shared<RecordingReporter>();
  MonoBugReporter::Reporter = recorder;
  MonoBugReporter::ScreenShotFileName = "BugReport.png";
  engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
  auto* reporter = engine::GameObject::create("Bugs")->addComponent<MonoBugReporter>();

  reporter->HandleLog("a crash", "", engine::LogType::Exception);
  EXPECT_TRUE(recorder->reports.empty()) << "the capture lands at the end of the frame";
  // Moves past the end of the frame, where the capture is written and the waiting report can go
  // out with its path.
  engine::Runtime::advance(0.25f);
  ASSERT_EQ(recorder->reports.size(), 1u);
  EXPECT_EQ(recorder->reports[0].screenshot, (dir.path() / "BugReport.png").string());
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "BugReport.png"));
}

TEST_F(MailTest, AScreenshotThatNeverLandsIsGivenUpOnInTime) {
  auto recorder = std::make_shared<RecordingReporter>();
  MonoBugReporter::Reporter = recorder;
  MonoBugReporter::ScreenShotFileName = "BugReport.png";
  engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
  // The capture is written to the data folder; the reporter looks in another folder.
  testing_support::TempDir elsewhere;
  engine::Application::setPersistentDataPath(elsewhere.path().string());
  auto* reporter = engine::GameObject::create("Bugs")->addComponent<MonoBugReporter>();

  engine::LogCapture log;
  reporter->HandleLog("a crash", "", engine::LogType::Exception);
  // Still waiting after 4.5 seconds and given up after 5.5 in total, so the limit lies between the
  // two.
  engine::Runtime::advance(4.5f, 0.5f);
  EXPECT_TRUE(recorder->reports.empty()) << "still waiting within the limit";
  engine::Runtime::advance(1.0f, 0.5f);
  ASSERT_EQ(recorder->reports.size(), 1u);
  EXPECT_EQ(recorder->reports[0].screenshot, "") << "reported without the screenshot";
  EXPECT_TRUE(log.contains(engine::LogType::Warning, "did not come")) << log.text();
}

// Both mails share subject and body. The first goes out at once; the second waits for the capture
// and then adds its path as the attachment.
TEST_F(MailTest, TheSampleSendsItsTestMail) {
  auto* sample = engine::GameObject::create("Sample")->addComponent<Tamlib::Mail::Sample::Sample>();
  sample->m_mailTo = "qa@example.com";
  sample->SendEmail();
  engine::Application::setPlatform(engine::RuntimePlatform::IPhonePlayer);
  engine::LogCapture log;
  sample->SendEmailWithScreenShot();
  engine::Runtime::advance(0.25f);
  const std::string path = (dir.path() / "ScreenShot.png").string();
  // The temporary path differs from run to run, so the expected attachment is escaped here instead
  // of being written out.
  EXPECT_EQ(engine::Application::openedUrls(),
            (std::vector<std::string>{"mailto:qa@example.com?subject=subject&body=body1%0Abody2",
                                      "mailto:qa@example.com?subject=subject&body=body1%0Abody2&attachment=" +
                                          engine::Uri::escapeDataString(path)}));
}

}  // namespace
