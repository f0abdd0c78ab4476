#pragma once

namespace Tamlib {

// What a scene switch hands to the next scene; the game derives its own.
class LoadSceneData {
 public:
  virtual ~LoadSceneData() = default;

  // Whether the synchronous switch unloads unused assets before it asks for the next scene.
  bool isUnloadUnusedAssets = true;
};

}  // namespace Tamlib
