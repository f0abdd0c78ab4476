#include "framework/data/ads/AdsUnit.h"

#include <utility>

namespace Tamlib {

void AdsUnit::initialize(int uuid, std::string appId, std::string unitId) {
  m_uuid = uuid;
  m_appId = std::move(appId);
  m_unitId = std::move(unitId);
}

bool AdsUnit::show(Callback callback) {
  // The showing flag is cleared on the answer even when the caller gave no callback, so a
  // unit shown without one does not stay showing for the rest of the run.
  m_callback = [this, callback = std::move(callback)](eAdsShowResult showResult, eAdsPlayResult playResult) {
    if (callback) callback(showResult, playResult);
    showCallback();
  };
  m_isShowing = true;
  return false;
}

void AdsUnit::answerPending(eAdsShowResult showResult, eAdsPlayResult playResult) {
  Callback pending = std::exchange(m_callback, nullptr);
  if (pending) pending(showResult, playResult);
}

}  // namespace Tamlib
