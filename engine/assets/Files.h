#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::Files {

// Replaces the file at `path` with `bytes` so that a crash at any moment leaves either the
// old file or the new one, whole: a uniquely named temporary file in the same folder, a
// write loop that treats every error and short write as a failure, fsync, rename over the
// old file, fsync of the folder. Creates missing folders. Every write goes through
// FileSystem::current(). On failure the old file is untouched, the temporary file removed,
// an error naming the path and the failed step is logged, and the result is false.
bool writeAtomically(const std::filesystem::path& path, std::string_view bytes);

// Like writeAtomically, but never replaces an existing file: false (and a log line) when
// `path` exists already.
bool writeNew(const std::filesystem::path& path, std::string_view bytes);

// The whole file's bytes, read through FileSystem::current(); none when it does not exist or
// cannot be read (a read error other than a missing file is logged).
std::optional<std::string> readAll(const std::filesystem::path& path);

bool exists(const std::filesystem::path& path);

}  // namespace engine::Files
