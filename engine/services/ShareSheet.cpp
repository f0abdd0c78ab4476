/*
 * Passes share requests straight to one process-wide receiver, on the caller's thread; an empty
 * receiver means there is no share sheet, and sharing throws.
 */
#include "engine/services/ShareSheet.h"

#include <stdexcept>

namespace engine {

namespace {

ShareSheet::Receiver& receiver() {
  static ShareSheet::Receiver current;
  return current;
}

}  // namespace

void ShareSheet::share(const ShareIntent& intent) {
  if (!receiver()) throw std::runtime_error("This device has no share sheet");
  receiver()(intent);
}

void ShareSheet::setReceiver(Receiver newReceiver) { receiver() = std::move(newReceiver); }

}  // namespace engine
