/*
 * Builds paths under the app's folders and lists the files of a folder. Both folder helpers pass
 * through the same joining function, so its rules for empty and rooted names apply to them as
 * well. Listing stands apart and takes its folder path as given.
 */
#include "framework/core/helpers/FileHelper.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/DataFolder.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"

namespace Tamlib {

namespace {

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// The extension as the file system names it: from the name's last dot, "" without one.
std::string_view extensionOf(std::string_view name) {
  std::size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

}  // namespace

std::string FileHelper::combine(std::string_view path1, std::string_view path2) {
  // This test comes first, so two empty parts give an empty string; the next one ensures that
  // back() below is called on a non-empty string.
  if (path2.empty()) return std::string(path1);
  if (path1.empty() || isSeparator(path2.front())) return std::string(path2);
  std::string joined(path1);
  if (!isSeparator(joined.back())) joined += '/';
  joined += path2;
  return joined;
}

std::string FileHelper::makeDataPath(std::string_view fileName) {
  // A fileName that starts with a separator comes back as it is, without the folder in front.
  return combine(engine::Resources::assetsRoot().string(), fileName);
}

std::string FileHelper::makePersistentDataPath(std::string_view fileName) {
  return combine(engine::DataFolder::path().string(), fileName);
}

std::vector<std::string> FileHelper::getFiles(std::string_view folderPath, bool withoutExtension,
                                              const std::set<std::string>* skipExtensions) {
  std::vector<std::string> names;
  std::error_code error;
  std::filesystem::directory_iterator entries(std::filesystem::path(folderPath), error);
  if (error) {
    engine::Log::error("Could not list the files of " + std::string(folderPath) + ": " +
                       error.message());
    return names;
  }
  for (const auto& entry : entries) {
    // An entry whose type cannot be read counts as not regular and is passed over; subfolders are
    // skipped here too.
    if (!entry.is_regular_file(error)) continue;
    std::string name = entry.path().filename().string();
    std::string_view extension = extensionOf(name);
    if (skipExtensions && skipExtensions->count(std::string(extension))) continue;
    // The extension is a view into name, so the skip test has to use it before the name is
    // shortened.
    if (withoutExtension) name.resize(name.size() - extension.size());
    names.push_back(std::move(name));
  }
  return names;
}

}  // namespace Tamlib
