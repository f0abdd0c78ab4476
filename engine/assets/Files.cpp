#include "engine/assets/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"

namespace engine::Files {

namespace {

std::atomic<unsigned> temporaryCounter{0};

std::string describeErrno(int error) { return std::strerror(error); }

void logFailure(const std::filesystem::path& path, std::string_view step, const std::string& why) {
  std::string message = "Could not write ";
  message += path.string();
  message += ": ";
  message += step;
  message += " failed: ";
  message += why;
  Log::error(message);
}

// Writes `bytes` into a new temporary file beside `path`; returns its path, or none (logged).
std::optional<std::filesystem::path> writeTemporary(FileSystem& fs, const std::filesystem::path& path,
                                                    std::string_view bytes) {
  std::filesystem::path temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    temporary = path;
    temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(temporaryCounter++);
    fd = fs.open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    logFailure(path, "open", describeErrno(errno));
    return std::nullopt;
  }

  auto abandon = [&](std::string_view step, const std::string& why) {
    fs.close(fd);
    fs.unlink(temporary.c_str());
    logFailure(path, step, why);
    return std::nullopt;
  };

  const char* next = bytes.data();
  std::size_t remaining = bytes.size();
  while (remaining > 0) {
    ssize_t written = fs.write(fd, next, remaining);
    if (written < 0) {
      if (errno == EINTR) continue;
      return abandon("write", describeErrno(errno));
    }
    if (written == 0) {
      return abandon("write", "short write, " + std::to_string(remaining) + " bytes left");
    }
    next += written;
    remaining -= static_cast<std::size_t>(written);
  }
  if (fs.fsync(fd) != 0) return abandon("fsync", describeErrno(errno));
  if (fs.close(fd) != 0) {
    int error = errno;
    fs.unlink(temporary.c_str());
    logFailure(path, "close", describeErrno(error));
    return std::nullopt;
  }
  return temporary;
}

// After a rename the new name must reach the disk too, or a crash may bring back the old one.
void syncFolder(FileSystem& fs, const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  int fd = fs.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  bool synced = fd >= 0 && fs.fsync(fd) == 0;
  int error = errno;
  if (fd >= 0) fs.close(fd);
  if (!synced) {
    Log::warning("Wrote " + path.string() + ", but could not sync its folder: " + describeErrno(error));
  }
}

bool makeFolder(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) return true;
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    logFailure(path, "creating the folder", error.message());
    return false;
  }
  return true;
}

}  // namespace

bool writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
  if (!makeFolder(path)) return false;
  FileSystem& fs = FileSystem::current();
  std::optional<std::filesystem::path> temporary = writeTemporary(fs, path, bytes);
  if (!temporary) return false;
  if (fs.rename(temporary->c_str(), path.c_str()) != 0) {
    int error = errno;
    fs.unlink(temporary->c_str());
    logFailure(path, "rename", describeErrno(error));
    return false;
  }
  syncFolder(fs, path);
  return true;
}

bool writeNew(const std::filesystem::path& path, std::string_view bytes) {
  if (!makeFolder(path)) return false;
  FileSystem& fs = FileSystem::current();
  std::optional<std::filesystem::path> temporary = writeTemporary(fs, path, bytes);
  if (!temporary) return false;
  // link() refuses an existing name, so a file already there is never replaced.
  int linked = fs.link(temporary->c_str(), path.c_str());
  int error = errno;
  fs.unlink(temporary->c_str());
  if (linked != 0) {
    logFailure(path, "link", describeErrno(error));
    return false;
  }
  syncFolder(fs, path);
  return true;
}

std::optional<std::string> readAll(const std::filesystem::path& path) {
  if (!Files::exists(path)) return std::nullopt;
  FileSystem& fs = FileSystem::current();
  int fd = fs.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) {
    Log::error("Could not open " + path.string() + " for reading: " + describeErrno(errno));
    return std::nullopt;
  }
  std::string bytes;
  char buffer[16384];
  for (;;) {
    ssize_t got = fs.read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      fs.close(fd);
      Log::error("Could not read " + path.string() + ": " + describeErrno(error));
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  fs.close(fd);
  return bytes;
}

bool exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

}  // namespace engine::Files
