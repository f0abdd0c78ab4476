#include "framework/core/device/mail/MailReporter.h"

#include "framework/core/device/mail/Mail.h"

namespace Tamlib::Mail {

bool MailReporter::IsReportTarget(std::string_view, std::string_view, engine::LogType type) {
  return type == engine::LogType::Exception || type == engine::LogType::Assert;
}

void MailReporter::Report(std::string_view message, std::string_view stackTrace, engine::LogType,
                          std::string_view screenshotFilePath) {
  // The template "{ERROR_MESSAGE}\n---\n{STACK_TRACE}", filled in one pass so that a message
  // spelling a placeholder stays as it is.
  std::string body = std::string(message) + "\n---\n" + std::string(stackTrace);
  if (screenshotFilePath.empty()) {
    Mail::Send(m_mailTo, "BugReport", body);
  } else {
    Mail::SendWithImage(m_mailTo, "BugReport", body, screenshotFilePath);
  }
}

}  // namespace Tamlib::Mail
