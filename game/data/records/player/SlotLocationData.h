#pragma once

#include "game/data/kinds/eFieldContent.h"

// Where a manager card is placed: the kind of content, its field and its id.
struct SlotLocationData {
  eFieldContent contentType = eFieldContent::None;
  int fieldId = 0;
  int contentId = 0;

  bool operator==(const SlotLocationData&) const = default;

  template <class Visitor>
  void describe(Visitor& v) {
    v("contentType", contentType);
    v("fieldId", fieldId);
    v("contentId", contentId);
  }
};
