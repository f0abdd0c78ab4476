#include "engine/assets/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <thread>

#include "engine/assets/FileSystem.h"
#include "engine/base/Log.h"

namespace engine::Files {

namespace {

std::atomic<unsigned> temporaryCounter{0};

constexpr std::string_view kTemporaryInfix = ".tmp.";

// Taken while the program starts: a temporary file last written before it belongs to a
// write that no running process will finish. File times come from a coarse clock that may
// lag this one by a few milliseconds, so only files written a margin before it count.
const std::filesystem::file_time_type staleBefore =
    std::filesystem::file_time_type::clock::now() - std::chrono::seconds(2);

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

// Writes all of `bytes` to `fd`; the reason when a write fails or makes no progress.
std::optional<std::string> writeBytes(FileSystem& fs, int fd, std::string_view bytes) {
  const char* next = bytes.data();
  std::size_t remaining = bytes.size();
  while (remaining > 0) {
    ssize_t written = fs.write(fd, next, remaining);
    if (written < 0) {
      if (errno == EINTR) continue;
      return describeErrno(errno);
    }
    if (written == 0) return "short write, " + std::to_string(remaining) + " bytes left";
    next += written;
    remaining -= static_cast<std::size_t>(written);
  }
  return std::nullopt;
}

// One file of a batch on its way: its temporary file and, until synced, its descriptor.
struct Pending {
  const Replacement* file = nullptr;
  std::filesystem::path temporary;
  int fd = -1;
  bool failed = false;
};

// Gives up on one file: its temporary file goes, the failure is logged.
void abandon(FileSystem& fs, Pending& pending, std::string_view step, const std::string& why) {
  if (pending.fd >= 0) fs.close(pending.fd);
  pending.fd = -1;
  fs.unlink(pending.temporary.c_str());
  pending.failed = true;
  logFailure(pending.file->path, step, why);
}

// Creates a new, uniquely named temporary file beside the target and writes the bytes.
void writeTemporary(FileSystem& fs, Pending& pending) {
  const std::filesystem::path& path = pending.file->path;
  if (!makeFolder(path)) {
    pending.failed = true;
    return;
  }
  for (int attempt = 0; attempt < 100 && pending.fd < 0; ++attempt) {
    pending.temporary = path;
    pending.temporary += std::string(kTemporaryInfix) + std::to_string(::getpid()) + "." +
                         std::to_string(temporaryCounter++);
    pending.fd = fs.open(pending.temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (pending.fd < 0 && errno != EEXIST) break;
  }
  if (pending.fd < 0) {
    pending.failed = true;
    logFailure(path, "open", describeErrno(errno));
    return;
  }
  if (std::optional<std::string> why = writeBytes(fs, pending.fd, pending.file->bytes)) {
    abandon(fs, pending, "write", *why);
  }
}

// The data must be on the disk before the rename makes it the file.
void closeSynced(FileSystem& fs, Pending& pending, int syncError) {
  if (syncError != 0) {
    abandon(fs, pending, "fsync", describeErrno(syncError));
    return;
  }
  int closed = fs.close(pending.fd);
  pending.fd = -1;
  if (closed != 0) abandon(fs, pending, "close", describeErrno(errno));
}

int syncError(FileSystem& fs, int fd) { return fs.fsync(fd) == 0 ? 0 : errno; }

// Syncs every file that is still on its way, each on its own thread when there are several:
// the file system commits syncs that wait together once, where one after the other each
// pays for a commit and a flush of the disk's cache.
void syncTogether(FileSystem& fs, std::vector<Pending>& pending) {
  std::vector<Pending*> open;
  for (Pending& file : pending) {
    if (!file.failed) open.push_back(&file);
  }
  for (Pending* file : open) fs.startWriteback(file->fd);
  std::vector<int> errors(open.size(), 0);
  if (open.size() == 1) {
    errors[0] = syncError(fs, open[0]->fd);
  } else {
    std::vector<std::thread> syncs;
    syncs.reserve(open.size());
    for (std::size_t i = 0; i < open.size(); ++i) {
      syncs.emplace_back([&fs, &errors, i, fd = open[i]->fd] { errors[i] = syncError(fs, fd); });
    }
    for (std::thread& sync : syncs) sync.join();
  }
  for (std::size_t i = 0; i < open.size(); ++i) closeSynced(fs, *open[i], errors[i]);
}

void renameOver(FileSystem& fs, Pending& pending) {
  if (fs.rename(pending.temporary.c_str(), pending.file->path.c_str()) != 0) {
    abandon(fs, pending, "rename", describeErrno(errno));
  }
}

// Puts the new file in place by swapping names with the old one, whose blocks are then freed
// later, off the save's path (freeing them is what makes a rename over a file slow on a file
// system that discards freed blocks). True when the temporary name now holds the old file.
// No old file, or a file system that cannot swap names: a plain rename.
bool swapIn(FileSystem& fs, Pending& pending) {
  if (fs.exchange(pending.temporary.c_str(), pending.file->path.c_str()) == 0) return true;
  int error = errno;
  if (error == ENOENT || error == EINVAL || error == ENOSYS || error == EOPNOTSUPP) {
    renameOver(fs, pending);
  } else {
    abandon(fs, pending, "rename", describeErrno(error));
  }
  return false;
}

// Removes the old copies that batch writes swapped out, one after another on a thread of its
// own. It calls the system directly, not the installed file system: it runs while the caller
// goes on. A copy left by a crash is a stale temporary file, removed at the next start.
class OldCopies {
 public:
  ~OldCopies() {
    {
      std::lock_guard lock(m_mutex);
      m_stopping = true;
    }
    m_changed.notify_all();
    if (m_worker.joinable()) m_worker.join();
  }

  void remove(std::vector<std::filesystem::path> copies) {
    if (copies.empty()) return;
    std::lock_guard lock(m_mutex);
    for (auto& copy : copies) m_queue.push_back(std::move(copy));
    if (!m_worker.joinable()) m_worker = std::thread([this] { work(); });
    m_changed.notify_all();
  }

  void finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_queue.empty() && !m_removing; });
  }

