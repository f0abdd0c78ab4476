/*
 * Forwards file operations to the system through virtual methods, so an installed subclass can
 * replace any of them. Callers reach the active object through current(), which falls back to a
 * shared default.
 */
#include "engine/assets/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace engine {

namespace {

FileSystem& systemFileSystem() {
  static FileSystem system;
  return system;
}

FileSystem* installed = nullptr;

}  // namespace

int FileSystem::open(const char* path, int flags, mode_t mode) { return ::open(path, flags, mode); }
ssize_t FileSystem::read(int fd, void* data, size_t size) { return ::read(fd, data, size); }
ssize_t FileSystem::write(int fd, const void* data, size_t size) { return ::write(fd, data, size); }
int FileSystem::fsync(int fd) { return ::fsync(fd); }
// Offset 0 with length 0 covers the whole file, since a zero length means through to its end.
int FileSystem::startWriteback(int fd) { return ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); }
int FileSystem::close(int fd) { return ::close(fd); }
int FileSystem::rename(const char* from, const char* to) { return std::rename(from, to); }
int FileSystem::exchange(const char* from, const char* to) {
  return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
}
int FileSystem::link(const char* existing, const char* created) { return ::link(existing, created); }
int FileSystem::unlink(const char* path) { return ::unlink(path); }

FileSystem& FileSystem::current() { return installed ? *installed : systemFileSystem(); }

// Handing back the previous pointer, null for the default, lets nested installs be undone in
// reverse order.
FileSystem* FileSystem::install(FileSystem* fileSystem) {
  FileSystem* previous = installed;
  installed = fileSystem;
  return previous;
}

}  // namespace engine
