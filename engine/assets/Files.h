#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::Files {

// What reading a whole file found: its bytes, no file, or a read error (the bytes may be
// fine, but they are out of reach for now).
struct ReadResult {
  enum class Status { Read, Missing, Failed };

  Status status = Status::Missing;
  std::string bytes;  // when Read
  int error = 0;      // the errno of the failed step, when Failed
};

// One file of a batch write: its path and its new bytes (not owned).
struct Replacement {
  std::filesystem::path path;
  std::string_view bytes;
};

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the
// old file or the new one, whole: a uniquely named temporary file in the same folder
// ("<path>.tmp.<pid>.<n>"), a write loop that treats every error and short write as a
// failure, fsync, rename over the old file, fsync of the folder. Creates missing folders.
// Every step goes through FileSystem::current(). On failure the old file is untouched, the
// temporary file removed, an error naming the path and the failed step is logged, and the
// result is false. A folder that cannot be synced is a warning: the file has landed.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

// writeAtomically for many files with one sync round: every temporary file is written and
// its write-back started, then all are synced at once (one thread per file, so that the file
// system commits them together instead of one after the other) and closed, each takes its
// file's name, and each folder is synced once. A new file takes the name by swapping names
// with the old one (a plain rename where there is none, or where the file system cannot
// swap), and the old copies, now under the temporary names, are removed afterwards on a
// thread of their own, so that freeing their blocks does not hold up the save. Every file
// keeps writeAtomically's promise on its own: a failure at any step leaves that file's old
// bytes untouched, removes its temporary file and is logged, and the others go on. Result:
// per file, in order, whether it landed. One descriptor per file stays open until its sync.
std::vector<bool> writeAllAtomically(std::span<const Replacement> files);

// Waits until the old copies that batch writes swapped out are removed.
void finishRemovingOldCopies();

// Like writeAtomically, but never replaces an existing file: false (and a log line) when
// `path` exists already. The new name is made by a hard link to the synced temporary file;
// where the file system refuses hard links, the bytes are written straight into a file
// created under the new name (exclusive create), synced, and removed again on failure.
bool writeNew(const std::filesystem::path& path, std::string_view bytes);

// Keeps `bytes` beside `path` without replacing any earlier copy: as "<path>.bad", or when
// that exists, the first free "<path>.bad.<n>" (n from 1). The copy's path; none (logged)
// when it could not be written.
std::optional<std::filesystem::path> keepAside(const std::filesystem::path& path, std::string_view bytes);

// The whole file, read through FileSystem::current(). A read error is logged with the path.
ReadResult read(const std::filesystem::path& path);
// The whole file's bytes; none when it does not exist or cannot be read (a read error other
// than a missing file is logged).
std::optional<std::string> readAll(const std::filesystem::path& path);

bool exists(const std::filesystem::path& path);

// Removes the temporary files that writes cut short by a crash left in `folder`: only names
// of writeAtomically's own pattern, and only files last written before this process started
// (two seconds before, as file times are coarse; a running write of this process or another
// one is newer). Logs how many when any; the number removed.
std::size_t removeStaleTemporaries(const std::filesystem::path& folder);

}  // namespace engine::Files
