#pragma once

#include <string>

#include "framework/core/device/mail/IReporter.h"

namespace Tamlib::Mail {

// Reports exceptions and failed assertions as a mail "BugReport" to the configured address
// (a setting of the app), whose body is the message, a line "---" and the stack trace.
class MailReporter : public IReporter {
 public:
  explicit MailReporter(std::string mailTo) : m_mailTo(std::move(mailTo)) {}

  bool IsReportTarget(std::string_view message, std::string_view stackTrace, engine::LogType type) override;
  void Report(std::string_view message, std::string_view stackTrace, engine::LogType type,
              std::string_view screenshotFilePath) override;

 private:
  std::string m_mailTo;
};

}  // namespace Tamlib::Mail
