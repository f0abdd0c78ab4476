#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// A dictionary that enumerates its entries in the order they were first added. Lookups go
// through a hash index; erasing shifts the later entries down, which keeps the order and is
// fine for the small maps the game stores (records, settings, id maps).
//
// Iteration yields std::pair<K, V>; change values through it, never keys. With a transparent
// hash and comparison (StringKeyHash and std::equal_to<>), find takes a key of another type,
// such as a string view for string keys, without building a K.
template <class K, class V, class Hash = std::hash<K>, class KeyEqual = std::equal_to<K>>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& entry : entries) add(entry.first, entry.second);
  }

  // Adds a new entry; a key that is already present throws std::invalid_argument.
  V& add(const K& key, V value) {
    if (contains(key)) throw std::invalid_argument("An item with the same key has already been added.");
    return append(key, std::move(value));
  }

  // Adds a new entry unless the key is present; true when it was added.
  bool tryAdd(const K& key, V value) {
    if (contains(key)) return false;
    append(key, std::move(value));
    return true;
  }

  bool contains(const K& key) const { return m_index.find(key) != m_index.end(); }

  // The value under the key, or null.
  V* find(const K& key) {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
  }
  const V* find(const K& key) const {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
  }
  template <class Q>
    requires(!std::is_convertible_v<const Q&, const K&> && requires {
      typename Hash::is_transparent;
      typename KeyEqual::is_transparent;
    })
  const V* find(const Q& key) const {
    auto it = m_index.find(key);
    return it == m_index.end() ? nullptr : &m_entries[it->second].second;
  }

  // The value under the key; an absent key throws std::out_of_range.
  V& at(const K& key) {
    V* value = find(key);
    if (!value) throw std::out_of_range("The given key was not present in the dictionary.");
    return *value;
  }
  const V& at(const K& key) const {
    const V* value = find(key);
    if (!value) throw std::out_of_range("The given key was not present in the dictionary.");
    return *value;
  }

  // The value under the key, added with its default value when absent.
  V& operator[](const K& key) {
    if (V* value = find(key)) return *value;
    return append(key, V{});
  }

  // Sets the value under the key, adding the key at the end when it is new.
  V& set(const K& key, V value) {
    if (V* existing = find(key)) {
      *existing = std::move(value);
      return *existing;
    }
    return append(key, std::move(value));
  }

  // Removes the entry; false when the key was absent.
  bool erase(const K& key) {
    auto it = m_index.find(key);
    if (it == m_index.end()) return false;
    std::size_t position = it->second;
    m_index.erase(it);
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < m_entries.size(); ++i) m_index[m_entries[i].first] = i;
    return true;
  }

  void clear() {
    m_entries.clear();
    m_index.clear();
  }

  std::size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  void reserve(std::size_t count) {
    m_entries.reserve(count);
    m_index.reserve(count);
  }

  iterator begin() { return m_entries.begin(); }
  iterator end() { return m_entries.end(); }
  const_iterator begin() const { return m_entries.begin(); }
  const_iterator end() const { return m_entries.end(); }

  std::vector<K> keys() const {
    std::vector<K> result;
    result.reserve(m_entries.size());
    for (const auto& entry : m_entries) result.push_back(entry.first);
    return result;
  }

  bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

 private:
  V& append(const K& key, V value) {
    m_index.emplace(key, m_entries.size());
    m_entries.emplace_back(key, std::move(value));
    return m_entries.back().second;
  }

  std::vector<value_type> m_entries;
  std::unordered_map<K, std::size_t, Hash, KeyEqual> m_index;
};

// A hash of string keys that also takes string views, for lookups that must not allocate.
struct StringKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
};

}  // namespace engine
