#pragma once

#include <utility>

#include "engine/base/OrderedMap.h"
#include "engine/objects/Ref.h"

class Deco;
class Delivery;
class FishingSpot;
class Stall;

// The scene's contents of one kind by content id (the design-table row id, also the save
// record's key), in the order they were set up. The harbour root only reads it; the scene
// owns the contents. An entry whose object has gone reads as null.
template <class T>
class ContentDictionary {
 public:
  using Map = engine::OrderedMap<int, engine::Ref<T>>;

  // The editor's values; an id already present keeps its first content.
  void add(int id, T* content) { m_contents.tryAdd(id, engine::Ref<T>(content)); }

  // The content of that id, or null.
  T* find(int id) const {
    const engine::Ref<T>* content = m_contents.find(id);
    return content ? content->get() : nullptr;
  }

  // (id, Ref<T>) pairs in stored order.
  auto begin() const { return m_contents.begin(); }
  auto end() const { return m_contents.end(); }

 private:
  Map m_contents;
};

using FishingSpotDictionary = ContentDictionary<FishingSpot>;
using DeliveryDictionary = ContentDictionary<Delivery>;
using StallDictionary = ContentDictionary<Stall>;
using DecoDictionary = ContentDictionary<Deco>;
