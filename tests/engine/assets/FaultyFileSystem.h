#pragma once

#include <fcntl.h>

#include <cerrno>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FileSystem.h"

namespace testing_support {

// A file system that fails one chosen step of a file read or write, for tests of what a
// failed or interrupted save leaves behind. The fault hits every call of its step, or only
// the `failCall`-th one; and every path, or only calls for paths that start with `onlyPath`
// (a call on a descriptor counts as a call for the path it was opened with), so that one
// file's failure among many can be tested. Safe to call from several threads (a batch write
// syncs its files together); `calls` and `synced` are read once the calls are over.
class FaultyFileSystem : public engine::FileSystem {
 public:
  enum class Fault {
    None,
    Open,        // creating a file fails (EACCES)
    OpenRead,    // opening a file for reading fails: too many open files (EMFILE)
    Write,       // the first write fails: the disk is full (ENOSPC)
    ZeroWrite,   // a write makes no progress
    Fsync,       // fsync of the file fails (EIO)
    Close,       // close reports a deferred write error (EIO)
    Rename,      // the rename (or name swap) over the old file fails (EXDEV)
    Crash,       // the process dies just before the rename: nothing after it runs
    Read,        // reading a file fails (EIO)
  };

  // Thrown by the Crash fault in place of dying.
  struct Crashed : std::runtime_error {
    Crashed() : std::runtime_error("simulated crash") {}
  };

  explicit FaultyFileSystem(Fault fault = Fault::None) : fault(fault) {}

  Fault fault;
  // When set, only this call (counted from 1 among the calls of the fault's step that match
  // `onlyPath`) fails.
  int failCall = 0;
  // When set, only calls for paths starting with it fail.
  std::string onlyPath;
  // When set, every write passes at most this many bytes (a slow but healthy disk).
  size_t chunk = 0;
  // A file system without hard links: link() fails (EPERM).
  bool refuseLinks = false;
  // A file system that cannot swap two names: exchange() fails (EINVAL).
  bool refuseExchange = false;
  // Calls of the fault's step seen so far that match `onlyPath`.
  int calls = 0;
  // The path of every descriptor synced, in order (folders too).
  std::vector<std::string> synced;

  int open(const char* path, int flags, mode_t mode) override {
    std::lock_guard lock(m_mutex);
    bool creates = (flags & O_CREAT) != 0;
    if (fault == Fault::Open && creates && hits(path)) return failWith(EACCES);
    if (fault == Fault::OpenRead && !creates && !(flags & O_DIRECTORY) && hits(path)) return failWith(EMFILE);
    int fd = FileSystem::open(path, flags, mode);
    if (fd >= 0) m_paths[fd] = path;
    return fd;
  }
  ssize_t read(int fd, void* data, size_t size) override {
    std::lock_guard lock(m_mutex);
    if (fault == Fault::Read && hits(pathOf(fd))) return failWith(EIO);
    return FileSystem::read(fd, data, size);
  }
  ssize_t write(int fd, const void* data, size_t size) override {
    std::lock_guard lock(m_mutex);
    if (fault == Fault::Write && hits(pathOf(fd))) return failWith(ENOSPC);
    if (fault == Fault::ZeroWrite && hits(pathOf(fd))) return 0;
    return FileSystem::write(fd, data, chunk && size > chunk ? chunk : size);
  }
  int fsync(int fd) override {
    std::lock_guard lock(m_mutex);
    synced.push_back(pathOf(fd));
    if (fault == Fault::Fsync && hits(pathOf(fd))) return failWith(EIO);
    return FileSystem::fsync(fd);
  }
  int close(int fd) override {
    std::lock_guard lock(m_mutex);
    std::string path = pathOf(fd);
    m_paths.erase(fd);
    int result = FileSystem::close(fd);
    if (fault == Fault::Close && hits(path)) return failWith(EIO);
    return result;
  }
  int rename(const char* from, const char* to) override {
    std::lock_guard lock(m_mutex);
    if ((fault == Fault::Rename || fault == Fault::Crash) && (hits(from, to))) {
      if (fault == Fault::Crash) throw Crashed();
      return failWith(EXDEV);
    }
    return FileSystem::rename(from, to);
  }
  // The rename step of a batch write: faulted as rename is.
  int exchange(const char* from, const char* to) override {
    std::lock_guard lock(m_mutex);
    if ((fault == Fault::Rename || fault == Fault::Crash) && (hits(from, to))) {
      if (fault == Fault::Crash) throw Crashed();
      return failWith(EXDEV);
    }
    if (refuseExchange) return failWith(EINVAL);
    return FileSystem::exchange(from, to);
  }
  int link(const char* existing, const char* created) override {
    if (refuseLinks) return failWith(EPERM);
    return FileSystem::link(existing, created);
  }

 private:
  static int failWith(int error) {
    errno = error;
    return -1;
  }
  static bool startsWith(std::string_view path, std::string_view prefix) {
    return path.substr(0, prefix.size()) == prefix;
  }
  // Whether this call of the fault's step fails; counts it when it matches the path.
  bool hits(std::string_view path, std::string_view other = {}) {
    if (!onlyPath.empty() && !startsWith(path, onlyPath) && (other.empty() || !startsWith(other, onlyPath))) {
      return false;
    }
    ++calls;
    return failCall == 0 || calls == failCall;
  }
  std::string pathOf(int fd) const {
    auto found = m_paths.find(fd);
    return found == m_paths.end() ? std::string() : found->second;
  }

  std::mutex m_mutex;
  std::map<int, std::string> m_paths;
};

}  // namespace testing_support
