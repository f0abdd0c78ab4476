#pragma once

#include "engine/objects/GameObject.h"
#include "engine/ui/ScrollRect.h"

// The scroll view every long list of the screens sits in, made by one call in its template.
class UIScrollView {
 public:
  enum class Axis { Vertical, Horizontal };

  // Puts the list (the object carrying its layout group) in a viewport that takes the list's
  // place, size and sibling order: the viewport clips the rows (RectMask2D) and its
  // transparent backing takes drags between them; its ScrollRect scrolls the list along
  // `axis`. The list is anchored to the viewport's top edge (left edge sideways), as wide
  // (tall) as it, and grows along the axis with its rows (ContentSizeFitter), so it
  // scrolls exactly as far as the rows go. Its layout group keeps placing the rows.
  static engine::ScrollRect* wrap(engine::GameObject& list, Axis axis = Axis::Vertical);
};
