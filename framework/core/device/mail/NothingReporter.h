/*
 * A reporter that turns down each line and drops whatever is handed to it, so callers need no null
 * test.
 */
#pragma once

#include "framework/core/device/mail/IReporter.h"

namespace Tamlib::Mail {

// Reports nothing.
class NothingReporter : public IReporter {
 public:
  bool IsReportTarget(std::string_view, std::string_view, engine::LogType) override { return false; }
  void Report(std::string_view, std::string_view, engine::LogType, std::string_view) override {}
};

}  // namespace Tamlib::Mail
