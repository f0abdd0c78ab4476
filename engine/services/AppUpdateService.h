#pragma once

#include <functional>

namespace engine {

// The app store's in-app update service. Asked for the update information of the installed
// app, it answers once, on the main thread, in the update phase of the next frame: whether
// the request succeeded and, when it did, whether the store holds a newer version.
//
// There is no store behind this stand-in: it answers "succeeded, no update" unless a test
// scripts another answer. Main thread only.
class AppUpdateService {
 public:
  struct Info {
    bool succeeded = false;
    bool updateAvailable = false;
  };
  using Callback = std::function<void(const Info& info)>;

  // How the requests made from now on are answered (tests). Never: the request stays
  // unanswered, as a store that does not reply. Back to NoUpdate on Runtime::reset.
  enum class Script { NoUpdate, UpdateAvailable, Failure, Never };

  static void requestUpdateInfo(Callback callback);
  static void setScript(Script script);
  // Requests made since the last Runtime::reset.
  static int requestCount();
};

}  // namespace engine
