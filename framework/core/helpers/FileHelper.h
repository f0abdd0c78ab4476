#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Tamlib {

// Paths in the app's folders.
class FileHelper {
 public:
  // The two parts joined by "/" (none added after a trailing separator); path2 alone when
  // it is rooted or path1 is empty, path1 alone when path2 is empty.
  static std::string combine(std::string_view path1, std::string_view path2);
  // The name in the app's data (assets) folder.
  static std::string makeDataPath(std::string_view fileName);
  // The name in the app's persistent data folder, where saves live.
  static std::string makePersistentDataPath(std::string_view fileName);
  // Names of the files directly in the folder, in the file system's listing order; without
  // their extension when asked; skipping those whose extension (with its dot, compared
  // exactly) is in skipExtensions. A folder that cannot be listed is logged and gives none.
  static std::vector<std::string> getFiles(std::string_view folderPath, bool withoutExtension,
                                           const std::set<std::string>* skipExtensions = nullptr);
};

}  // namespace Tamlib
