#pragma once

#include <string_view>

#include "engine/base/Log.h"

namespace Tamlib::Mail {

// A bug reporter: which log lines it reports, and how.
class IReporter {
 public:
  virtual ~IReporter() = default;
  virtual bool IsReportTarget(std::string_view message, std::string_view stackTrace, engine::LogType type) = 0;
  // An empty screenshot path means none.
  virtual void Report(std::string_view message, std::string_view stackTrace, engine::LogType type,
                      std::string_view screenshotFilePath) = 0;
};

}  // namespace Tamlib::Mail