 private:
  void work() {
    std::unique_lock lock(m_mutex);
    for (;;) {
      m_changed.wait(lock, [this] { return m_stopping || !m_queue.empty(); });
      if (m_queue.empty()) return;
      std::filesystem::path copy = std::move(m_queue.front());
      m_queue.pop_front();
      m_removing = true;
      lock.unlock();
      ::unlink(copy.c_str());
      lock.lock();
      m_removing = false;
      m_changed.notify_all();
    }
  }

  std::mutex m_mutex;
  std::condition_variable m_changed;
  std::deque<std::filesystem::path> m_queue;
  bool m_removing = false;
  bool m_stopping = false;
  std::thread m_worker;
};

OldCopies& oldCopies() {
  static OldCopies copies;
  return copies;
}

// After a rename the new name must reach the disk too, or a crash may bring back the old one.
void syncFolder(FileSystem& fs, const std::filesystem::path& folderOf, const std::filesystem::path& firstFile) {
  std::filesystem::path folder = folderOf.empty() ? std::filesystem::path(".") : folderOf;
  int fd = fs.open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  bool synced = fd >= 0 && fs.fsync(fd) == 0;
  int error = errno;
  if (fd >= 0) fs.close(fd);
  if (!synced) {
    Log::warning("Wrote " + firstFile.string() + ", but could not sync its folder: " + describeErrno(error));
  }
}

std::filesystem::path badCopyName(const std::filesystem::path& path, int number) {
  std::filesystem::path name = path;
  name += ".bad";
  if (number > 0) name += "." + std::to_string(number);
  return name;
}

bool allDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "<name>.tmp.<pid>.<n>" with a name before it, as writeTemporary makes them.
bool isTemporaryName(std::string_view name) {
  std::size_t infix = name.rfind(kTemporaryInfix);
  if (infix == std::string_view::npos || infix == 0) return false;
  std::string_view numbers = name.substr(infix + kTemporaryInfix.size());
  std::size_t dot = numbers.find('.');
  return dot != std::string_view::npos && allDigits(numbers.substr(0, dot)) && allDigits(numbers.substr(dot + 1));
}

// A file system without hard links (some removable and network ones): the bytes go straight
// into the new name, which O_EXCL still never lets replace a file.
bool writeCopy(FileSystem& fs, const std::filesystem::path& path, std::string_view bytes) {
  int fd = fs.open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    logFailure(path, "open", describeErrno(errno));
    return false;
  }
  std::optional<std::string> why = writeBytes(fs, fd, bytes);
  std::string_view step = "write";
  if (!why && fs.fsync(fd) != 0) {
    why = describeErrno(errno);
    step = "fsync";
  }
  if (fs.close(fd) != 0 && !why) {
    why = describeErrno(errno);
    step = "close";
  }
  if (why) {
    fs.unlink(path.c_str());
    logFailure(path, step, *why);
    return false;
  }
  return true;
}

