#pragma once

#include <mutex>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "framework/core/DataStructures/Errors.h"

// A dictionary whose values are reached by their primary key or by the one sub key that a
// primary key may have. Safe to share between threads: reads take the lock shared, changes
// take it exclusively. The lock is never re-entered.
template <class K, class L, class V>
class MultiKeyDictionary {
 public:
  V operator[](const L& subKey) const {
    std::shared_lock lock(readerWriterLock);
    const K* primaryKey = subDictionary.find(subKey);
    const V* value = primaryKey ? baseDictionary.find(*primaryKey) : nullptr;
    if (!value) throw Tamlib::DataStructures::KeyNotFoundError("sub key not found: " + Tamlib::DataStructures::detail::textOf(subKey));
    return *value;
  }
  // By primary key (a separate name: K and L may be the same type).
  V atPrimary(const K& primaryKey) const {
    std::shared_lock lock(readerWriterLock);
    const V* value = baseDictionary.find(primaryKey);
    if (!value)
      throw Tamlib::DataStructures::KeyNotFoundError("primary key not found: " + Tamlib::DataStructures::detail::textOf(primaryKey));
    return *value;
  }

  bool TryGetValue(const L& subKey, V& value) const {
    std::shared_lock lock(readerWriterLock);
    const K* primaryKey = subDictionary.find(subKey);
    const V* found = primaryKey ? baseDictionary.find(*primaryKey) : nullptr;
    if (found) value = *found;
    return found != nullptr;
  }
  bool TryGetValuePrimary(const K& primaryKey, V& value) const {
    std::shared_lock lock(readerWriterLock);
    const V* found = baseDictionary.find(primaryKey);
    if (found) value = *found;
    return found != nullptr;
  }
  bool ContainsKey(const L& subKey) const {
    std::shared_lock lock(readerWriterLock);
    return subDictionary.contains(subKey);
  }
  bool ContainsKeyPrimary(const K& primaryKey) const {
    std::shared_lock lock(readerWriterLock);
    return baseDictionary.contains(primaryKey);
  }

  // A primary key already present throws std::invalid_argument.
  void Add(const K& primaryKey, V value) {
    std::unique_lock lock(readerWriterLock);
    baseDictionary.add(primaryKey, std::move(value));
  }
  void Add(const K& primaryKey, const L& subKey, V value) {
    Add(primaryKey, std::move(value));
    Associate(subKey, primaryKey);
  }

  // Gives the primary key this sub key in place of the one it had. A sub key that belonged
  // to another primary key leaves that key's mapping too, so no primary key names a sub key
  // that points elsewhere.
  void Associate(const L& subKey, const K& primaryKey) {
    std::unique_lock lock(readerWriterLock);
    if (!baseDictionary.contains(primaryKey))
      throw Tamlib::DataStructures::KeyNotFoundError("The base dictionary does not contain the key '" +
                                                     Tamlib::DataStructures::detail::textOf(primaryKey) + "'");
    if (const L* oldSubKey = primaryToSubkeyMapping.find(primaryKey)) {
      subDictionary.erase(*oldSubKey);
      primaryToSubkeyMapping.erase(primaryKey);
    }
    if (const K* otherPrimary = subDictionary.find(subKey)) primaryToSubkeyMapping.erase(*otherPrimary);
    subDictionary.set(subKey, primaryKey);
    primaryToSubkeyMapping.set(primaryKey, subKey);
  }

  // An absent primary key changes nothing.
  void Remove(const K& primaryKey) {
    std::unique_lock lock(readerWriterLock);
    removePrimary(primaryKey);
  }
  // The sub key must be present.
  void RemoveSubKey(const L& subKey) {
    std::unique_lock lock(readerWriterLock);
    const K* primaryKey = subDictionary.find(subKey);
    if (!primaryKey) throw Tamlib::DataStructures::KeyNotFoundError("The given key was not present in the dictionary.");
    K primary = *primaryKey;
    baseDictionary.erase(primary);
    primaryToSubkeyMapping.erase(primary);
    subDictionary.erase(subKey);
  }

  std::vector<V> CloneValues() const { return Values(); }
  std::vector<V> Values() const {
    std::shared_lock lock(readerWriterLock);
    std::vector<V> values;
    for (const auto& [key, value] : baseDictionary) values.push_back(value);
    return values;
  }
  std::vector<K> ClonePrimaryKeys() const {
    std::shared_lock lock(readerWriterLock);
    return baseDictionary.keys();
  }
  std::vector<L> CloneSubKeys() const {
    std::shared_lock lock(readerWriterLock);
    return subDictionary.keys();
  }
  int Count() const {
    std::shared_lock lock(readerWriterLock);
    return static_cast<int>(baseDictionary.size());
  }

  void Clear() {
    std::unique_lock lock(readerWriterLock);
    baseDictionary.clear();
    subDictionary.clear();
    primaryToSubkeyMapping.clear();
  }

  // The (primary key, value) pairs of a copy taken under the read lock.
  std::vector<std::pair<K, V>> snapshot() const {
    std::shared_lock lock(readerWriterLock);
    return {baseDictionary.begin(), baseDictionary.end()};
  }

 private:
  void removePrimary(const K& primaryKey) {
    if (const L* subKey = primaryToSubkeyMapping.find(primaryKey)) {
      subDictionary.erase(*subKey);
      primaryToSubkeyMapping.erase(primaryKey);
    }
    baseDictionary.erase(primaryKey);
  }

  engine::OrderedMap<K, V> baseDictionary;
  engine::OrderedMap<L, K> subDictionary;
  engine::OrderedMap<K, L> primaryToSubkeyMapping;
  mutable std::shared_mutex readerWriterLock;
};
