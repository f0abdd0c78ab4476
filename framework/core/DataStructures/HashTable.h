#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/core/DataStructures/Errors.h"

namespace Tamlib::DataStructures {

// The 32-bit hash code of a key: integers hash to themselves, other keys through std::hash.
template <class K>
struct HashCode {
  std::int32_t operator()(const K& key) const {
    if constexpr (std::is_integral_v<K> || std::is_enum_v<K>) {
      return static_cast<std::int32_t>(key);
    } else {
      return static_cast<std::int32_t>(std::hash<K>{}(key));
    }
  }
};

template <class TKey, class TValue>
class KeyValuePair {
 public:
  KeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
  std::string ToString() const { return "[" + detail::textOf(Key) + ", " + detail::textOf(Value) + "]"; }
  TKey Key;
  TValue Value;
};

// One slot's pairs, in insertion order.
template <class TKey, class TValue>
class Bucket {
 public:
  using Pair = KeyValuePair<TKey, TValue>;

  int Count() const { return static_cast<int>(bucket.size()); }
  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    for (const Pair& pair : bucket) keys.push_back(pair.Key);
    return keys;
  }
  void Add(TKey key, TValue value) { bucket.emplace_back(std::move(key), std::move(value)); }
  // The first pair with an equal key takes the value; no match, nothing.
  void ReplaceValue(const TKey& key, TValue value) {
    if (Pair* pair = find(key)) pair->Value = std::move(value);
  }
  bool Remove(const TKey& key) {
    for (auto it = bucket.begin(); it != bucket.end(); ++it)
      if (it->Key == key) {
        bucket.erase(it);
        return true;
      }
    return false;
  }
  bool TryGetValue(const TKey& key, TValue& value) const {
    for (const Pair& pair : bucket)
      if (pair.Key == key) {
        value = pair.Value;
        return true;
      }
    return false;
  }
  bool ContainsKey(const TKey& key) const {
    for (const Pair& pair : bucket)
      if (pair.Key == key) return true;
    return false;
  }
  Pair* find(const TKey& key) {
    for (Pair& pair : bucket)
      if (pair.Key == key) return &pair;
    return nullptr;
  }
  auto begin() { return bucket.begin(); }
  auto end() { return bucket.end(); }
  auto begin() const { return bucket.begin(); }
  auto end() const { return bucket.end(); }

 private:
  std::list<Pair> bucket;
};

// A chained hash table: 16 slots to start with, doubled before an add once three quarters
// are used. A missing key fails Find with "There is not pair with such a key" and a write
// with "There is no pair with such a key" (the two texts differ).
template <class TKey, class TValue, class Hash = HashCode<TKey>>
class HashTable {
 public:
  static constexpr int InitialCapacity = 16;
  static constexpr double LoadFactor = 0.75;
  using Pair = KeyValuePair<TKey, TValue>;

  HashTable() { buckets.resize(InitialCapacity); }

  int Count() const { return count; }
  int Capacity() const { return static_cast<int>(buckets.size()); }

  void Add(TKey key, TValue value) {
    if (detail::isAbsent(key)) throw ArgumentNullError("key", "The key can't have a null value");
    if (NeedsToBeResized()) Resize();
    auto& slot = buckets[static_cast<std::size_t>(GetIndex(key))];
    if (slot && slot->ContainsKey(key)) {
      slot->ReplaceValue(key, std::move(value));
      return;
    }
    if (!slot) slot = std::make_unique<Bucket<TKey, TValue>>();
    slot->Add(std::move(key), std::move(value));
    ++count;
  }

  bool TryGetValue(const TKey& key, TValue& value) const {
    value = TValue{};
    const auto& slot = buckets[static_cast<std::size_t>(GetIndex(key))];
    return slot && slot->TryGetValue(key, value);
  }

  TValue& Find(const TKey& key) {
    if (Pair* pair = findPair(key)) return pair->Value;
    throw KeyNotFoundError("There is not pair with such a key");
  }
  TValue& operator[](const TKey& key) { return Find(key); }

  void SetValue(const TKey& key, TValue value) {
    Pair* pair = findPair(key);
    if (!pair) throw KeyNotFoundError("There is no pair with such a key");
    pair->Value = std::move(value);
  }

  // An emptied bucket stays in its slot.
  bool Remove(const TKey& key) {
    auto& slot = buckets[static_cast<std::size_t>(GetIndex(key))];
    if (!slot || !slot->Remove(key)) return false;
    --count;
    return true;
  }

  bool ContainsKey(const TKey& key) const {
    const auto& slot = buckets[static_cast<std::size_t>(GetIndex(key))];
    return slot && slot->ContainsKey(key);
  }

  void Clear() {
    buckets.clear();
    buckets.resize(InitialCapacity);
    count = 0;
  }

  std::vector<TKey> Keys() const {
    std::vector<TKey> keys;
    keys.reserve(static_cast<std::size_t>(count));
    for (const auto& slot : buckets)
      if (slot)
        for (const Pair& pair : *slot) keys.push_back(pair.Key);
    return keys;
  }

  // The pairs themselves, in slot order and within a slot in insertion order.
  template <class Visit>
  void forEach(Visit visit) {
    for (auto& slot : buckets)
      if (slot)
        for (Pair& pair : *slot) visit(pair);
  }

  // The slot of a key: the hash code's remainder (sign of the hash code), made positive.
  int GetIndex(const TKey& key) const {
    std::int64_t hash = Hash{}(key);
    return static_cast<int>(std::llabs(hash % static_cast<std::int64_t>(buckets.size())));
  }

 private:
  bool NeedsToBeResized() const { return static_cast<double>(count) / static_cast<double>(buckets.size()) >= LoadFactor; }

  void Resize() {
    std::vector<std::unique_ptr<Bucket<TKey, TValue>>> old = std::move(buckets);
    buckets.clear();
    buckets.resize(old.size() * 2);
    count = 0;
    for (auto& slot : old)
      if (slot)
        for (Pair& pair : *slot) Add(std::move(pair.Key), std::move(pair.Value));
  }

  Pair* findPair(const TKey& key) {
    auto& slot = buckets[static_cast<std::size_t>(GetIndex(key))];
    return slot ? slot->find(key) : nullptr;
  }

  std::vector<std::unique_ptr<Bucket<TKey, TValue>>> buckets;
  int count = 0;
};

}  // namespace Tamlib::DataStructures
