#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/objects/Ref.h"
#include "game/field/camera/ViewPoint.h"

// The field's view points by id, in the order they were set up (the editor's values). An
// entry whose object has gone reads as null.
class ViewPointDictionary {
 public:
  // An id already present keeps its first view point.
  void add(int id, ViewPoint* viewPoint) { m_viewPoints.tryAdd(id, engine::Ref<ViewPoint>(viewPoint)); }

  // The view point of that id, or null.
  ViewPoint* find(int id) const {
    const engine::Ref<ViewPoint>* found = m_viewPoints.find(id);
    return found ? found->get() : nullptr;
  }

  // (id, Ref<ViewPoint>) pairs in stored order.
  auto begin() const { return m_viewPoints.begin(); }
  auto end() const { return m_viewPoints.end(); }

 private:
  engine::OrderedMap<int, engine::Ref<ViewPoint>> m_viewPoints;
};
