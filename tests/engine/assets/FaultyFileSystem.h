#pragma once

#include <fcntl.h>

#include <cerrno>
#include <stdexcept>

#include "engine/assets/FileSystem.h"

namespace testing_support {

// A file system that fails one chosen step of a file read or write, for tests of what a
// failed or interrupted save leaves behind.
class FaultyFileSystem : public engine::FileSystem {
 public:
  enum class Fault {
    None,
    Open,        // creating the temporary file fails (EACCES)
    Write,       // the first write fails: the disk is full (ENOSPC)
    ZeroWrite,   // a write makes no progress
    Fsync,       // fsync of the file fails (EIO)
    Close,       // close reports a deferred write error (EIO)
    Rename,      // the rename over the old file fails (EXDEV)
    Crash,       // the process dies just before the rename: nothing after it runs
    Read,        // reading a file fails (EIO)
  };

  // Thrown by the Crash fault in place of dying.
  struct Crashed : std::runtime_error {
    Crashed() : std::runtime_error("simulated crash") {}
  };

  explicit FaultyFileSystem(Fault fault = Fault::None) : fault(fault) {}

  Fault fault;
  // When set, every write passes at most this many bytes (a slow but healthy disk).
  size_t chunk = 0;

  int open(const char* path, int flags, mode_t mode) override {
    if (fault == Fault::Open && (flags & O_CREAT)) return failWith(EACCES);
    return FileSystem::open(path, flags, mode);
  }
  ssize_t read(int fd, void* data, size_t size) override {
    if (fault == Fault::Read) return failWith(EIO);
    return FileSystem::read(fd, data, size);
  }
  ssize_t write(int fd, const void* data, size_t size) override {
    if (fault == Fault::Write) return failWith(ENOSPC);
    if (fault == Fault::ZeroWrite) return 0;
    return FileSystem::write(fd, data, chunk && size > chunk ? chunk : size);
  }
  int fsync(int fd) override {
    if (fault == Fault::Fsync) return failWith(EIO);
    return FileSystem::fsync(fd);
  }
  int close(int fd) override {
    int result = FileSystem::close(fd);
    if (fault == Fault::Close) return failWith(EIO);
    return result;
  }
  int rename(const char* from, const char* to) override {
    if (fault == Fault::Rename) return failWith(EXDEV);
    if (fault == Fault::Crash) throw Crashed();
    return FileSystem::rename(from, to);
  }

 private:
  static int failWith(int error) {
    errno = error;
    return -1;
  }
};

}  // namespace testing_support
