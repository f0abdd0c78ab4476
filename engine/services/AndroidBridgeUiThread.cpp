// The activity's UI thread.
#include <stdexcept>

#include "engine/runtime/Runtime.h"
#include "engine/services/AndroidBridge.h"
#include "engine/services/TaskThread.h"

namespace engine {
namespace {

// The UI thread, made on first use; the engine's reset drops what it has not run.
TaskThread& uiThread() {
  static TaskThread thread;
  static const bool resetHooked = [] {
    Runtime::addResetHook([] { uiThread().clear(); });
    return true;
  }();
  (void)resetHooked;
  return thread;
}

}  // namespace

void AndroidBridge::JavaObject::runOnUiThread(std::function<void()> action) const {
  if (m_kind != Kind::Activity) throw std::runtime_error("NoSuchMethodError: runOnUiThread");
  if (action) uiThread().post(std::move(action));
}

bool AndroidBridge::isUiThread() { return uiThread().isCurrent(); }

void AndroidBridge::waitForUiThread() { uiThread().flush(); }

}  // namespace engine
