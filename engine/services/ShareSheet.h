#pragma once

#include <functional>
#include <string>

namespace engine {

// What a share request hands to the phone's share sheet: a file offered through the app's
// file provider, with a subject and a text.
struct ShareIntent {
  std::string chooserTitle;
  std::string subject;
  std::string text;
  std::string filePath;
  std::string providerAuthority;
  std::string mimeType;
  bool grantReadAccess = false;
  bool grantWriteAccess = false;
};

// The phone's share sheet. This host has none: sharing fails as on a device without one,
// unless a test installs a receiver that takes the requests.
class ShareSheet {
 public:
  using Receiver = std::function<void(const ShareIntent&)>;

  // Throws std::runtime_error when the device cannot share.
  static void share(const ShareIntent& intent);

  // Tests: who receives the requests; an empty receiver makes sharing unavailable again.
  static void setReceiver(Receiver receiver);
};

}  // namespace engine
