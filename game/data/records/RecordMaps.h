#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"

// The entries of a record map are owned through unique_ptr so that their addresses stay put
// while the map grows: their timers call back into them.
template <class K, class Entry>
using EntryMap = engine::OrderedMap<K, std::unique_ptr<Entry>>;

// The entry under `key`, or null.
template <class K, class Entry>
Entry* findEntry(const EntryMap<K, Entry>& map, const K& key) {
  const std::unique_ptr<Entry>* found = map.find(key);
  return found ? found->get() : nullptr;
}

// A stored null entry reads as an empty pointer; it is dropped (and logged) so that every
// later pass over the map meets real entries only.
template <class K, class Entry>
void dropNullEntries(EntryMap<K, Entry>& map, std::string_view recordName) {
  for (std::size_t i = map.size(); i-- > 0;) {
    auto it = map.begin() + static_cast<std::ptrdiff_t>(i);
    if (!it->second) {
      engine::Log::warning(std::string(recordName) + ": dropped an empty entry");
      K key = it->first;
      map.erase(key);
    }
  }
}
