/*
 * Forwards the consent calls to UmpAndroid, and offers the start-up a routine that turns Init's
 * callback into a wait across frames.
 */
#include "framework/data/consent/Ump.h"

#include <atomic>
#include <memory>
#include <utility>

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "framework/data/consent/RealTimeLimit.h"
#include "framework/data/consent/UmpAndroid.h"
#include "framework/data/consent/UmpPlubinInfo.h"

void Ump::Init(Callback callback, bool isShowUI, std::string testDeviceId) {
  engine::Log::log(std::string("Ump Plugin Version: ") + std::string(UmpPlubinInfo::Versoin));
  UmpAndroid::Init(std::move(callback), isShowUI, std::move(testDeviceId));
}

Ump::ConsentStatus Ump::GetConsentStatus() { return UmpAndroid::GetConsentStatus(); }

void Ump::ShowUI(Callback callback) { UmpAndroid::ShowUIInternal(std::move(callback)); }

bool Ump::IsFormOnScreen() { return UmpAndroid::IsFormOnScreen(); }

engine::Routine Ump::coInit(std::string testDeviceId, double timeLimit) {
  // The answer may come on the service's thread, after this routine has gone (a reset):
  // the flag is shared, not held by the routine.
  auto answered = std::make_shared<std::atomic<bool>>(false);
  // When the service is unavailable the callback runs inside Init itself; the flag is then already
  // set and the loop below is skipped without waiting a frame.
  Init([answered](ConsentStatus) { answered->store(true); }, false, std::move(testDeviceId));
  RealTimeLimit limit(timeLimit);
  while (!answered->load()) {
    co_await engine::nextFrame();
    // The flag is read again after the frame, so an answer that arrived meanwhile wins over the
    // limit and no warning is logged.
    if (!answered->load() && limit.expired()) {
      engine::Log::warning(engine::format("The consent service did not answer within {0} s; going on with status {1}",
                                          timeLimit, GetConsentStatus()));
      co_return;
    }
  }
}
