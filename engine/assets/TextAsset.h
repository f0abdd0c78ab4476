#pragma once

#include <string>

namespace engine {

// A text file shipped under the assets folder.
struct TextAsset {
  std::string name;  // the file name without its extension
  std::string text;
};

}  // namespace engine
