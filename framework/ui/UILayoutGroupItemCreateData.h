#pragma once

#include "engine/objects/Ref.h"

namespace Tamlib {

class UILayoutGroup;

// The arguments of a list's set-up; the game's list create data add their own.
class UILayoutGroupCreateData {
 public:
  virtual ~UILayoutGroupCreateData() = default;
};

// The data of one list item; the game's item data classes derive from it.
class UILayoutGroupItemCreateData {
 public:
  virtual ~UILayoutGroupItemCreateData() = default;

  // The owning list, set by the list.
  engine::Ref<UILayoutGroup> parent;
  // Which of the list's templates shows this data.
  int itemPrefabIndex = 0;
  // Set by the list: whether the item for this data comes from a pool.
  bool isPoolObject = true;
};

}  // namespace Tamlib
