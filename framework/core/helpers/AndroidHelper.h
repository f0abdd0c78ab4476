#pragma once

#include <string>
#include <vector>

namespace Tamlib {

// Android system facts and the phone's picture gallery.
class AndroidHelper {
 public:
  // The three characters after the first "-" of the operating-system description read as a
  // number ("Android OS 13 / API-33 (...)" gives 33); 0 without a "-" or a number there.
  static int getApiLevel();
  static bool isOreoOver() { return getApiLevel() > 25; }

  // "file:///" addresses of the gallery's .png, .jpg and .jpeg pictures, external storage
  // first. A limit above 0 stops the search at that many. A failing media store ends the
  // search with the paths found so far.
  static std::vector<std::string> getAllGalleryImagePaths(int limit);
};

}  // namespace Tamlib
