#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"

// The entries of a record map are owned through unique_ptr so that their addresses stay put
// while the map grows: their timers call back into them.
template <class K, class Entry>
using EntryMap = engine::OrderedMap<K, std::unique_ptr<Entry>>;

// The same for a record whose entries a field object may hold on to after the record has
// let go of them (a stall keeps its entry through the prestige reset): the map shares
// ownership, so such an entry lives until its last holder drops it. Stored alike.
template <class K, class Entry>
using SharedEntryMap = engine::OrderedMap<K, std::shared_ptr<Entry>>;

// The entry under `key`, or null.
template <class K, class Pointer>
auto* findEntry(const engine::OrderedMap<K, Pointer>& map, const K& key) {
  const Pointer* found = map.find(key);
  return found ? found->get() : nullptr;
}

// A stored null entry reads as an empty pointer; it is dropped (and logged) so that every
// later pass over the map meets real entries only.
template <class K, class Pointer>
void dropNullEntries(engine::OrderedMap<K, Pointer>& map, std::string_view recordName) {
  for (std::size_t i = map.size(); i-- > 0;) {
    auto it = map.begin() + static_cast<std::ptrdiff_t>(i);
    if (!it->second) {
      engine::Log::warning(std::string(recordName) + ": dropped an empty entry");
      K key = it->first;
      map.erase(key);
    }
  }
}
