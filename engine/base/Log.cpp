#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {

std::mutex g_mutex;
Log::Sink g_sink;
std::atomic<bool> g_enabled{true};

const char* prefix(LogType type) {
  switch (type) {
    case LogType::Log: return "";
    case LogType::Warning: return "Warning: ";
    case LogType::Error: return "Error: ";
    case LogType::Exception: return "Exception: ";
  }
  return "";
}

}  // namespace

void Log::exception(const std::exception& error) { write(LogType::Exception, error.what()); }

void Log::write(LogType type, std::string_view message) {
  if (!g_enabled.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(g_mutex);
  if (g_sink) {
    g_sink(type, message);
    return;
  }
  std::fprintf(stderr, "%s%.*s\n", prefix(type), static_cast<int>(message.size()), message.data());
}

void Log::setEnabled(bool enabled) { g_enabled.store(enabled, std::memory_order_relaxed); }

bool Log::isEnabled() { return g_enabled.load(std::memory_order_relaxed); }

Log::Sink Log::setSink(Sink sink) {
  std::lock_guard lock(g_mutex);
  Sink previous = std::move(g_sink);
  g_sink = std::move(sink);
  return previous;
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
