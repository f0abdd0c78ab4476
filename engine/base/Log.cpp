/*
 * Sends each line written while logging is enabled to one destination, the installed sink or
 * stderr, and then to the subscribers. The destination and the subscriber list are process-wide,
 * each behind its own mutex, while the on/off flag is atomic. LogCapture installs itself as a sink
 * that stores lines and puts the earlier sink back on destruction, so nested captures must end in
 * reverse order of creation.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

std::mutex g_mutex;
Log::Sink g_sink;
std::atomic<bool> g_enabled{true};

std::mutex g_listenerMutex;
std::vector<std::pair<Log::ListenerId, Log::Listener>> g_listeners;
Log::ListenerId g_nextListenerId = 1;
// Per thread, so a subscriber's own writes stop at the list while lines from other threads still
// go through.
thread_local bool t_inListener = false;

void notifyListeners(LogType type, std::string_view message) {
  if (t_inListener) return;
  std::vector<std::pair<Log::ListenerId, Log::Listener>> listeners;
  {
    std::lock_guard lock(g_listenerMutex);
    if (g_listeners.empty()) return;
    // The calls run on a copy, after the lock is released, so a subscriber can add or remove
    // subscribers without deadlock; one removed meanwhile may still get this line.
    listeners = g_listeners;
  }
  t_inListener = true;
  for (auto& [id, listener] : listeners) listener(message, {}, type);
  t_inListener = false;
}

const char* prefix(LogType type) {
  switch (type) {
    case LogType::Log: return "";
    case LogType::Warning: return "Warning: ";
    case LogType::Error: return "Error: ";
    case LogType::Exception: return "Exception: ";
    case LogType::Assert: return "Assert: ";
  }
  return "";
}

}  // namespace

void Log::exception(const std::exception& error) { write(LogType::Exception, error.what()); }

void Log::write(LogType type, std::string_view message) {
  if (!g_enabled.load(std::memory_order_relaxed)) return;
  {
    // Held while the sink runs, so sink calls don't overlap; a sink must not write to the log or
    // call setSink, as this mutex isn't recursive.
    std::lock_guard lock(g_mutex);
    if (g_sink) {
      g_sink(type, message);
    } else {
      // A string view need not end in a null, so the precision carries its length.
      std::fprintf(stderr, "%s%.*s\n", prefix(type), static_cast<int>(message.size()), message.data());
    }
  }
  // Outside the sink's lock: a subscriber may write to the log itself.
  notifyListeners(type, message);
}

void Log::setEnabled(bool enabled) { g_enabled.store(enabled, std::memory_order_relaxed); }

bool Log::isEnabled() { return g_enabled.load(std::memory_order_relaxed); }

Log::Sink Log::setSink(Sink sink) {
  std::lock_guard lock(g_mutex);
  Sink previous = std::move(g_sink);
  g_sink = std::move(sink);
  return previous;
}

Log::ListenerId Log::addListener(Listener listener) {
  std::lock_guard lock(g_listenerMutex);
  ListenerId id = g_nextListenerId++;
  g_listeners.emplace_back(id, std::move(listener));
  return id;
}

void Log::removeListener(ListenerId id) {
  std::lock_guard lock(g_listenerMutex);
  std::erase_if(g_listeners, [id](const auto& entry) { return entry.first == id; });
}

LogCapture::LogCapture() {
  m_previous = Log::setSink([this](LogType type, std::string_view message) {
    std::lock_guard lock(m_mutex);
    m_entries.push_back({type, std::string(message)});
  });
}

LogCapture::~LogCapture() { Log::setSink(std::move(m_previous)); }

std::vector<LogEntry> LogCapture::entries() const {
  std::lock_guard lock(m_mutex);
  return m_entries;
}

std::size_t LogCapture::count(LogType type, std::string_view text) const {
  std::lock_guard lock(m_mutex);
  std::size_t found = 0;
  for (const auto& entry : m_entries) {
    // Empty text is found in every message, so the default argument counts all entries of the
    // type.
    if (entry.type == type && entry.message.find(text) != std::string::npos) ++found;
  }
  return found;
}

std::string LogCapture::text() const {
  std::lock_guard lock(m_mutex);
  std::string joined;
  for (const auto& entry : m_entries) {
    joined += prefix(entry.type);
    joined += entry.message;
    joined += '\n';
  }
  return joined;
}

void LogCapture::clear() {
  std::lock_guard lock(m_mutex);
  m_entries.clear();
}

}  // namespace engine
