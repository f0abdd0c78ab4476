#pragma once

#include <sys/types.h>

namespace engine {

// The few POSIX calls through which every file read and write goes. The default forwards to the
// system; tests install a subclass that fails a chosen call on purpose. Results and errno
// follow the POSIX calls of the same name. A batch write (Files::writeAllAtomically) calls
// fsync from several threads at once, so an installed file system must allow that.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  virtual int open(const char* path, int flags, mode_t mode);
  virtual ssize_t read(int fd, void* data, size_t size);
  virtual ssize_t write(int fd, const void* data, size_t size);
  virtual int fsync(int fd);
  // Starts writing the file's dirty pages to the disk without waiting (Linux
  // sync_file_range, SYNC_FILE_RANGE_WRITE). Only a hint: it promises nothing, fsync does.
  virtual int startWriteback(int fd);
  virtual int close(int fd);
  virtual int rename(const char* from, const char* to);
  // Swaps the two names atomically (Linux renameat2 with RENAME_EXCHANGE): `to` must exist;
  // EINVAL where the file system cannot swap names.
  virtual int exchange(const char* from, const char* to);
  virtual int link(const char* existing, const char* created);
  virtual int unlink(const char* path);

  // The file system in use.
  static FileSystem& current();
  // Puts `fileSystem` in use (nullptr restores the system one) and returns the previous one.
  // Not owned. Main thread only.
  static FileSystem* install(FileSystem* fileSystem);
};

// Puts a file system in use for the life of the scope. For tests.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(FileSystem& fileSystem) : m_previous(FileSystem::install(&fileSystem)) {}
  ~ScopedFileSystem() { FileSystem::install(m_previous); }
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;

 private:
  FileSystem* m_previous;
};

}  // namespace engine