// The steps of writeAtomically and writeAllAtomically; `swap` puts a batch's files in place
// by swapping names and leaves the old copies to OldCopies.
std::vector<bool> writeFiles(std::span<const Replacement> files, bool swap) {
  FileSystem& fs = FileSystem::current();
  std::vector<Pending> pending(files.size());
  for (std::size_t i = 0; i < files.size(); ++i) {
    pending[i].file = &files[i];
    writeTemporary(fs, pending[i]);
  }
  syncTogether(fs, pending);
  std::vector<std::filesystem::path> swappedOut;
  for (Pending& file : pending) {
    if (file.failed) continue;
    if (!swap) {
      renameOver(fs, file);
    } else if (swapIn(fs, file)) {
      swappedOut.push_back(file.temporary);
    }
  }
  std::vector<std::filesystem::path> synced;
  for (const Pending& file : pending) {
    if (file.failed) continue;
    std::filesystem::path folder = file.file->path.parent_path();
    if (std::find(synced.begin(), synced.end(), folder) != synced.end()) continue;
    syncFolder(fs, folder, file.file->path);
    synced.push_back(std::move(folder));
  }
  // Only once the new names are on the disk may the old copies go.
  oldCopies().remove(std::move(swappedOut));
  std::vector<bool> landed;
  landed.reserve(pending.size());
  for (const Pending& file : pending) landed.push_back(!file.failed);
  return landed;
}

}  // namespace

std::vector<bool> writeAllAtomically(std::span<const Replacement> files) { return writeFiles(files, true); }

void finishRemovingOldCopies() { oldCopies().finish(); }

bool writeAtomically(const std::filesystem::path& path, std::string_view bytes) {
  const Replacement file{path, bytes};
  return writeFiles(std::span<const Replacement>(&file, 1), false).front();
}

bool writeNew(const std::filesystem::path& path, std::string_view bytes) {
  if (!makeFolder(path)) return false;
  FileSystem& fs = FileSystem::current();
  Replacement file{path, bytes};
  Pending pending;
  pending.file = &file;
  writeTemporary(fs, pending);
  if (!pending.failed) closeSynced(fs, pending, syncError(fs, pending.fd));
  if (pending.failed) return false;
  // link() refuses an existing name, so a file already there is never replaced.
  int linked = fs.link(pending.temporary.c_str(), path.c_str());
  int error = errno;
  fs.unlink(pending.temporary.c_str());
  if (linked != 0 && error == EEXIST) {
    logFailure(path, "link", describeErrno(error));
    return false;
  }
  if (linked != 0 && !writeCopy(fs, path, bytes)) return false;
  syncFolder(fs, path.parent_path(), path);
  return true;
}

std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path, std::string_view bytes) {
  for (int number = 0;; ++number) {
    std::filesystem::path copy = badCopyName(path, number);
    std::error_code error;
    if (std::filesystem::symlink_status(copy, error).type() != std::filesystem::file_type::not_found) continue;
    if (!writeNew(copy, bytes)) return std::nullopt;
    return copy;
  }
}

ReadResult read(const std::filesystem::path& path) {
  ReadResult result;
  if (!Files::exists(path)) return result;
  FileSystem& fs = FileSystem::current();
  auto failed = [&](std::string_view what, int error) {
    Log::error("Could not " + std::string(what) + " " + path.string() + ": " + describeErrno(error));
    result.status = ReadResult::Status::Failed;
    result.bytes.clear();
    result.error = error;
    return result;
  };
  int fd = fs.open(path.c_str(), O_RDONLY | O_CLOEXEC, 0);
  if (fd < 0) return failed("open for reading", errno);
  char buffer[16384];
  for (;;) {
    ssize_t got = fs.read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      int error = errno;
      fs.close(fd);
      return failed("read", error);
    }
    if (got == 0) break;
    result.bytes.append(buffer, static_cast<std::size_t>(got));
  }
  fs.close(fd);
  result.status = ReadResult::Status::Read;
  return result;
}

std::optional<std::string> readAll(const std::filesystem::path& path) {
  ReadResult result = read(path);
  if (result.status != ReadResult::Status::Read) return std::nullopt;
  return std::move(result.bytes);
}

bool exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

std::size_t removeStaleTemporaries(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return 0;
  FileSystem& fs = FileSystem::current();
  std::size_t removed = 0;
  for (const std::filesystem::directory_entry& entry : entries) {
    if (!isTemporaryName(entry.path().filename().string()) || !entry.is_regular_file(error)) continue;
    std::filesystem::file_time_type written = entry.last_write_time(error);
    if (error || written >= staleBefore) continue;
    if (fs.unlink(entry.path().c_str()) == 0) ++removed;
  }
  if (removed > 0) {
    Log::warning("Removed " + std::to_string(removed) + " temporary file(s) of interrupted saves from " +
                 folder.string());
  }
  return removed;
}

}  // namespace engine::Files
