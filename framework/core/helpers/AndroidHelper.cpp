/*
 * Reads the API level out of the operating system's description and collects picture addresses
 * from the media store. The gallery search goes through one table after the other and keeps the
 * paths whose extension is on a short list, compared without regard to case.
 */
#include "framework/core/helpers/AndroidHelper.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <exception>
#include <string_view>

#include "engine/services/MediaStore.h"
#include "engine/services/SystemInfo.h"
#include "framework/core/codec/NumberParsing.h"

namespace Tamlib {

namespace {

// The extension of the file name (from its last dot), in lower case; "" when none.
std::string lowerExtension(std::string_view path) {
  std::size_t nameStart = path.find_last_of("/\\");
  nameStart = nameStart == std::string_view::npos ? 0 : nameStart + 1;
  std::size_t dot = path.rfind('.');
  // A dot before the last separator belongs to a folder: in "/a.b/c" the name starts at 5 and the
  // dot is at 2, so there is no extension. A dot at the very end counts as none too.
  if (dot == std::string_view::npos || dot < nameStart || dot + 1 == path.size()) return {};
  std::string extension(path.substr(dot));
  // The character goes in as unsigned because std::tolower is undefined for negative values, which
  // bytes of non-ASCII names can be.
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension;
}

bool isPicture(std::string_view path) {
  static constexpr std::array<std::string_view, 3> accepted = {".png", ".jpg", ".jpeg"};
  std::string extension = lowerExtension(path);
  return std::find(accepted.begin(), accepted.end(), extension) != accepted.end();
}

}  // namespace

int AndroidHelper::getApiLevel() {
  std::string description = engine::SystemInfo::operatingSystem();
  std::size_t dash = description.find('-');
  if (dash == std::string::npos) return 0;
  // A dash at the very end is harmless: substr accepts a start equal to the length and gives an
  // empty view.
  return parseIntOrZero(std::string_view(description).substr(dash + 1, 3));
}

std::vector<std::string> AndroidHelper::getAllGalleryImagePaths(int limit) {
  std::vector<std::string> paths;
  try {
    for (auto table : {engine::MediaStore::ImageTable::External,
                       engine::MediaStore::ImageTable::Internal}) {
      for (const std::string& path : engine::MediaStore::imagePaths(table)) {
        if (!isPicture(path)) continue;
        paths.push_back("file:///" + path);
        // Tested after the push, so a limit of 1 returns exactly one path. The count runs across
        // both tables.
        if (limit > 0 && static_cast<int>(paths.size()) >= limit) return paths;
      }
    }
  } catch (const std::exception&) {
    // The search ends at the first failure; what was found stays.
  }
  return paths;
}

}  // namespace Tamlib
