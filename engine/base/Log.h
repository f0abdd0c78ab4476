#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Log, Warning, Error, Exception, Assert };

struct LogEntry {
  LogType type;
  std::string message;
};

// The engine log: plain messages, warnings, errors and exceptions. Written to stderr unless
// disabled or captured. Safe to call from any thread.
class Log {
 public:
  using Sink = std::function<void(LogType, std::string_view)>;

  static void log(std::string_view message) { write(LogType::Log, message); }
  static void warning(std::string_view message) { write(LogType::Warning, message); }
  static void error(std::string_view message) { write(LogType::Error, message); }
  static void exception(const std::exception& error);
  static void write(LogType type, std::string_view message);

  // When disabled, nothing reaches stderr or a sink.
  static void setEnabled(bool enabled);
  static bool isEnabled();

  // Replaces the destination (stderr by default); an empty sink restores stderr.
  // Returns the previous sink.
  static Sink setSink(Sink sink);

  // Subscribers of every line written while the log is enabled (wherever it goes), as the
  // engine's log-message event: the message, its stack trace ("" when the line carries
  // none) and its type. They run on the writing thread, in the order added; a line that a
  // subscriber writes itself reaches no subscriber, so a subscriber cannot loop.
  using Listener = std::function<void(std::string_view message, std::string_view stackTrace, LogType type)>;
  using ListenerId = std::size_t;
  static ListenerId addListener(Listener listener);
  static void removeListener(ListenerId id);
};

// Collects every log line written while it lives, instead of printing it. For tests.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogEntry> entries() const;
  // Number of entries of that type whose message contains the text.
  std::size_t count(LogType type, std::string_view text = {}) const;
  bool contains(LogType type, std::string_view text) const { return count(type, text) > 0; }
  // Every message joined by newlines, for failure output.
  std::string text() const;
  void clear();

 private:
  mutable std::mutex m_mutex;
  std::vector<LogEntry> m_entries;
  Log::Sink m_previous;
};

}  // namespace engine
