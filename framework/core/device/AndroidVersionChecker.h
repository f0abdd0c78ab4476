#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/objects/MonoBehaviour.h"
#include "engine/runtime/Routine.h"

namespace Tamlib {

// Reads the app's version from its store page and tells whether it differs from the app's
// own. Each store version is offered at most maxCheckCount times: an ask counter per version
// text lives in the preference store, under that text.
//
// The answer is (false, none) whenever nothing trustworthy came back: no internet, a time-out
// (on the game clock), a request error, a page without the "Current Version" and "htlgb"
// markers, or a cut text that is empty or no version (digits first, then only letters,
// digits, ".", "-" and "_"). Only a version that was cut out raises its counter. Nothing
// throws out of the check; the callback comes once, from a routine on this component (at
// once when offline or when the component cannot run routines).
class AndroidVersionChecker : public engine::MonoBehaviour {
 public:
  using Callback = std::function<void(bool isNewer, std::optional<std::string> storeVersion)>;

  // The store's web address without a path ("https://<host>"); a setting of the app.
  std::string m_storeHost;

  void check(int maxCheckCount, float timeOut, Callback callback);

  // The counter of the version: true when it is at maxCheckCount or more (nothing changes),
  // else it rises by one (saved) and the answer is false.
  static bool isAlreadyCheck(int maxCheckCount, const std::string& playStoreVersion);

  // The store's version text cut out of a details page, as found (untrimmed); none when the
  // page lacks the markers or the text is no version.
  static std::optional<std::string> cutVersion(std::string_view page);

 private:
  engine::Routine coCheck(int maxCheckCount, float timeOut, Callback callback);
  std::string pageUrl() const;
};

}  // namespace Tamlib
