#include "game/data/services/AnalyticsHelper.h"

#include <atomic>
#include <utility>

#include "game/data/settings/DebugSettings.h"

namespace {

std::atomic<bool>& initializedFlag() {
  static std::atomic<bool> flag{false};
  return flag;
}

AnalyticsHelper::Sender& sender() {
  static AnalyticsHelper::Sender value;
  return value;
}

}  // namespace

void AnalyticsHelper::logEvent(std::string_view name, std::string_view parameterName,
                               std::string_view parameterValue) {
  if (!initialized() || DebugSettings::instance()->isDebugMode()) return;
  if (sender()) sender()(name, parameterName, parameterValue);
}

bool AnalyticsHelper::initialized() { return initializedFlag().load(); }
void AnalyticsHelper::setInitialized(bool value) { initializedFlag().store(value); }
void AnalyticsHelper::setSender(Sender value) { sender() = std::move(value); }
